// For every layout of the library: the share of seeded deals that a greedy player clears and
// the median number of grid cards it removes. Prints a table; run by hand.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "cardplay/card_grid.h"
#include "cardplay/card_stack.h"
#include "cardplay/deck_file.h"
#include "cardplay/game_stats.h"
#include "cardplay/level_links.h"
#include "platform/random.h"
#include "tools/assetgen/cards/layout_library.h"

namespace {

// A player with no power-ups: cash and rank go nowhere.
struct tPlainPlayer : iCardPlayer {
  int difficultyLevel() const override { return 0; }
  bool showHelp() const override { return false; }
  int currentDay() const override { return 5; }
  bool hasGun() const override { return false; }
  bool hasAward(std::uint64_t) const override { return false; }
  int cash() const override { return 0; }
  void increaseCash(int) override {}
  bool increaseRankValue(int) override { return false; }
  bool powerUpActive(int) const override { return false; }
  int powerUpNum(int) const override { return 0; }
  void setPowerUpNum(int, int) override {}
  float powerUpProgress(int) const override { return 0; }
  void setPowerUpProgress(int, float) override {}
  void copyGaugeValsToHUD() override {}
};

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

struct tOutcome {
  bool cleared;
  int removals;
};

tOutcome playOnce(const tDeckFile& deck, std::uint32_t seed) {
  tCardTable table;
  table.player = std::make_shared<tPlainPlayer>();
  table.stats = tGameStats::Create(&table);
  table.stack = tCardStack::Create(&table);
  table.grid = tCardGrid::fromDeckFile(deck, 0);
  table.grid->table = &table;
  table.grid->cardsOverlap = bodiesOverlap;
  SeedRandom(seed);
  table.grid->populate(table.grid->runLength);
  table.stack->shuffle();
  table.stack->newBaseCard(true, false);
  table.grid->updateFaceUpCards();
  int removals = 0;
  while (table.grid->cardsOut > 0) {
    if (tCardPtr card = choosePlay(*table.grid)) {
      table.grid->removeCard(card);
      table.stack->fallingCards.clear();
      card->isFalling = 0;
      ++removals;
    } else if (!table.stack->List.empty()) {
      table.stack->newBaseCard(true, false);
    } else {
      break;
    }
  }
  return {table.grid->cardsOut == 0, removals};
}

}  // namespace

int main(int argc, char** argv) {
  const int deals = argc > 1 ? std::atoi(argv[1]) : 1000;
  const auto folder = std::filesystem::path(QUARRENDEL_LAYOUT_DIR);
  std::printf("%-4s %-24s %5s %4s %8s %14s\n", "deck", "layout", "cards", "run", "cleared", "median removed");
  for (const auto& file : layouts::layoutFiles(folder)) {
    const layouts::tLayout layout = layouts::readLayoutFile(file);
    const tDeckFile deck = parseDeckFile(layouts::layoutBytes(layout), file.string());
    int cleared = 0;
    std::vector<int> removals;
    for (int i = 0; i < deals; ++i) {
      const tOutcome outcome = playOnce(deck, std::uint32_t(1000 + i));
      cleared += outcome.cleared;
      removals.push_back(outcome.removals);
    }
    std::nth_element(removals.begin(), removals.begin() + deals / 2, removals.end());
    std::printf("%-4d %-24s %5zu %4d %7.1f%% %14d\n", layouts::deckIdOf(file), file.stem().string().c_str(),
                layout.cards.size(), layout.runLength, 100.0 * cleared / deals, removals[std::size_t(deals / 2)]);
  }
  return 0;
}
