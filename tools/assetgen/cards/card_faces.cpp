// The 52 card faces: bold corner indices, the pips of a number card in the usual arrangement,
// one large pip for an ace and a stylised bust for the courts.
#include "tools/assetgen/cards/card_faces.h"

#include <cmath>

#include "tools/assetgen/cards/card_painter.h"

namespace cardart {

namespace {

const char* valueText(int value) {
  static const char* kTexts[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  return kTexts[value - 1];
}

void cornerIndex(cairo_t* cr, int suit, int value) {
  setColour(cr, suitColour(suit));
  centredText(cr, valueText(value), 20, 22, value == 10 ? 23 : 30);
  // Turned over, a 6 reads as a 9: a bar under the figure says which way is up.
  if (value == 6 || value == 9) {
    cairo_rectangle(cr, 12, 36, 16, 2.5);
    cairo_fill(cr);
  }
  suitShape(cr, suit, 20, 52, 20);
}

void courtHat(cairo_t* cr, int value, double cx, double top) {
  setColour(cr, kAmber);
  if (value == 13) {  // a crown
    cairo_move_to(cr, cx - 20, top + 14);
    for (int i = 0; i <= 4; ++i) cairo_line_to(cr, cx - 20 + i * 10, top + (i % 2 ? 6 : -6));
    cairo_line_to(cr, cx + 20, top + 14);
    cairo_close_path(cr);
  } else if (value == 12) {  // a tiara
    cairo_move_to(cr, cx - 17, top + 12);
    cairo_curve_to(cr, cx - 10, top - 4, cx + 10, top - 4, cx + 17, top + 12);
    cairo_close_path(cr);
  } else {  // a flat cap
    roundedRect(cr, cx - 19, top + 2, 38, 10, 4);
  }
  cairo_fill(cr);
}

void courtBust(cairo_t* cr, int suit, int value) {
  const double cx = 64, headY = 84;
  // Shoulders and coat in the suit's colour, with the letter on the chest.
  setColour(cr, suitColour(suit));
  cairo_move_to(cr, cx - 38, 156);
  cairo_curve_to(cr, cx - 36, 114, cx + 36, 114, cx + 38, 156);
  cairo_close_path(cr);
  cairo_fill(cr);
  setColour(cr, hex(0xE8C39E));
  cairo_arc(cr, cx, headY, 18, 0, 2 * M_PI);
  cairo_fill(cr);
  setColour(cr, kInk);
  cairo_arc(cr, cx - 6, headY - 2, 2.2, 0, 2 * M_PI);
  cairo_arc(cr, cx + 6, headY - 2, 2.2, 0, 2 * M_PI);
  cairo_fill(cr);
  courtHat(cr, value, cx, headY - 30);
  setColour(cr, kCardWhite);
  centredText(cr, valueText(value), cx, 140, 26);
}

void numberPips(cairo_t* cr, int suit, int value) {
  for (const tPip& pip : pipPlaces(value)) {
    cairo_save(cr);
    cairo_translate(cr, pip.x, pip.y);
    // Pips below the middle stand on their heads, as the lower half of a card is read turned.
    if (pip.y > kPipMiddle + 1) cairo_rotate(cr, M_PI);
    suitShape(cr, suit, 0, 0, kPipSize);
    cairo_restore(cr);
  }
}

}  // namespace

std::vector<tPip> pipPlaces(int value) {
  constexpr double left = 45, centre = 64, right = 83;
  constexpr double top = kPipTop, bottom = kPipBottom, middle = kPipMiddle;
  constexpr double third = (bottom - top) / 3;
  std::vector<tPip> pips;
  auto pair = [&](double y) { pips.push_back({left, y}), pips.push_back({right, y}); };
  switch (value) {
    case 1: return {{centre, middle}};
    case 2: return {{centre, top}, {centre, bottom}};
    case 3: return {{centre, top}, {centre, middle}, {centre, bottom}};
    default: break;
  }
  pair(top);
  pair(bottom);
  if (value >= 6 && value <= 8) pair(middle);
  if (value >= 9) pair(top + third), pair(bottom - third);
  if (value == 5 || value == 9) pips.push_back({centre, middle});
  if (value >= 7 && value != 9) pips.push_back({centre, value == 10 ? (top + top + third) / 2 : (top + middle) / 2});
  if (value == 8 || value == 10) pips.push_back({centre, value == 10 ? (bottom + bottom - third) / 2 : (bottom + middle) / 2});
  return pips;
}

void paintCardFace(cairo_t* cr, int suit, int value) {
  cardShadow(cr);
  cardBodyPath(cr);
  fillAndOutline(cr, kCardWhite, hex(0xB9B09A), 2);
  if (value >= 11) {
    courtBust(cr, suit, value);
  } else if (value == 1) {
    suitShape(cr, suit, 64, kPipMiddle, 76);
  } else {
    numberPips(cr, suit, value);
  }
  cornerIndex(cr, suit, value);
  // The same index upside down in the opposite corner.
  cairo_save(cr);
  cairo_translate(cr, kBodyX * 2 + kBodyW, kBodyY * 2 + kBodyH);
  cairo_rotate(cr, M_PI);
  cornerIndex(cr, suit, value);
  cairo_restore(cr);
}

void paintPlainCard(cairo_t* cr, const tRGB& fill) {
  cardShadow(cr);
  cardBodyPath(cr);
  fillAndOutline(cr, fill, hex(0xB9B09A), 2);
}

}  // namespace cardart
