// Shared drawing helpers in the game's palette.
#include "tools/assetgen/core/palette.h"

#include <cmath>

void setColour(cairo_t* cr, tColour colour, double alpha) {
  cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, alpha);
}

// The radius is clamped to half the shorter side so the arcs meet. For example, w=40, h=10, r=8
// gives 5, which yields a capsule.
void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
  radius = std::min(radius, std::min(w, h) / 2);
  // Starts a new sub-path so that no line joins the previous current point to the first arc.
  cairo_new_sub_path(cr);
  // The four corners are drawn clockwise, starting at the top of the top-right corner.
  cairo_arc(cr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
  cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
  cairo_arc(cr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
  cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void fillAndOutline(cairo_t* cr, tColour fill, tColour outline, double lineWidth, double outlineAlpha) {
  setColour(cr, fill);
  // The path is kept for the stroke, and the stroke then consumes it.
  cairo_fill_preserve(cr);
  setColour(cr, outline, outlineAlpha);
  cairo_set_line_width(cr, lineWidth);
  cairo_stroke(cr);
}

void fillVerticalGradient(cairo_t* cr, double top, double bottom, tColour topColour, tColour bottomColour) {
  // The gradient runs only along y, in user coordinates, so the colour depends only on height.
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, top, 0, bottom);
  cairo_pattern_add_color_stop_rgb(gradient, 0, topColour.r, topColour.g, topColour.b);
  cairo_pattern_add_color_stop_rgb(gradient, 1, bottomColour.r, bottomColour.g, bottomColour.b);
  cairo_set_source(cr, gradient);
  cairo_fill(cr);
  // cairo_set_source keeps its own reference, so releasing this one after the fill is enough.
  cairo_pattern_destroy(gradient);
}

void drawPanel(cairo_t* cr, double x, double y, double w, double h, double radius) {
  roundedRectPath(cr, x, y, w, h, radius);
  fillVerticalGradient(cr, y, y + h, palette::kNightLight, palette::kNight);
  // The half-pixel inset places a 1-unit line on pixel centres when x and y are whole numbers, so
  // it stays sharp.
  roundedRectPath(cr, x + 0.5, y + 0.5, w - 1, h - 1, radius);
  setColour(cr, palette::kPaper, 0.35);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// Stacked translucent outlines approximate a Gaussian blur without a pixel pass, and stay
// exact under any transform the caller has set.
void drawSoftShadow(cairo_t* cr, double x, double y, double w, double h, double radius, double blur,
                    double opacity) {
  // With blur 3 and opacity 0.3, the layers grow by 3, 2 and 1 with alphas of about 0.067, 0.133
  // and 0.2. The outermost is drawn first, and the layers overlap so the centre ends up darkest.
  // Blur 0 gives a single unexpanded layer at twice the opacity.
  const int layers = std::max(1, static_cast<int>(std::ceil(blur)));
  for (int i = layers; i >= 1; --i) {
    const double grow = blur * i / layers;
    const double weight = 1.0 - static_cast<double>(i - 1) / layers;
    roundedRectPath(cr, x - grow / 2, y - grow / 2, w + grow, h + grow, radius + grow / 2);
    cairo_set_source_rgba(cr, 0, 0, 0, opacity * weight / layers * 2);
    cairo_fill(cr);
  }
}
