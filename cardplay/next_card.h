// The scanner's glimpse of the stack's top card: a mirrored, flickering face over the top back.
#pragma once

#include <memory>

#include "cardplay/card.h"

class tNextCard {
 public:
  tCardPtr card;
  float Alpha = 0;
  float targetAlpha = 0;
  int x = 0;
  int y = 0;

  static std::shared_ptr<tNextCard> Create(int x, int y);
  void updateAlpha();
  void Draw();
};
