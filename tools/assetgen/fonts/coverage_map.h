// Grey-level glyph coverage on a canvas with an origin, and the operations that turn a face's
// coverage into its border (dilated) and shadow (blurred, displaced) layers.
#pragma once

#include <cstdint>
#include <vector>

struct tCoverageMap {
  int width = 0, height = 0;
  int originX = 0, originY = 0;  // canvas position of the map's (0, 0) relative to the pen
  std::vector<float> alpha;      // 0..1, row by row

  tCoverageMap() = default;
  tCoverageMap(int w, int h, int ox, int oy) : width(w), height(h), originX(ox), originY(oy), alpha(std::size_t(w) * h, 0.f) {}

  float at(int x, int y) const {
    return (x < 0 || y < 0 || x >= width || y >= height) ? 0.f : alpha[std::size_t(y) * width + x];
  }
  // Unchecked: only for writing inside the map.
  float& cell(int x, int y) { return alpha[std::size_t(y) * width + x]; }
};

// The map grown by `margin` pixels on every side, the content unmoved relative to the pen.
tCoverageMap padded(const tCoverageMap& map, int margin);
// Each pixel takes the strongest coverage within `radius` (a round brush; partial at the rim).
tCoverageMap dilated(const tCoverageMap& map, float radius);
// Gaussian blur with the given deviation, the map padded so nothing is cut.
tCoverageMap blurred(const tCoverageMap& map, float sigma);
// The smallest window holding every visible pixel; a 1 by 1 empty map when none is visible.
tCoverageMap cropped(const tCoverageMap& map);
