// The scenes of every case of the shipped case file placed from a few seeds, against a replay of
// the draws written here: a saved game finds its pins again only when a spot that is already
// taken makes the placement draw again. Skipped when the game folder has not been generated.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "campaign/crime_scenes.h"
#include "crimes_fixture.h"
#include "platform/random.h"
#include "support/game_folder.h"

namespace {

// A case's scenes in the order they are placed: stage slots 0 to 7, then deck ids compared as
// decimal text ("100" before "12" before "5").
std::vector<const tCrimeScene*> placingOrder(const tCrimeLevel& level) {
  std::vector<const tCrimeScene*> order;
  for (int slot = 0; slot < tCrimeLevel::kStageSlots; ++slot) {
    const tCrimeLevel::tStage* stage = level.stage(slot);
    if (!stage) continue;
    std::vector<std::pair<std::string, const tCrimeScene*>> keyed;
    for (const auto& entry : *stage)
      keyed.emplace_back(std::to_string(entry.second->levelScene.deckID), entry.second.get());
    std::sort(keyed.begin(), keyed.end());
    for (const auto& [key, scene] : keyed) order.push_back(scene);
  }
  return order;
}

struct tPlacementReplay {
  std::vector<int> spots;
  int redraws = 0;  // draws that hit a spot already taken
};

// Spot v = 1 + trunc(x * 117) with x = draw / 2^64, drawn again while v is taken.
tPlacementReplay replayPlacement(std::uint32_t seed, std::size_t scenes) {
  tSFMT generator(seed);
  std::array<bool, 118> taken{};
  tPlacementReplay replay;
  while (replay.spots.size() < scenes) {
    const int spot = 1 + int(std::ldexp(double(generator.next64()), -64) * 117.0);
    if (taken[std::size_t(spot)]) {
      ++replay.redraws;
      continue;
    }
    taken[std::size_t(spot)] = true;
    replay.spots.push_back(spot);
  }
  return replay;
}

TEST(ShippedScenePlacement, EveryCaseMatchesTheReplayAndTakenSpotsAreDrawnAgain) {
  const std::optional<std::string> caseFile = generatedArchiveEntry("crimes/crimes.xml");
  if (!caseFile) GTEST_SKIP() << "game folder not generated";
  tCaseGlobals globals;
  tCrimeScenes scenes(*caseFile);
  ASSERT_FALSE(scenes.levels.empty());
  int casesPlacedWithARedraw = 0;
  for (const int seed : {1, 7919, 2024061}) {
    for (const auto& [key, level] : scenes.levels) {
      currentPlayer->currentLevel = level->id;
      currentPlayer->randomSeed = seed;
      scenes.populateMapNodes();
      const std::vector<const tCrimeScene*> order = placingOrder(*level);
      const tPlacementReplay replay = replayPlacement(std::uint32_t(seed), order.size());
      for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(order[i]->levelScene.mapNodeID, replay.spots[i])
            << "seed " << seed << ", case " << level->id << ", stage " << order[i]->parentStage << ", deck "
            << order[i]->levelScene.deckID;
      }
      if (replay.redraws > 0) ++casesPlacedWithARedraw;
    }
  }
  // Without a taken spot drawn again the test would not tell a redraw from the next free spot.
  EXPECT_GT(casesPlacedWithARedraw, 0) << "no case of the shipped file repeated a spot";
  RecordProperty("casesPlacedWithARedraw", casesPlacedWithARedraw);
}

}  // namespace
