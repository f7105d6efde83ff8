// Statistics of the card level being played: runs of removed grid cards, the values collected
// in the current run (all thirteen make a full house), cards in flight, time, clue and leads.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cardplay/card.h"

struct tCardTable;

class tGameStats {
 public:
  std::int32_t _thisRun = 0;
  std::int32_t lastRun = 0;
  std::int32_t longestRun = 0;
  std::map<std::string, std::string> cardMap;  // "01".."13" -> suit as text
  std::int32_t _maxCardsUp = 0;
  std::int32_t _startTime = -1;
  std::int32_t timeTaken = 0;
  std::int32_t _mapCount = 0;
  std::int32_t biggestMapCount = 0;
  std::int32_t cluesFound = 0;
  std::int32_t leadsFound = 0;
  std::int32_t _startCash = 0;

  // The table whose player, clock and pop-ups the statistics use (not owned).
  tCardTable* table = nullptr;

  // Takes the start cash from the table's player.
  static std::shared_ptr<tGameStats> Create(tCardTable* table);

  void logStartTime();
  void updateRunCounter();
  void stopCollecting();
  void addCardToMap(const tCard& card);
  void resetCardMap();
  // The scene's clue and the scenes of the stages it unlocks (scenesInStage counts one stage
  // of the current case by its number as text, 0 for a stage that does not exist).
  void getStatsFromScene(bool hasClue, const std::vector<std::string>& stageUnlock,
                         const std::function<int(const std::string& stage)>& scenesInStage);
};

// The card map's key of a value: two decimal digits.
std::string cardMapKey(int value);

// The statistics of the level being played: the screen loop makes them before each level and a
// retry replaces them; the level's table points at the same object.
extern std::shared_ptr<tGameStats> gameStats;
