// The level result applied to the campaign, over every status, scene kind (clue, unlock) and
// award mask, with the player's two files read back after each.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "campaign/apply_level_result.h"
#include "crimes_fixture.h"
#include "profiles/data_folder.h"
#include "profiles/player_record.h"
#include "profiles/saved_campaign.h"

namespace fs = std::filesystem;

namespace {

// Stage 0: deck 1 clue + opens stage 1, deck 2 clue, deck 3 opens stage 2, deck 4 neither.
const std::string kCase = crimesXml(
    levelXml(1, 2,
             stageXml(0, deckXml(1, "1", {"1"}) + deckXml(2, "1") + deckXml(3, "", {"2"}) + deckXml(4)) +
                 stageXml(1, deckXml(5, "1")) + stageXml(2, deckXml(6))) +
    plainLevelXml(2));

// The case structure's open scenes, as the saved campaign asks for them.
class tCaseLink : public tCampaignLink {
 public:
  // Does nothing: the scenes under test are built directly in startCase.
  void rebuildCaseStructure() override {}
  int crimeNameCount() const override { return 1; }
  // Reports the scenes the saved campaign stores as clickable for that level, so the test can
  // compare them with what was written.
  tOpenCaseState openCase(int level) const override {
    tOpenCaseState open;
    open.clickableScenes = crimeScenes->clickableScenesForSaving(level);
    return open;
  }
};

std::vector<std::uint8_t> fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Reads the whole file; a missing file yields an empty vector, which the test takes as no saved
  // campaign.
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

tMapSpotLookup spots() {
  // Every node resolves to a spot at (node, node), so sorting pins by row follows the node ids.
  return [](int node) { return std::optional<tMapSpot>(tMapSpot{node, node}); };
}

class ApplyLevelResult : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the trailing XXXXXX in place, so the buffer must be writable and keep its
    // length.
    std::string pattern = (fs::temp_directory_path() / "quarrendel-results-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    fs::create_directories(folder_ / "players");
    savedDataPath_ = userDataPath;
    // Points the game's data path at the scratch folder, restored in TearDown, so each test writes
    // only there.
    userDataPath = folder_.string() + "/";
    // Installs the link above, so saving the campaign reads open scenes from crimeScenes.
    tPlayerProfile::campaign = std::make_shared<tCaseLink>();
  }
  void TearDown() override {
    tPlayerProfile::campaign.reset();
    userDataPath = savedDataPath_;
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  // A player five days in, who earned cash and two ranks in the level just played.
  void startCase(std::uint8_t savedBefore) {
    tPlayerProfile& p = *currentPlayer;
    p.filename = std::string(32, 'A');
    p.currentLevel = 1;
    p.randomSeed = 11;
    p.currentDay = 5;
    p.cash = 340;
    p.rank = 3;
    p.rankProgress = 20;
    p._lastRank = 1;
    p._lastRankProgress = 80;
    // Award bit 0x100 is held before; a mask of 0x9 adds bits 0 and 3, giving 0x109 and new awards
    // "0" and "3".
    p.awards = 0x100;
    p.newAwards = {{"5", "5"}};
    // Whether a saved game existed before the result; the test expects it kept when the level is
    // not completed.
    p.hasSavedGame = savedBefore;
    crimeScenes = std::make_shared<tCrimeScenes>(kCase);
    // Builds nodes and clickable pins as the map would, so the stage-0 decks start clickable.
    crimeScenes->populateMapNodes();
    crimeScenes->updateClickableScenes(spots());
    // Marks left by the result before.
    crimeScenes->findScene(1, 0, 4)->isNew = 1;
    crimeScenes->findScene(2, 0, 1)->isNew = 1;
  }

  fs::path folder_;
  std::string savedDataPath_;
};

TEST_F(ApplyLevelResult, EveryStatusSceneKindAndAwardMask) {
  // Status 1 is completion and 4 is quitting; 0 is neither, as the expectations below treat it.
  for (int status : {0, 1, 4}) {
    for (int deck : {1, 2, 3, 4}) {
      for (std::int64_t mask : {std::int64_t(0), std::int64_t(0x9)}) {
        for (std::uint8_t savedBefore : {0, 1}) {
          SCOPED_TRACE(testing::Message() << "status " << status << " deck " << deck << " mask " << mask
                                          << " saved before " << int(savedBefore));
          tCaseGlobals globals;
          startCase(savedBefore);
          const tCrimeScenePtr scene = crimeScenes->findScene(1, 0, deck);
          // Decks 1 and 2 carry a clue, and decks 1 and 3 open stages 1 and 2, as kCase lays out.
          const bool clue = deck <= 2;
          const int opensStage = deck == 1 ? 1 : deck == 3 ? 2 : -1;
          const bool complete = status == 1;
          const bool quit = status == 4;
          int cluesHanded = 0;
          tLevelResultInputs inputs;
          inputs.awardsThisLevel = mask;
          inputs.startCash = 120;
          inputs.awardClueToPlayer = [&] { ++cluesHanded; };
          inputs.mapSpots = spots();
          // Flag bits above the status are the map's business, not this function's.
          applyLevelResult(*scene, complete ? status | 0x118 : status, inputs);

          tPlayerProfile& p = *currentPlayer;
          // Every status, quitting included, moves the day from 5 to 6 and clears the earlier
          // isNew marks.
          EXPECT_EQ(p.currentDay, 6);
          EXPECT_EQ(crimeScenes->findScene(1, 0, 4)->isNew, 0);
          EXPECT_EQ(crimeScenes->findScene(2, 0, 1)->isNew, 0);
          EXPECT_EQ(scene->isComplete, complete ? 1 : 0);
          EXPECT_EQ(scene->isClickable, complete ? 0 : 1);
          for (int stage : {1, 2}) {
            const tCrimeScenePtr opened = crimeScenes->findScene(1, stage, stage == 1 ? 5 : 6);
            const bool opens = complete && opensStage == stage;
            EXPECT_EQ(opened->isClickable, opens ? 1 : 0) << "stage " << stage;
            EXPECT_EQ(opened->isNew, opens ? 1 : 0) << "stage " << stage;
          }
          EXPECT_EQ(cluesHanded, complete && clue ? 1 : 0);
          const std::vector<tCompletedLevel> completed =
              complete ? std::vector<tCompletedLevel>{{1, 0, deck}} : std::vector<tCompletedLevel>{};
          EXPECT_EQ(p.completedLevels, completed);
          // Completing a scene takes it off the clickable count, and a stage opener adds one: deck
          // 1 gives 3 + 1 = 4, deck 2 gives 3.
          EXPECT_EQ(crimeScenes->clickableSceneCount, complete ? 3 + (opensStage > 0) : 4);
          const bool awarded = complete && mask > 0;
          EXPECT_EQ(p.awards, awarded ? 0x109 : 0x100);
          const tTextSet newAwards = awarded ? tTextSet{{"0", "0"}, {"3", "3"}} : tTextSet{{"5", "5"}};
          EXPECT_EQ(p.newAwards, newAwards);
          // Quitting restores the start cash of 120 and the rank from before the level (rank 1 at
          // progress 80), undoing what it earned.
          EXPECT_EQ(p.cash, quit ? 120 : 340);
          EXPECT_EQ(p.rank, quit ? 1 : 3);
          EXPECT_EQ(p.rankProgress, quit ? 80 : 20);
          if (quit) {
            EXPECT_EQ(p._cashString, "120");
          }
          // Rank 3 keeps the scanner available; back at rank 1 only undo is.
          EXPECT_EQ(p.powerUpActive[1], quit ? 0 : 1);
          // A completed level saves the campaign; otherwise the earlier saved flag is kept.
          const bool saved = complete || savedBefore;
          EXPECT_EQ(p.hasSavedGame, saved ? 1 : 0);

          // Both files are read back from disk, so the checks cover what was written and not only
          // what is in memory.
          const auto record = decodePlayerRecord(fileBytes(p.playerRecordPath()));
          ASSERT_TRUE(record);
          EXPECT_EQ(record->currentDay, 6);
          EXPECT_EQ(record->cash, p.cash);
          EXPECT_EQ(record->hasSavedGame, saved ? 1 : 0);
          const std::vector<std::uint8_t> campaignBytes = fileBytes(p.savedCampaignPath());
          if (!saved) {
            EXPECT_TRUE(campaignBytes.empty());
            // With no save, the campaign file must be absent or empty, and there is nothing more
            // to decode.
            continue;
          }
          const auto campaign = decodeSavedCampaign(campaignBytes);
          ASSERT_TRUE(campaign);
          EXPECT_EQ(campaign->rank, p.rank);
          EXPECT_EQ(campaign->awards, p.awards);
          EXPECT_EQ(campaign->completedLevels, p.completedLevels);
          // The saved nodes must match what the link reports for level 1, and their count must
          // match the clickable count.
          EXPECT_EQ(campaign->savedNodes, crimeScenes->clickableScenesForSaving(1));
          EXPECT_EQ(int(campaign->savedNodes.size()), crimeScenes->clickableSceneCount);
        }
      }
    }
  }
}

TEST_F(ApplyLevelResult, TheClickableListFollowsTheCompletedScene) {
  tCaseGlobals globals;
  startCase(0);
  tLevelResultInputs inputs;
  inputs.mapSpots = spots();
  const tCrimeScenePtr opener = crimeScenes->findScene(1, 0, 1);
  // Completing deck 1 opens stage 1, so deck 5 joins the pins while deck 1 leaves them.
  applyLevelResult(*opener, 1, inputs);
  std::vector<int> pins;
  for (const auto& pin : *crimeScenes->clickableScenes) pins.push_back(pin->levelScene.deckID);
  // Sorted by row: scene spots lie at (node, node); headquarters at 999 comes last.
  std::vector<int> expected;
  std::vector<std::pair<int, int>> rows;
  // Pairs of node and deck, so sorting puts equal nodes in deck order.
  for (int deck : {2, 3, 4}) rows.push_back({crimeScenes->findScene(1, 0, deck)->levelScene.mapNodeID, deck});
  rows.push_back({crimeScenes->findScene(1, 1, 5)->levelScene.mapNodeID, 5});
  std::sort(rows.begin(), rows.end());
  for (const auto& row : rows) expected.push_back(row.second);
  // The last pin, headquarters, has deck id 0.
  expected.push_back(0);
  EXPECT_EQ(pins, expected);
  // No clue cache wired: the clue scene still completes.
  EXPECT_EQ(opener->isComplete, 1);
}

}  // namespace
