/*
 * Keeps a viewport's corners and size in step, and covers the part of the 800 by 600 screen
 * outside the viewport with black rectangles.
 */
#include "campaign/map_viewport.h"

#include "platform/graphics.h"
#include "shell/draw_routines.h"

namespace {
constexpr int kScreenWidth = 800;
constexpr int kMapViewportScreenHeight = 600;
}  // namespace

std::shared_ptr<tGameMapViewport> tGameMapViewport::Create(int x, int y, int w, int h) {
  auto viewport = std::make_shared<tGameMapViewport>();
  viewport->SetSize(x, y, w, h);
  return viewport;
}

// x2 and y2 are the far edges, one past the window: SetSize(100, 50, 600, 500) gives x2 = 700 and
// y2 = 550.
void tGameMapViewport::SetSize(int x, int y, int w, int h) {
  x1 = x;
  y1 = y;
  width = w;
  Height = h;
  x2 = x + w;
  y2 = y + h;
}

void tGameMapViewport::drawBorders() const {
  setDrawState(EBlend::SOLID, 0, 0, 0, 0, 1, 1, 1);
  // The top and bottom bands span the whole screen width, while the side bands cover only the
  // window's height from y1, so the corners are drawn once.
  if (y1 > 0) DrawRect(0, 0, kScreenWidth, float(y1));
  if (kMapViewportScreenHeight > y2) DrawRect(0, float(y2), kScreenWidth, float(kMapViewportScreenHeight - y2));
  if (x1 > 0) DrawRect(0, float(y1), float(x1), float(Height));
  if (kScreenWidth > x2) DrawRect(float(x2), float(y1), float(kScreenWidth - x2), float(Height));
}
