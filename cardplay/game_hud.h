// The card level's bottom bar: the day plate, the prize-wheel icon, the power-up slots and the
// ammo clip, which it owns and passes their updates and drawing.
#pragma once

#include <memory>

#include "cardplay/ammo_clip.h"
#include "cardplay/bonus_wheel_icon.h"
#include "cardplay/power_ups.h"
#include "platform/image.h"

struct tCardTable;

constexpr int GAME_HUD_TILES = 13;
constexpr int GAME_HUD_TILE = 64;

class tGameHud {
 public:
  int yPos = 0;
  TImagePtr IMG;
  std::shared_ptr<tAmmoClip> clip;
  std::shared_ptr<tPowerUps> powerUps;
  std::shared_ptr<tBonusWheelIcon> bonusWheel;

  tCardTable* table = nullptr;

  static std::shared_ptr<tGameHud> Create(tCardTable& table, int yPos);
  void Update();
  void Draw();
  void drawHUDText();
};
