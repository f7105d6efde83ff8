// Painting card faces and plain card bodies into a 128 by 256 frame.
#pragma once

#include <cairo.h>

#include "tools/assetgen/cards/card_painter.h"

namespace cardart {

// Suit 0 to 3 (hearts, clubs, diamonds, spades), value 1 (ace) to 13 (king).
void paintCardFace(cairo_t* cr, int suit, int value);
void paintPlainCard(cairo_t* cr, const tRGB& fill);

}  // namespace cardart
