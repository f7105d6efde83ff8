// The police computer's power button: hovering lights it, a click powers the screen down.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/image.h"

class tComputerOff {
 public:
  static std::shared_ptr<tComputerOff> Create(int x, int y);
  void Draw();
  // Hover and tooltip; the computer skips it while a clue is being dragged.
  void Update();

  TImagePtr IMG;
  int x = 0;
  int y = 0;
  std::uint8_t mouseOver = 0;
};
