// The current case on the map: seeded placement replayed independently, completed scenes,
// stage unlocks and new marks, the pins (saved ones once after loading), their order and glow.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <type_traits>

#include "campaign/crime_scenes.h"
#include "crimes_fixture.h"
#include "platform/random.h"

namespace {

// Stage 0 walks 100, 12, 5; stage 2 walks 21, 3; stage 7 holds 9.
const std::string kPlacementCase =
    crimesXml(levelXml(1, 2, stageXml(7, deckXml(9)) + stageXml(0, deckXml(5, "1") + deckXml(12) + deckXml(100, "1")) +
                                 stageXml(2, deckXml(3) + deckXml(21, "1"))) +
              plainLevelXml(2));

// The spots the placement must give, drawn here straight from a generator of our own.
std::vector<int> replaySpots(std::uint32_t seed, int count) {
  // Seeded with the same value the player's randomSeed holds, so it draws the same sequence as the
  // placement.
  tSFMT generator(seed);
  std::set<int> used;
  std::vector<int> spots;
  while (int(spots.size()) < count) {
    // Spots run from 1 to 117 inclusive, as the full-case test confirms.
    const int spot = ScaleDrawToInt(generator.next64(), 1, 117);
    // Repeated spots are drawn again, so count must not exceed the 117 distinct spots.
    if (used.insert(spot).second) spots.push_back(spot);
  }
  return spots;
}

// The card level reads a scene through the level part the scene holds (it derives from nothing);
// the level's pointer is that very part, placed and read from the case file, and keeps the whole
// scene alive while the level plays.
TEST(SceneLevelPart, TheLevelIsGivenTheScenesOwnPart) {
  // The extra parentheses keep the template's comma from splitting the macro arguments.
  EXPECT_FALSE((std::is_base_of_v<tLevelScene, tCrimeScene>));
  tCaseGlobals globals;
  currentPlayer->currentLevel = 1;
  currentPlayer->randomSeed = 5;
  tCrimeScenes scenes(kPlacementCase);
  scenes.populateMapNodes();
  const tCrimeScenePtr placed = scenes.findScene(1, 0, 100);
  // The returned pointer aims at the scene's member but shares ownership of the whole scene, as
  // the checks below show.
  const tLevelScenePtr part = levelSceneOf(placed);
  // Equal addresses show the part is the scene's own member, not a copy.
  ASSERT_EQ(part.get(), &placed->levelScene);
  EXPECT_EQ(part->deckID, 100);
  EXPECT_NE(part->mapNodeID, 0);
  EXPECT_EQ(part->hasClue, 1);

  auto scene = std::make_shared<tCrimeScene>();
  const std::weak_ptr<tCrimeScene> watch = scene;
  tLevelScenePtr held = levelSceneOf(scene);
  scene.reset();
  EXPECT_FALSE(watch.expired()) << "the level still holds the scene";
  held.reset();
  EXPECT_TRUE(watch.expired());
  // A null scene gives an empty pointer.
  EXPECT_FALSE(levelSceneOf(nullptr));
}

TEST(ScenePlacement, SeedGivesTheSpotsOfAnIndependentReplayInWalkingOrder) {
  tCaseGlobals globals;
  currentPlayer->currentLevel = 1;
  for (int seed : {1, 654321}) {
    SCOPED_TRACE(seed);
    currentPlayer->randomSeed = seed;
    tCrimeScenes scenes(kPlacementCase);
    scenes.populateMapNodes();
    const std::vector<int> expected = replaySpots(std::uint32_t(seed), 6);
    // The expected walk sorts stages by number and reverses the order each stage's decks are
    // written in the case text.
    const std::pair<int, int> walk[] = {{0, 100}, {0, 12}, {0, 5}, {2, 21}, {2, 3}, {7, 9}};
    for (std::size_t i = 0; i < 6; ++i) {
      EXPECT_EQ(scenes.findScene(1, walk[i].first, walk[i].second)->levelScene.mapNodeID, expected[i])
          << walk[i].second;
    }
    // Other cases keep the spots they had.
    EXPECT_EQ(scenes.findScene(2, 0, 1)->levelScene.mapNodeID, 0);
  }
}

TEST(ScenePlacement, AFullCaseFillsEverySpotOnce) {
  tCaseGlobals globals;
  std::string first, second;
  // Decks 1 to 117 alternate between stages 0 and 4, and only deck 1 is given "1".
  for (int d = 1; d <= 117; ++d) (d % 2 ? first : second) += deckXml(d, d == 1 ? "1" : "");
  tCrimeScenes scenes(crimesXml(levelXml(3, 1, stageXml(0, first) + stageXml(4, second))));
  currentPlayer->currentLevel = 3;
  // The same scenes are placed again for each seed, and each run must still give distinct spots.
  for (int seed : {7, 999999}) {
    currentPlayer->randomSeed = seed;
    scenes.populateMapNodes();
    std::set<int> spots;
    scenes.findLevel(3)->forEachScene([&](const tCrimeScene& scene) { spots.insert(scene.levelScene.mapNodeID); });
    // A size of 117 with smallest 1 and largest 117 means each spot from 1 to 117 is used once.
    EXPECT_EQ(spots.size(), 117u);
    EXPECT_EQ(*spots.begin(), 1);
    EXPECT_EQ(*spots.rbegin(), 117);
  }
}

TEST(ScenePlacement, ACaseTheFileLacksPlacesNothing) {
  tCaseGlobals globals;
  // Case 9 is absent from the text, so neither case present may be placed.
  currentPlayer->currentLevel = 9;
  tCrimeScenes scenes(kPlacementCase);
  scenes.populateMapNodes();
  for (int level : {1, 2})
    scenes.findLevel(level)->forEachScene([](const tCrimeScene& scene) { EXPECT_EQ(scene.levelScene.mapNodeID, 0); });
  currentPlayer.reset();
  // With no current player, a second call must return without failing.
  scenes.populateMapNodes();
}

// Map spots of the tests: node n lies at (10 n, 1000 - n); headquarters as the map has it.
tMapSpotLookup testSpots(std::map<int, tMapSpot> overrides = {}) {
  // Overrides are captured by value, so the lookup stays usable after testSpots returns.
  return [overrides](int node) -> std::optional<tMapSpot> {
    if (auto it = overrides.find(node); it != overrides.end()) return it->second;
    // Headquarters is tested before the range check because its node, 999, lies outside 1 to 117.
    if (node == tCrimeScene::hqNodeId) return tMapSpot{1630, 686};
    if (node < 1 || node > 117) return std::nullopt;
    // Node 50 lies at (500, 950).
    return tMapSpot{10 * node, 1000 - node};
  };
}

std::vector<int> pinDecks(const tCrimeScenes& scenes) {
  std::vector<int> decks;
  for (const auto& pin : *scenes.clickableScenes)
    decks.push_back(pin->levelScene.mapNodeID == tCrimeScene::hqNodeId ? -1 : pin->levelScene.deckID);
  return decks;
}

TEST(ClickableScenes, OnlyHeadquartersWhenNoSceneIsOpen) {
  tCaseGlobals globals;
  currentPlayer->currentLevel = 2;
  currentPlayer->completedLevels = {{2, 0, 1}};
  tCrimeScenes scenes(kPlacementCase);
  // No pin list exists until the first update.
  EXPECT_FALSE(scenes.clickableScenes);
  scenes.updateCompletedLevels();
  scenes.updateClickableScenes(testSpots());
  // The count leaves out headquarters, which is still in the list.
  EXPECT_EQ(scenes.clickableSceneCount, 0);
  ASSERT_EQ(scenes.clickableScenes->size(), 1u);
  const tCrimeScene& hq = *scenes.clickableScenes->front();
  EXPECT_EQ(hq.levelScene.mapNodeID, 999);
  EXPECT_EQ(hq.isClickable, 1);
  EXPECT_EQ(hq.x, 1630);
  EXPECT_EQ(hq.y, 686);
  EXPECT_EQ(hq.levelScene.deckID, 0);
  EXPECT_EQ(hq.glowAngleSpeed1, 0);
}

TEST(ClickableScenes, PinsSortByRowKeepingWalkingOrderAndHeadquartersLastAmongEquals) {
  tCaseGlobals globals;
  currentPlayer->currentLevel = 1;
  currentPlayer->randomSeed = 42;
  tCrimeScenes scenes(kPlacementCase);
  scenes.populateMapNodes();
  const auto node = [&](int deck) { return scenes.findScene(1, 0, deck)->levelScene.mapNodeID; };
  scenes.updateClickableScenes(
      testSpots({{node(100), {5, 686}}, {node(12), {900, 300}}, {node(5), {70, 686}}}));
  EXPECT_EQ(scenes.clickableSceneCount, 3);
  // Sorted by y ascending, deck 12 comes first. On row 686 the walk keeps 100 before 5, and
  // headquarters comes after both.
  EXPECT_EQ(pinDecks(scenes), (std::vector<int>{12, 100, 5, -1}));
  const tCrimeScene& twelve = *scenes.clickableScenes->front();
  EXPECT_EQ(twelve.x, 900);
  EXPECT_EQ(twelve.y, 300);
}

TEST(ClickableScenes, CompareYOrdersByRow) {
  tCrimeScene a, b;
  const struct {
    int ay, by, expected;
  } cases[] = {{1, 2, -1}, {2, 1, 1}, {3, 3, 0}, {-5, 0, -1}};
  for (const auto& c : cases) {
    a.y = c.ay;
    b.y = c.by;
    EXPECT_EQ(tCrimeScene::CompareY(a, b), c.expected) << c.ay << " " << c.by;
  }
}

// Stage 0: deck 1 opens stage 1, deck 2 opens stage 2; stage 1: deck 3, deck 4; stage 2: 6.
const std::string kUnlockCase = crimesXml(
    levelXml(1, 2,
             stageXml(0, deckXml(1, "1", {"1"}) + deckXml(2, "1", {"2", "9", "-1", "5"})) +
                 stageXml(1, deckXml(3, "1") + deckXml(4)) + stageXml(2, deckXml(6))) +
    plainLevelXml(2));

TEST(CompletedScenes, ReapplyCompletionAndOpenWhatTheyUnlockedWithoutNewMarks) {
  tCaseGlobals globals;
  currentPlayer->currentLevel = 1;
  // Records of scenes the file lacks are passed over.
  currentPlayer->completedLevels = {{1, 0, 1}, {1, 5, 1}, {1, 1, 3}, {7, 0, 1}, {1, 0, 99}};
  tCrimeScenes scenes(kUnlockCase);
  scenes.updateCompletedLevels();
  const auto scene = [&](int stage, int deck) { return scenes.findScene(1, stage, deck); };
  EXPECT_EQ(scene(0, 1)->isComplete, 1);
  EXPECT_EQ(scene(0, 1)->isClickable, 0);
  EXPECT_EQ(scene(1, 3)->isComplete, 1);
  EXPECT_EQ(scene(1, 3)->isClickable, 0);
  // Deck 1's completion reopens stage 1. Reapplying saved progress leaves deck 4 without a new
  // mark.
  EXPECT_EQ(scene(1, 4)->isClickable, 1);
  EXPECT_EQ(scene(1, 4)->isNew, 0);
  // Stage 2 stays closed because deck 2, which opens it, is not complete.
  EXPECT_EQ(scene(2, 6)->isClickable, 0);
  scenes.updateClickableScenes(testSpots());
  EXPECT_EQ(scenes.clickableSceneCount, 2);
  std::vector<int> decks = pinDecks(scenes);
  std::sort(decks.begin(), decks.end());
  // Deck 2 stays open in stage 0, deck 4 in stage 1, and headquarters is -1.
  EXPECT_EQ(decks, (std::vector<int>{-1, 2, 4}));
}

TEST(StageUnlocks, OpenTheNamedStagesOfTheCaseAndNothingElse) {
  tCaseGlobals globals;
  crimeScenes = std::make_shared<tCrimeScenes>(kUnlockCase);
  const tCrimeScenePtr opener = crimeScenes->findScene(1, 0, 2);
  // A scene in case 2 is marked new to show that removeNewMarkers reaches other cases.
  crimeScenes->findScene(2, 0, 1)->isNew = 1;
  // Deck 2 names stages 2, 9, -1 and 5; only stage 2 exists in the case.
  opener->unlockStages(1, true);
  EXPECT_EQ(crimeScenes->findScene(1, 2, 6)->isClickable, 1);
  EXPECT_EQ(crimeScenes->findScene(1, 2, 6)->isNew, 1);
  // "9" and "-1" lie outside the slots and stage 5 does not exist: stage 1 stays closed.
  EXPECT_EQ(crimeScenes->findScene(1, 1, 3)->isClickable, 0);
  EXPECT_EQ(crimeScenes->findScene(1, 1, 4)->isNew, 0);
  // Unlocking in a case the file lacks opens nothing anywhere.
  crimeScenes->findScene(1, 0, 1)->unlockStages(8, true);
  EXPECT_EQ(crimeScenes->findScene(1, 1, 3)->isClickable, 0);

  // New marks are cleared while the opened scenes stay clickable.
  opener->removeNewMarkers();
  EXPECT_EQ(crimeScenes->findScene(1, 2, 6)->isNew, 0);
  EXPECT_EQ(crimeScenes->findScene(2, 0, 1)->isNew, 0);
  EXPECT_EQ(crimeScenes->findScene(1, 2, 6)->isClickable, 1);
}

TEST(ClickableScenes, SavedPinsAreFollowedOnceThenTheOpenScenes) {
  tCaseGlobals globals;
  currentPlayer->currentLevel = 1;
  currentPlayer->randomSeed = 3;
  currentPlayer->completedLevels = {{1, 0, 1}};
  tCrimeScenes scenes(kUnlockCase);
  scenes.populateMapNodes();
  scenes.updateCompletedLevels();
  const int seededSpotOf4 = scenes.findScene(1, 1, 4)->levelScene.mapNodeID;
  // Saved entries are (case, stage, deck, node).
  currentPlayer->savedNodes = std::vector<tSavedNode>{
      {1, 2, 6, 50},   // closed in the file, open in the save
      {1, 5, 1, 11},   // no such stage
      {2, 0, 1, 12},   // another case
      {1, 0, 1, 13},   // completed already
      {1, 2, 6, 14},   // named twice
      {1, 1, 4, 500},  // no such spot: the seeded one stays
  };
  scenes.updateClickableScenes(testSpots());
  // The saved pins are dropped once used, so they apply only to the first build after loading.
  EXPECT_FALSE(currentPlayer->savedNodes);
  EXPECT_EQ(scenes.clickableSceneCount, 2);
  const tCrimeScenePtr six = scenes.findScene(1, 2, 6);
  EXPECT_EQ(six->levelScene.mapNodeID, 50);
  EXPECT_EQ(six->isClickable, 1);
  // Node 50 is placed at (500, 950) by the test lookup.
  EXPECT_EQ(six->x, 500);
  EXPECT_EQ(six->y, 950);
  // Spot 500 has no place in the lookup, so the entry is passed over.
  EXPECT_EQ(scenes.findScene(1, 1, 4)->levelScene.mapNodeID, seededSpotOf4);
  EXPECT_EQ(scenes.findScene(2, 0, 1)->levelScene.mapNodeID, 0);
  // The next build walks the open scenes: deck 2, deck 3 and deck 4 of the opened stage 1, and 6.
  scenes.updateClickableScenes(testSpots());
  EXPECT_EQ(scenes.clickableSceneCount, 4);
}

TEST(ClickableScenes, ACompletedSceneDoesNotComeBackAsAPinAfterContinuing) {
  tCaseGlobals globals;
  // Decks 1 and 2 both open stage 1, so finishing deck 2 reopens stage 1 with deck 3 done.
  const std::string xml = crimesXml(levelXml(
      1, 1, stageXml(0, deckXml(1, "", {"1"}) + deckXml(2, "", {"1"})) + stageXml(1, deckXml(3, "1") + deckXml(4))));
  currentPlayer->currentLevel = 1;
  currentPlayer->completedLevels = {{1, 0, 1}, {1, 1, 3}, {1, 0, 2}};
  tCrimeScenes played(xml);
  played.updateCompletedLevels();
  // The open scenes of the played run are saved and handed to a fresh run below.
  const std::vector<tSavedNode> saved = played.clickableScenesForSaving(1);

  tCrimeScenes resumed(xml);
  resumed.updateCompletedLevels();
  currentPlayer->savedNodes = saved;
  resumed.updateClickableScenes(testSpots());
  // Deck 3 is complete, so only deck 4 and headquarters come back as pins.
  EXPECT_EQ(pinDecks(resumed), (std::vector<int>{4, -1}));
}

TEST(ClickableScenes, SavingListsTheOpenScenesInWalkingOrder) {
  tCaseGlobals globals;
  currentPlayer->currentLevel = 1;
  currentPlayer->randomSeed = 77;
  tCrimeScenes scenes(kPlacementCase);
  scenes.populateMapNodes();
  scenes.findScene(1, 2, 3)->isClickable = 1;
  scenes.findScene(1, 0, 12)->isClickable = 0;
  const auto node = [&](int stage, int deck) { return scenes.findScene(1, stage, deck)->levelScene.mapNodeID; };
  EXPECT_EQ(scenes.clickableScenesForSaving(1),
            (std::vector<tSavedNode>{{1, 0, 100, node(0, 100)}, {1, 0, 5, node(0, 5)}, {1, 2, 3, node(2, 3)}}));
  // Case 30 is absent from the text, so nothing is listed.
  EXPECT_TRUE(scenes.clickableScenesForSaving(30).empty());
}

TEST(SceneGlow, RingsStartAtRandomAnglesAndTurnOppositeWays) {
  tCaseGlobals globals;
  currentPlayer->currentLevel = 1;
  bool firstTurnsBack = false, firstTurnsOn = false;
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    tCrimeScenes scenes(kPlacementCase);
    // Seeded after construction so that the glow draws in updateClickableScenes depend on this
    // seed.
    SeedRandom(seed);
    scenes.updateClickableScenes(testSpots());
    for (const auto& pin : *scenes.clickableScenes) {
      if (pin->levelScene.mapNodeID == tCrimeScene::hqNodeId) continue;
      for (float angle : {pin->glowAngle1, pin->glowAngle2}) {
        EXPECT_GE(angle, 0);
        EXPECT_LT(angle, 360);
      }
      // A negative product means the two rings turn in opposite directions.
      EXPECT_LT(pin->glowAngleSpeed1 * pin->glowAngleSpeed2, 0);
      for (float speed : {pin->glowAngleSpeed1, pin->glowAngleSpeed2}) {
        EXPECT_GE(std::abs(speed), 0.2f);
        EXPECT_LE(std::abs(speed), 1.0f);
      }
      (pin->glowAngleSpeed1 < 0 ? firstTurnsBack : firstTurnsOn) = true;
    }
  }
  EXPECT_TRUE(firstTurnsBack);
  EXPECT_TRUE(firstTurnsOn);
}

TEST(SceneGlow, AStepTurnsEachPinAndKeepsTheSignOfItsAngle) {
  tCaseGlobals globals;
  currentPlayer->currentLevel = 1;
  tCrimeScenes scenes(kPlacementCase);
  // An update with no pin list must do nothing.
  scenes.Update();  // no pins yet
  scenes.updateClickableScenes(testSpots());
  tCrimeScene& pin = *scenes.clickableScenes->front();
  pin.glowAngle1 = 359.5f;
  pin.glowAngleSpeed1 = 1.0f;
  pin.glowAngle2 = -359.5f;
  pin.glowAngleSpeed2 = -1.0f;
  scenes.Update();
  // 359.5 + 1 = 360.5 wraps to 0.5, and -359.5 - 1 = -360.5 wraps to -0.5, keeping the angle's
  // sign.
  EXPECT_FLOAT_EQ(pin.glowAngle1, 0.5f);
  EXPECT_FLOAT_EQ(pin.glowAngle2, -0.5f);
  pin.glowAngle2 = 10.0f;
  pin.glowAngleSpeed2 = -0.25f;
  scenes.Update();
  // 10 - 0.25 = 9.75 stays positive; no wrap is needed.
  EXPECT_FLOAT_EQ(pin.glowAngle2, 9.75f);
}

}  // namespace
