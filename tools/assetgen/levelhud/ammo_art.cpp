// The ammo clip's bullets: an empty socket, and for each value 2 to 9 an upright brass
// cartridge with the value stamped on its case; the blur a flying bullet spins in, and the
// glow of a slot that was just used.
#include <cmath>
#include <string>

#include "tools/assetgen/art/art_text.h"
#include "tools/assetgen/levelhud/level_hud_art.h"

namespace art {

namespace {

// Each bullet frame is 32 x 64. The cartridge is 17 wide and centred on x 16, with its tip at y 5,
// the case from 24 to 56, and the rim from 56 to 60.
constexpr int kW = 32, kH = 64;
constexpr double kCx = 16, kHalfWidth = 8.5, kTipTop = 5, kCaseTop = 24, kCaseBottom = 56, kRimBottom = 60;

// One closed outline: straight sides from the rim bottom up to y 20, then two Béziers meeting at
// the tip. The shadow, the fill, the outline and the empty socket all use it, so they match
// exactly.
void cartridgePath(cairo_t* cr) {
  cairo_move_to(cr, kCx - kHalfWidth, kRimBottom);
  cairo_line_to(cr, kCx - kHalfWidth, kCaseTop - 4);
  cairo_curve_to(cr, kCx - kHalfWidth, kCaseTop - 14, kCx - 2, kTipTop, kCx, kTipTop);
  cairo_curve_to(cr, kCx + 2, kTipTop, kCx + kHalfWidth, kCaseTop - 14, kCx + kHalfWidth, kCaseTop - 4);
  cairo_line_to(cr, kCx + kHalfWidth, kRimBottom);
  cairo_close_path(cr);
}

void horizontalShine(cairo_t* cr, double top, double bottom, tColour edge, tColour light) {
  // Runs across the cartridge's width: the edge colour at the left, the highlight at 35%, and the
  // edge darkened to 80% at the right, so the band reads as a lit cylinder.
  cairo_pattern_t* shine = cairo_pattern_create_linear(kCx - kHalfWidth, 0, kCx + kHalfWidth, 0);
  cairo_pattern_add_color_stop_rgb(shine, 0, edge.r, edge.g, edge.b);
  cairo_pattern_add_color_stop_rgb(shine, 0.35, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(shine, 1, edge.r * 0.8, edge.g * 0.8, edge.b * 0.8);
  // Made 1 px wider on each side than the cartridge, so the band covers the whole shape at its
  // edges.
  cairo_rectangle(cr, kCx - kHalfWidth - 1, top, 2 * kHalfWidth + 2, bottom - top);
  cairo_set_source(cr, shine);
  cairo_fill(cr);
  cairo_pattern_destroy(shine);
}

void drawCartridge(cairo_t* cr, int value) {
  softShadow(cr, kW, kH, cartridgePath, 1, 1.5, 3, 0.35);
  fillShapeWith(cr, cartridgePath, [](cairo_t* c) {
    const tColour copper = palette::kBrassDark.mixedWith(palette::kSuitRed, 0.35);
    // Three bands from top to bottom: the copper bullet from 0 to 24, the brass case from 24 to
    // 56, and the darker rim from 56 to 60. A 1 px dark seam then marks each of the two joins.
    horizontalShine(c, 0, kCaseTop, copper, copper.mixedWith(palette::kPaper, 0.45));
    horizontalShine(c, kCaseTop, kCaseBottom, palette::kBrass, palette::kAmber.mixedWith(palette::kPaper, 0.4));
    horizontalShine(c, kCaseBottom, kRimBottom, palette::kBrassDark, palette::kAmber);
    for (double y : {kCaseTop, kCaseBottom}) {
      cairo_rectangle(c, 0, y - 0.5, kW, 1);
      setColour(c, palette::kNightDeep, 0.6);
      cairo_fill(c);
    }
  });
  // Stroked after the fill, so the outline lies over the ends of the bands.
  cartridgePath(cr);
  setColour(cr, palette::kNightDeep);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  useTypeface(cr, tTypeface::sansBold, 15);
  // Centred on the middle of the case, at (16, 40).
  centredTextPath(cr, std::to_string(value), kCx, (kCaseTop + kCaseBottom) / 2);
  setColour(cr, palette::kInk);
  cairo_fill(cr);
}

void drawEmptySocket(cairo_t* cr) {
  cartridgePath(cr);
  setColour(cr, palette::kInk, 0.45);
  cairo_fill_preserve(cr);
  const double dash[] = {3, 2};
  // The dash is reset after the stroke, so later strokes on this context are solid again.
  cairo_set_dash(cr, dash, 2, 0);
  setColour(cr, palette::kBrassDark, 0.8);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
}

}  // namespace

tCanvas drawBullets() {
  // Nine frames: frame 0 is the empty socket and frames 1 to 8 hold values 2 to 9, so frame n
  // shows value n + 1.
  return drawStrip(kW, kH, 9, [](cairo_t* cr, int frame) {
    if (frame == 0)
      drawEmptySocket(cr);
    else
      drawCartridge(cr, frame + 1);
  });
}

tCanvas drawBulletSpin() {
  constexpr int kSize = 64;
  constexpr double c = kSize / 2.0;
  tCanvas spin(kSize, kSize);
  cairo_t* cr = spin.cr();
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int arm = 0; arm < 3; ++arm)
    for (int i = 0; i < 8; ++i) {
      // Three arms 120 degrees apart. Within an arm, each of the 8 arcs starts 0.12 rad later and
      // lies 2.2 further out, so the radius runs from 12 to 27.4. Each arc is 0.9 rad long, its
      // alpha fades from 0.55 to 0.13 and its width from 3 to 1.25.
      const double start = arm * 2 * M_PI / 3 + i * 0.12, radius = 12 + i * 2.2;
      cairo_arc(cr, c, c, radius, start, start + 0.9);
      setColour(cr, palette::kAmber.mixedWith(palette::kPaper, 0.4), 0.55 - i * 0.06);
      cairo_set_line_width(cr, 3 - i * 0.25);
      cairo_stroke(cr);
    }
  return spin;
}

tCanvas drawBulletGlow() {
  tCanvas glow(kW, kH);
  cairo_t* cr = glow.cr();
  cairo_save(cr);
  // Doubling y turns the radius-16 circle at (16, 16) into an ellipse that fills the 32 x 64
  // frame. The pattern is set under the same scale, so the gradient stretches with it.
  cairo_scale(cr, 1, 2);
  cairo_pattern_t* light = cairo_pattern_create_radial(kCx, 16, 0, kCx, 16, 16);
  cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 0.9, 0.9);
  cairo_pattern_add_color_stop_rgba(light, 0.5, palette::kAmber.r, palette::kAmber.g, palette::kAmber.b, 0.5);
  cairo_pattern_add_color_stop_rgba(light, 1, palette::kBrass.r, palette::kBrass.g, palette::kBrass.b, 0);
  circle(cr, kCx, 16, 16);
  cairo_set_source(cr, light);
  cairo_fill(cr);
  cairo_pattern_destroy(light);
  cairo_restore(cr);
  return glow;
}

}  // namespace art
