// What the police computer's two pulsing image buttons (the automatic assignment and the
// warrant) share: their place and strip, a face drawn under a pulsing light and a hover light,
// and the click test.
#pragma once

#include <cstdint>
#include <string>

#include "platform/image.h"

class tPulsingButton {
 public:
  // Whether a left click landed on the button this step.
  std::uint8_t clickCheck() const;

  float x = 0;
  float y = 0;
  float scale = 1;
  std::uint8_t mouseOver = 0;
  TImagePtr IMG;
  float highlightAlpha = 0;

 protected:
  // Places the button and loads its strip of 64 by 64 frames from graphics/hq/.
  void place(float atX, float atY, float atScale, const std::string& strip, int frames);
  void drawLayers(int faceFrame, int pulseFrame, int hoverFrame, float hoverAlpha) const;
  void updatePulse();
};
