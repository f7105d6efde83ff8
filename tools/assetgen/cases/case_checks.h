// The checks the cases' source must pass to ship: every case playable by the game, each
// stage reachable, no layout twice in a case while others lie unused, and every fault named by
// case, stage and deck.
#pragma once

#include <set>
#include <vector>

#include "tools/assetgen/cases/case_source.h"

struct tCaseRules {
  std::set<int> layoutIds;  // the card layouts the data archive holds
  int traitCount = 0;       // traits in the locale's "clues" section
  int caseCount = 52;
  int mapSpots = 117;
  int maxSuspects = 6;
  int stageSlots = 8;
  int maxScenesOpened = 6;  // scenes one finished scene may open at once
};

// Throws std::runtime_error naming the case (and stage and deck where there is one).
void validateCases(const std::vector<tCaseSource>& cases, const tCaseRules& rules);
