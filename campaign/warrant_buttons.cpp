/*
 * buttonID picks the face frame, 0 for closing the case and 1 for the warrant, while frames 2 and
 * 3 give the pulse and hover light. Update sets the hover, the tooltip of the face shown and the
 * pulse.
 */
#include "campaign/warrant_buttons.h"

#include "campaign/computer_buttons.h"
#include "cardplay/hud_support.h"

namespace {
constexpr int kWarrantButtonsPulseFrame = 2;
constexpr int kWarrantButtonsHoverFrame = 3;
constexpr float kWarrantButtonsHoverAlpha = 0.5f;
constexpr int kCloseCaseTooltip = 2472;
constexpr int kWarrantTooltip = 2471;
}  // namespace

std::shared_ptr<tWarrantButtons> tWarrantButtons::Create(float x, float y, float scale) {
  auto b = std::make_shared<tWarrantButtons>();
  // Strip of 4 frames: the two faces, the pulse and the hover.
  b->place(x, y, scale, "warrant.png", 4);
  return b;
}

void tWarrantButtons::Draw() { drawLayers(buttonID, kWarrantButtonsPulseFrame, kWarrantButtonsHoverFrame, kWarrantButtonsHoverAlpha); }

void tWarrantButtons::Update() {
  // Hit-tested at scale 1 whatever it is drawn at; it is made at scale 1.
  mouseOver = pointerOverImage(IMG, x, y, buttonID) ? 1 : 0;
  if (mouseOver) setComputerTooltip(buttonID == CLOSE_CASE ? kCloseCaseTooltip : kWarrantTooltip);
  updatePulse();
}
