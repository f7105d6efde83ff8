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
  constexpr double l = 45, c = 64, r = 83;
  constexpr double t = kPipTop, b = kPipBottom, m = kPipMiddle;
  // The side rows of a 9 and a 10 split the height in thirds.
  constexpr double upper = t + (b - t) / 3, lower = b - (b - t) / 3;
  switch (value) {
    case 1: return {{c, m}};
    case 2: return {{c, t}, {c, b}};
    case 3: return {{c, t}, {c, m}, {c, b}};
    case 4: return {{l, t}, {r, t}, {l, b}, {r, b}};
    case 5: return {{l, t}, {r, t}, {c, m}, {l, b}, {r, b}};
    case 6: return {{l, t}, {r, t}, {l, m}, {r, m}, {l, b}, {r, b}};
    case 7: return {{l, t}, {r, t}, {c, (t + m) / 2}, {l, m}, {r, m}, {l, b}, {r, b}};
    case 8: return {{l, t}, {r, t}, {c, (t + m) / 2}, {l, m}, {r, m}, {c, (m + b) / 2}, {l, b}, {r, b}};
    case 9: return {{l, t}, {r, t}, {l, upper}, {r, upper}, {c, m}, {l, lower}, {r, lower}, {l, b}, {r, b}};
    case 10:
      return {{l, t},     {r, t},     {c, (t + upper) / 2}, {l, upper}, {r, upper},
              {l, lower}, {r, lower}, {c, (lower + b) / 2}, {l, b},     {r, b}};
    default: return {};
  }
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
