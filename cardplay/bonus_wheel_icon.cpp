// The wheel icon's token: its fall from a removed card, the pointer over the icon, the click
// that opens the wheel, and its drawing.
#include "cardplay/bonus_wheel_icon.h"

#include <cmath>

#include "cardplay/bonus_wheel.h"
#include "cardplay/card_stack.h"
#include "cardplay/hud_support.h"
#include "cardplay/level_links.h"
#include "platform/graphics.h"
#include "shell/draw_routines.h"
#include "shell/locale.h"

namespace {
// The icon strip holds two 64-pixel square frames: 0 is the empty slot and 1 is the token.
constexpr int kIconFrame = 64;
constexpr int kFrameEmpty = 0;
constexpr int kFrameToken = 1;
// The icon turns 10 degrees per Update, so it makes a full turn every 36 updates.
constexpr float kSpinPerStep = 10;

}  // namespace

// The table must outlive the icon, since only its address is kept.
std::shared_ptr<tBonusWheelIcon> tBonusWheelIcon::Create(tCardTable& table, int x, int y) {
  auto icon = std::make_shared<tBonusWheelIcon>();
  icon->table = &table;
  icon->x = x;
  icon->y = y;
  icon->IMG = loadHudStrip("bonuswheel.png", kIconFrame, kIconFrame, 2, true);
  return icon;
}

void tBonusWheelIcon::clear() {
  available = 0;
  fallingBonus = nullptr;
}

// The token starts at the removed card. Any token already falling is replaced.
void tBonusWheelIcon::setBonusFalling(const tCardPtr& card) {
  const tItemFall& fall = table->stack->cardFallLookup;
  auto token = std::make_shared<tFallingBonusWheel>();
  token->x = card->x;
  token->y = card->y;
  const int steps = fall.flightSteps(int(std::fabs(float(y) - card->y)));
  // The horizontal distance, truncated to an int, is split over the steps the fall table gives for
  // the vertical distance. With the card at x 300, the icon at x 700 and 20 steps, xSpeed is 20.
  token->xSpeed = float(int(float(x) - card->x)) / float(steps);
  token->ySpeed = float(fall.startSpeed);
  fallingBonus = token;
  table->playSnd("bonus_gotwheel", 1, 1);
}

void tBonusWheelIcon::Update() {
  angle = std::fmod(angle + kSpinPerStep, 360.0f);
  // Cleared on every update, so mouseOver holds only when updateHover sets it again this step.
  mouseOver = 0;
  updateFallingBonus();
  updateHover();
}

void tBonusWheelIcon::updateFallingBonus() {
  if (!fallingBonus) return;
  tFallingBonusWheel& token = *fallingBonus;
  token.ySpeed += float(table->stack->cardFallLookup._gravity);
  token.x += token.xSpeed;
  token.y += token.ySpeed;
  // The token lands once its y reaches or passes the icon's y; until then it keeps falling under
  // the table's gravity.
  if (token.y < float(y)) return;
  available = 1;
  table->fireHelpEvent(2004);
  fallingBonus = nullptr;
  table->addEffect("powerup", float(x), float(y));
  table->playSnd("powerup_new", 1, 1);
}

void tBonusWheelIcon::updateHover() {
  // Hover and tooltips work only while the level runs and the wheel is at rest.
  if (table->flags.LEVEL_STATUS != LEVEL_RUNNING || !table->bonusWheelResting()) return;
  if (!pointerOverImage(IMG, float(x), float(y), kFrameToken)) return;
  if (available) {
    // With a token held, the icon counts as hovered only while no cards are falling. The tooltip
    // adds its second line only when there is no token and no bonus given yet.
    mouseOver = table->stack->fallingCards.empty() ? 1 : 0;
    table->setToolTip(fetchText(2507), u"");
  } else if (table->flags.bonusGiven) {
    table->setToolTip(fetchText(2507), u"");
  } else {
    table->setToolTip(fetchText(2507), fetchText(2508));
  }
}

void tBonusWheelIcon::clickCheck() {
  // Opens the wheel only when every condition holds this step, and only if the linked wheel still
  // exists.
  if (!available || !mouseOver || !table->bonusWheelResting() || !table->leftClick()) return;
  if (const auto opened = wheel.lock()) opened->Show();
}

void tBonusWheelIcon::Draw() {
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, 1, 1, 1);
  // The held token spins and gets a lighter copy on hover; without one, the still empty frame is
  // drawn.
  if (available) {
    SetDrawRotation(angle);
    drawIfLoaded(IMG, float(x), float(y), kFrameToken);
    if (mouseOver) {
      SetBlendMode(EBlend::LIGHT);
      drawIfLoaded(IMG, float(x), float(y), kFrameToken);
      SetBlendMode(EBlend::ALPHA);
    }
    SetDrawRotation(0);
  } else {
    drawIfLoaded(IMG, float(x), float(y), kFrameEmpty);
  }
}

void tBonusWheelIcon::drawFallingBonus() {
  if (!fallingBonus) return;
  // The falling token uses the icon's current angle, so it spins in step with the icon.
  setDrawState(EBlend::ALPHA, 255, 255, 255, angle, 1, 1, 1);
  drawIfLoaded(IMG, fallingBonus->x, fallingBonus->y, kFrameToken);
  SetDrawRotation(0);
}
