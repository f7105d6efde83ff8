// Writing a finished card level into the campaign: the day, the played scene, its unlocks,
// clue and awards, or the cash and rank given back after a quit; then the player is saved.
#pragma once

#include <cstdint>
#include <functional>

#include "campaign/crime_scenes.h"

// What the level-result function reads besides the scene and the result.
struct tLevelResultInputs {
  std::int64_t awardsThisLevel = 0;          // the award mask of the level just played
  int startCash = 0;                         // the player's cash when the level started
  std::function<void()> awardClueToPlayer;   // the open case's clue cache hands out one clue
  tMapSpotLookup mapSpots;                   // the running map's node table
};

// Only the status in the low three bits of the result is read.
void applyLevelResult(tCrimeScene& scene, int result, const tLevelResultInputs& inputs);
