// Runs, the collected values with the full house, the level time and the end-of-level awards.
#include "cardplay/game_stats.h"

#include <algorithm>
#include <cstdio>

#include "cardplay/award_bits.h"
#include "cardplay/card_stack.h"
#include "cardplay/level_links.h"

std::shared_ptr<tGameStats> gameStats;

namespace {
constexpr int kFullHouse = 13;
constexpr int kFullHouseRankPoints = 25;
constexpr int kHouseSoundFrom = 5;
}  // namespace

// Zero-padded to two digits: 7 gives "07", 13 gives "13".
std::string cardMapKey(int value) {
  char key[16];
  std::snprintf(key, sizeof key, "%02d", value);
  return key;
}

std::shared_ptr<tGameStats> tGameStats::Create(tCardTable* table) {
  auto stats = std::make_shared<tGameStats>();
  stats->table = table;
  if (table && table->player) stats->_startCash = table->player->cash();
  return stats;
}

void tGameStats::logStartTime() {
  // Only the first call counts; -1 means no start yet.
  if (_startTime == -1) _startTime = table->ticks();
}

void tGameStats::updateRunCounter() {
  ++_thisRun;
  longestRun = std::max(longestRun, _thisRun);
}

// Ends a run: the biggest map count is kept, and lastRun takes the run if it had any cards.
void tGameStats::resetCardMap() {
  biggestMapCount = std::max(biggestMapCount, _mapCount);
  _mapCount = 0;
  cardMap.clear();
  if (_thisRun > 0) lastRun = _thisRun;
  _thisRun = 0;
}

void tGameStats::addCardToMap(const tCard& card) {
  const std::string key = cardMapKey(card.cardValue);
  // A value already held is ignored, whatever its suit.
  if (cardMap.count(key)) return;
  cardMap[key] = std::to_string(card.cardSuit);
  table->sidebarCardAdded(card.cardValue);
  ++_mapCount;
  // From the fifth distinct value the sound rises 0.02 in rate per value, so the fifth plays at
  // 1.1.
  if (_mapCount >= kHouseSoundFrom) table->playSnd("card_house", 1, 1 + 0.02 * _mapCount);
  if (_mapCount != kFullHouse) return;

  const int popupX = table->stack ? table->stack->x : 0;
  const int popupY = table->stack ? table->stack->y : 0;
  table->addAwardFx(AWARD_FULLHOUSE, popupX, popupY);
  table->addAward(AWARD_FULLHOUSE);
  iCardPlayer& player = *table->player;
  player.increaseRankValue(kFullHouseRankPoints);
  // The map is emptied, so a new full house can start. The search power-up refills to 1 only when
  // it is active and empty.
  cardMap.clear();
  _mapCount = 0;
  if (player.powerUpActive(POWERUP_SEARCH) && player.powerUpNum(POWERUP_SEARCH) == 0) {
    player.setPowerUpNum(POWERUP_SEARCH, 1);
    player.copyGaugeValsToHUD();
    table->doPowerUpEffect(POWERUP_SEARCH);
  }
}

void tGameStats::stopCollecting() {
  // Level time is counted in tenths of a tick, and 0 if logStartTime never ran.
  timeTaken = _startTime == -1 ? 0 : (table->ticks() - _startTime) / 10;
  const iCardPlayer& player = *table->player;
  // The loop walks from the longest chain step down and gives only the highest step reached that
  // the player lacks.
  for (int run = CHAIN_STEP * CHAIN_STEPS; run >= CHAIN_STEP; run -= CHAIN_STEP) {
    const std::uint64_t award = chainAwardForRun(run);
    if (longestRun >= run && !player.hasAward(award)) {
      table->addAward(award);
      break;
    }
  }
  // Only exactly 3, 4 or 5 cards up earns an award.
  const std::uint64_t cardsUp = _maxCardsUp == 3 ? AWARD_3UP : _maxCardsUp == 4 ? AWARD_4UP : _maxCardsUp == 5 ? AWARD_5UP : 0;
  if (cardsUp && !player.hasAward(cardsUp)) table->addAward(cardsUp);
}

void tGameStats::getStatsFromScene(bool hasClue, const std::vector<std::string>& stageUnlock,
                                   const std::function<int(const std::string& stage)>& scenesInStage) {
  cluesFound = hasClue ? 1 : 0;
  leadsFound = 0;
  // Leads are the sum of the scene counts of the unlocked stages; without a lookup, each stage
  // adds 0.
  for (const auto& stage : stageUnlock) leadsFound += scenesInStage ? scenesInStage(stage) : 0;
}
