/*
 * Builds, draws and updates the computer's power button. Create loads comp_off.png with a centred
 * handle at the given point. Update sets mouseOver from a pointer test against that image and
 * shows tooltip 2453 while hovered. Draw adds a second light-blended pass over the button when
 * hovered.
 */
#include "campaign/computer_off.h"

#include "campaign/computer_buttons.h"
#include "cardplay/hud_support.h"
#include "shell/draw_routines.h"
#include "shell/game_paths.h"

namespace {
constexpr int kPowerTooltip = 2453;
}

std::shared_ptr<tComputerOff> tComputerOff::Create(int x, int y) {
  auto b = std::make_shared<tComputerOff>();
  b->IMG = LoadImage(dataPath + "graphics/hq/comp_off.png");
  if (b->IMG) CentreImageHandle(b->IMG);
  b->x = x;
  b->y = y;
  return b;
}

void tComputerOff::Draw() {
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, 1, 1, 1);
  drawIfLoaded(IMG, float(x), float(y));
  if (mouseOver) {
    setDrawState(EBlend::LIGHT, 255, 255, 255, 0, 1, 1, 1);
    drawIfLoaded(IMG, float(x), float(y));
  }
}

void tComputerOff::Update() {
  mouseOver = pointerOverImage(IMG, float(x), float(y), 0) ? 1 : 0;
  if (mouseOver) setComputerTooltip(kPowerTooltip);
}
