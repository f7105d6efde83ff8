// The prize-wheel icon of the level HUD: the token falling from a removed card into it, held
// (spinning and glowing) until the wheel's stop button spends it, and the click that opens it.
#pragma once

#include <cstdint>
#include <memory>

#include "cardplay/card.h"
#include "platform/image.h"

struct tCardTable;
class tBonusWheel;

struct tFallingBonusWheel {
  float x = 0;
  float y = 0;
  float xSpeed = 0;
  float ySpeed = 0;
};

class tBonusWheelIcon {
 public:
  int x = 0;
  int y = 0;
  TImagePtr IMG;
  std::uint8_t available = 0;
  float angle = 0;
  std::uint8_t mouseOver = 0;
  std::shared_ptr<tFallingBonusWheel> fallingBonus;

  tCardTable* table = nullptr;
  // The wheel the token opens; linked by the level (connectLevelMechanics).
  std::weak_ptr<tBonusWheel> wheel;

  static std::shared_ptr<tBonusWheelIcon> Create(tCardTable& table, int x, int y);
  void Draw();
  void clickCheck();
  void setBonusFalling(const tCardPtr& card);
  void drawFallingBonus();
  void Update();
  // The retry: no token held and none falling.
  void clear();

 private:
  void updateFallingBonus();
  void updateHover();
};
