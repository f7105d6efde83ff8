// The top bar: a night-blue band with a brass rim, a round seat that the rank insignia hangs
// in, dark plates behind the title and the cash so the cream text reads, and the menu button's seat.
#include <cmath>

#include "tools/assetgen/hud/hud_art.h"

namespace art {

namespace {

constexpr int kTopBarWidth = kTopBarFrames * 64, kTopBarHeight = 64;
constexpr double kSeatRadius = 31, kRim = 2;
constexpr double kPlateTop = 8, kPlateHeight = 24;
constexpr double kTitlePlateLeft = 240, kTitlePlateRight = 560;
constexpr double kCashPlateLeft = 576, kCashPlateRight = 716;

// The band and the insignia's seat as one shape, grown by `grow` at the bottom and the seat.
void bodyPath(cairo_t* cr, double grow) {
  cairo_rectangle(cr, 0, 0, kTopBarWidth, kTopBarBodyHeight - kRim + grow);
  circle(cr, kInsigniaScreenX, kInsigniaScreenY, kSeatRadius - kRim + grow);
}

void drawBody(cairo_t* cr) {
  softShadow(cr, kTopBarWidth, kTopBarHeight, [](cairo_t* c) { bodyPath(c, 0); }, 0, 3, 9, 0.4);
  bodyPath(cr, kRim);
  fillVerticalGradient(cr, 30, kTopBarBodyHeight + 16, palette::kBrass, palette::kBrassDark);
  bodyPath(cr, 0);
  fillVerticalGradient(cr, 0, kInsigniaScreenY + kSeatRadius, palette::kNightLight, palette::kNightDeep);
  // Light catching the top edge.
  cairo_rectangle(cr, 0, 1, kTopBarWidth, 1);
  setColour(cr, palette::kPaper, 0.18);
  cairo_fill(cr);
}

// A checkered police band along the bottom of the bar, right of the insignia's seat.
void drawPoliceBand(cairo_t* cr) {
  constexpr double kSquare = 2, kTop = kTopBarBodyHeight - kRim - 2 * kSquare - 1;
  const double start = kInsigniaScreenX + kSeatRadius + 4;
  for (int i = 0; start + i * kSquare < kTopBarWidth; ++i)
    for (int row = 0; row < 2; ++row) {
      cairo_rectangle(cr, start + i * kSquare, kTop + row * kSquare, kSquare, kSquare);
      setColour(cr, (i + row) % 2 ? palette::kPoliceBlue : palette::kNightDeep, 0.85);
      cairo_fill(cr);
    }
}

void drawBarPlate(cairo_t* cr, double left, double right) {
  const double w = right - left;
  roundedRectPath(cr, left, kPlateTop, w, kPlateHeight, 8);
  fillVerticalGradient(cr, kPlateTop, kPlateTop + kPlateHeight, palette::kNightDeep, palette::kNight);
  roundedRectPath(cr, left + 1.5, kPlateTop + 1.5, w - 3, kPlateHeight - 3, 6.5);
  setColour(cr, palette::kBrassDark, 0.9);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // A light lower edge, as if the plate were set into the bar.
  cairo_move_to(cr, left + 8, kPlateTop + kPlateHeight + 0.5);
  cairo_line_to(cr, right - 8, kPlateTop + kPlateHeight + 0.5);
  setColour(cr, palette::kPaper, 0.2);
  cairo_stroke(cr);
}

// A brass coin with a raised rim at the cash plate's left end.
void drawCoin(cairo_t* cr, double cx, double cy) {
  circle(cr, cx, cy, 8);
  fillVerticalGradient(cr, cy - 8, cy + 8, palette::kAmber, palette::kBrassDark);
  circle(cr, cx, cy, 5.5);
  setColour(cr, palette::kBrassDark);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  circle(cr, cx - 2.5, cy - 2.5, 1.6);
  setColour(cr, palette::kPaper, 0.7);
  cairo_fill(cr);
}

// The menu button (at 735, 18 on every screen with the bar) sits in a dark recess that runs off
// the bar's right end, so the bar shows nothing of its own behind the button.
void drawMenuSeat(cairo_t* cr) {
  constexpr double left = 722, top = 11, bottom = kTopBarBodyHeight - kRim;
  cairo_rectangle(cr, left, top, kTopBarWidth - left + 8, bottom - top + 8);
  cairo_save(cr);
  cairo_clip(cr);
  roundedRectPath(cr, left, top, kTopBarWidth - left + 8, bottom - top + 8, 8);
  fillVerticalGradient(cr, top, bottom, palette::kNightDeep.mixedWith(palette::kInk, 0.5), palette::kNightDeep);
  roundedRectPath(cr, left + 0.75, top + 0.75, kTopBarWidth - left + 8, bottom - top + 8, 7.5);
  setColour(cr, palette::kBrassDark, 0.9);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace

tCanvas drawTopBar() {
  tCanvas bar(kTopBarWidth, kTopBarHeight);
  cairo_t* cr = bar.cr();
  drawBody(cr);
  drawPoliceBand(cr);
  drawBarPlate(cr, kTitlePlateLeft, kTitlePlateRight);
  drawBarPlate(cr, kCashPlateLeft, kCashPlateRight);
  drawCoin(cr, kCashPlateLeft + 16, kPlateTop + kPlateHeight / 2);
  drawMenuSeat(cr);
  return bar;
}

}  // namespace art
