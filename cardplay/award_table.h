// The awards a level shows as pop-ups: for each single award bit its picture, its cash and the
// sound that pays it. Plaques (bits 11 to 16) never pop up and have no row.
#pragma once

#include <cstdint>

#include "cardplay/card_graphics.h"

// Locale id of an award's name: the pop-up text, the icon row's hover name. 2662 names "none".
constexpr int AWARD_TEXT_FIRST = 2641;
constexpr int AWARD_TEXT_NONE = 2662;

struct tAwardRow {
  int bit;
  TImagePtr tCardGraphics::*image;
  int cash;
  const char* moneySound;
};

// The row whose single bit equals awardType, or null for any other value (a plaque, a mix, 0).
const tAwardRow* findAwardRow(std::uint64_t awardType);
