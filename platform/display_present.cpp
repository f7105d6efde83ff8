// Showing the back buffer in the window: letterboxed, whole or only where it changed, and the flip
// that ends a frame; where a window position lands in the back buffer.
#include <algorithm>
#include <vector>

#include "platform/display_state.h"
#include "platform/display_window.h"
#include "platform/draw_queue.h"
#include "platform/graphics.h"
#include "platform/texture_cache.h"
#include "platform/window_manager.h"

namespace {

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

}  // namespace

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
