// Drawing and clicking the police computer's pulsing image buttons.
#include "campaign/pulsing_button.h"

#include "campaign/computer_buttons.h"
#include "shell/draw_routines.h"

namespace {
constexpr int kFrameSize = 64;
}  // namespace

// Returns 1 only when mouseOver, which the owning button's update sets, is up and a left click
// came this step.
std::uint8_t tPulsingButton::clickCheck() const { return mouseOver && leftClickThisStep() ? 1 : 0; }

void tPulsingButton::place(float atX, float atY, float atScale, const std::string& strip, int frames) {
  x = atX;
  y = atY;
  scale = atScale;
  IMG = loadComputerStrip(strip, kFrameSize, kFrameSize, frames);
}

// The face is drawn opaque, then the pulse frame is added as light at highlightAlpha, and the
// hover frame is added as light only while hovered, all at the button's scale.
void tPulsingButton::drawLayers(int faceFrame, int pulseFrame, int hoverFrame, float hoverAlpha) const {
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, scale, scale, 1);
  drawIfLoaded(IMG, x, y, faceFrame);
  setDrawState(EBlend::LIGHT, 255, 255, 255, 0, scale, scale, highlightAlpha);
  drawIfLoaded(IMG, x, y, pulseFrame);
  if (mouseOver) {
    setDrawState(EBlend::LIGHT, 255, 255, 255, 0, scale, scale, hoverAlpha);
    drawIfLoaded(IMG, x, y, hoverFrame);
  }
}

// Must run each step for the pulse layer to change.
void tPulsingButton::updatePulse() { highlightAlpha = pulseValue(0.5f, 0.5f); }
