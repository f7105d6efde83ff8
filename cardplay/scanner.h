// The scanner that rises beside the draw stack while the player holds the scanner slot, with
// its humming loop, and sinks out of sight when released.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/image.h"

struct tCardTable;

class tScanner {
 public:
  TImagePtr IMG;
  float x = 0;
  float y = 0;
  float targetX = 0;
  float targetY = 0;
  float stackX = 0;
  float stackY = 0;
  std::uint8_t isOn = 0;
  float yOff = 0;

  tCardTable* table = nullptr;

  static std::shared_ptr<tScanner> Create(tCardTable& table, int x, int y);
  void turnOn(bool instant);
  void turnOff(bool instant, bool force);
  void Update();
  void Draw();
};
