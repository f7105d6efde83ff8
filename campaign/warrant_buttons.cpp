#include "campaign/warrant_buttons.h"

#include "campaign/computer_buttons.h"
#include "cardplay/hud_support.h"
#include "shell/draw_routines.h"

namespace {
constexpr int kPulseFrame = 2;
constexpr int kHoverFrame = 3;
constexpr int kCloseCaseTooltip = 2472;
constexpr int kWarrantTooltip = 2471;
}  // namespace

std::shared_ptr<tWarrantButtons> tWarrantButtons::Create(float x, float y, float scale) {
  auto b = std::make_shared<tWarrantButtons>();
  b->x = x;
  b->y = y;
  b->scale = scale;
  b->IMG = loadComputerStrip("warrant.png", 64, 64, 4);
  return b;
}

void tWarrantButtons::Draw() {
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, scale, scale, 1);
  drawIfLoaded(IMG, x, y, buttonID);
  setDrawState(EBlend::LIGHT, 255, 255, 255, 0, scale, scale, highlightAlpha);
  drawIfLoaded(IMG, x, y, kPulseFrame);
  if (mouseOver) {
    setDrawState(EBlend::LIGHT, 255, 255, 255, 0, scale, scale, 0.5f);
    drawIfLoaded(IMG, x, y, kHoverFrame);
  }
}

void tWarrantButtons::Update() {
  // Hit-tested at scale 1 whatever it is drawn at; it is made at scale 1.
  mouseOver = pointerOverImage(IMG, x, y, buttonID) ? 1 : 0;
  if (mouseOver) setComputerTooltip(buttonID == CLOSE_CASE ? kCloseCaseTooltip : kWarrantTooltip);
  highlightAlpha = pulseValue(0.5f, 0.5f);
}

std::uint8_t tWarrantButtons::clickCheck() const { return mouseOver && leftClickThisStep() ? 1 : 0; }
