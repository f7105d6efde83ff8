// Small drawing and pixel routines shared by every screen: the one-call drawing state, packed
// pixels, software blends into pixmaps, a segment crossing, a time text and a glow pulse.
#pragma once

#include <optional>
#include <string>

#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixmap.h"

struct tCoordPair {
  double x = 0;
  double y = 0;
};

// blend: 1 mask, 2 solid, 3 alpha, 4 light, 5 shade.
void setDrawState(int blend, int r, int g, int b, float rotation, float scaleX, float scaleY, float alpha);
inline void setDrawState(EBlend blend, int r, int g, int b, float rotation, float scaleX, float scaleY, float alpha) {
  setDrawState(static_cast<int>(blend), r, g, b, rotation, scaleX, scaleY, alpha);
}
// Draws a frame of an image that may have failed to load.
void drawIfLoaded(const TImagePtr& image, float x, float y, int frame = 0);

constexpr int argbAlpha(std::uint32_t p) { return int(p >> 24); }
constexpr int argbRed(std::uint32_t p) { return int((p >> 16) & 255); }
constexpr int argbGreen(std::uint32_t p) { return int((p >> 8) & 255); }
constexpr int argbBlue(std::uint32_t p) { return int(p & 255); }
// By addition, as the callers rely on: channels are expected in 0..255.
constexpr std::uint32_t makeARGB(int a, int r, int g, int b) {
  return (std::uint32_t(a) << 24) + (std::uint32_t(r) << 16) + (std::uint32_t(g) << 8) + std::uint32_t(b);
}

// Composes a frame of an image into target at (x, y) minus the scaled handle. Opaque source
// pixels replace the target, transparent ones leave it, partly transparent ones mix with
// weights sA/o for the source and (dA/o)^2 for the target. A missing image is fatal.
void blendImageOntoPixmap(const TImagePtr& image, int frame, float scale, TPixmap& target, float x, float y,
                          float alphaFactor = 1.0f, float colourFactor = 1.0f);
void blendPixmapOntoPixmap(const TPixmap& source, float scale, TPixmap& target, float x, float y,
                           float alphaFactor = 1.0f, float colourFactor = 1.0f);

bool isBetween(float v, float a, float b);
std::optional<tCoordPair> segmentIntersection(double x1, double y1, double x2, double y2, double x3, double y3,
                                              double x4, double y4);
// (cos(t * speed degrees) + 1) * 0.5 * amplitude with t the millisecond clock.
float pulseValue(float speed, float amplitude);
// Minutes, a colon and two-digit seconds; 100 minutes or more show 99:59.
std::string formatMinSec(int seconds);
std::optional<TPixmap> makeGreyscalePixmap(const TPixmap* pixmap);
