// The scanner that rises over the draw stack: a hand-held viewer whose tinted glass window lies
// over the top card (the peeked card shows through it), with a lamp, a grip and a scan line.
#include <cmath>

#include "tools/assetgen/levelhud/level_hud_art.h"

namespace art {

namespace {

constexpr int kScannerW = 128, kScannerH = 192;
constexpr double kBodyX = 10, kBodyY = 8, kBodyW = 108, kBodyH = 150;
constexpr double kGlassX = 20, kGlassY = 26, kGlassW = 88, kGlassH = 118;

void bodyWithWindow(cairo_t* cr) {
  roundedRectPath(cr, kBodyX, kBodyY, kBodyW, kBodyH, 14);
  cairo_new_sub_path(cr);
  roundedRectPath(cr, kGlassX, kGlassY, kGlassW, kGlassH, 6);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
}

void gripPath(cairo_t* cr) { roundedRectPath(cr, 46, kBodyY + kBodyH - 6, 36, 34, 8); }

}  // namespace

tCanvas drawScanner() {
  tCanvas scanner(kScannerW, kScannerH);
  cairo_t* cr = scanner.cr();
  softShadow(
      cr, kScannerW, kScannerH,
      [](cairo_t* c) {
        roundedRectPath(c, kBodyX, kBodyY, kBodyW, kBodyH, 14);
        gripPath(c);
      },
      2, 4, 8, 0.35);
  gripPath(cr);
  fillVerticalGradient(cr, kBodyY + kBodyH, kScannerH, palette::kNight, palette::kNightDeep);
  for (int i = 0; i < 4; ++i) {
    cairo_rectangle(cr, 50, kBodyY + kBodyH + 6 + i * 6, 28, 2);
    setColour(cr, palette::kInk, 0.5);
    cairo_fill(cr);
  }
  bodyWithWindow(cr);
  fillVerticalGradient(cr, kBodyY, kBodyY + kBodyH, palette::kNightLight, palette::kNightDeep);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  roundedRectPath(cr, kBodyX + 1, kBodyY + 1, kBodyW - 2, kBodyH - 2, 13);
  setColour(cr, palette::kAmber);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The glass: a faint green tint and a bright scan line across the card beneath.
  roundedRectPath(cr, kGlassX, kGlassY, kGlassW, kGlassH, 6);
  setColour(cr, palette::kSafeGreen.mixedWith(palette::kPaper, 0.4), 0.22);
  cairo_fill_preserve(cr);
  setColour(cr, palette::kBrassDark);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_rectangle(cr, kGlassX + 3, kGlassY + kGlassH * 0.42, kGlassW - 6, 2);
  setColour(cr, palette::kSafeGreen.mixedWith(palette::kPaper, 0.6), 0.7);
  cairo_fill(cr);
  cairo_move_to(cr, kGlassX + 8, kGlassY + 6);
  cairo_line_to(cr, kGlassX + 30, kGlassY + 6);
  cairo_line_to(cr, kGlassX + 8, kGlassY + 40);
  cairo_close_path(cr);
  setColour(cr, palette::kCardFace, 0.18);
  cairo_fill(cr);
  // Lamp and two buttons on the top edge.
  circle(cr, kBodyX + 18, kBodyY + 9, 4);
  setColour(cr, palette::kSafeGreen.mixedWith(palette::kPaper, 0.5));
  cairo_fill(cr);
  for (int i = 0; i < 2; ++i) {
    roundedRectPath(cr, kBodyX + kBodyW - 40 + i * 14, kBodyY + 6, 10, 6, 2);
    setColour(cr, palette::kBrass);
    cairo_fill(cr);
  }
  return scanner;
}

}  // namespace art
