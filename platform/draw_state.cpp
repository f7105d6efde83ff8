// The drawing state: blend, colour, alpha, rotation, scale, origin and line width.
#include "platform/draw_state.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The single drawing state behind every setter and getter below. It starts as alpha blending in
// opaque white, unturned, at unit scale, with the origin at zero and a line width of 1.
struct tDrawState {
  EBlend blend = EBlend::ALPHA;
  int red = 255, green = 255, blue = 255;
  float alpha = 1;
  float rotation = 0;
  float scaleX = 1, scaleY = 1;
  float originX = 0, originY = 0;
  float lineWidth = 1;
};

tDrawState state;

}  // namespace

tPlacement MakePlacement(float x, float y, float scaleX, float scaleY, float degrees) {
  // The angle is converted to radians in double, then cosine and sine are stored as floats. At 90
  // degrees the cosine stays a tiny nonzero value rather than exactly 0.
  const double radians = double(degrees) * std::numbers::pi / 180.0;
  tPlacement p;
  p.anchorX = x;
  p.anchorY = y;
  p.scaleX = scaleX;
  p.scaleY = scaleY;
  p.cosine = float(std::cos(radians));
  p.sine = float(std::sin(radians));
  return p;
}

tPlacement CurrentPlacement(float x, float y) {
  // The origin shifts the anchor itself, so scale and rotation then act about the shifted point.
  return MakePlacement(x + state.originX, y + state.originY, state.scaleX, state.scaleY, state.rotation);
}

void SetBlendMode(EBlend blend) {
  // A value outside MASK..SHADE (1 to 5), such as EBlend(0) or EBlend(6), is ignored and the
  // previous blend stays.
  if (int(blend) >= int(EBlend::MASK) && int(blend) <= int(EBlend::SHADE)) state.blend = blend;
}
EBlend GetBlendMode() { return state.blend; }

void SetDrawColour(int red, int green, int blue) {
  // Each channel is clamped, so 300 becomes 255 and -4 becomes 0.
  state.red = std::clamp(red, 0, 255);
  state.green = std::clamp(green, 0, 255);
  state.blue = std::clamp(blue, 0, 255);
}
void GetDrawColour(int& red, int& green, int& blue) {
  red = state.red;
  green = state.green;
  blue = state.blue;
}

// A NaN would not be reliably caught by clamp's comparisons, so it is mapped to 0 first.
void SetDrawAlpha(float alpha) { state.alpha = std::isnan(alpha) ? 0.f : std::clamp(alpha, 0.f, 1.f); }
float GetDrawAlpha() { return state.alpha; }

// The angle is stored as given, not reduced to one turn.
void SetDrawRotation(float degrees) { state.rotation = degrees; }
float GetDrawRotation() { return state.rotation; }

void SetDrawScale(float x, float y) {
  state.scaleX = x;
  state.scaleY = y;
}
float GetDrawScaleX() { return state.scaleX; }
float GetDrawScaleY() { return state.scaleY; }

void SetDrawOrigin(float x, float y) {
  state.originX = x;
  state.originY = y;
}
float GetDrawOriginX() { return state.originX; }
float GetDrawOriginY() { return state.originY; }

// A negative width becomes 0.
void SetLineWidth(float width) { state.lineWidth = std::max(0.f, width); }
float GetLineWidth() { return state.lineWidth; }
