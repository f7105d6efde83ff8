// The small pictures the interface icons are made of: each drawn centred on (cx, cy) within a
// square of `size` pixels, bold enough to read at 25 pixels on screen.
#pragma once

#include <cairo.h>

#include "tools/assetgen/art/art_canvas.h"

namespace art {

enum class tGlyph {
  none,
  magnifier,
  footprints,
  emptyDash,
  question,
  mapPin,
  card,
  cardStack,
  wheel,
  bullet,
  shield,
  monitor,
  newspaper,
  stopwatch,
  cardFan,
  sparkle,
};

void drawGlyph(cairo_t* cr, tGlyph glyph, double cx, double cy, double size);

// A round enamel badge: `face` gradient, brass rim and a soft shadow; the base of help icons
// and awards. `canvasSize` is the square the shadow may use.
void drawBadge(cairo_t* cr, int canvasSize, double cx, double cy, double radius, tColour face, tColour rim);

}  // namespace art
