/*
 * A three-frame pulsing button: Draw shows frame 0 as the face, frame 1 as the pulse and frame 2
 * at 0.75 alpha on hover. Update sets mouseOver from the image hit test, sets the computer tooltip
 * while hovered, and steps the pulse.
 */
#include "campaign/assign_clues.h"

#include "campaign/computer_buttons.h"
#include "cardplay/hud_support.h"

namespace {
constexpr int kPulseFrame = 1;
constexpr int kHoverFrame = 2;
constexpr float kHoverAlpha = 0.75f;
constexpr int kAssignTooltip = 2478;
}  // namespace

std::shared_ptr<tAssignClues> tAssignClues::Create(float x, float y, float scale) {
  auto b = std::make_shared<tAssignClues>();
  b->place(x, y, scale, "assignclues.png", 3);
  return b;
}

void tAssignClues::Draw() { drawLayers(0, kPulseFrame, kHoverFrame, kHoverAlpha); }

void tAssignClues::Update() {
  mouseOver = pointerOverImage(IMG, x, y, 0, 0, scale) ? 1 : 0;
  if (mouseOver) setComputerTooltip(kAssignTooltip);
  updatePulse();
}
