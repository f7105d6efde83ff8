// For every layout of the library: the share of seeded deals that a greedy player clears and
// the median number of grid cards it removes. Prints a table; run by hand.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "cardplay/deck_file.h"
#include "tools/assetgen/cards/layout_library.h"
#include "tools/layout_stats/greedy_play.h"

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
      const tGreedyOutcome outcome = playGreedily(deck, 0, std::uint32_t(1000 + i));
      cleared += outcome.cleared;
      removals.push_back(outcome.removals);
    }
    std::nth_element(removals.begin(), removals.begin() + deals / 2, removals.end());
    std::printf("%-4d %-24s %5zu %4d %7.1f%% %14d\n", layouts::deckIdOf(file), file.stem().string().c_str(),
                layout.cards.size(), layout.runLength, 100.0 * cleared / deals, removals[std::size_t(deals / 2)]);
  }
  return 0;
}
