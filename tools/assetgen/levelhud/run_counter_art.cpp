// The run-counter side bars and their small cards. The bars are dark panels that slide in from
// the screen's edges, with recessed plates where the game writes the time and the run counts
// and a well for the thirteen small cards; each small card shows its index in the left strip
// that stays visible under the next card.
#include <string>

#include "tools/assetgen/art/art_text.h"
#include "tools/assetgen/art/icon_glyphs.h"
#include "tools/assetgen/cards/card_painter.h"
#include "tools/assetgen/levelhud/level_hud_art.h"

namespace art {

namespace {

constexpr int kS = kSidebarSize;

// A panel whose outer side runs past the canvas, so it looks fixed to the screen's edge.
void drawBarPanel(cairo_t* cr, double left, double top, double width, double height) {
  softShadow(
      cr, kS, kS, [&](cairo_t* c) { roundedRectPath(c, left, top, width, height, 10); }, 0, 3, 6, 0.35);
  roundedRectPath(cr, left, top, width, height, 10);
  fillVerticalGradient(cr, top, top + height, palette::kNightLight, palette::kNightDeep);
  roundedRectPath(cr, left + 1, top + 1, width - 2, height - 2, 9);
  setColour(cr, palette::kAmber, 0.9);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  roundedRectPath(cr, left + 3.5, top + 3.5, width - 7, height - 7, 7);
  setColour(cr, palette::kPaper, 0.12);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void drawPlate(cairo_t* cr, double x, double y, double w, double h) {
  roundedRectPath(cr, x, y, w, h, 5);
  fillVerticalGradient(cr, y, y + h, palette::kNightDeep.mixedWith(palette::kInk, 0.55), palette::kNightDeep);
  roundedRectPath(cr, x + 0.5, y + 0.5, w - 1, h - 1, 4.5);
  setColour(cr, palette::kBrassDark, 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

const char* valueName(int value) {
  static const char* const names[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  return names[value - 1];
}

constexpr double kCardX = 1, kCardY = 1, kCardW = 24, kCardH = 30, kCardRadius = 3;

void smallCardBody(cairo_t* cr, double fillAlpha, double edgeAlpha) {
  roundedRectPath(cr, kCardX + 0.5, kCardY + 0.5, kCardW - 1, kCardH - 1, kCardRadius);
  setColour(cr, palette::kCardFace, fillAlpha);
  cairo_fill_preserve(cr);
  setColour(cr, palette::kInk, edgeAlpha);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// The index squeezed into the 7-pixel strip that stays visible under the next card.
void smallCardIndex(cairo_t* cr, int suit, int value) {
  const std::string text = valueName(value);
  cairo_save(cr);
  useTypeface(cr, tTypeface::sansBold, 10);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  const double squeeze = e.width > 6 ? 6 / e.width : 1;
  cairo_translate(cr, kCardX + 4.5, kCardY + 7);
  cairo_scale(cr, squeeze, 1);
  centredTextPath(cr, text, 0, 0);
  setColour(cr, cardart::suitColour(suit));
  cairo_fill(cr);
  cairo_restore(cr);
  cardart::suitShape(cr, suit, kCardX + 4.5, kCardY + 17, 6.5);
}

}  // namespace

tCanvas drawSidebarLeft() {
  tCanvas bar(kS, kS);
  cairo_t* cr = bar.cr();
  drawBarPanel(cr, -14, 12, 138, 112);
  drawPlate(cr, 6, 22, 72, 26);  // the time, written from (12, 26)
  drawGlyph(cr, tGlyph::stopwatch, 98, 35, 24);
  drawPlate(cr, kCardWellLeft, 82, kCardWellWidth, 38);  // the small cards, from (4, 84)
  return bar;
}

tCanvas drawSidebarRight() {
  tCanvas bar(kS, kS);
  cairo_t* cr = bar.cr();
  drawBarPanel(cr, 4, 12, 138, 112);
  // The current run: a round plate around the number centred on (102, 35).
  circle(cr, 102, 35, 17);
  fillVerticalGradient(cr, 18, 52, palette::kNightDeep.mixedWith(palette::kInk, 0.55), palette::kNightDeep);
  circle(cr, 102, 35, 16.5);
  setColour(cr, palette::kAmber);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  drawGlyph(cr, tGlyph::cardFan, 48, 35, 34);
  // The last and the longest run: label from x 26, number centred on x 102.
  drawPlate(cr, kRunPlateLeft, 70, 36, 24);
  drawPlate(cr, kRunPlateLeft, 97, 36, 24);
  return bar;
}

tCanvas drawSmallCards() {
  return drawStrip(kSmallCardSize, kSmallCardSize, 52, [](cairo_t* cr, int frame) {
    const int suit = frame / 13, value = frame % 13 + 1;
    smallCardBody(cr, 1, 1);
    smallCardIndex(cr, suit, value);
    cardart::suitShape(cr, suit, kCardX + 15, kCardY + 16, 11);
  });
}

tCanvas drawSmallCardBlanks() {
  return drawStrip(kSmallCardSize, kSmallCardSize, 2, [](cairo_t* cr, int frame) {
    roundedRectPath(cr, kCardX + 0.5, kCardY + 0.5, kCardW - 1, kCardH - 1, kCardRadius);
    setColour(cr, palette::kNightLight, 0.85);
    cairo_fill_preserve(cr);
    const double dash[] = {2, 2};
    cairo_set_dash(cr, dash, 2, 0);
    setColour(cr, palette::kPaper, 0.55);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    // The king's slot ends the run and shows whole: a faint crown marks it.
    if (frame == 1) {
      const double cx = kCardX + kCardW / 2, base = kCardY + 20;
      polygonPath(cr, {{cx - 7, base}, {cx - 8, base - 8}, {cx - 3.5, base - 4}, {cx, base - 10}, {cx + 3.5, base - 4},
                       {cx + 8, base - 8}, {cx + 7, base}});
      setColour(cr, palette::kAmber, 0.7);
      cairo_fill(cr);
    }
  });
}

tCanvas drawSmallCardHighlight() { return drawRoundGlow(kSmallCardSize, 0.9); }

}  // namespace art
