// For every case of the campaign: the cash a greedy player earns by finishing each scene once
// (mean, and the 10th percentile over many plays of the whole case), against the goal the
// case asks at difficulty 0 and, multiplied by the early cases' factor, at difficulty 1. Given
// the automated player's cash per played scene (the median of a tools/long_run.sh run at the
// easier difficulty), it also prints the goal the cases' rule gives: three fifths of the case's
// scenes, rounded up, at that cash, rounded down to 50. Run by hand: case_cash [deals] [cash].
// The greedy player leaves out the cards-up and speed-play awards and the power-ups, so it earns
// less per scene than the automated player.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <vector>

#include "cardplay/deck_file.h"
#include "tools/assetgen/cards/layout_library.h"
#include "tools/assetgen/cases/case_checks.h"
#include "tools/assetgen/cases/case_source.h"
#include "tools/assetgen/locale/locale_sources.h"
#include "tools/layout_stats/greedy_play.h"

namespace {

constexpr int kDifficulties = 2;
constexpr int kCasePlays = 4000;

// The goal's multiplier at difficulty 1: 4 for cases 1 to 4 down to 1 from case 15 on.
int goalFactor(int level) { return std::max(1, int(std::ceil((20 - level) / 5.0))); }

// Cash of every seeded deal of every layout, per difficulty.
using tDealCash = std::map<int, std::vector<int>>;

tDealCash measureLayouts(const std::filesystem::path& folder, int difficulty, int deals) {
  tDealCash cash;
  for (const auto& file : layouts::layoutFiles(folder)) {
    const tDeckFile deck = parseDeckFile(layouts::layoutBytes(layouts::readLayoutFile(file)), file.string());
    auto& perDeal = cash[layouts::deckIdOf(file)];
    for (int i = 0; i < deals; ++i) perDeal.push_back(playGreedily(deck, difficulty, std::uint32_t(1000 + i)).cash);
  }
  return cash;
}

double mean(const std::vector<int>& values) {
  double sum = 0;
  for (int v : values) sum += v;
  return values.empty() ? 0 : sum / double(values.size());
}

struct tCaseCash {
  double mean = 0;
  int low = 0;  // 10th percentile of the whole case's cash
};

// Plays the whole case many times, each scene with a deal picked from the measured ones.
tCaseCash caseCash(const tCaseSource& c, const tDealCash& cash) {
  std::mt19937 pick(std::uint32_t(c.id));
  std::vector<int> totals;
  for (int play = 0; play < kCasePlays; ++play) {
    int total = 0;
    for (const auto& stage : c.stages) {
      for (const auto& deck : stage.decks) {
        const auto& deals = cash.at(deck.id);
        total += deals[std::uniform_int_distribution<std::size_t>(0, deals.size() - 1)(pick)];
      }
    }
    totals.push_back(total);
  }
  tCaseCash result;
  for (const auto& stage : c.stages)
    for (const auto& deck : stage.decks) result.mean += mean(cash.at(deck.id));
  std::nth_element(totals.begin(), totals.begin() + kCasePlays / 10, totals.end());
  result.low = totals[kCasePlays / 10];
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  const int deals = std::max(1, argc > 1 ? std::atoi(argv[1]) : 1000);
  const int cashPerScene = argc > 2 ? std::max(0, std::atoi(argv[2])) : 0;
  const std::filesystem::path source = QUARRENDEL_ASSETGEN_SOURCE_DIR;
  const auto cases = parseCaseSource(readTextFile(source / "cases" / "cases.txt"), "cases.txt");
  std::vector<tDealCash> cash;
  for (int d = 0; d < kDifficulties; ++d) cash.push_back(measureLayouts(source / "cards" / "layouts", d, deals));

  std::printf("%4s %3s %6s %6s %6s | %7s %6s | %7s %6s | %6s\n", "case", "sus", "scenes", "goal", "goal1", "mean0",
              "p10_0", "mean1", "p10_1", "rule");
  int offRule = 0;
  for (const auto& c : cases) {
    const tCaseCash easy = caseCash(c, cash[0]);
    const tCaseCash hard = caseCash(c, cash[1]);
    const int rule = cashPerScene ? caseGoalFor(c.sceneCount(), cashPerScene) : 0;
    offRule += cashPerScene && rule != c.goal;
    std::printf("%4d %3d %6d %6d %6d | %7.0f %6d | %7.0f %6d | %6d%s\n", c.id, c.suspects, c.sceneCount(), c.goal,
                c.goal * goalFactor(c.id), easy.mean, easy.low, hard.mean, hard.low, rule,
                cashPerScene && rule != c.goal ? "  off the rule" : "");
  }
  if (cashPerScene) std::printf("%d of %zu goals differ from the rule at %d per scene\n", offRule, cases.size(), cashPerScene);
  return 0;
}
