// The screen loop's pass from the front end through the campaign cycles, with every screen a
// recording stand-in: which screens run, in which order, with which last result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen_loop_fixture.h"

namespace {

class CampaignCycle : public ScreenLoopTest {
 protected:
  void SetUp() override {
    ScreenLoopTest::SetUp();
    // The front end's result picks the path: 1 starts a new game and 2 continues the saved one, as
    // the tests below use them.
    screens.frontEnd = [this] {
      log.push_back("front end");
      return frontEndResult;
    };
    // The case handler opens the first case on the current day.
    screens.startNewInvestigation = [this] {
      log.push_back("new case");
      currentPlayer->investigationStartDay = currentPlayer->currentDay;
    };
    screens.resumeInvestigation = [this] {
      log.push_back("resume");
      return savedCaseFits;
    };
    screens.populateMapNodes = [this] { log.push_back("map nodes"); };
    screens.intro = [this] { log.push_back("intro"); };
    screens.newspaper = [this] {
      log.push_back("newspaper");
      return newspaperResult;
    };
    // Each map call logs the result it was handed and returns the next queued visit; once the
    // queue runs out the pass ends after releasing the map.
    screens.map = [this](int last) {
      log.push_back("map " + std::to_string(last));
      return nextMapVisit();
    };
    screens.releaseMap = [this] { log.push_back("release map"); };
    screens.level = [this](const tCrimeScenePtr&, const std::u16string&) {
      log.push_back("level");
      // 1 | 0x40 is 65, which the logs show as "apply 65" and as the next map's "map 65".
      return 1 | 0x40;
    };
    screens.applyLevelResult = [this](const tMapVisit&, int result) {
      log.push_back("apply " + std::to_string(result));
      currentPlayer->currentDay++;
    };
    screens.releaseLevel = [this] { log.push_back("release level"); };
    screens.chargeSheet = [this] {
      log.push_back("charge sheet");
      return chargeSheetResult;
    };
    screens.outro = [this] { log.push_back("outro"); };
  }

  std::vector<std::string> log;
  int frontEndResult = 1;
  int newspaperResult = 0;
  int chargeSheetResult = 1;
  bool savedCaseFits = true;
};

using Log = std::vector<std::string>;

TEST_F(CampaignCycle, ANewGameOpensWithIntroAndNewspaperAndTheMapGetsEachLevelsResult) {
  // Two chosen scenes give two levels; each applied result adds a day, so the pass ends on day 3.
  mapVisits = {sceneChosen(), sceneChosen()};
  runScreenLoopPass();
  // The first map of a new game is handed 0; each later one gets the level's result, 65.
  EXPECT_EQ(log, (Log{"front end", "new case", "map nodes", "intro", "newspaper", "map 0", "level", "apply 65",
                      "release level", "release map", "map 65", "level", "apply 65", "release level",
                      "release map", "map 65", "release map"}));
  EXPECT_EQ(currentPlayer->currentDay, 3);
}

TEST_F(CampaignCycle, ANewspaperResultOfOneGoesBackToTheFrontEnd) {
  newspaperResult = 1;
  runScreenLoopPass();
  EXPECT_EQ(log, (Log{"front end", "new case", "map nodes", "intro", "newspaper"}));
}

TEST_F(CampaignCycle, ContinuingPastTheCasesFirstDayGoesStraightToTheMapWithTwo) {
  frontEndResult = 2;
  // Day 5 is past the case's start day 3, so the intro and the newspaper are skipped and the map
  // is handed 2.
  currentPlayer->currentDay = 5;
  currentPlayer->investigationStartDay = 3;
  // Without a player file nothing is read, so the day stays as it is.
  runScreenLoopPass();
  EXPECT_EQ(log, (Log{"front end", "resume", "map nodes", "map 2", "release map"}));
}

TEST_F(CampaignCycle, ContinuingOnTheCasesFirstDayShowsTheIntroAndTheNewspaperAgain) {
  frontEndResult = 2;
  currentPlayer->currentDay = 1;
  currentPlayer->investigationStartDay = 1;
  runScreenLoopPass();
  EXPECT_EQ(log, (Log{"front end", "resume", "map nodes", "intro", "newspaper", "map 0", "release map"}));
}

TEST_F(CampaignCycle, TheNextMapGetsExactlyWhatTheLevelReturnedAlsoAfterAQuit) {
  // 1 | 0x10 | 0x100 is 273; both it and 4 must reach the next map unchanged.
  for (const int levelResult : {1 | 0x10 | 0x100, 4}) {
    log.clear();
    // A new player each round, so the day and case of the round before do not carry over.
    currentPlayer = std::make_shared<tPlayerProfile>();
    mapVisits = {sceneChosen()};
    screens.level = [&](const tCrimeScenePtr&, const std::u16string&) { return levelResult; };
    runScreenLoopPass();
    ASSERT_GE(log.size(), 2u);
    // The pass ends with "release map", so the map's own entry is second from the end.
    EXPECT_EQ(log[log.size() - 2], "map " + std::to_string(levelResult));
  }
}

TEST_F(CampaignCycle, ASavedCaseThatDoesNotFitGoesBackToTheFrontEnd) {
  frontEndResult = 2;
  savedCaseFits = false;
  mapVisits = {sceneChosen()};
  runScreenLoopPass();
  EXPECT_EQ(log, (Log{"front end", "resume"}));
}

TEST_F(CampaignCycle, TheLevelIsPlayedOnTheNodeOfItsSceneAndTheNextGameForgetsIt) {
  auto nodes = std::make_shared<tMapNodes>(nullptr);
  const tMapNodePtr node = nodes->find(12);
  ASSERT_TRUE(node);
  node->name = u"Harbour Gate";
  tMapVisit visit = sceneChosen();
  // Node 12 is among the map's nodes and 500 is not, so the second level must get an empty name
  // and no current node.
  visit.scene->levelScene.mapNodeID = 12;
  visit.nodes = nodes;
  tMapVisit unknownNode = sceneChosen();
  unknownNode.scene->levelScene.mapNodeID = 500;
  unknownNode.nodes = nodes;
  mapVisits = {visit, unknownNode};
  std::vector<std::u16string> names;
  std::vector<tMapNodePtr> nodesPlayed;
  screens.level = [&](const tCrimeScenePtr&, const std::u16string& name) {
    names.push_back(name);
    nodesPlayed.push_back(currentMapNode);
    return 1;
  };
  runScreenLoopPass();
  EXPECT_EQ(names, (std::vector<std::u16string>{u"Harbour Gate", u""}));
  EXPECT_EQ(nodesPlayed, (std::vector<tMapNodePtr>{node, nullptr})) << "a node the map lacks is none";

  // Set by hand so that the second pass has a node to clear.
  currentMapNode = node;
  runScreenLoopPass();
  EXPECT_FALSE(currentMapNode) << "starting a game clears it";
}

TEST_F(CampaignCycle, AClosedCaseShowsTheChargeSheetThenTheNextCaseOrTheFrontEnd) {
  frontEndResult = 2;
  currentPlayer->currentDay = 5;
  currentPlayer->currentLevel = 7;
  mapVisits = {caseClosed()};
  runScreenLoopPass();
  EXPECT_EQ(log, (Log{"front end", "resume", "map nodes", "map 2", "release map", "charge sheet"}))
      << "a result of 1 goes back to the front end";

  log.clear();
  // Any result but 1 opens the next case, and the map is handed that result, here 3.
  chargeSheetResult = 3;
  currentPlayer->currentDay = 5;
  mapVisits = {caseClosed()};
  runScreenLoopPass();
  EXPECT_EQ(log, (Log{"front end", "resume", "map nodes", "map 2", "release map", "charge sheet", "map 3",
                      "release map"}))
      << "any other result opens the next case with the map given that result";
}

TEST_F(CampaignCycle, AfterTheLastCaseTheOutroPlaysWhateverTheChargeSheetSaid) {
  frontEndResult = 2;
  currentPlayer->currentDay = 9;
  // Case 53 is past the last case, so the charge sheet's 1 still leads to the outro and the case
  // number restarts at 1.
  currentPlayer->currentLevel = 53;
  mapVisits = {caseClosed()};
  runScreenLoopPass();
  EXPECT_EQ(log, (Log{"front end", "resume", "map nodes", "map 2", "release map", "charge sheet", "outro"}));
  EXPECT_EQ(currentPlayer->currentLevel, 1) << "the campaign starts afresh";
}

// The last case is 52: closing it leaves the current case at 53. A result of 1 goes back to the
// front end only before that; from 53 on the outro plays whatever the result.
TEST_F(CampaignCycle, TheLastCaseIsFiftyTwoWhateverTheChargeSheetSaid) {
  enum eAfter { FRONT_END, OUTRO, NEXT_CASE };
  const struct {
    int result;
    int currentLevel;
    eAfter after;
  } rows[] = {{1, 51, FRONT_END}, {1, 52, FRONT_END}, {1, 53, OUTRO},    {1, 54, OUTRO},
              {3, 51, NEXT_CASE}, {3, 52, NEXT_CASE}, {3, 53, OUTRO},    {0, 52, NEXT_CASE}};
  // Each row starts from the same closed-case visit on day 9, so only the result and the case
  // number differ; a result of 0 at case 52 opens the next case with "map 0".
  for (const auto& row : rows) {
    log.clear();
    frontEndResult = 2;
    chargeSheetResult = row.result;
    currentPlayer->currentDay = 9;
    currentPlayer->currentLevel = row.currentLevel;
    mapVisits = {caseClosed()};
    runScreenLoopPass();
    Log expected{"front end", "resume", "map nodes", "map 2", "release map", "charge sheet"};
    if (row.after == OUTRO) expected.push_back("outro");
    if (row.after == NEXT_CASE) {
      expected.push_back("map " + std::to_string(row.result));
      expected.push_back("release map");
    }
    const std::string name = "result " + std::to_string(row.result) + ", case " + std::to_string(row.currentLevel);
    EXPECT_EQ(log, expected) << name;
    // Only the outro resets the case number to 1; the other paths leave it as it was set.
    EXPECT_EQ(currentPlayer->currentLevel, row.after == OUTRO ? 1 : row.currentLevel) << name;
  }
}

TEST_F(CampaignCycle, UnsetStepsAreSkipped) {
  // Clearing every screen leaves the loop with no map, node or case handlers to call.
  screens = {};
  int frontEnds = 0;
  screens.frontEnd = [&] {
    ++frontEnds;
    return 1;
  };
  runScreenLoopPass();
  EXPECT_EQ(frontEnds, 1) << "with no map the pass ends after the front end";
}

}  // namespace
