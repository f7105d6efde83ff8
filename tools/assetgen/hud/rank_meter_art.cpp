// The rank meter's bar: a brass-rimmed trough, empty (night blue) in frame 0 and filled with
// lamp amber in frame 1. The game draws frame 1 cut from the left over frame 0, so both frames
// share every pixel outside the trough's inside.
#include "tools/assetgen/hud/hud_art.h"

namespace art {

namespace {

constexpr double kLeft = 2, kTroughTop = kMeterTroughTop;
constexpr double kTroughWidth = kMeterWidth - 4, kTroughHeight = kMeterTroughBottom - kMeterTroughTop;
constexpr double kTroughRim = 2;

void troughPath(cairo_t* cr, double inset) {
  roundedRectPath(cr, kLeft + inset, kTroughTop + inset, kTroughWidth - 2 * inset, kTroughHeight - 2 * inset, kTroughHeight / 2 - inset);
}

void drawInside(cairo_t* cr, bool filled) {
  troughPath(cr, kTroughRim);
  const double top = kTroughTop + kTroughRim, bottom = kTroughTop + kTroughHeight - kTroughRim;
  if (filled)
    fillVerticalGradient(cr, top, bottom, palette::kAmber.mixedWith(palette::kPaper, 0.35), palette::kBrass);
  else
    fillVerticalGradient(cr, top, bottom, palette::kNightDeep.mixedWith(palette::kInk, 0.5), palette::kNight);
  // Quarter marks, so the distance to the next rank reads at a glance.
  for (int quarter = 1; quarter < 4; ++quarter) {
    const double x = kLeft + kTroughRim + (kTroughWidth - 2 * kTroughRim) * quarter / 4.0;
    cairo_move_to(cr, x, top + 3);
    cairo_line_to(cr, x, bottom - 3);
  }
  if (filled)
    setColour(cr, palette::kBrassDark, 0.6);
  else
    setColour(cr, palette::kPaper, 0.18);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Gloss along the top of the inside.
  roundedRectPath(cr, kLeft + 8, top + 1.5, kTroughWidth - 16, 3.5, 1.75);
  setColour(cr, palette::kPaper, filled ? 0.45 : 0.12);
  cairo_fill(cr);
}

}  // namespace

tCanvas drawRankMeterBar() {
  return drawStrip(kMeterWidth, kMeterHeight, 2, [](cairo_t* cr, int frame) {
    softShadow(cr, kMeterWidth, kMeterHeight, [](cairo_t* c) { troughPath(c, 0); }, 0, 2, 4, 0.35);
    troughPath(cr, 0);
    fillVerticalGradient(cr, kTroughTop, kTroughTop + kTroughHeight, palette::kAmber, palette::kBrassDark);
    drawInside(cr, frame == 1);
  });
}

}  // namespace art
