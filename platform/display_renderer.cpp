// The renderer made for the display's window, and what SDL offers to choose it from.
#include "platform/display_renderer.h"

#include <cstring>
#include <string>

#include "platform/renderer_choice.h"

bool IsHeadlessVideoDriver() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

namespace {

bool usable(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE);
}

// An OpenGL driver that rasterises on the processor (a machine without a graphics card) costs
// about three times what SDL's own software renderer does for the same frames.
bool rasterisesOnTheProcessor(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !IsGlRenderDriver(info.name)) return false;
  using tGetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<tGetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int GL_RENDERER_NAME = 0x1F01;
  const unsigned char* raw = getString ? getString(GL_RENDERER_NAME) : nullptr;
  if (!raw) return false;
  return NamesProcessorRasteriser(reinterpret_cast<const char*>(raw));
}

tRendererOffer rendererOffer() {
  tRendererOffer offer;
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0) offer.drivers.push_back(info.name);
  }
  offer.headless = IsHeadlessVideoDriver();
  offer.glOnProcessor = GlDrawsOnProcessor(ReadGlFacts());
  if (const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER)) offer.wanted = wanted;
  return offer;
}

int driverIndex(const std::string& name) {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && name == info.name) return i;
  }
  return -1;
}

}  // namespace

SDL_Renderer* createRenderer(SDL_Window* window, bool& software) {
  const tRendererOffer offer = rendererOffer();
  software = false;
  for (const std::string& name : RenderDriversToTry(offer)) {
    if (name == SOFTWARE_RENDER_DRIVER) {
      // The window surface would otherwise be presented through OpenGL, which where the software
      // renderer is the fallback is the processor again (or just failed).
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      software = true;
      return nullptr;
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, driverIndex(name), SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (usable(renderer) && (!offer.wanted.empty() || !rasterisesOnTheProcessor(renderer))) return renderer;
    if (renderer) SDL_DestroyRenderer(renderer);
  }
  return nullptr;
}
