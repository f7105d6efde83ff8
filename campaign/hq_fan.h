// The ceiling fan of police headquarters: five pictures of the turning blades, each shown for
// two steps, drawn in five horizontal bands.
#pragma once

#include <array>

#include "platform/image.h"

class tHQFan {
 public:
  static constexpr int PICTURES = 5;
  static constexpr int BANDS = 5;
  static constexpr int WINDOW_WIDTH = 256, WINDOW_HEIGHT = 320, BAND_HEIGHT = 64;

  // Loads "graphics/hq/fan.png": five windows of 256 x 320 side by side.
  tHQFan();

  void Draw() const;
  void Update();

  std::array<TImagePtr, PICTURES> image;  // each a strip of the window's five bands, top first
  float Frame = 0;                        // 0 to below 5
  double scale = 0.78125;
  int x = 600;
  int y = 240;
};
