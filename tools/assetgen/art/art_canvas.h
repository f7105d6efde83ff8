// Cairo canvases for the interface art: owning handles, circles, shapes painted inside an
// outline, blurred shadows of any shape, and frame strips cut from one drawing.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>

#include "tools/assetgen/core/palette.h"

namespace art {

struct tSurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct tContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

// A transparent ARGB32 picture with its drawing context.
class tCanvas {
 public:
  tCanvas(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  cairo_t* cr() const { return context_.get(); }
  cairo_surface_t* surface() const { return surface_.get(); }
  // Premultiplied 0xAARRGGBB of one pixel (flushes pending drawing).
  std::uint32_t pixel(int x, int y) const;

 private:
  int width_;
  int height_;
  std::unique_ptr<cairo_surface_t, tSurfaceDeleter> surface_;
  std::unique_ptr<cairo_t, tContextDeleter> context_;
};

using tFrameDrawer = std::function<void(cairo_t* cr, int frame)>;

// A strip of `frames` cells of frameWidth x frameHeight in one row; each cell is drawn in its
// own coordinates (0, 0 at its top-left) and clipped, so nothing bleeds into a neighbour.
tCanvas drawStrip(int frameWidth, int frameHeight, int frames, const tFrameDrawer& drawFrame);
// Copies cells of `source` (cell size w x h, numbered row by row) into a one-row strip in the
// order given: the way a shape drawn once in a grid becomes the frames the game cuts.
tCanvas cutCells(const tCanvas& source, int cellWidth, int cellHeight, const int* order, int count);

void circle(cairo_t* cr, double cx, double cy, double radius);
// Adds a closed five-pointed star, its first point straight up, as a sub-path of its own.
void starPath(cairo_t* cr, double cx, double cy, double outerRadius, double innerRadius);

struct tPoint {
  double x, y;
};
// Adds the closed outline through the corners, in order, to the current path.
void polygonPath(cairo_t* cr, std::initializer_list<tPoint> corners);
// Paints what `painter` draws, cut to the shape that `path` traces: the result's alpha is the
// shape's coverage alone, however the painter's strokes reach its edge. The painter should
// cover the whole shape opaquely.
void fillShapeWith(cairo_t* cr, const std::function<void(cairo_t*)>& path,
                   const std::function<void(cairo_t*)>& painter);
// A soft shadow of the shape that `path` traces, moved by (dx, dy) and blurred by `blur`
// pixels; drawn under what follows. Opacity 0.25 to 0.4 as the house style asks.
void softShadow(cairo_t* cr, int width, int height, const std::function<void(cairo_t*)>& path, double dx, double dy,
                double blur, double opacity);

}  // namespace art
