// The rubber stamp seen from above and a little in front: a varnished wooden block with the red
// rubber showing under its front edge, and a turned handle with a brass collar. The screen draws
// its shadow from the same picture, so none is painted here.
#include <cmath>

#include "tools/assetgen/chargesheet/chargesheet_art.h"

namespace chargesheetart {

namespace {

constexpr tColour kVarnish = tColour::fromHex(0x8A5230), kVarnishDark = tColour::fromHex(0x4A2614);
constexpr tColour kRubber = tColour::fromHex(0xA3262B);
// The picture's opaque part is centred on the picture, so the stamp lands where it is drawn.
constexpr double kBlockLeft = 24, kBlockRight = kStampWidth - 24;
constexpr double kTop = 40, kBottom = kStampHeight - 40;
constexpr double kBlockTop = 78, kFrontTop = 238, kRubberTop = 266;
constexpr double kHandleX = kStampWidth / 2.0, kHandleY = 118, kHandleRadius = 78;

void drawBlock(cairo_t* cr) {
  const double w = kBlockRight - kBlockLeft;
  roundedRectPath(cr, kBlockLeft + 4, kRubberTop - 6, w - 8, kBottom - kRubberTop + 6, 4);
  fillVerticalGradient(cr, kRubberTop, kBottom, kRubber, kRubber.mixedWith(palette::kInk, 0.4));
  roundedRectPath(cr, kBlockLeft, kFrontTop - 10, w, kRubberTop - kFrontTop + 10, 8);
  fillVerticalGradient(cr, kFrontTop, kRubberTop, kVarnishDark, kVarnishDark.mixedWith(palette::kInk, 0.4));
  roundedRectPath(cr, kBlockLeft, kBlockTop, w, kFrontTop - kBlockTop, 12);
  fillVerticalGradient(cr, kBlockTop, kFrontTop, kVarnish.mixedWith(palette::kAmber, 0.25), kVarnish);
  // Grain along the block and a light bevel on its top edge.
  for (int i = 0; i < 12; ++i) {
    const double gy = kBlockTop + 10 + i * 13;
    cairo_move_to(cr, kBlockLeft + 14, gy);
    cairo_curve_to(cr, kBlockLeft + w * 0.3, gy + 4 * std::sin(i), kBlockLeft + w * 0.7, gy - 3 * std::cos(i),
                   kBlockRight - 14, gy + 2);
    setColour(cr, kVarnishDark, 0.22);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  roundedRectPath(cr, kBlockLeft + 1.5, kBlockTop + 1.5, w - 3, kFrontTop - kBlockTop - 3, 11);
  setColour(cr, palette::kPaper, 0.35);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void drawHandle(cairo_t* cr) {
  // The collar where the handle meets the block.
  cairo_save(cr);
  cairo_translate(cr, kHandleX, kHandleY + 58);
  cairo_scale(cr, 1, 0.45);
  art::circle(cr, 0, 0, 52);
  cairo_restore(cr);
  fillVerticalGradient(cr, kHandleY + 35, kHandleY + 82, palette::kAmber, palette::kBrassDark);
  // The turned knob, lit from the upper left like the desk.
  art::circle(cr, kHandleX, kHandleY, kHandleRadius);
  cairo_pattern_t* knob = cairo_pattern_create_radial(kHandleX - 26, kHandleY - 30, 6, kHandleX, kHandleY, kHandleRadius);
  cairo_pattern_add_color_stop_rgb(knob, 0, 0.78, 0.52, 0.34);
  cairo_pattern_add_color_stop_rgb(knob, 0.45, kVarnish.r, kVarnish.g, kVarnish.b);
  cairo_pattern_add_color_stop_rgb(knob, 1, kVarnishDark.r, kVarnishDark.g, kVarnishDark.b);
  cairo_set_source(cr, knob);
  cairo_fill(cr);
  cairo_pattern_destroy(knob);
  art::circle(cr, kHandleX, kHandleY, kHandleRadius - 1);
  setColour(cr, kVarnishDark.mixedWith(palette::kInk, 0.5), 0.8);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  art::circle(cr, kHandleX - 28, kHandleY - 32, 12);
  setColour(cr, palette::kPaper, 0.35);
  cairo_fill(cr);
}

}  // namespace

art::tCanvas drawStamp() {
  art::tCanvas canvas(kStampWidth, kStampHeight);
  cairo_t* cr = canvas.cr();
  drawBlock(cr);
  drawHandle(cr);
  return canvas;
}

}  // namespace chargesheetart
