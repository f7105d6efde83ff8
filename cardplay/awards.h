// The awards won in the running level: the mask the level hands on when it ends.
#pragma once

#include <cstdint>
#include <memory>

#include "cardplay/award_bits.h"

struct tCardTable;

class tAwards {
 public:
  // The table's player decides which awards are already owned (not owned here).
  explicit tAwards(const tCardTable* table) : table(table) {}

  // Adds mask unless the player owns any of its bits already.
  void addAward(std::uint64_t mask);

  std::uint64_t awardsThisLevel = 0;
  const tCardTable* table = nullptr;
};
