// The case file the asset generator ships, read from the data archive as the game reads it.
// Skipped when the game folder has not been generated.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "build_settings.h"
#include "campaign/crime_scenes.h"
#include "cardplay/deck_file.h"
#include "crimes_fixture.h"
#include "platform/stream.h"

namespace {

TEST(GeneratedCrimesFile, HoldsFiftyTwoPlayableCasesEveryOneFullyReachable) {
  const std::string archive = std::string(QUARRENDEL_GAME_DIR) + "/data/data.bin";
  if (!std::filesystem::exists(archive)) GTEST_SKIP() << "game folder not generated";
  RegisterArchivePassword(archive, QUARRENDEL_ARCHIVE_PASSWORD_SETTING);
  const tStreamResult file = ReadWholeStream("zip::" + archive + "//crimes/crimes.xml");
  ASSERT_TRUE(file.ok()) << file.error;
  const std::string text(file.bytes.begin(), file.bytes.end());
  tCaseGlobals globals;
  tCrimeScenes scenes(text);  // a case the game cannot run would end the test here
  scenes.checkCampaign();
  // The game plays a scene whose layout is missing on an empty table; the shipped cases have none.
  const std::set<std::string> entries = ArchiveEntryNames(archive);
  ASSERT_FALSE(entries.empty());
  ASSERT_EQ(scenes.levels.size(), 52u);
  // A gentle first case with two suspects; from there the cases only grow.
  ASSERT_TRUE(scenes.findLevel(1) && scenes.findLevel(52));
  EXPECT_EQ(scenes.findLevel(1)->numSuspects, 2);
  EXPECT_GT(scenes.findLevel(52)->numSuspects, scenes.findLevel(1)->numSuspects);
  EXPECT_GT(scenes.findLevel(52)->sceneCount(), scenes.findLevel(1)->sceneCount());
  int previousSuspects = 0;
  for (int id = 1; id <= 52; ++id) {
    SCOPED_TRACE(id);
    const tCrimeLevelPtr level = scenes.findLevel(id);
    ASSERT_TRUE(level);
    EXPECT_GT(level->goalMoney, 0);
    EXPECT_GE(level->numSuspects, previousSuspects);
    previousSuspects = level->numSuspects;
    // Every case is smaller than the layout library, so none shows a table twice.
    std::multiset<int> decks;
    level->forEachScene([&](const tCrimeScene& scene) { decks.insert(scene.levelScene.deckID); });
    for (const int deck : decks) {
      EXPECT_EQ(decks.count(deck), 1u) << "deck " << deck;
      EXPECT_EQ(entries.count(deckEntryPath(deck)), 1u) << "deck " << deck << " is in the archive";
    }
    // Completing every scene in turn, as the map would, opens every scene of the case.
    currentPlayer->currentLevel = id;
    currentPlayer->randomSeed = id * 7919;
    currentPlayer->completedLevels.clear();
    scenes.populateMapNodes();
    std::set<int> spots;
    level->forEachScene([&](const tCrimeScene& scene) { spots.insert(scene.levelScene.mapNodeID); });
    EXPECT_EQ(int(spots.size()), level->sceneCount());
    for (bool progress = true; progress;) {
      progress = false;
      level->forEachScene([&](tCrimeScene& scene) {
        if (!scene.isClickable || scene.isComplete) return;
        currentPlayer->addCompletedLevel(scene.parentLevel, scene.parentStage, scene.levelScene.deckID);
        scenes.updateCompletedLevels();
        progress = true;
      });
    }
    level->forEachScene([](const tCrimeScene& scene) { EXPECT_EQ(scene.isComplete, 1) << scene.levelScene.deckID; });
  }
}

}  // namespace
