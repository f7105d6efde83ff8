// The drawing-state call and the glow pulse that card play draws with.
#pragma once

#include <cmath>

#include "platform/clock.h"
#include "platform/graphics.h"

namespace carddraw {

// Blend, colour, rotation, scale and alpha in one call, in the game's argument order.
inline void setDrawState(EBlend blend, int r, int g, int b, float rotation, float scaleX, float scaleY, float alpha) {
  SetBlendMode(blend);
  SetDrawColour(r, g, b);
  SetDrawRotation(rotation);
  SetDrawScale(scaleX, scaleY);
  SetDrawAlpha(alpha);
}

// A time-based 0..amplitude oscillation for glowing highlights.
inline float pulseValue(float speed, float amplitude) {
  const double degrees = double(GetMillisecs()) * speed;
  return float((std::cos(degrees * M_PI / 180.0) + 1.0) * 0.5 * amplitude);
}

inline void drawIfLoaded(const TImagePtr& image, float x, float y, int frame = 0) {
  if (image) DrawImage(image, x, y, frame);
}

}  // namespace carddraw
