// The desk the charge sheet lands on, under the lamp: polished wood, a green leather blotter with
// brass corners where the sheet lies, the stamp's open ink pad and a fountain pen at the sides.
#include <cmath>
#include <cstdint>

#include "tools/assetgen/chargesheet/chargesheet_art.h"

namespace chargesheetart {

namespace {

// The wood tones run from light at the top to dark at the bottom of the desk, and the dark shade
// also colours most of the grain strokes.
constexpr tColour kChargeDeskWood = tColour::fromHex(0x6B3F22), kChargeDeskWoodDark = tColour::fromHex(0x3A2216);
constexpr tColour kChargeDeskLeather = tColour::fromHex(0x2F5A3C), kChargeDeskLeatherDark = tColour::fromHex(0x1F3D2A);
constexpr tColour kInkPadRed = tColour::fromHex(0x9E1F24);
// The blotter spans x 196 to 828 and y 22 to 746, so its centre (512, 384) is the centre of the
// 1024 x 768 desk.
constexpr double kBlotterX = 196, kBlotterY = 22, kBlotterW = 632, kBlotterH = 724;

void drawWood(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, kDeskWidth, kDeskHeight);
  fillVerticalGradient(cr, 0, kDeskHeight, kChargeDeskWood, kChargeDeskWoodDark);
  // Grain: long wavy strokes in a fixed pattern.
  std::uint32_t seed = 7071u;
  // Each stroke first advances a 32-bit linear congruential generator. Unsigned arithmetic wraps
  // modulo 2^32, so the fixed starting seed settles every stroke and each run draws the same
  // grain.
  for (int i = 0; i < 70; ++i) {
    seed = seed * 1664525u + 1013904223u;
    // The bits above the lowest 8 pick the start row, 0 to 767. Other bits pick a phase of 0 to
    // 6.27, about one full turn of the sine.
    const double y0 = (seed >> 8) % kDeskHeight;
    const double phase = (seed >> 4) % 628 / 100.0;
    cairo_move_to(cr, 0, y0);
    // Points fall every 16 px from x 0 through 1024. A slow 6 px swing, with a period of about 880
    // px, carries a 2 px ripple with a period of about 232 px.
    for (int x = 0; x <= kDeskWidth; x += 16)
      cairo_line_to(cr, x, y0 + 6 * std::sin(x / 140.0 + phase) + 2 * std::sin(x / 37.0 + phase * 2));
    // Strokes 0, 3, 6 and so on are wood tinted 30% toward brass at alpha 0.12, as lighter
    // streaks. The other two of every three are dark wood at 0.18.
    setColour(cr, i % 3 ? kChargeDeskWoodDark : kChargeDeskWood.mixedWith(palette::kBrass, 0.3), i % 3 ? 0.18 : 0.12);
    // Bits 20 and up give a width of 1, 2 or 3 px.
    cairo_set_line_width(cr, 1 + (seed >> 20) % 3);
    cairo_stroke(cr);
  }
}

void drawBlotter(cairo_t* cr) {
  // The shadow is painted before the leather, so only its part offset 4 px right and 6 px down
  // shows past the blotter.
  drawSoftShadow(cr, kBlotterX + 4, kBlotterY + 6, kBlotterW, kBlotterH, 6, 14, 0.35);
  roundedRectPath(cr, kBlotterX, kBlotterY, kBlotterW, kBlotterH, 6);
  fillVerticalGradient(cr, kBlotterY, kBlotterY + kBlotterH, kChargeDeskLeather, kChargeDeskLeatherDark);
  roundedRectPath(cr, kBlotterX + 10, kBlotterY + 10, kBlotterW - 20, kBlotterH - 20, 4);
  setColour(cr, palette::kBrass, 0.35);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Brass corner pieces.
  const double corners[4][2] = {{kBlotterX, kBlotterY},
                                {kBlotterX + kBlotterW, kBlotterY},
                                {kBlotterX, kBlotterY + kBlotterH},
                                {kBlotterX + kBlotterW, kBlotterY + kBlotterH}};
  for (const auto& c : corners) {
    // The signs point each triangle inward. The top-right corner (828, 22) gets sx -1 and sy 1, so
    // its triangle runs to (782, 22) and (828, 68).
    const double sx = c[0] == kBlotterX ? 1 : -1, sy = c[1] == kBlotterY ? 1 : -1;
    cairo_move_to(cr, c[0], c[1]);
    cairo_line_to(cr, c[0] + sx * 46, c[1]);
    cairo_line_to(cr, c[0], c[1] + sy * 46);
    cairo_close_path(cr);
    // The gradient spans 46 px either side of the corner's row, so it covers the triangle whether
    // it hangs down from a top corner or up from a bottom one.
    fillVerticalGradient(cr, c[1] - 46, c[1] + 46, palette::kAmber, palette::kBrassDark);
  }
}

// The stamp's ink pad: a tin with its lid open, the pad wet with red.
void drawInkPad(cairo_t* cr) {
  // The tin lies at x 34 to 170, to the left of the blotter, which starts at x 196.
  const double x = 34, y = 470, w = 136, h = 96;
  drawSoftShadow(cr, x + 4, y + 6, w, h, 8, 10, 0.35);
  roundedRectPath(cr, x, y, w, h, 8);
  fillVerticalGradient(cr, y, y + h, tColour::fromHex(0x4A4E55), tColour::fromHex(0x23262B));
  roundedRectPath(cr, x + 10, y + 10, w - 20, h - 20, 5);
  fillVerticalGradient(cr, y + 10, y + h - 10, kInkPadRed, kInkPadRed.mixedWith(palette::kInk, 0.45));
  // The hinged lid behind, seen edge-on.
  roundedRectPath(cr, x - 2, y - 22, w + 4, 18, 6);
  // The lid spans y 448 to 466, 2 px wider than the tin on each side. It stops 4 px above the tin,
  // leaving a dark gap at the hinge.
  fillVerticalGradient(cr, y - 22, y - 4, tColour::fromHex(0x6A6F78), tColour::fromHex(0x33363C));
}

void drawPen(cairo_t* cr) {
  // Save and restore keep the translation and rotation to the pen, so the lamp light after it
  // works in desk coordinates.
  cairo_save(cr);
  cairo_translate(cr, 918, 250);
  // The pen's own origin sits at (918, 250), right of the blotter's edge at 828, and is turned by
  // 0.42 rad.
  cairo_rotate(cr, 0.42);
  drawSoftShadow(cr, -10, -150, 20, 300, 9, 8, 0.3);
  roundedRectPath(cr, -11, -140, 22, 230, 10);
  // The gradient runs across the barrel's 22 px width, with a lighter stop at 35%, so the barrel
  // looks round.
  cairo_pattern_t* body = cairo_pattern_create_linear(-11, 0, 11, 0);
  cairo_pattern_add_color_stop_rgb(body, 0, 0.05, 0.09, 0.16);
  cairo_pattern_add_color_stop_rgb(body, 0.35, 0.25, 0.32, 0.45);
  cairo_pattern_add_color_stop_rgb(body, 1, 0.04, 0.07, 0.12);
  cairo_set_source(cr, body);
  cairo_fill(cr);
  // The pattern can be released here because cairo_set_source keeps its own reference until the
  // fill is done.
  cairo_pattern_destroy(body);
  cairo_rectangle(cr, -11, 40, 22, 7);
  fillVerticalGradient(cr, 40, 47, palette::kAmber, palette::kBrassDark);
  // The nib is a triangle from y 90, where the barrel ends, to its point at y 128.
  cairo_move_to(cr, -7, 90);
  cairo_line_to(cr, 7, 90);
  cairo_line_to(cr, 0, 128);
  cairo_close_path(cr);
  fillVerticalGradient(cr, 90, 128, palette::kAmber, palette::kBrassDark);
  cairo_restore(cr);
}

// Lamp light from the upper left, falling off to darker corners.
void drawLampLight(cairo_t* cr) {
  // The light spreads from a 40 px circle at (300, 120) to an 820 px one at (420, 360). An amber
  // glow near the lamp fades and turns to 45% black toward the far corners.
  cairo_pattern_t* light = cairo_pattern_create_radial(300, 120, 40, 420, 360, 820);
  cairo_pattern_add_color_stop_rgba(light, 0, palette::kAmber.r, palette::kAmber.g, palette::kAmber.b, 0.22);
  cairo_pattern_add_color_stop_rgba(light, 0.5, palette::kAmber.r, palette::kAmber.g, palette::kAmber.b, 0.05);
  cairo_pattern_add_color_stop_rgba(light, 1, 0, 0, 0, 0.45);
  cairo_rectangle(cr, 0, 0, kDeskWidth, kDeskHeight);
  cairo_set_source(cr, light);
  cairo_fill(cr);
  cairo_pattern_destroy(light);
}

}  // namespace

// The lamp light goes last so its glow and dark corners lie over the wood, blotter, pad and pen
// alike.
art::tCanvas drawDesk() {
  art::tCanvas canvas(kDeskWidth, kDeskHeight);
  cairo_t* cr = canvas.cr();
  drawWood(cr);
  drawBlotter(cr);
  drawInkPad(cr);
  drawPen(cr);
  drawLampLight(cr);
  return canvas;
}

}  // namespace chargesheetart
