// The campaign through the real start-up and screen loop, played with the pointer: a new game opens
// case 1 and plays its first open scene into the player's files; a later run of the game
// continues the same case; a saved case the case file no longer plays starts again, the career kept.
#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include "app/game_main.h"
#include "campaign/crime_handler.h"
#include "campaign/crime_scenes.h"
#include "campaign/game_map.h"
#include "campaign/newspaper_wiring.h"
#include "cardplay/game_stats.h"
#include "cardplay/solitaire.h"
#include "gui/front_end.h"
#include "gui/menu_pages.h"
#include "gui/screen_registry.h"
#include "profiles/file_store.h"
#include "profiles/game_prefs.h"
#include "profiles/player_index.h"
#include "profiles/player_profile.h"
#include "profiles/player_record.h"
#include "profiles/saved_campaign.h"
#include "map_player.h"
#include "scripted_player.h"
#include "shell/current_screen.h"
#include "support/game_folder.h"

namespace {

constexpr int kFrameLimit = 40000;
constexpr int kLeaveLevelPage = 23;
constexpr int kLeaveWithoutAsking = 3673;
constexpr int kNewspaperContinue = 3620;

using tClueFields = std::tuple<int, int, int, int, int>;

tClueFields fieldsOf(const tClue& c) { return {c.about, c.traitID, c.traitSide, c._idxFirstname, c._idxSurname}; }

template <typename Clues>
std::vector<tClueFields> fieldsOf(const Clues& clues) {
  std::vector<tClueFields> out;
  for (const auto& c : clues) {
    if constexpr (std::is_same_v<std::decay_t<decltype(c)>, tClue>) {
      out.push_back(fieldsOf(c));
    } else {
      out.push_back(fieldsOf(*c));
    }
  }
  return out;
}

// The culprit as the saved campaign keeps it: names, gender and face.
using tCulprit = std::tuple<int, int, int, tCharacterFeatures>;

tCulprit culpritOf(const tCharacterProfile& p) { return {p._idxFirstname, p._idxSurname, p.gender, p.features}; }

// The open case as the player meets it on the screens.
struct tOpenCase {
  std::vector<tCharacterRecord> suspects;
  std::vector<std::u16string> names;
  tCulprit culprit;
  std::vector<tClueFields> held, cached;
  int cash = 0;
  int requiredCash = 0;

  static tOpenCase ofRunningGame() {
    tOpenCase c;
    for (const tCharacterProfilePtr& s : crimeHandler->suspects->List) {
      c.suspects.push_back(*s);
      c.names.push_back(s->firstname + u" " + s->surname);
      EXPECT_TRUE(s->image) << "a portrait for every suspect";
    }
    c.culprit = culpritOf(*crimeHandler->killer->killer);
    c.held = fieldsOf(currentPlayer->clues);
    c.cached = fieldsOf(crimeHandler->clueCache->cache);
    c.cash = currentPlayer->cash;
    c.requiredCash = currentPlayer->requiredCash;
    return c;
  }
};

class CampaignRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!startScratchGame(game)) GTEST_SKIP() << "the generated game folder is not built";
    installGameScreens();
    tScreenLoopScreens& screens = screenLoopScreens();
    screens.level = [this, play = screens.level](const tCrimeScenePtr& scene, const std::u16string& name) {
      played.push_back(scene);
      sceneName = name;
      levelResult = play(scene, name);
      return levelResult;
    };
  }
  // The level slot calls back into this fixture, which the next test in the process outlives.
  void TearDown() override { screenLoopScreens() = {}; }

  // Leaves a stuck screen so that a fault fails the test instead of hanging it. On the map the
  // player clicks the highest scene's pin on the first visit of the run and leaves for the
  // menu on the next.
  void guard(tScriptedPlayer& player) {
    player.onPage[kLeaveLevelPage] = [&player] { player.clickGadget(kLeaveWithoutAsking); };
    const std::size_t playedBefore = played.size();
    answerMapWithLeaveToMenu(player, [this, playedBefore] { return played.size() > playedBefore; });
    walker = tMapWalker{};
    player.beforeMove = [this, &player, playedBefore] {
      if (played.size() == playedBefore && currentScreen == SCREEN_MAP) walker.walkTo(player, firstScenePin());
      if (player.frames() == kFrameLimit) leaveStuckRun();
      return false;
    };
  }

  // The player's two files as the next run of the game reads them.
  static std::pair<tPlayerRecord, tSavedCampaign> playersFiles() {
    const tFileContent record = readWholeFile(currentPlayer->playerRecordPath());
    const tFileContent saved = readWholeFile(currentPlayer->savedCampaignPath());
    auto r = decodePlayerRecord(record.bytes);
    auto s = decodeSavedCampaign(saved.bytes);
    EXPECT_TRUE(r && s) << "both files read back";
    return {r.value_or(tPlayerRecord{}), s.value_or(tSavedCampaign{})};
  }

  std::optional<tScratchGame> game;
  tMapWalker walker;
  std::vector<tCrimeScenePtr> played;
  std::u16string sceneName;
  int levelResult = -1;
};

TEST_F(CampaignRun, ANewGamePlaysCaseOnesFirstSceneAndALaterRunContinuesTheSameCase) {
  std::optional<std::pair<int, int>> cluesAndLeadsShown;
  {
    tScriptedPlayer player;
    player.drawNothing = true;
    guard(player);
    answerFirstStartWithANewGame(player, u"Ivo Marsh");
    player.onPage[LEVEL_PAGE_END] = [&player] { player.clickGadget(LEVEL_END_CONTINUE); };
    player.onLevelFrame = [&] {
      if (!cluesAndLeadsShown) cluesAndLeadsShown = {gameStats->cluesFound, gameStats->leadsFound};
    };
    runScreenLoopPass();
    EXPECT_TRUE(player.misses.empty()) << player.misses.front();
  }
  ASSERT_EQ(played.size(), 1u) << "one pin clicked, then back to the menu from the map";
  const tCrimeScene& scene = *played.front();
  EXPECT_EQ(levelResult & RESULT_STATUS_MASK, LEVEL_COMPLETE);
  EXPECT_EQ(currentScreen, SCREEN_MAP) << "the loop left the map and stands before the next front end";

  // Case 1's first scene: an open scene of stage 0, the highest pin on the map among them.
  const tCrimeLevelPtr case1 = crimeScenes->findLevel(1);
  ASSERT_TRUE(case1);
  EXPECT_EQ(scene.parentLevel, 1);
  EXPECT_EQ(scene.parentStage, 0);
  const tMapNodes nodes;
  ASSERT_TRUE(nodes.find(scene.levelScene.mapNodeID)) << "placed on a spot of the map";
  for (const auto& [deck, other] : *case1->stage(0))
    EXPECT_LE(nodes.find(scene.levelScene.mapNodeID)->y, nodes.find(other->levelScene.mapNodeID)->y) << "deck " << deck;
  // The level showed the scene's clue and, as leads, the scenes of the stages it opens.
  int leads = 0;
  for (const std::string& stage : scene.levelScene.stageUnlock.value_or(std::vector<std::string>{}))
    if (const auto* opened = case1->stage(std::stoi(stage))) leads += int(opened->size());
  ASSERT_TRUE(cluesAndLeadsShown);
  EXPECT_EQ(*cluesAndLeadsShown, std::make_pair(scene.levelScene.hasClue ? 1 : 0, leads));
  ASSERT_TRUE(currentMapNode);
  EXPECT_EQ(currentMapNode->id, scene.levelScene.mapNodeID);
  EXPECT_EQ(sceneName, currentMapNode->name);
  EXPECT_FALSE(sceneName.empty());

  // The case opened for the new game: suspects, a culprit among them, every clue in the cache
  // but the one the scene handed out, and the cash goal of case 1.
  const tOpenCase opened = tOpenCase::ofRunningGame();
  ASSERT_EQ(int(opened.suspects.size()), case1->numSuspects);
  bool culpritIsASuspect = false;
  for (const tCharacterRecord& s : opened.suspects)
    culpritIsASuspect |= std::make_tuple(s._idxFirstname, s._idxSurname, s.gender) ==
                         std::make_tuple(std::get<0>(opened.culprit), std::get<1>(opened.culprit),
                                         std::get<2>(opened.culprit));
  EXPECT_TRUE(culpritIsASuspect);
  EXPECT_EQ(opened.held.size(), scene.levelScene.hasClue ? 1u : 0u);
  EXPECT_EQ(int(opened.held.size() + opened.cached.size()), 2 * case1->numSuspects - 1);
  EXPECT_EQ(opened.requiredCash, requiredCashFor(case1->goalMoney, 1, currentPlayer->difficultyLevel));
  EXPECT_GT(opened.requiredCash, 0);

  // What the files hold for the next run.
  const auto [record, saved] = playersFiles();
  EXPECT_EQ(record.hasSavedGame, 1);
  EXPECT_EQ(record.currentLevel, 1);
  EXPECT_EQ(record.currentDay, 2) << "the level took a day";
  EXPECT_EQ(record.cash, opened.cash);
  EXPECT_EQ(saved.investigationStartDay, 1);
  ASSERT_EQ(saved.completedLevels.size(), 1u);
  EXPECT_EQ(saved.completedLevels[0].level, 1);
  EXPECT_EQ(saved.completedLevels[0].stage, 0);
  EXPECT_EQ(saved.completedLevels[0].scene, scene.levelScene.deckID);
  EXPECT_EQ(std::vector<tCharacterRecord>(saved.suspects.begin(), saved.suspects.end()), opened.suspects);
  ASSERT_TRUE(saved.killer);
  EXPECT_EQ(culpritOf(*saved.killer), opened.culprit);
  EXPECT_EQ(fieldsOf(saved.clues), opened.held);
  EXPECT_EQ(fieldsOf(saved.clueCache), opened.cached);
  for (const tSavedNode& pin : saved.savedNodes)
    EXPECT_FALSE(pin.stage == 0 && pin.deckID == scene.levelScene.deckID) << "a finished scene is no pin";

  // The next run of the game over the same data folder, continued from the main menu. The
  // level that opens is left at once.
  runStartUp();
  ASSERT_EQ(currentPlayer->name, u"Ivo Marsh");
  ASSERT_EQ(currentPlayer->hasSavedGame, 1);
  std::optional<tOpenCase> resumed;
  std::optional<tSavedNode> resumedScene;
  {
    tScriptedPlayer player;
    player.drawNothing = true;
    guard(player);
    answerWithContinue(player);
    player.playCards = false;
    player.onLevelFrame = [&] {
      if (resumed || !solitaire->fader) return;
      resumed = tOpenCase::ofRunningGame();
      solitaire->requestBackToMap();
    };
    runScreenLoopPass();
  }
  ASSERT_TRUE(resumed) << "the continued game reached a level";
  EXPECT_EQ(resumed->suspects, opened.suspects);
  EXPECT_EQ(resumed->names, opened.names);
  EXPECT_EQ(resumed->culprit, opened.culprit);
  EXPECT_EQ(resumed->held, opened.held);
  EXPECT_EQ(resumed->cached, opened.cached);
  EXPECT_EQ(resumed->cash, opened.cash);
  EXPECT_EQ(resumed->requiredCash, opened.requiredCash);
  for (const auto& clue : currentPlayer->clues) EXPECT_FALSE(clue->txt.empty()) << "clue texts rebuilt";

  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played.back()->parentLevel, 1);
  EXPECT_FALSE(played.back()->parentStage == 0 && played.back()->levelScene.deckID == scene.levelScene.deckID)
      << "a scene still open";
  EXPECT_EQ(levelResult & RESULT_STATUS_MASK, LEVEL_QUIT);
  const auto [afterQuit, savedAfterQuit] = playersFiles();
  EXPECT_EQ(afterQuit.currentDay, 3) << "leaving a level also takes a day";
  EXPECT_EQ(afterQuit.cash, opened.cash);
  EXPECT_EQ(savedAfterQuit.completedLevels.size(), 1u);
}

// A save whose open scene the case file no longer holds (a later case file renumbered it) goes on
// with its case started again: the newspaper opens a new case of the same number, and the day,
// cash, rank and awards around it stay.
TEST_F(CampaignRun, ASavedCaseTheCaseFileNoLongerPlaysStartsAgainWithTheCareerKept) {
  const std::string code = playerIndex->addPlayerToIndex(u"Ada Quill");
  currentPlayer->setCurrentPlayer(code);
  gamePrefs->savePrefs();
  currentPlayer->Reset();
  currentPlayer->currentLevel = 6;
  currentPlayer->currentDay = 30;
  crimeHandler->startNewInvestigation(1);
  crimeScenes->populateMapNodes();
  currentPlayer->cash = 3434;
  currentPlayer->rank = 2;
  currentPlayer->awards = 0x801;
  currentPlayer->hasSavedGame = 1;
  currentPlayer->savePlayer();
  std::vector<tCharacterRecord> oldSuspects;
  for (const auto& suspect : crimeHandler->suspects->List) oldSuspects.push_back(*suspect);
  tSavedCampaign saved = playersFiles().second;
  ASSERT_FALSE(saved.savedNodes.empty());
  saved.savedNodes.front().deckID = 99999;
  ASSERT_TRUE(writeFileAtomically(currentPlayer->savedCampaignPath(), encodeSavedCampaign(saved)));

  runStartUp();
  ASSERT_EQ(currentPlayer->name, u"Ada Quill");
  ASSERT_EQ(currentPlayer->hasSavedGame, 1) << "the files themselves read";
  installNewspaper(screenLoopScreens());
  tScriptedPlayer player;
  player.drawNothing = true;
  guard(player);
  answerWithContinue(player);
  player.onPage[PAGE_NEWSPAPER] = [&player] { player.clickGadget(kNewspaperContinue); };
  player.playCards = false;
  player.onLevelFrame = [] {
    if (solitaire->fader) solitaire->requestBackToMap();
  };
  testing::internal::CaptureStderr();
  runScreenLoopPass();
  const std::string said = testing::internal::GetCapturedStderr();

  EXPECT_TRUE(player.pagesSeen.count(PAGE_SAVED_GAME)) << "continue was offered";
  EXPECT_NE(said.find("The saved case 6 of player " + code + " cannot be played on (an open scene is not in its case"),
            std::string::npos)
      << said;
  EXPECT_TRUE(player.pagesSeen.count(PAGE_NEWSPAPER)) << "the new case opens with its newspaper";
  ASSERT_EQ(played.size(), 1u) << "a scene of the new case was played";
  EXPECT_EQ(played[0]->parentLevel, 6);
  std::vector<tCharacterRecord> newSuspects;
  for (const auto& suspect : crimeHandler->suspects->List) newSuspects.push_back(*suspect);
  EXPECT_NE(newSuspects, oldSuspects) << "new people";
  const auto [record, campaign] = playersFiles();
  EXPECT_EQ(record.hasSavedGame, 1);
  EXPECT_EQ(record.currentLevel, 6);
  EXPECT_EQ(record.currentDay, 31) << "the level left costs its day";
  EXPECT_EQ(campaign.investigationStartDay, 30);
  EXPECT_EQ(record.cash, 3434);
  EXPECT_EQ(campaign.rank, 2);
  EXPECT_EQ(campaign.awards, 0x801);
  EXPECT_FALSE(pathExists(currentPlayer->savedCampaignPath() + ".damaged-1")) << "nothing set aside";
}

}  // namespace
