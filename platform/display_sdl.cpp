// The display: one window (or desktop full screen) whose picture is drawn into an off-screen back
// buffer at the display's size and presented scaled and letterboxed to the window.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/display_internal.h"
#include "platform/display_window.h"
#include "platform/draw_queue.h"
#include "platform/frame_pacer.h"
#include "platform/graphics.h"
#include "platform/renderer_choice.h"
#include "platform/texture_cache.h"
#include "platform/window_manager.h"

namespace {

struct tDisplay {
  tDisplayContext context;
  bool open = false;
  bool fullScreen = false;
  bool coversDesktop = false;  // full screen as a plain window over the desktop: nobody to ask
  bool vsync = false;
  tFramePacer pacer;
  float virtualWidth = 800;
  float virtualHeight = 600;
  int clsRed = 0, clsGreen = 0, clsBlue = 0;
  int flipsSinceSweep = 0;
  bool softwareRenderer = false;
  bool windowNeedsPicture = true;  // what the window shows was lost (shown again, exposed, resized)
  long long presentedFrames = 0;
  long long presentedPixels = 0;
  int repeatedFrames = 0;  // flips in a row that showed nothing new
  std::string title = "Quarrendel";
  TPixmap icon;
};

tDisplay display;

bool startVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  // Ctrl+C should end the game the ordinary way, not become a close request.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

bool isHeadless() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

bool usable(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE);
}

// An OpenGL driver that rasterises on the processor (a machine without a graphics card) costs
// about three times what SDL's own software renderer does for the same frames.
bool rasterisesOnTheProcessor(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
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
  offer.headless = isHeadless();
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

// The drivers in the order the offer gives; the device files can still miss a processor-only
// OpenGL (no permission on the card), so a made one is asked what it draws on. Null with
// `software` set where SDL's software renderer is the one: it is made with its back buffer.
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

void dropSoftwareBackBuffer() {
  tDisplayContext& c = display.context;
  if (c.renderer) SDL_DestroyRenderer(c.renderer);
  if (c.backSurface) SDL_FreeSurface(c.backSurface);
  c.renderer = nullptr;
  c.backSurface = nullptr;
}

// The software renderer draws into the surface it is made for, so a new size takes a new
// renderer, and the textures made for the old one go with it (the cache makes them again).
bool makeSoftwareBackBuffer(int width, int height) {
  tDisplayContext& c = display.context;
  if (c.backSurface && c.width == width && c.height == height) return true;
  if (c.renderer) DropAllTextures();
  dropSoftwareBackBuffer();
  DiscardQueuedFrame();
  ForgetDrawnFrame();
  c.backSurface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  if (c.backSurface) c.renderer = SDL_CreateSoftwareRenderer(c.backSurface);
  if (!c.renderer) {
    dropSoftwareBackBuffer();
    return false;
  }
  c.width = width;
  c.height = height;
  SDL_SetRenderDrawColor(c.renderer, 0, 0, 0, 255);
  SDL_RenderClear(c.renderer);
  return true;
}

bool makeBackBuffer(int width, int height) {
  if (display.softwareRenderer) return makeSoftwareBackBuffer(width, height);
  tDisplayContext& c = display.context;
  if (c.backBuffer && c.width == width && c.height == height) return true;
  if (c.backBuffer) SDL_DestroyTexture(c.backBuffer);
  // What was queued was meant for the old buffer.
  DiscardQueuedFrame();
  ForgetDrawnFrame();
  c.backBuffer = SDL_CreateTexture(c.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!c.backBuffer) return false;
  // Smooth scaling where the card does it; the software renderer would pay for it on every flip.
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(c.renderer, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED))
    SDL_SetTextureScaleMode(c.backBuffer, SDL_ScaleModeLinear);
  c.width = width;
  c.height = height;
  SDL_SetRenderTarget(c.renderer, c.backBuffer);
  SDL_SetRenderDrawColor(c.renderer, 0, 0, 0, 255);
  SDL_RenderClear(c.renderer);
  return true;
}

SDL_Rect desktopBounds(SDL_Window* window) {
  SDL_Rect bounds{0, 0, 1024, 768};
  const int index = window ? SDL_GetWindowDisplayIndex(window) : 0;
  SDL_GetDisplayBounds(index < 0 ? 0 : index, &bounds);
  return bounds;
}

// Where no window manager runs, a request for full screen goes unanswered and SDL waits a tenth
// of a second for the answer before it goes on; full screen there is simply a window without a
// frame over the whole desktop, made at once.
void coverDesktop(SDL_Window* window) {
  SDL_SetWindowFullscreen(window, 0);
  SDL_SetWindowBordered(window, SDL_FALSE);
  const SDL_Rect desktop = desktopBounds(window);
  SDL_SetWindowSize(window, desktop.w, desktop.h);
  SDL_SetWindowPosition(window, desktop.x, desktop.y);
  display.coversDesktop = true;
}

void applyWindowMode(const tDisplaySettings& settings) {
  SDL_Window* window = display.context.window;
  if (settings.fullScreen && !WindowManagerAnswersFullScreen()) {
    coverDesktop(window);
  } else if (settings.fullScreen) {
    if (display.coversDesktop) SDL_SetWindowBordered(window, SDL_TRUE);
    display.coversDesktop = false;
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    SDL_SetWindowFullscreen(window, 0);
    if (display.coversDesktop) SDL_SetWindowBordered(window, SDL_TRUE);
    display.coversDesktop = false;
    // A maximised window is what asked for full screen; back in a window it starts plain.
    SDL_RestoreWindow(window);
    SDL_SetWindowSize(window, settings.width, settings.height);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    SDL_SetWindowResizable(window, SDL_TRUE);
  }
  display.fullScreen = settings.fullScreen;
  ForgetWindowMaximised();
}

bool createWindow(const tDisplaySettings& settings) {
  tDisplayContext& c = display.context;
  display.coversDesktop = settings.fullScreen && !WindowManagerAnswersFullScreen();
  if (display.coversDesktop) {
    const SDL_Rect desktop = desktopBounds(nullptr);
    c.window = SDL_CreateWindow(display.title.c_str(), desktop.x, desktop.y, desktop.w, desktop.h,
                                SDL_WINDOW_BORDERLESS);
  } else {
    const Uint32 flags = settings.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE;
    c.window = SDL_CreateWindow(display.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                settings.width, settings.height, flags);
  }
  if (!c.window) return false;
  c.renderer = createRenderer(c.window, display.softwareRenderer);
  if (!c.renderer && !display.softwareRenderer) {
    SDL_DestroyWindow(c.window);
    c.window = nullptr;
    return false;
  }
  display.vsync = true;
  display.fullScreen = settings.fullScreen;
  ForgetWindowMaximised();
  WindowShownAfresh();
  return true;
}

// Where the back buffer lands in the window's output: scaled to fit, centred, bars around.
SDL_Rect letterbox() {
  // The window's pixels, not the renderer's output: that is the back buffer while it is bound.
  int outW = 0, outH = 0;
  SDL_GetWindowSizeInPixels(display.context.window, &outW, &outH);
  const tDisplayContext& c = display.context;
  const float scale = std::min(float(outW) / c.width, float(outH) / c.height);
  const int w = std::max(1, int(c.width * scale + 0.5f)), h = std::max(1, int(c.height * scale + 0.5f));
  return SDL_Rect{(outW - w) / 2, (outH - h) / 2, w, h};
}

}  // namespace

tDisplayContext* OpenDisplayContext() { return display.open ? &display.context : nullptr; }

bool RendererScalesOnProcessor() { return display.open && display.softwareRenderer; }

SDL_Surface* ProcessorBackBuffer(SDL_Renderer* renderer) {
  const tDisplayContext& c = display.context;
  return display.open && c.backSurface && renderer == c.renderer && !SDL_GetRenderTarget(renderer) ? c.backSurface
                                                                                                  : nullptr;
}

float PhysicalPerVirtualX() { return display.context.width / display.virtualWidth; }
float PhysicalPerVirtualY() { return display.context.height / display.virtualHeight; }

bool OpenDisplay(const tDisplaySettings& settings) {
  if (settings.width <= 0 || settings.height <= 0) return false;
  if (!startVideo()) return false;
  if (display.open) {
    applyWindowMode(settings);
    // Let the renderer see the window's new size before anything is drawn or the pointer read.
    PollSystem();
    return makeBackBuffer(settings.width, settings.height);
  }
  if (!createWindow(settings)) return false;
  display.open = true;
  // The event stays queued for the next poll; the wait only ends early for it.
  display.pacer.setEventWait([](long long micros) { SDL_WaitEventTimeout(nullptr, int((micros + 999) / 1000)); });
  if (!makeBackBuffer(settings.width, settings.height)) {
    CloseDisplay();
    return false;
  }
  return true;
}

void CloseDisplay() {
  tDisplayContext& c = display.context;
  DropAllTextures();
  ForgetDrawnFrame();
  if (c.backBuffer) SDL_DestroyTexture(c.backBuffer);
  if (c.renderer) SDL_DestroyRenderer(c.renderer);
  if (c.backSurface) SDL_FreeSurface(c.backSurface);
  if (c.window) SDL_DestroyWindow(c.window);
  c.backBuffer = nullptr;
  c.renderer = nullptr;
  c.backSurface = nullptr;
  c.window = nullptr;
  display.open = false;
  display.softwareRenderer = false;
  display.fullScreen = false;
  display.coversDesktop = false;
  display.icon = TPixmap();
}

bool IsDisplayOpen() { return display.open; }
bool IsFullScreen() { return display.open && display.fullScreen; }
int GetDisplayDepth() { return IsFullScreen() ? 32 : 0; }
int GetDisplayWidth() { return display.context.width; }
int GetDisplayHeight() { return display.context.height; }

std::string GetRendererName() {
  SDL_RendererInfo info;
  if (!display.open || SDL_GetRendererInfo(display.context.renderer, &info) != 0) return "";
  return info.name;
}

bool DisplayUsesOpenGl() {
  if (SDL_GL_GetCurrentContext()) return true;
  return display.open && (SDL_GetWindowFlags(display.context.window) & SDL_WINDOW_OPENGL) != 0;
}

void SetWindowTitle(const std::string& title) {
  display.title = title;
  if (display.open) SDL_SetWindowTitle(display.context.window, title.c_str());
}

void SetWindowIcon(const TPixmap& icon) {
  if (!display.open || icon.empty()) return;
  TPixmap pixels = icon.Copy();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), pixels.width(), pixels.height(), 32,
                                                            pixels.width() * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return;
  SDL_SetWindowIcon(display.context.window, surface);
  SDL_FreeSurface(surface);
  display.icon = std::move(pixels);
}

TPixmap GetWindowIcon() { return display.icon; }

void SetVirtualResolution(float width, float height) {
  if (width <= 0 || height <= 0) return;
  display.virtualWidth = width;
  display.virtualHeight = height;
}
float GetVirtualWidth() { return display.virtualWidth; }
float GetVirtualHeight() { return display.virtualHeight; }

void SetClsColour(int red, int green, int blue) {
  display.clsRed = std::clamp(red, 0, 255);
  display.clsGreen = std::clamp(green, 0, 255);
  display.clsBlue = std::clamp(blue, 0, 255);
}

void Cls() {
  if (!display.open) return;
  tDrawCommand clear;
  clear.kind = tDrawCommand::eKind::CLEAR;
  clear.colour = SDL_Color{Uint8(display.clsRed), Uint8(display.clsGreen), Uint8(display.clsBlue), 255};
  QueueDraw(std::move(clear));
}

// Shows only the parts of the back buffer that changed (a blinking caret, the pointer, a moving
// band of the picture), where the window shows the back buffer pixel for pixel through the
// processor's window surface; elsewhere false, and the whole picture is shown instead.
bool presentParts(const std::vector<SDL_Rect>& parts) {
  tDisplayContext& c = display.context;
  if (!display.softwareRenderer || display.windowNeedsPicture || parts.empty()) return false;
  const SDL_Rect target = letterbox();
  if (target.w != c.width || target.h != c.height) return false;
  SDL_Surface* window = SDL_GetWindowSurface(c.window);
  if (!window) return false;
  SDL_RenderFlush(c.renderer);
  std::vector<SDL_Rect> shown;
  long long pixels = 0;
  for (SDL_Rect part : parts) {
    shown.push_back(SDL_Rect{part.x + target.x, part.y + target.y, part.w, part.h});
    SDL_Rect to = shown.back();
    if (SDL_BlitSurface(c.backSurface, &part, window, &to) != 0) return false;
    pixels += (long long)part.w * part.h;
  }
  const bool shownParts = SDL_UpdateWindowSurfaceRects(c.window, shown.data(), int(shown.size())) == 0;
  if (shownParts) display.presentedPixels += pixels;
  return shownParts;
}

// A change over this much of the picture at most (a caret, the pointer, a bird) is no animation.
bool smallChange(const std::vector<SDL_Rect>& parts) {
  long long pixels = 0;
  for (const SDL_Rect& part : parts) pixels += (long long)part.w * part.h;
  return pixels * 4 <= (long long)display.context.width * display.context.height;
}

// The software renderer's back buffer letterboxed into the window's surface and shown.
void presentFromProcessor() {
  tDisplayContext& c = display.context;
  SDL_Surface* window = SDL_GetWindowSurface(c.window);
  if (!window) return;
  SDL_RenderFlush(c.renderer);
  SDL_Rect target = letterbox();
  if (target.x > 0 || target.y > 0 || target.w < window->w || target.h < window->h)
    SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0, 0, 0));
  if (target.w == c.width && target.h == c.height)
    SDL_BlitSurface(c.backSurface, nullptr, window, &target);
  else
    SDL_BlitScaled(c.backSurface, nullptr, window, &target);
  SDL_UpdateWindowSurface(c.window);
  display.presentedPixels += (long long)window->w * window->h;
}

// The back buffer letterboxed into the window and shown.
void present() {
  tDisplayContext& c = display.context;
  if (display.softwareRenderer) {
    presentFromProcessor();
    display.windowNeedsPicture = false;
    return;
  }
  SDL_SetRenderTarget(c.renderer, nullptr);
  const SDL_Rect target = letterbox();
  int outW = 0, outH = 0;
  SDL_GetWindowSizeInPixels(c.window, &outW, &outH);
  // Bars only where the picture leaves some; a picture filling the window covers the old one.
  if (target.x > 0 || target.y > 0 || target.w < outW || target.h < outH) {
    SDL_SetRenderDrawColor(c.renderer, 0, 0, 0, 255);
    SDL_RenderClear(c.renderer);
  }
  SDL_SetTextureBlendMode(c.backBuffer, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(c.renderer, c.backBuffer, nullptr, &target);
  SDL_RenderPresent(c.renderer);
  SDL_SetRenderTarget(c.renderer, c.backBuffer);
  display.windowNeedsPicture = false;
  display.presentedPixels += (long long)outW * outH;
}

// Frames come slower (an event still wakes the loop at once) while the window is hidden, or
// while it is in the background and its last frames showed nothing new (a blinking caret at
// most): nothing would show, or only a little late.
bool NobodyNeedsNewFrames() {
  constexpr int kRepeatsBeforeQuiet = 2;
  return IsWindowShowingNothing() || (IsAppSuspended() && display.repeatedFrames >= kRepeatsBeforeQuiet);
}

// A frame nobody can see is not drawn, and one that repeats the last is not drawn or shown
// again; either way a synchronised flip still takes its refresh period, so the game's steps
// and timing run on as before.
void Flip(bool sync) {
  if (!display.open) return;
  tDisplayContext& c = display.context;
  if (sync != display.vsync) {
    if (!display.softwareRenderer) SDL_RenderSetVSync(c.renderer, sync ? 1 : 0);
    display.vsync = sync;
  }
  if (IsWindowShowingNothing()) {
    DiscardQueuedFrame();
    display.windowNeedsPicture = true;
  } else if (const tFrameChange change = EndQueuedFrame(c.renderer); change.changed || display.windowNeedsPicture) {
    // A small change shown in part (a caret, the pointer) is no animation: a quiet window stays quiet.
    const bool shownInPart = change.changed && !change.whole && presentParts(change.parts);
    if (!shownInPart) present();
    if (!shownInPart || !smallChange(change.parts)) display.repeatedFrames = 0;
    ++display.presentedFrames;
  } else {
    ++display.repeatedFrames;
  }
  if (sync) display.pacer.afterPresent(NobodyNeedsNewFrames());
  CountTextureFrame();
  if (++display.flipsSinceSweep >= 120) {
    display.flipsSinceSweep = 0;
    SweepUnusedTextures();
  }
}

long long PresentedFrameCount() { return display.presentedFrames; }
long long PresentedPixelCount() { return display.presentedPixels; }

TPixmap ReadWindowPicture() {
  if (!display.open || !display.softwareRenderer) return TPixmap();
  SDL_Surface* shown = SDL_GetWindowSurface(display.context.window);
  if (!shown || SDL_LockSurface(shown) != 0) return TPixmap();
  TPixmap out(shown->w, shown->h);
  if (SDL_ConvertPixels(shown->w, shown->h, shown->format->format, shown->pixels, shown->pitch,
                        SDL_PIXELFORMAT_ARGB8888, out.data(), shown->w * 4) != 0)
    out = TPixmap();
  SDL_UnlockSurface(shown);
  return out;
}

void WindowNeedsPicture() { display.windowNeedsPicture = true; }

bool WindowToBackBuffer(int windowX, int windowY, float& x, float& y) {
  if (!display.open) return false;
  int winW = 0, winH = 0, outW = 0, outH = 0;
  SDL_GetWindowSize(display.context.window, &winW, &winH);
  SDL_GetWindowSizeInPixels(display.context.window, &outW, &outH);
  if (winW <= 0 || winH <= 0) return false;
  const SDL_Rect box = letterbox();
  const float outX = windowX * float(outW) / winW, outY = windowY * float(outH) / winH;
  x = (outX - box.x) * float(display.context.width) / box.w;
  y = (outY - box.y) * float(display.context.height) / box.h;
  return true;
}

void RecreateBackBuffer() {
  tDisplayContext& c = display.context;
  if (!display.open) return;
  // A surface of ours is not lost with the renderer's targets.
  if (display.softwareRenderer) {
    ForgetDrawnFrame();
    return;
  }
  if (c.backBuffer) SDL_DestroyTexture(c.backBuffer);
  c.backBuffer = nullptr;
  makeBackBuffer(c.width, c.height);
}

TPixmap GrabBackBuffer(int x, int y, int width, int height) {
  TPixmap out(width, height);
  if (!display.open || out.empty()) return out;
  const tDisplayContext& c = display.context;
  SDL_Rect wanted{x, y, width, height}, whole{0, 0, c.width, c.height}, inside;
  if (!SDL_IntersectRect(&wanted, &whole, &inside)) return out;
  TPixmap part(inside.w, inside.h);
  RunQueuedDraws(c.renderer);
  if (SDL_RenderReadPixels(c.renderer, &inside, SDL_PIXELFORMAT_ARGB8888, part.data(), inside.w * 4) != 0)
    return out;
  // The back buffer is an opaque picture whatever the renderer keeps in its alpha.
  for (int yy = 0; yy < inside.h; ++yy)
    for (int xx = 0; xx < inside.w; ++xx)
      out.WritePixel(inside.x - x + xx, inside.y - y + yy, part.ReadPixel(xx, yy) | 0xFF000000u);
  return out;
}
