// Resizing pixmaps, for pictures scaled into other pictures.
#include <algorithm>
#include <cmath>

#include "platform/pixmap.h"

namespace {

// Two neighbouring source indices along one axis and how much the higher one counts; high never
// passes the last index, so at the far edge low and high can be the same pixel.
struct tSample {
  int low, high;
  float weightHigh;
};

// Where a target column or row falls on the source, pixel centres matched.
tSample sampleAt(int target, int sourceSize, int targetSize) {
  // The target pixel's centre mapped onto the source, clamped so edges repeat instead of reading
  // outside. Example: 2 wide to 4 wide, target 0 gives 0.5 * 2 / 4 - 0.5 = -0.25, clamped to 0;
  // target 1 gives 0.25, so low 0, high 1, weightHigh 0.25.
  const float s = std::clamp((target + 0.5f) * float(sourceSize) / float(targetSize) - 0.5f, 0.f,
                             float(sourceSize - 1));
  const int low = int(s);
  return {low, std::min(low + 1, sourceSize - 1), s - float(low)};
}

}  // namespace

TPixmap ResizePixmap(const TPixmap& source, int width, int height) {
  if (width <= 0 || height <= 0 || source.empty()) return TPixmap();
  TPixmap out(width, height);
  for (int y = 0; y < height; ++y) {
    const tSample sy = sampleAt(y, source.height(), height);
    for (int x = 0; x < width; ++x) {
      const tSample sx = sampleAt(x, source.width(), width);
      const tPixel corners[4] = {source.ReadPixel(sx.low, sy.low), source.ReadPixel(sx.high, sy.low),
                                 source.ReadPixel(sx.low, sy.high), source.ReadPixel(sx.high, sy.high)};
      // Bilinear weights in the same order as the corners; together they add up to one.
      const float weights[4] = {(1 - sx.weightHigh) * (1 - sy.weightHigh), sx.weightHigh * (1 - sy.weightHigh),
                                (1 - sx.weightHigh) * sy.weightHigh, sx.weightHigh * sy.weightHigh};
      float a = 0, r = 0, g = 0, b = 0;
      for (int i = 0; i < 4; ++i) {
        // Each corner counts by its weight times its alpha, so a see-through corner lends no
        // colour, and a ends as the weighted mean alpha.
        const float wa = weights[i] * pixelAlpha(corners[i]);
        a += wa;
        r += wa * pixelRed(corners[i]);
        g += wa * pixelGreen(corners[i]);
        b += wa * pixelBlue(corners[i]);
      }
      if (a <= 0) {  // all transparent: the nearest pixel keeps its colour
        // Of equal weights, max_element picks the first.
        const int nearest = int(std::max_element(weights, weights + 4) - weights);
        out.WritePixel(x, y, corners[nearest] & 0x00FFFFFFu);
        continue;
      }
      // Dividing the sums by a undoes the alpha weighting, leaving the colour of the visible
      // corners only.
      out.WritePixel(x, y, makePixel(int(std::lround(a)), int(std::lround(r / a)), int(std::lround(g / a)),
                                     int(std::lround(b / a))));
    }
  }
  return out;
}
