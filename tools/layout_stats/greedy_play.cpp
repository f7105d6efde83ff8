// The greedy player over the game's own card table, with the cash it earns counted.
#include "tools/layout_stats/greedy_play.h"

#include <cstdlib>
#include <memory>

#include "cardplay/award_bits.h"
#include "cardplay/award_table.h"
#include "cardplay/card_grid.h"
#include "cardplay/card_stack.h"
#include "cardplay/game_stats.h"
#include "cardplay/level_links.h"
#include "platform/random.h"

namespace {

// A player with no power-ups who keeps count of the cash paid.
struct tCountingPlayer : iCardPlayer {
  int difficulty = 0;
  int earned = 0;
  int difficultyLevel() const override { return difficulty; }
  bool showHelp() const override { return false; }
  int currentDay() const override { return 5; }
  bool hasGun() const override { return false; }
  bool hasAward(std::uint64_t) const override { return false; }
  int cash() const override { return earned; }
  void increaseCash(int amount) override { earned += amount; }
  bool increaseRankValue(int) override { return false; }
  bool powerUpActive(int) const override { return false; }
  int powerUpNum(int) const override { return 0; }
  void setPowerUpNum(int, int) override {}
  float powerUpProgress(int) const override { return 0; }
  void setPowerUpProgress(int, float) override {}
  void copyGaugeValsToHUD() override {}
};

// What each award's pop-up pays, from the game's own award table.
int awardCash(std::uint64_t award) {
  const tAwardRow* row = findAwardRow(award);
  return row ? row->cash : 0;
}

// The card body's outline at the grid's scale: 77.5 by 117.5 around the card's handle.
bool bodiesOverlap(const tCard& a, const tCard& b) {
  return std::abs(int(a.x) - int(b.x)) < 78 && std::abs(int(a.y) - int(b.y)) < 118;
}

// The free, face-up card that fits the base card, preferring the topmost layer.
tCardPtr choosePlay(const tCardGrid& grid) {
  for (int layer = GRID_LAYERS - 1; layer >= 0; --layer) {
    for (const auto& card : grid.cardLayer[std::size_t(layer)]) {
      if (card->Status == 1 && grid.isCardValid(*card)) return card;
    }
  }
  return nullptr;
}

}  // namespace

tGreedyOutcome playGreedily(const tDeckFile& deck, int difficultyLevel, std::uint32_t seed) {
  auto player = std::make_shared<tCountingPlayer>();
  player->difficulty = difficultyLevel;
  tCardTable table;
  table.player = player;
  table.hooks.addAwardFx = [&](std::uint64_t award, int, int) { player->increaseCash(awardCash(award)); };
  table.stats = tGameStats::Create(&table);
  table.stack = tCardStack::Create(&table);
  table.grid = tCardGrid::fromDeckFile(deck, difficultyLevel);
  table.grid->table = &table;
  table.grid->cardsOverlap = bodiesOverlap;
  SeedRandom(seed);
  table.grid->populate(table.grid->runLength);
  table.stack->shuffle();
  table.stack->newBaseCard(true, false);
  table.grid->updateFaceUpCards();
  tGreedyOutcome outcome;
  while (table.grid->cardsOut > 0) {
    if (tCardPtr card = choosePlay(*table.grid)) {
      table.grid->removeCard(card);
      table.stack->fallingCards.clear();
      card->isFalling = 0;
      ++outcome.removals;
    } else if (!table.stack->List.empty()) {
      table.stack->newBaseCard(true, false);
      if (table.grid->cardsOut < table.grid->cardsAtStart) table.flags.onForCleanSweep = false;
    } else {
      break;
    }
  }
  outcome.cleared = table.grid->cardsOut == 0;
  if (outcome.cleared) {
    player->increaseCash(awardCash(AWARD_PERFECT));
    if (table.flags.onForCleanSweep) player->increaseCash(awardCash(AWARD_CLEANSWEEP));
  }
  outcome.cash = player->earned;
  return outcome;
}
