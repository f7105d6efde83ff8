// Cairo canvases for the interface art.
#include "tools/assetgen/art/art_canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace art {

tCanvas::tCanvas(int width, int height)
    : width_(width), height_(height), surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {
  // Cairo reports a failed surface through its status, not by throwing, so the check turns it into
  // an exception before a context is made.
  if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cairo cannot make a " + std::to_string(width) + "x" + std::to_string(height) +
                             " picture");
  context_.reset(cairo_create(surface_.get()));
}

std::uint32_t tCanvas::pixel(int x, int y) const {
  // Flushes pending drawing so the memory read sees it.
  cairo_surface_flush(surface_.get());
  const unsigned char* data = cairo_image_surface_get_data(surface_.get());
  const int stride = cairo_image_surface_get_stride(surface_.get());
  // ARGB32 stores each pixel as one native 32-bit word with alpha in the top byte; rows are stride
  // bytes apart, which may exceed width times 4. x and y must lie inside the canvas.
  return *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
}

tCanvas drawStrip(int frameWidth, int frameHeight, int frames, const tFrameDrawer& drawFrame) {
  tCanvas strip(frameWidth * frames, frameHeight);
  cairo_t* cr = strip.cr();
  for (int f = 0; f < frames; ++f) {
    // Each frame is clipped to its own cell and shifted, so drawFrame draws in 0..frameWidth;
    // frame 2 of 64-wide frames starts at x 128. Save and restore keep clip and shift from
    // reaching the next frame.
    cairo_save(cr);
    cairo_rectangle(cr, f * frameWidth, 0, frameWidth, frameHeight);
    cairo_clip(cr);
    cairo_translate(cr, f * frameWidth, 0);
    drawFrame(cr, f);
    cairo_restore(cr);
  }
  return strip;
}

tCanvas cutCells(const tCanvas& source, int cellWidth, int cellHeight, const int* order, int count) {
  tCanvas strip(cellWidth * count, cellHeight);
  // Cells are numbered row by row: a 256-wide source of 64-wide cells has 4 columns, so order 5 is
  // read from (64, 64).
  const int columns = source.width() / cellWidth;
  cairo_t* cr = strip.cr();
  // SOURCE copies pixels, transparency included, instead of blending them over the strip.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  for (int i = 0; i < count; ++i) {
    const int sx = (order[i] % columns) * cellWidth;
    const int sy = (order[i] / columns) * cellHeight;
    cairo_save(cr);
    cairo_rectangle(cr, i * cellWidth, 0, cellWidth, cellHeight);
    cairo_clip(cr);
    // The source is offset so that its chosen cell lines up with slot i.
    cairo_set_source_surface(cr, source.surface(), i * cellWidth - sx, -sy);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  return strip;
}

void circle(cairo_t* cr, double cx, double cy, double radius) {
  // A new sub-path keeps the arc from being joined by a line to the current point.
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
}

void starPath(cairo_t* cr, double cx, double cy, double outerRadius, double innerRadius) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 10; ++i) {
    // Ten corners 36 degrees apart, starting straight up, with even ones on the outer radius and
    // odd ones on the inner.
    const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? innerRadius : outerRadius;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void polygonPath(cairo_t* cr, std::initializer_list<tPoint> corners) {
  bool first = true;
  for (const tPoint& p : corners) {
    // The first corner starts the path, the rest extend it.
    if (first) cairo_move_to(cr, p.x, p.y);
    else cairo_line_to(cr, p.x, p.y);
    first = false;
  }
  cairo_close_path(cr);
}

void fillShapeWith(cairo_t* cr, const std::function<void(cairo_t*)>& path,
                   const std::function<void(cairo_t*)>& painter) {
  // The painter draws into a group that becomes the source; filling the path then shows it only
  // inside the shape.
  cairo_push_group(cr);
  painter(cr);
  cairo_pop_group_to_source(cr);
  path(cr);
  cairo_fill(cr);
}

namespace {

// One box-blur pass of the alpha plane along rows (horizontal) or columns.
void boxBlur(std::vector<float>& plane, int width, int height, int radius, bool horizontal) {
  // A separate output keeps the sums reading unblurred values.
  std::vector<float> out(plane.size());
  const int lines = horizontal ? height : width;
  const int length = horizontal ? width : height;
  for (int line = 0; line < lines; ++line) {
    auto at = [&](int i) -> float& {
      return horizontal ? plane[std::size_t(line) * width + i] : plane[std::size_t(i) * width + line];
    };
    float sum = 0;
    // Window sum for i = 0; places outside the line count as zero.
    for (int i = -radius; i <= radius; ++i) sum += (i >= 0 && i < length) ? at(i) : 0.0f;
    for (int i = 0; i < length; ++i) {
      const std::size_t index = horizontal ? std::size_t(line) * width + i : std::size_t(i) * width + line;
      // Always divides by the full window, so edges fade: with radius 2, position 0 averages three
      // values and two zeros over 5.
      out[index] = sum / float(2 * radius + 1);
      const int leaving = i - radius;
      const int entering = i + radius + 1;
      // The window slides by dropping one value and adding the next.
      if (leaving >= 0) sum -= at(leaving);
      if (entering < length) sum += at(entering);
    }
  }
  plane.swap(out);
}

}  // namespace

void softShadow(cairo_t* cr, int width, int height, const std::function<void(cairo_t*)>& path, double dx, double dy,
                double blur, double opacity) {
  tCanvas shape(width, height);
  // The offset is drawn into the shape, which is later masked at (0, 0).
  cairo_translate(shape.cr(), dx, dy);
  path(shape.cr());
  cairo_set_source_rgba(shape.cr(), 0, 0, 0, 1);
  cairo_fill(shape.cr());
  cairo_surface_flush(shape.surface());

  unsigned char* data = cairo_image_surface_get_data(shape.surface());
  const int stride = cairo_image_surface_get_stride(shape.surface());
  std::vector<float> alpha(std::size_t(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      alpha[std::size_t(y) * width + x] = float(reinterpret_cast<std::uint32_t*>(data + y * stride)[x] >> 24);
  // Three box passes approximate a Gaussian of about `blur` pixels.
  const int radius = std::max(1, int(std::lround(blur / 3)));
  for (int pass = 0; pass < 3; ++pass) {
    boxBlur(alpha, width, height, radius, true);
    boxBlur(alpha, width, height, radius, false);
  }
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const auto a = std::uint32_t(std::clamp(std::lround(alpha[std::size_t(y) * width + x]), 0L, 255L));
      // Only alpha is written, with zero colour, which is valid premultiplied black.
      reinterpret_cast<std::uint32_t*>(data + y * stride)[x] = a << 24;
    }
  // Cairo must be told of direct writes before the surface is used again.
  cairo_surface_mark_dirty(shape.surface());

  cairo_save(cr);
  // The shadow colour is kNightDeep darkened to 30 per cent, at the given opacity.
  cairo_set_source_rgba(cr, palette::kNightDeep.r * 0.3, palette::kNightDeep.g * 0.3, palette::kNightDeep.b * 0.3,
                        opacity);
  cairo_mask_surface(cr, shape.surface(), 0, 0);
  cairo_restore(cr);
}

}  // namespace art
