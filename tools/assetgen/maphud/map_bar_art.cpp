// The map's bottom bar: the level bar's band and day plate, a recessed ticker panel for the
// typed messages, two brass-rimmed buttons (a pinned map and a magnifier) and a dark count
// box beside each, where the open scenes and the clues held are written in white.
#include <cmath>

#include "tools/assetgen/levelhud/level_hud_art.h"
#include "tools/assetgen/maphud/map_hud_art.h"

namespace art {

namespace {

constexpr int kWidth = kMapHudFrames * 64, kHeight = 64;
constexpr double kButtonHalf = 28, kButtonTop = 9, kButtonHeight = 50;

void drawTickerPanel(cairo_t* cr) {
  const double w = kTickerRight - kTickerLeft;
  roundedRectPath(cr, kTickerLeft, 9, w, 51, 8);
  fillVerticalGradient(cr, 9, 60, palette::kNightDeep.mixedWith(palette::kInk, 0.55), palette::kNightDeep);
  roundedRectPath(cr, kTickerLeft + 0.5, 9.5, w - 1, 50, 7.5);
  setColour(cr, palette::kBrassDark, 0.9);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // A faint lamp line along the top edge, as on a lit sign.
  cairo_rectangle(cr, kTickerLeft + 8, 11, w - 16, 1);
  setColour(cr, palette::kPaper, 0.12);
  cairo_fill(cr);
}

void drawButtonPlate(cairo_t* cr, double cx) {
  const double x = cx - kButtonHalf, w = 2 * kButtonHalf;
  softShadow(cr, kWidth, kHeight, [&](cairo_t* c) { roundedRectPath(c, x, kButtonTop, w, kButtonHeight, 9); }, 0, 2,
             4, 0.35);
  roundedRectPath(cr, x, kButtonTop, w, kButtonHeight, 9);
  const tColour top = palette::kNightLight.mixedWith(palette::kPoliceBlue, 0.4);
  fillVerticalGradient(cr, kButtonTop, kButtonTop + kButtonHeight, top, palette::kNight);
  roundedRectPath(cr, x + 0.75, kButtonTop + 0.75, w - 1.5, kButtonHeight - 1.5, 8.25);
  setColour(cr, palette::kBrass);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// A folded street map with a red pin stuck in it.
void drawMapPinIcon(cairo_t* cr, double cx) {
  const double cy = 35;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, -0.12);
  cairo_rectangle(cr, -15, -11, 30, 22);
  setColour(cr, palette::kPaper);
  cairo_fill(cr);
  for (double fx : {-5.0, 5.0}) {
    cairo_rectangle(cr, fx, -11, 1, 22);
    setColour(cr, palette::kBrassDark, 0.45);
    cairo_fill(cr);
  }
  cairo_set_line_width(cr, 2);
  setColour(cr, palette::kPoliceBlue, 0.8);
  cairo_move_to(cr, -15, 4);
  cairo_curve_to(cr, -6, 1, 4, 8, 15, 2);
  cairo_stroke(cr);
  setColour(cr, palette::kSafeGreen, 0.8);
  cairo_rectangle(cr, 6, -9, 7, 6);
  cairo_fill(cr);
  cairo_restore(cr);
  // The pin: a needle into the map and a round red head with a glint.
  cairo_set_line_width(cr, 1.5);
  setColour(cr, palette::kPaper.mixedWith(palette::kInk, 0.5));
  cairo_move_to(cr, cx + 1, cy + 2);
  cairo_line_to(cr, cx + 5, cy - 10);
  cairo_stroke(cr);
  circle(cr, cx + 5.5, cy - 12, 5.5);
  setColour(cr, palette::kAlertRed);
  cairo_fill(cr);
  circle(cr, cx + 4, cy - 13.5, 1.8);
  setColour(cr, palette::kPaper, 0.85);
  cairo_fill(cr);
}

// A brass magnifier over pale glass, its handle to the lower right.
void drawMagnifierIcon(cairo_t* cr, double cx) {
  const double gx = cx - 4, gy = 31, r = 11;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 6);
  setColour(cr, palette::kBrassDark.mixedWith(palette::kInk, 0.4));
  cairo_move_to(cr, gx + 9, gy + 9);
  cairo_line_to(cr, gx + 18, gy + 18);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  circle(cr, gx, gy, r);
  cairo_pattern_t* glass = cairo_pattern_create_radial(gx - 4, gy - 4, 1, gx, gy, r);
  cairo_pattern_add_color_stop_rgb(glass, 0, 0.92, 0.96, 1.0);
  cairo_pattern_add_color_stop_rgb(glass, 1, palette::kPoliceBlue.r, palette::kPoliceBlue.g, palette::kPoliceBlue.b);
  cairo_set_source(cr, glass);
  cairo_fill(cr);
  cairo_pattern_destroy(glass);
  circle(cr, gx, gy, r);
  setColour(cr, palette::kAmber);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// A dark box under a count written at scale 0.4 from y 35 down.
void drawCountBox(cairo_t* cr, double cx) {
  roundedRectPath(cr, cx - 16, 30, 32, 28, 6);
  fillVerticalGradient(cr, 30, 58, palette::kNightDeep.mixedWith(palette::kInk, 0.5), palette::kNightDeep);
  roundedRectPath(cr, cx - 15.5, 30.5, 31, 27, 5.5);
  setColour(cr, palette::kBrassDark, 0.9);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

}  // namespace

tCanvas drawMapHud() {
  tCanvas bar(kWidth, kHeight);
  cairo_t* cr = bar.cr();
  drawBarBody(cr);
  drawDayPlate(cr);
  drawDivider(cr, 92);
  drawTickerPanel(cr);
  drawButtonPlate(cr, kMapPinX);
  drawMapPinIcon(cr, kMapPinX);
  drawCountBox(cr, kScenesCountX);
  drawButtonPlate(cr, kMagnifierX);
  drawMagnifierIcon(cr, kMagnifierX);
  drawCountBox(cr, kCluesCountX);
  drawDivider(cr, 784);
  return bar;
}

}  // namespace art
