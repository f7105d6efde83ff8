#include "campaign/assign_clues.h"

#include "campaign/computer_buttons.h"
#include "cardplay/hud_support.h"
#include "shell/draw_routines.h"

namespace {
constexpr int kPulseFrame = 1;
constexpr int kHoverFrame = 2;
constexpr int kAssignTooltip = 2478;
}  // namespace

std::shared_ptr<tAssignClues> tAssignClues::Create(float x, float y, float scale) {
  auto b = std::make_shared<tAssignClues>();
  b->x = x;
  b->y = y;
  b->scale = scale;
  b->IMG = loadComputerStrip("assignclues.png", 64, 64, 3);
  return b;
}

void tAssignClues::Draw() {
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, scale, scale, 1);
  drawIfLoaded(IMG, x, y, 0);
  setDrawState(EBlend::LIGHT, 255, 255, 255, 0, scale, scale, highlightAlpha);
  drawIfLoaded(IMG, x, y, kPulseFrame);
  if (mouseOver) {
    setDrawState(EBlend::LIGHT, 255, 255, 255, 0, scale, scale, 0.75f);
    drawIfLoaded(IMG, x, y, kHoverFrame);
  }
}

void tAssignClues::Update() {
  mouseOver = pointerOverImage(IMG, x, y, 0, 0, scale) ? 1 : 0;
  if (mouseOver) setComputerTooltip(kAssignTooltip);
  highlightAlpha = pulseValue(0.5f, 0.5f);
}

std::uint8_t tAssignClues::clickCheck() const { return mouseOver && leftClickThisStep() ? 1 : 0; }
