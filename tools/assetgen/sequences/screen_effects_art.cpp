// The frame laid over the intro and outro, and the intro's television line and noise.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/assetgen/sequences/sequence_art.h"

namespace seqart {

namespace {

void screenOpening(cairo_t* cr) {
  roundedRectPath(cr, kOverlayInset, kOverlayInset, kOverlayWidth - 2 * kOverlayInset,
                  kOverlayHeight - 2 * kOverlayInset, kOverlayCornerRadius);
}

// A soft shade inside the opening that deepens towards its rim, like the curve of a picture
// tube, so the picture meets the frame without a hard cut.
void innerShade(cairo_t* cr) {
  constexpr int kDepth = 28;
  for (int i = 0; i < kDepth; ++i) {
    const double inset = kOverlayInset + i;
    roundedRectPath(cr, inset, inset, kOverlayWidth - 2 * inset, kOverlayHeight - 2 * inset,
                    std::max(4.0, kOverlayCornerRadius - i * 0.8));
    cairo_set_line_width(cr, 1.2);
    const double fall = 1.0 - double(i) / kDepth;
    setColour(cr, palette::kNightDeep, 0.22 * fall * fall);
    cairo_stroke(cr);
  }
}

}  // namespace

art::tCanvas drawOverlayFrame() {
  art::tCanvas canvas(kOverlayWidth, kOverlayHeight);
  cairo_t* cr = canvas.cr();
  // The cabinet: the whole picture less the opening.
  cairo_rectangle(cr, 0, 0, kOverlayWidth, kOverlayHeight);
  screenOpening(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  fillVerticalGradient(cr, 0, kOverlayHeight, palette::kNight, palette::kNightDeep);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // A brass lip around the opening, lit from above.
  roundedRectPath(cr, kOverlayInset - 3, kOverlayInset - 3, kOverlayWidth - 2 * kOverlayInset + 6,
                  kOverlayHeight - 2 * kOverlayInset + 6, kOverlayCornerRadius + 3);
  cairo_set_line_width(cr, 3);
  cairo_pattern_t* lip = cairo_pattern_create_linear(0, 0, 0, kOverlayHeight);
  const tColour top = palette::kAmber, bottom = palette::kBrassDark.mixedWith(palette::kNightDeep, 0.4);
  cairo_pattern_add_color_stop_rgb(lip, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(lip, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, lip);
  cairo_stroke(cr);
  cairo_pattern_destroy(lip);
  // A light bevel on the cabinet's outer edge.
  cairo_rectangle(cr, 1, 1, kOverlayWidth - 2, kOverlayHeight - 2);
  cairo_set_line_width(cr, 1.5);
  setColour(cr, palette::kNightLight, 0.9);
  cairo_stroke(cr);
  innerShade(cr);
  return canvas;
}

art::tCanvas drawTvLine() {
  art::tCanvas canvas(kTvLineWidth, kTvLineHeight);
  cairo_t* cr = canvas.cr();
  // Bright in the middle column, fading to nothing at both sides.
  cairo_pattern_t* across = cairo_pattern_create_linear(0, 0, kTvLineWidth, 0);
  cairo_pattern_add_color_stop_rgba(across, 0, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(across, 0.35, 1, 1, 1, 0.25);
  cairo_pattern_add_color_stop_rgba(across, 0.5, 1, 1, 1, 0.9);
  cairo_pattern_add_color_stop_rgba(across, 0.65, 1, 1, 1, 0.25);
  cairo_pattern_add_color_stop_rgba(across, 1, 1, 1, 1, 0);
  cairo_set_source(cr, across);
  cairo_paint(cr);
  cairo_pattern_destroy(across);
  // Faint dark bands down its length, so the stretched line flickers unevenly.
  for (int y = 0; y < kTvLineHeight; y += 16) {
    cairo_rectangle(cr, 0, y + 5, kTvLineWidth, 3);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
  }
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  return canvas;
}

art::tCanvas drawNoise() {
  art::tCanvas canvas(kNoiseSize, kNoiseSize);
  cairo_surface_flush(canvas.surface());
  unsigned char* data = cairo_image_surface_get_data(canvas.surface());
  const int stride = cairo_image_surface_get_stride(canvas.surface());
  // Each pixel on its own, so the tile has no seam when the game repeats it.
  std::uint32_t state = 2024;
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return state >> 24;  // 0..255
  };
  for (int y = 0; y < kNoiseSize; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < kNoiseSize; ++x) {
      const std::uint32_t grey = next();
      const std::uint32_t alpha = next() * 120 / 255;  // never fully covering
      const std::uint32_t premultiplied = grey * alpha / 255;
      row[x] = alpha << 24 | premultiplied << 16 | premultiplied << 8 | premultiplied;
    }
  }
  cairo_surface_mark_dirty(canvas.surface());
  return canvas;
}

}  // namespace seqart
