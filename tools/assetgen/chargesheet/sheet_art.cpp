// The empty charge sheet: cream police form paper between the cut-away side columns, with the
// title crests, shaded heading bands, ruled fields, the mug-shot height chart where the portrait
// goes, ledger lines for the charge and remarks, and the signature over its line.
#include <cmath>
#include <cstdint>

#include "tools/assetgen/chargesheet/chargesheet_art.h"

namespace chargesheetart {

namespace {

constexpr tColour kChartBlue = tColour::fromHex(0xDCE3EA);
constexpr tColour kSignatureInk = tColour::fromHex(0x1F3A66);
constexpr double kRuleLeft = 72, kRuleRight = 440;

void hairline(cairo_t* cr, double x1, double y1, double x2, double y2, tColour colour, double alpha, double width) {
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  setColour(cr, colour, alpha);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Aged paper: a gentle gradient, fibres in a fixed pattern, and edges a shade darker.
void drawPaper(cairo_t* cr) {
  cairo_rectangle(cr, kPaperLeft, 0, kPaperRight - kPaperLeft, kSheetSize);
  fillVerticalGradient(cr, 0, kSheetSize, palette::kPaper, palette::kPaper.mixedWith(tColour::fromHex(0xE4D9BF), 0.6));
  std::uint32_t seed = 20261214u;
  for (int i = 0; i < 900; ++i) {
    seed = seed * 1664525u + 1013904223u;
    const double fx = kPaperLeft + 2 + (seed >> 8) % 380;
    seed = seed * 1664525u + 1013904223u;
    const double fy = 2 + (seed >> 8) % 508;
    const double length = 1 + (seed >> 4) % 4;
    hairline(cr, fx, fy, fx + length, fy + ((seed >> 12) % 3) - 1.0, tColour::fromHex(0x8A7A5A), 0.10, 0.8);
  }
  for (int inset = 0; inset < 6; ++inset) {
    cairo_rectangle(cr, kPaperLeft + inset + 0.5, inset + 0.5, kPaperRight - kPaperLeft - 2 * inset - 1,
                    kSheetSize - 2 * inset - 1);
    setColour(cr, tColour::fromHex(0x9C8A62), 0.07 * (6 - inset) / 6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

void sheetShieldPath(cairo_t* cr, double cx, double top, double w, double h) {
  cairo_move_to(cr, cx - w / 2, top);
  cairo_line_to(cr, cx + w / 2, top);
  cairo_curve_to(cr, cx + w / 2, top + h * 0.6, cx + w * 0.2, top + h * 0.85, cx, top + h);
  cairo_curve_to(cr, cx - w * 0.2, top + h * 0.85, cx - w / 2, top + h * 0.6, cx - w / 2, top);
  cairo_close_path(cr);
}

// The city police crest: a shield with a star, in the form's blue print.
void drawCrest(cairo_t* cr, double cx, double top, double scale = 1) {
  sheetShieldPath(cr, cx, top, 26 * scale, 31 * scale);
  setColour(cr, palette::kPoliceBlue, 0.18);
  cairo_fill_preserve(cr);
  setColour(cr, palette::kPoliceBlue, 0.85);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  const double sy = top + 13 * scale, r = 7 * scale;
  art::starPath(cr, cx, sy, r, r * 0.42);
  setColour(cr, palette::kPoliceBlue, 0.9);
  cairo_fill(cr);
}

void drawTitleBlock(cairo_t* cr) {
  drawCrest(cr, 104, 14);
  drawCrest(cr, 408, 14);
  hairline(cr, kRuleLeft, 56, kRuleRight, 56, palette::kPoliceBlue, 0.8, 2);
  hairline(cr, kRuleLeft, 60, kRuleRight, 60, palette::kPoliceBlue, 0.6, 0.8);
}

void drawHeadingBands(cairo_t* cr) {
  for (double top : kHeadingTops) {
    cairo_rectangle(cr, kRuleLeft, top - 4, kRuleRight - kRuleLeft, 25);
    setColour(cr, palette::kPoliceBlue, 0.12);
    cairo_fill(cr);
    hairline(cr, kRuleLeft, top - 4, kRuleRight, top - 4, palette::kPoliceBlue, 0.55, 1);
    hairline(cr, kRuleLeft, top + 21, kRuleRight, top + 21, palette::kPoliceBlue, 0.55, 1);
  }
}

// A rule under each value the screen writes beside the portrait.
void drawFieldRules(cairo_t* cr) {
  for (double top : kValueTops) hairline(cr, kFieldLeft - 4, top + 14.5, kRuleRight - 4, top + 14.5, palette::kInk, 0.3, 1);
}

// The mug-shot wall behind the portrait: a height chart in a thin frame.
void drawPortraitChart(cairo_t* cr) {
  const tBox& b = kPortrait;
  cairo_rectangle(cr, b.x - 4, b.y - 4, b.w + 8, b.h + 8);
  setColour(cr, palette::kCardFace);
  cairo_fill(cr);
  cairo_rectangle(cr, b.x, b.y, b.w, b.h);
  setColour(cr, kChartBlue);
  cairo_fill(cr);
  for (int i = 1; i * 6 < b.h; ++i) {
    const double ly = b.y + b.h - i * 6 + 0.5;
    const bool major = i % 4 == 0;
    hairline(cr, b.x, ly, b.x + (major ? b.w : 12), ly, palette::kNightLight, major ? 0.35 : 0.5, 1);
    if (!major) hairline(cr, b.x + b.w - 12, ly, b.x + b.w, ly, palette::kNightLight, 0.5, 1);
  }
  cairo_rectangle(cr, b.x - 4.5, b.y - 4.5, b.w + 9, b.h + 9);
  setColour(cr, palette::kInk, 0.7);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

// Faint ledger lines under the rows of a text box (12 px apart, as the screen writes them).
void drawLedger(cairo_t* cr, double top, int rows) {
  for (int i = 0; i < rows; ++i) {
    const double ly = top + 12 * i + 11.5;
    hairline(cr, kTextLeft - 2, ly, kTextLeft + kTextWidth, ly, palette::kPoliceBlue, 0.16, 1);
  }
}

// The duty officer's signature on its line, and the station's round seal beside the remarks.
void drawSignatureAndSeal(cairo_t* cr) {
  const double lineY = kSignatureTop + 14.5;
  hairline(cr, kSignatureRight + 6, lineY, kRuleRight - 6, lineY, palette::kInk, 0.55, 1);
  cairo_move_to(cr, 304, 488);
  cairo_curve_to(cr, 312, 462, 322, 462, 318, 482);
  cairo_curve_to(cr, 316, 494, 332, 470, 340, 478);
  cairo_curve_to(cr, 346, 486, 352, 472, 362, 476);
  cairo_curve_to(cr, 372, 482, 380, 468, 392, 474);
  cairo_curve_to(cr, 402, 480, 414, 476, 426, 470);
  setColour(cr, kSignatureInk, 0.85);
  cairo_set_line_width(cr, 1.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);

  const double cx = 116, cy = 488;
  for (double r : {19.0, 14.5}) {
    art::circle(cr, cx, cy, r);
    setColour(cr, palette::kPoliceBlue, 0.4);
    cairo_set_line_width(cr, r > 15 ? 1.6 : 0.8);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 24; ++i) {
    const double a = i * M_PI / 12;
    hairline(cr, cx + 15.5 * std::cos(a), cy + 15.5 * std::sin(a), cx + 18 * std::cos(a), cy + 18 * std::sin(a),
             palette::kPoliceBlue, 0.35, 1);
  }
  drawCrest(cr, cx, cy - 10, 0.65);
}

}  // namespace

art::tCanvas drawSheet() {
  art::tCanvas canvas(kSheetSize, kSheetSize);
  cairo_t* cr = canvas.cr();
  // Nothing may reach the columns the screen cuts away.
  cairo_rectangle(cr, kPaperLeft, 0, kPaperRight - kPaperLeft, kSheetSize);
  cairo_clip(cr);
  drawPaper(cr);
  drawTitleBlock(cr);
  drawHeadingBands(cr);
  drawFieldRules(cr);
  drawPortraitChart(cr);
  drawLedger(cr, kChargeTop, 7);
  drawLedger(cr, kRemarkTop, 2);
  drawSignatureAndSeal(cr);
  return canvas;
}

}  // namespace chargesheetart
