// The trophy wall's pictures: a plaque per award bit (won, empty, glow) and the keepsake that
// joins the shelf below once the award is won. Plaques of one kind of award share an outline.
#include <cmath>
#include <string>

#include "tools/assetgen/art/art_text.h"
#include "tools/assetgen/hq/hq_art.h"
#include "tools/assetgen/hq/hq_layout.h"

namespace hqart {

namespace {

enum class tAwardKind { multiCard, run, warrant, special };

tAwardKind kindOf(int award) {
  if (award <= 2) return tAwardKind::multiCard;
  if (award <= 10) return tAwardKind::run;
  if (award <= 16) return tAwardKind::warrant;
  return tAwardKind::special;
}

struct tLabel {
  const char* top;
  const char* bottom;
};

constexpr tLabel kLabels[kAwardCount] = {
    {"3", "UP"},      {"4", "UP"},     {"5", "UP"},     {"5", "RUN"},     {"10", "RUN"},
    {"15", "RUN"},    {"20", "RUN"},   {"25", "RUN"},   {"30", "RUN"},    {"35", "RUN"},
    {"40", "RUN"},    {"1", "CASE"},   {"10", "CASE"},  {"20", "CASE"},   {"30", "CASE"},
    {"40", "CASE"},   {"50", "CASE"},  {"FAST", "PLAY"}, {"13", "HOUSE"}, {"CLEAN", "SWEEP"},
};

tColour accentOf(tAwardKind kind) {
  switch (kind) {
    case tAwardKind::multiCard: return palette::kPoliceBlue;
    case tAwardKind::run: return palette::kSafeGreen;
    case tAwardKind::warrant: return palette::kSuitRed;
    case tAwardKind::special: return tColour::fromHex(0x5B3A75);
  }
  return palette::kPoliceBlue;
}

constexpr tColour kWalnut = tColour::fromHex(0x6B3F22), kWalnutDark = tColour::fromHex(0x43261A);

// The outline inside a w x h box at (x, y).
void kindOutline(cairo_t* cr, tAwardKind kind, double x, double y, double w, double h) {
  switch (kind) {
    case tAwardKind::multiCard:
      roundedRectPath(cr, x, y, w, h, 6);
      break;
    case tAwardKind::run:  // a shield: square shoulders, a point at the foot
      cairo_move_to(cr, x, y + 4);
      cairo_line_to(cr, x + 4, y);
      cairo_line_to(cr, x + w - 4, y);
      cairo_line_to(cr, x + w, y + 4);
      cairo_line_to(cr, x + w, y + h * 0.62);
      cairo_curve_to(cr, x + w, y + h * 0.82, x + w * 0.7, y + h * 0.92, x + w / 2, y + h);
      cairo_curve_to(cr, x + w * 0.3, y + h * 0.92, x, y + h * 0.82, x, y + h * 0.62);
      cairo_close_path(cr);
      break;
    case tAwardKind::warrant:  // an arched top, like a commendation board
      cairo_move_to(cr, x, y + h);
      cairo_line_to(cr, x, y + w / 2);
      cairo_arc(cr, x + w / 2, y + w / 2, w / 2, M_PI, 2 * M_PI);
      cairo_line_to(cr, x + w, y + h);
      cairo_close_path(cr);
      break;
    case tAwardKind::special: {  // cut corners
      const double c = 9;
      cairo_move_to(cr, x + c, y);
      cairo_line_to(cr, x + w - c, y);
      cairo_line_to(cr, x + w, y + c);
      cairo_line_to(cr, x + w, y + h - c);
      cairo_line_to(cr, x + w - c, y + h);
      cairo_line_to(cr, x + c, y + h);
      cairo_line_to(cr, x, y + h - c);
      cairo_line_to(cr, x, y + c);
      cairo_close_path(cr);
      break;
    }
  }
}

// Room left at the right and foot of the plaque picture for its shadow on the wall.
constexpr double kShadowRoom = 3;

void engrave(cairo_t* cr, const std::string& text, double cx, double cy, double maxWidth, double size, tColour ink,
             double alpha) {
  art::fitTypeface(cr, art::tTypeface::headline, text, maxWidth, size);
  art::centredTextPath(cr, text, cx, cy);
  setColour(cr, ink, alpha);
  cairo_fill(cr);
}

void labelLines(cairo_t* cr, int award, double cx, double top, double width, tColour ink, double alpha) {
  engrave(cr, kLabels[award].top, cx, top + 7, width, 15, ink, alpha);
  engrave(cr, kLabels[award].bottom, cx, top + 19, width, 9, ink, alpha);
}

}  // namespace

void plaqueOutlinePath(cairo_t* cr, int award) {
  kindOutline(cr, kindOf(award), 0.5, 0.5, plaqueDrawnWidth(award) - kShadowRoom - 1, kPlaqueHeight - kShadowRoom - 1);
}

art::tCanvas drawPlaque(int award) {
  art::tCanvas canvas(kPlaqueWidth, kPlaqueHeight);
  cairo_t* cr = canvas.cr();
  const tAwardKind kind = kindOf(award);
  const double w = plaqueDrawnWidth(award) - kShadowRoom - 1, h = kPlaqueHeight - kShadowRoom - 1;
  art::softShadow(cr, kPlaqueWidth, kPlaqueHeight, [award](cairo_t* c) { plaqueOutlinePath(c, award); }, 2, 2.5, 3,
                  0.4);
  plaqueOutlinePath(cr, award);
  fillVerticalGradient(cr, 0, h, kWalnut, kWalnutDark);
  kindOutline(cr, kind, 2, 2, w - 3, h - 3);
  setColour(cr, palette::kBrass, 0.9);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // The emblem above the brass plate, in the colour of the award's kind.
  const double cx = 0.5 + w / 2;
  art::circle(cr, cx, 14, 7);
  fillAndOutline(cr, accentOf(kind), palette::kAmber, 1.2);
  for (int i = 0; i < 5; ++i) {
    const double a = -M_PI / 2 + i * 4 * M_PI / 5;
    cairo_line_to(cr, cx + 4 * std::cos(a), 14 + 4 * std::sin(a));
  }
  cairo_close_path(cr);
  setColour(cr, palette::kPaper);
  cairo_fill(cr);
  // The plate with the award's short title.
  roundedRectPath(cr, 6, 24, w - 11, 24, 2);
  fillVerticalGradient(cr, 24, 48, palette::kAmber, palette::kBrassDark);
  labelLines(cr, award, cx, 24, w - 14, palette::kNightDeep, 1);
  return canvas;
}

// Where no plaque hangs yet: a shaded patch of wall in the plaque's outline, a nail, and the
// title pencilled in light enough to read across the office, yet with no wood or brass to look won.
// The strokes replace the patch under them rather than pile onto it, so no pixel but the nail's
// reaches the half alpha at which a pixel counts as solid.
art::tCanvas drawEmptyPlaque(int award) {
  art::tCanvas canvas(kPlaqueWidth, kPlaqueHeight);
  cairo_t* cr = canvas.cr();
  plaqueOutlinePath(cr, award);
  setColour(cr, palette::kInk, 0.3);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  const double dash[] = {3, 2};
  cairo_set_dash(cr, dash, 2, 0);
  const double width = plaqueDrawnWidth(award);
  kindOutline(cr, kindOf(award), 1.5, 1.5, width - kShadowRoom - 3, kPlaqueHeight - kShadowRoom - 3);
  setColour(cr, palette::kPaper, 0.45);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  const double cx = 0.5 + (width - kShadowRoom - 1) / 2.0;
  labelLines(cr, award, cx, 24, width - 14, palette::kPaper, 0.48);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  art::circle(cr, cx, 8, 2.2);
  setColour(cr, palette::kBrassDark);
  cairo_fill(cr);
  art::circle(cr, cx - 0.6, 7.4, 0.8);
  setColour(cr, palette::kAmber);
  cairo_fill(cr);
  return canvas;
}

// Drawn with light blending over the plaque; its opaque pixels are the plaque's hit shape.
art::tCanvas drawPlaqueGlow(int award) {
  art::tCanvas canvas(kPlaqueWidth, kPlaqueHeight);
  cairo_t* cr = canvas.cr();
  plaqueOutlinePath(cr, award);
  const double cx = plaqueDrawnWidth(award) / 2.0;
  cairo_pattern_t* light =
      cairo_pattern_create_radial(cx, kPlaqueHeight / 2.0, 4, cx, kPlaqueHeight / 2.0, kPlaqueHeight / 2.0);
  cairo_pattern_add_color_stop_rgb(light, 0, 0.8, 0.72, 0.5);
  cairo_pattern_add_color_stop_rgb(light, 1, 0.6, 0.42, 0.14);
  cairo_set_source(cr, light);
  cairo_fill(cr);
  cairo_pattern_destroy(light);
  return canvas;
}

namespace {

void drawCup(cairo_t* cr, int award, tColour metal, tColour shade) {
  const double cx = kExtraWidth / 2.0;
  // Base and stem
  roundedRectPath(cr, 5, 36, 20, 7, 1.5);
  fillVerticalGradient(cr, 36, 43, kWalnut, kWalnutDark);
  cairo_rectangle(cr, cx - 2, 24, 4, 12);
  setColour(cr, shade);
  cairo_fill(cr);
  // Bowl and handles
  cairo_move_to(cr, 4, 5);
  cairo_line_to(cr, 26, 5);
  cairo_curve_to(cr, 26, 18, 21, 25, cx, 25);
  cairo_curve_to(cr, 9, 25, 4, 18, 4, 5);
  cairo_close_path(cr);
  cairo_pattern_t* shine = cairo_pattern_create_linear(4, 0, 26, 0);
  cairo_pattern_add_color_stop_rgb(shine, 0, shade.r, shade.g, shade.b);
  cairo_pattern_add_color_stop_rgb(shine, 0.35, metal.r, metal.g, metal.b);
  cairo_pattern_add_color_stop_rgb(shine, 1, shade.r, shade.g, shade.b);
  cairo_set_source(cr, shine);
  cairo_fill(cr);
  cairo_pattern_destroy(shine);
  for (double side : {-1.0, 1.0}) {
    cairo_arc(cr, cx + side * 11.5, 11, 3.5, 0, 2 * M_PI);
    setColour(cr, shade);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  engrave(cr, kLabels[award].top, cx, 13, 14, 10, palette::kNightDeep, 0.85);
  roundedRectPath(cr, 7, 37.5, 16, 4, 1);
  setColour(cr, accentOf(kindOf(award)));
  cairo_fill(cr);
}

void drawMedal(cairo_t* cr, int award) {
  const double cx = kExtraWidth / 2.0;
  roundedRectPath(cr, 4, 37, 22, 6, 1.5);
  fillVerticalGradient(cr, 37, 43, kWalnut, kWalnutDark);
  // The ribbon hanging from the stand's bar, then the medal.
  cairo_rectangle(cr, 6, 2, 18, 2.5);
  setColour(cr, palette::kBrassDark);
  cairo_fill(cr);
  cairo_move_to(cr, 8, 4);
  cairo_line_to(cr, 22, 4);
  cairo_line_to(cr, cx + 3, 20);
  cairo_line_to(cr, cx - 3, 20);
  cairo_close_path(cr);
  setColour(cr, accentOf(tAwardKind::run));
  cairo_fill(cr);
  cairo_move_to(cr, cx, 4);
  cairo_line_to(cr, cx, 18);
  setColour(cr, palette::kPaper, 0.8);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  art::circle(cr, cx, 26, 9);
  fillVerticalGradient(cr, 17, 35, palette::kAmber, palette::kBrassDark);
  art::circle(cr, cx, 26, 7);
  setColour(cr, tColour::fromHex(0xFFF3D6), 0.6);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  engrave(cr, kLabels[award].top, cx, 26, 11, 9, palette::kNightDeep, 0.9);
  cairo_move_to(cr, cx, 35);
  cairo_line_to(cr, cx, 37);
  setColour(cr, palette::kBrassDark);
  cairo_stroke(cr);
}

// A framed newspaper cutting of the case, hung from a nail: a shelf under the warrants' row would
// run through the cards-up plaques below it.
void drawCutting(cairo_t* cr, int award) {
  cairo_move_to(cr, 6, 5);
  cairo_line_to(cr, 15, 1);
  cairo_line_to(cr, 24, 5);
  setColour(cr, palette::kBrassDark);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  art::circle(cr, 15, 1.5, 1.4);
  cairo_fill(cr);
  roundedRectPath(cr, 2, 4, 26, 38, 1.5);
  fillVerticalGradient(cr, 4, 42, kWalnut, kWalnutDark);
  cairo_rectangle(cr, 5, 7, 20, 32);
  setColour(cr, palette::kPaper);
  cairo_fill(cr);
  engrave(cr, "CASE", 15, 11.5, 17, 6, palette::kInk, 0.9);
  engrave(cr, kLabels[award].top, 15, 21, 16, 11, palette::kSuitRed, 1);
  for (int line = 0; line < 4; ++line) {
    cairo_rectangle(cr, 7, 28 + line * 2.6, line == 3 ? 9 : 16, 1.2);
    setColour(cr, palette::kInk, 0.45);
    cairo_fill(cr);
  }
}

}  // namespace

art::tCanvas drawExtra(int award) {
  art::tCanvas canvas(kExtraWidth, kExtraHeight);
  cairo_t* cr = canvas.cr();
  switch (kindOf(award)) {
    case tAwardKind::multiCard:
      drawCup(cr, award, palette::kAmber, palette::kBrassDark);
      break;
    case tAwardKind::run:
      drawMedal(cr, award);
      break;
    case tAwardKind::warrant:
      drawCutting(cr, award);
      break;
    case tAwardKind::special:
      drawCup(cr, award, tColour::fromHex(0xE8EDF2), tColour::fromHex(0x8C97A3));
      break;
  }
  return canvas;
}

}  // namespace hqart
