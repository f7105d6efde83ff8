// Coverage maps of glyphs: padding, dilation, blur and cropping.
#include "tools/assetgen/fonts/coverage_map.h"

#include <algorithm>
#include <cmath>

namespace {

// The smallest non-zero 8-bit alpha; cropped treats weaker coverage as empty.
constexpr float VISIBLE = 1.f / 255.f;

// Reads through at(), so cells outside the source come out 0 and a negative x0 or y0 pads.
// Shifting the origin by (x0, y0) keeps the content at the same place relative to the pen.
tCoverageMap window(const tCoverageMap& map, int x0, int y0, int w, int h) {
  tCoverageMap out(w, h, map.originX + x0, map.originY + y0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out.cell(x, y) = map.at(x0 + x, y0 + y);
  return out;
}

// One direction of a separable blur.
tCoverageMap blurAlong(const tCoverageMap& map, const std::vector<float>& kernel, int dx, int dy) {
  // (dx, dy) = (1, 0) blurs along rows and (0, 1) along columns; samples past the edge count as 0.
  const int reach = int(kernel.size() / 2);
  tCoverageMap out(map.width, map.height, map.originX, map.originY);
  for (int y = 0; y < map.height; ++y)
    for (int x = 0; x < map.width; ++x) {
      float sum = 0;
      for (int k = -reach; k <= reach; ++k) sum += kernel[std::size_t(k + reach)] * map.at(x + k * dx, y + k * dy);
      out.cell(x, y) = sum;
    }
  return out;
}

}  // namespace

tCoverageMap padded(const tCoverageMap& map, int margin) {
  return window(map, -margin, -margin, map.width + 2 * margin, map.height + 2 * margin);
}

tCoverageMap dilated(const tCoverageMap& map, float radius) {
  const int reach = int(std::ceil(radius));
  // Padding by ceil(radius) first lets the border grow outward without being clipped.
  tCoverageMap source = padded(map, reach);
  tCoverageMap out(source.width, source.height, source.originX, source.originY);
  for (int y = 0; y < source.height; ++y)
    for (int x = 0; x < source.width; ++x) {
      float strongest = 0;
      for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
          // Brush weight: full inside the radius, fading over the last pixel for a smooth rim.
          const float weight = std::clamp(radius + 0.5f - std::hypot(float(dx), float(dy)), 0.f, 1.f);
          strongest = std::max(strongest, weight * source.at(x + dx, y + dy));
        }
      out.cell(x, y) = strongest;
    }
  return out;
}

tCoverageMap blurred(const tCoverageMap& map, float sigma) {
  // About three deviations, at least 1: sigma 1 gives reach 3, a 7-weight kernel. After
  // normalising, the weights sum to 1, so a uniform area keeps its level.
  const int reach = std::max(1, int(std::ceil(sigma * 3)));
  std::vector<float> kernel(std::size_t(2 * reach + 1));
  float total = 0;
  for (int k = -reach; k <= reach; ++k) total += kernel[std::size_t(k + reach)] = std::exp(-float(k * k) / (2 * sigma * sigma));
  for (float& w : kernel) w /= total;
  // Padded by the reach first so the blur can spread outward; the rows are blurred, then the
  // columns.
  return blurAlong(blurAlong(padded(map, reach), kernel, 1, 0), kernel, 0, 1);
}

tCoverageMap cropped(const tCoverageMap& map) {
  int x0 = map.width, y0 = map.height, x1 = -1, y1 = -1;
  for (int y = 0; y < map.height; ++y)
    for (int x = 0; x < map.width; ++x)
      if (map.at(x, y) >= VISIBLE) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
  // x1 still -1 means no pixel reached VISIBLE; the empty map keeps the original origin.
  if (x1 < 0) return tCoverageMap(1, 1, map.originX, map.originY);
  return window(map, x0, y0, x1 - x0 + 1, y1 - y0 + 1);
}
