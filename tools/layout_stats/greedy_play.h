// A simple greedy player for measuring the card layouts: plays the free card on the highest
// layer that fits the base card, else draws, until the grid is clear or the stack runs out.
#pragma once

#include <cstdint>

#include "cardplay/deck_file.h"

struct tGreedyOutcome {
  bool cleared = false;
  int removals = 0;
  // Cash by the card rules: card pay, run and full-house pop-ups, and on a cleared grid the
  // perfect and clean-sweep pop-ups. Cards-up and speed play hang on timing and are left out.
  int cash = 0;
};

tGreedyOutcome playGreedily(const tDeckFile& deck, int difficultyLevel, std::uint32_t seed);
