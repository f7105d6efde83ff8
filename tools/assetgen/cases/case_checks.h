// The checks the cases' source must pass to ship: every case playable by the game, each
// stage reachable, no layout twice in a case while others lie unused, every cash goal the one
// the goal rule gives, and every fault named by case, stage and deck.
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
  // The cash the automated player earns per scene it plays: the median over the whole campaign
  // at the easier difficulty (tools/long_run.sh). Measure again when levels pay differently.
  int cashPerScene = 451;
};

// A case's cash goal asks for most of its scenes from a player who clears most tables: three
// fifths of the scenes, rounded up, at the given cash per scene, rounded down to 50.
int caseGoalFor(int scenes, int cashPerScene);

// Throws std::runtime_error naming the case (and stage and deck where there is one).
void validateCases(const std::vector<tCaseSource>& cases, const tCaseRules& rules);
