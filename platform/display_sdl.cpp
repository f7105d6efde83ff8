// The display: one window (or desktop full screen) whose picture is drawn into an off-screen back
// buffer at the display's size; opening, changing and closing it, and what it is drawn with.
#include <algorithm>
#include <string>
#include <utility>

#include "platform/display_renderer.h"
#include "platform/display_state.h"
#include "platform/display_window.h"
#include "platform/draw_queue.h"
#include "platform/graphics.h"
#include "platform/texture_cache.h"
#include "platform/window_manager.h"

namespace display_parts {
tDisplay display;
}  // namespace display_parts

namespace {

bool startVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  // Ctrl+C should end the game the ordinary way, not become a close request.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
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
