// The drawing state in force and the placement it gives a rectangle of local points; shared by
// drawing and collision so that what is drawn is what is hit.
#pragma once

#include "platform/graphics.h"

struct tPoint {
  float x = 0;
  float y = 0;
};

// Maps local points (relative to an anchor, before scale and rotation) to virtual units.
struct tPlacement {
  float anchorX = 0;
  float anchorY = 0;
  float scaleX = 1;
  float scaleY = 1;
  float cosine = 1;
  float sine = 0;

  tPoint toVirtual(float localX, float localY) const {
    const float lx = localX * scaleX, ly = localY * scaleY;
    return {anchorX + lx * cosine - ly * sine, anchorY + lx * sine + ly * cosine};
  }
  // False when a scale of zero leaves nothing to map back to.
  bool toLocal(float vx, float vy, float& localX, float& localY) const {
    if (scaleX == 0 || scaleY == 0) return false;
    const float dx = vx - anchorX, dy = vy - anchorY;
    localX = (dx * cosine + dy * sine) / scaleX;
    localY = (-dx * sine + dy * cosine) / scaleY;
    return true;
  }
};

tPlacement MakePlacement(float x, float y, float scaleX, float scaleY, float degrees);
// The placement for a point (x, y) under the drawing state in force, origin included.
tPlacement CurrentPlacement(float x, float y);
