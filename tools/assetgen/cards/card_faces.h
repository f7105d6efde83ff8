// Painting card faces and plain card bodies into a 128 by 256 frame.
#pragma once

#include <cairo.h>

#include <vector>

#include "tools/assetgen/cards/card_painter.h"

namespace cardart {

// Suit 0 to 3 (hearts, clubs, diamonds, spades), value 1 (ace) to 13 (king).
void paintCardFace(cairo_t* cr, int suit, int value);
void paintPlainCard(cairo_t* cr, const tRGB& fill);

// Number cards carry their pips in the usual arrangement, in three columns between the corner
// indices, so a 6 and a 9 differ in the count a player sees at a glance.
struct tPip {
  double x, y;
};
inline constexpr double kPipTop = 36, kPipBottom = 156, kPipMiddle = (kPipTop + kPipBottom) / 2, kPipSize = 20;
// The centres of a card's pips in its frame: one for an ace, the usual places for 2 to 10, none
// for a court card.
std::vector<tPip> pipPlaces(int value);

}  // namespace cardart
