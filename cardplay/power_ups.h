// The five power-up slots of the level HUD: availability, charges and gauges shown from the
// player's arrays, the clicks that use undo, search, wild card and reveal, and the scanner held.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/image.h"

struct tCardTable;
class tScanner;

constexpr int POWERUP_SLOTS = 5;

class tPowerUpGauge {
 public:
  int x = 0;
  int y = 0;
  float val = 0;
  int num = 0;
  std::uint8_t hasGauge = 0;
  std::uint8_t hasCounter = 0;
  int maxNum = 0;
  int gaugeType = 0;
  std::u16string gaugeName;
  float undoAlpha = 0;

  // Shown values from the table's player; the name from the locale.
  static std::shared_ptr<tPowerUpGauge> Create(const tCardTable& table, int x, int y, int type);
};

class tPowerUps {
 public:
  std::map<std::string, std::shared_ptr<tPowerUpGauge>> map;  // "0".."4", index order
  TImagePtr IMG, imgEmpty, imgGauge, imgCounter, imgUndoGlow;
  int x = 0;
  int y = 0;
  float spacing = 75;
  std::shared_ptr<tPowerUpGauge> hoverGauge;

  tCardTable* table = nullptr;
  // The scanner beside the stack that the scanner slot raises; linked by the level.
  std::shared_ptr<tScanner> scanner;

  static std::shared_ptr<tPowerUps> Create(tCardTable& table, int x, int y);
  void createGauges();
  void doPowerUpEffect(const tPowerUpGauge& gauge);
  void updateUndoAlpha();
  void updatePowerups(int index);
  void setGaugeValues(tPowerUpGauge& gauge, float value, int count);
  void setGaugeUndoAlpha(int index);
  void clickCheck();
  void searchLocation();
  void mouseHoldCheck();
  void Draw();
  void updateHoverPowerUp();

  // The slot of a power-up index, or null.
  std::shared_ptr<tPowerUpGauge> gauge(int index) const;

 private:
  void drawSlot(const tPowerUpGauge& gauge);
};
