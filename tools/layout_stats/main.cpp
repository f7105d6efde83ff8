// For every layout of the library: the share of seeded deals that a greedy player clears at each
// difficulty, the median number of grid cards it removes and the mean cash of a deal. Prints a
// table and marks the layouts whose clear rate falls below the fair one; run by hand.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "cardplay/deck_file.h"
#include "tools/assetgen/cards/layout_library.h"
#include "tools/layout_stats/greedy_play.h"

namespace {

// A layout a greedy player clears less often than this at the easier difficulty is one of the
// hard ones: a person who plays better still clears it, but a case takes few of them.
constexpr double kFairClearRate = 0.55;

struct tLayoutRow {
  double cleared[2] = {0, 0};
  int medianRemoved = 0;
  double meanCash[2] = {0, 0};
};

tLayoutRow measure(const tDeckFile& deck, int deals) {
  tLayoutRow row;
  std::vector<int> removals;
  for (int difficulty = 0; difficulty < 2; ++difficulty) {
    int cleared = 0;
    long cash = 0;
    for (int i = 0; i < deals; ++i) {
      const tGreedyOutcome outcome = playGreedily(deck, difficulty, std::uint32_t(1000 + i));
      cleared += outcome.cleared;
      cash += outcome.cash;
      if (difficulty == 0) removals.push_back(outcome.removals);
    }
    row.cleared[difficulty] = double(cleared) / deals;
    row.meanCash[difficulty] = double(cash) / deals;
  }
  std::nth_element(removals.begin(), removals.begin() + deals / 2, removals.end());
  row.medianRemoved = removals[std::size_t(deals / 2)];
  return row;
}

}  // namespace

int main(int argc, char** argv) {
  const int deals = std::max(1, argc > 1 ? std::atoi(argv[1]) : 1000);
  const auto folder = std::filesystem::path(QUARRENDEL_LAYOUT_DIR);
  std::printf("%-4s %-24s %5s %4s %8s %8s %7s %6s %6s\n", "deck", "layout", "cards", "run", "clear0", "clear1",
              "removed", "cash0", "cash1");
  int hard = 0;
  for (const auto& file : layouts::layoutFiles(folder)) {
    const layouts::tLayout layout = layouts::readLayoutFile(file);
    layouts::validateLayout(layout);
    const tDeckFile deck = parseDeckFile(layouts::layoutBytes(layout), file.string());
    const tLayoutRow row = measure(deck, deals);
    const bool fair = row.cleared[0] >= kFairClearRate;
    hard += !fair;
    std::printf("%-4d %-24s %5zu %4d %7.1f%% %7.1f%% %7d %6.0f %6.0f%s\n", layouts::deckIdOf(file),
                file.stem().string().c_str(), layout.cards.size(), layout.runLength, 100.0 * row.cleared[0],
                100.0 * row.cleared[1], row.medianRemoved, row.meanCash[0], row.meanCash[1], fair ? "" : "  hard");
  }
  std::printf("%d layouts cleared less often than %.0f%% at the easier difficulty\n", hard, 100 * kFairClearRate);
  return 0;
}
