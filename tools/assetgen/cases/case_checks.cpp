// Each rule of the cases' source, checked case by case in file order.
#include "tools/assetgen/cases/case_checks.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

namespace {

// These names build the place text of every fault, such as "case 3, stage 1, deck 12".
std::string caseName(const tCaseSource& c) { return "case " + std::to_string(c.id); }
std::string stageName(const tCaseSource& c, const tCaseStage& s) {
  return caseName(c) + ", stage " + std::to_string(s.id);
}
std::string deckName(const tCaseSource& c, const tCaseStage& s, const tCaseDeck& d) {
  return stageName(c, s) + ", deck " + std::to_string(d.id);
}

// Every check stops at its first fault. Because fail never returns, code after a test runs only
// when the test passed; for example, checkDecks reads the looked-up stage's decks only after
// confirming it exists.
[[noreturn]] void fail(const std::string& where, const std::string& what) {
  throw std::runtime_error("cases: " + where + ": " + what);
}

// seen spans all cases, so an id repeated anywhere in the file is caught, and validateCases can
// later name ids never given. The suspect count must fit both maxSuspects and traitCount, so a
// trait count of 0 makes every case fail here.
void checkHeader(const tCaseSource& c, const tCaseRules& rules, std::set<int>& seen) {
  if (c.id < 1 || c.id > rules.caseCount)
    fail(caseName(c), "id outside 1 to " + std::to_string(rules.caseCount));
  if (!seen.insert(c.id).second) fail(caseName(c), "appears twice");
  if (c.suspects < 1 || c.suspects > rules.maxSuspects)
    fail(caseName(c), std::to_string(c.suspects) + " suspects, outside 1 to " + std::to_string(rules.maxSuspects));
  if (c.suspects > rules.traitCount)
    fail(caseName(c), std::to_string(c.suspects) + " suspects, more than the " + std::to_string(rules.traitCount) +
                          " traits of the locale's clues");
}

void checkStages(const tCaseSource& c, const tCaseRules& rules) {
  std::set<int> ids;
  for (const auto& stage : c.stages) {
    // Stage ids must lie in 0 to stageSlots - 1, which is 0 to 7 with the default rules.
    if (stage.id < 0 || stage.id >= rules.stageSlots)
      fail(stageName(c, stage), "stage id outside 0 to " + std::to_string(rules.stageSlots - 1));
    if (!ids.insert(stage.id).second) fail(stageName(c, stage), "appears twice");
    if (stage.decks.empty()) fail(stageName(c, stage), "holds no deck");
  }
  // Stage 0 must exist because checkUnlockTree starts its search from it.
  if (!c.findStage(0)) fail(caseName(c), "has no stage 0");
  if (c.sceneCount() > rules.mapSpots)
    fail(caseName(c), std::to_string(c.sceneCount()) + " scenes, more than the " + std::to_string(rules.mapSpots) +
                          " map spots");
}

void checkDecks(const tCaseSource& c, const tCaseRules& rules) {
  for (const auto& stage : c.stages) {
    std::set<int> decks;
    for (const auto& deck : stage.decks) {
      const std::string where = deckName(c, stage, deck);
      // A deck's id is a layout id, so it must name a layout the archive holds.
      if (!rules.layoutIds.count(deck.id)) fail(where, "names no card layout");
      if (!decks.insert(deck.id).second) fail(where, "appears twice in the stage");
      std::set<int> unlocks;
      int opened = 0;
      // Each target must not be 0, must not be the deck's own stage, must exist in the case, and
      // must appear once in this deck. opened adds up the decks of the unlocked stages. A deck
      // unlocking stage 2 (3 decks) and stage 3 (4 decks) opens 7, over the default limit of 6.
      for (int target : deck.unlocks) {
        const std::string stageText = "stage " + std::to_string(target);
        if (target == 0) fail(where, "unlocks stage 0, which is open from the start");
        if (target == stage.id) fail(where, "unlocks its own stage");
        const tCaseStage* unlocked = c.findStage(target);
        if (!unlocked) fail(where, "unlocks " + stageText + ", which the case lacks");
        if (!unlocks.insert(target).second) fail(where, "unlocks " + stageText + " twice");
        opened += int(unlocked->decks.size());
      }
      if (opened > rules.maxScenesOpened)
        fail(where, "opens " + std::to_string(opened) + " scenes, more than " + std::to_string(rules.maxScenesOpened));
    }
  }
}

void checkUnlockTree(const tCaseSource& c) {
  // Each stage may be unlocked by only one deck in the whole case; a failed emplace means a second
  // deck names it too. opens records the stage-to-stage edges for the search below.
  std::map<int, const tCaseDeck*> openedBy;
  std::map<int, std::vector<int>> opens;  // stage -> stages its scenes open
  for (const auto& stage : c.stages) {
    for (const auto& deck : stage.decks) {
      for (int target : deck.unlocks) {
        auto [it, fresh] = openedBy.emplace(target, &deck);
        if (!fresh) fail(deckName(c, stage, deck), "unlocks stage " + std::to_string(target) + ", which deck " +
                                                       std::to_string(it->second->id) + " unlocks already");
        opens[stage.id].push_back(target);
      }
    }
  }
  // A depth-first search from stage 0 follows the edges. reached.insert only succeeds once per
  // stage, so cycles end the search. Stages 1 and 2 that unlock only each other are never reached
  // and fail.
  std::set<int> reached{0};
  std::vector<int> todo{0};
  while (!todo.empty()) {
    const int at = todo.back();
    todo.pop_back();
    for (int next : opens[at])
      if (reached.insert(next).second) todo.push_back(next);
  }
  for (const auto& stage : c.stages)
    if (!reached.count(stage.id)) fail(stageName(c, stage), "cannot be reached from stage 0");
}

// A scene's layout is what the player sees of it: the same table twice in one case reads as a
// repeat while other layouts lie unused.
void checkLayoutVariety(const tCaseSource& c, const tCaseRules& rules) {
  // Repeats are allowed only when the case has at least as many scenes as there are layouts. With
  // 10 scenes and 40 layouts, each deck id may appear once in the case.
  if (c.sceneCount() >= int(rules.layoutIds.size())) return;
  std::map<int, int> firstStage;
  for (const auto& stage : c.stages) {
    for (const auto& deck : stage.decks) {
      const auto [it, fresh] = firstStage.emplace(deck.id, stage.id);
      if (!fresh)
        fail(deckName(c, stage, deck), "takes the layout of stage " + std::to_string(it->second) +
                                           " again, with " + std::to_string(rules.layoutIds.size()) +
                                           " layouts for " + std::to_string(c.sceneCount()) + " scenes");
    }
  }
}

void checkClues(const tCaseSource& c) {
  // The case needs 2 * suspects - 1 clue scenes, so 3 suspects need exactly 5.
  const int needed = 2 * c.suspects - 1;
  if (c.clueCount() != needed)
    fail(caseName(c), std::to_string(c.clueCount()) + " scenes with a clue, " + std::to_string(c.suspects) +
                          " suspects need " + std::to_string(needed));
}

void checkGoal(const tCaseSource& c, const tCaseRules& rules) {
  const int expected = caseGoalFor(c.sceneCount(), rules.cashPerScene);
  if (c.goal != expected)
    fail(caseName(c), "goal " + std::to_string(c.goal) + ", the goal rule gives " + std::to_string(expected) +
                          " for " + std::to_string(c.sceneCount()) + " scenes at " +
                          std::to_string(rules.cashPerScene) + " a scene");
}

}  // namespace

// Worked example: 12 scenes at 451 gives (36 + 4) / 5 = 8, which is 7.2 rounded up. Then 8 * 451 =
// 3608, and 3608 / 50 * 50 = 3600. The integer divisions happen in this order.
int caseGoalFor(int scenes, int cashPerScene) { return (scenes * 3 + 4) / 5 * cashPerScene / 50 * 50; }

void validateCases(const std::vector<tCaseSource>& cases, const tCaseRules& rules) {
  std::set<int> seen;
  for (const auto& c : cases) {
    checkHeader(c, rules, seen);
    // checkStages runs before the other stage checks, so stage ids are unique and stage 0 exists
    // before anything looks stages up by id.
    checkStages(c, rules);
    checkDecks(c, rules);
    checkUnlockTree(c);
    checkClues(c);
    checkLayoutVariety(c, rules);
    checkGoal(c, rules);
  }
  // This runs after all cases are checked. Ids already lie in range and never repeat, so this
  // check means exactly caseCount distinct cases.
  for (int id = 1; id <= rules.caseCount; ++id)
    if (!seen.count(id)) throw std::runtime_error("cases: case " + std::to_string(id) + " is missing");
}
