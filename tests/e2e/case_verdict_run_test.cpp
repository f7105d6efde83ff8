// The whole screen loop as the game runs it, played with the pointer through headquarters and the
// police computer: a new game's case solved with the warrant, the charge sheet and the next case's
// newspaper; the last case's warrant to the outro; a saved case closed without a warrant and
// restarted with new people. Every screen's objects must be gone when the next screen comes up.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/game_main.h"
#include "campaign/campaign_wiring.h"
#include "campaign/charge_sheet.h"
#include "campaign/clue_cache.h"
#include "campaign/crime_handler.h"
#include "campaign/crime_level.h"
#include "campaign/crime_scenes.h"
#include "campaign/game_map.h"
#include "campaign/map_nodes.h"
#include "campaign/newspaper.h"
#include "computer_player.h"
#include "fonts/bitmap_font.h"
#include "gui/menu_pages.h"
#include "gui/screen_registry.h"
#include "map_player.h"
#include "profiles/file_store.h"
#include "profiles/game_prefs.h"
#include "profiles/player_index.h"
#include "profiles/player_profile.h"
#include "profiles/player_record.h"
#include "profiles/profile_limits.h"
#include "screen_release_watch.h"
#include "scripted_player.h"
#include "shell/current_screen.h"
#include "shell/game_fonts.h"
#include "shell/locale.h"
#include "shell/music_handler.h"
#include "support/game_folder.h"
#include "support/screen_stepper.h"

namespace {

constexpr int kVerdictRunFrameLimit = 30000;
constexpr int kSkipIntro = 3640, kCloseNewspaper = 3620, kCloseChargeSheet = 3630, kOutroContinue = 3650;
constexpr int kConfirmCloseCase = 3502;
constexpr int kWarrantVerdict = 3071, kClosedVerdict = 3072;

class CaseVerdictRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!startScratchGame(game)) GTEST_SKIP() << "the generated game folder is not built";
    installScreenLoop(screenLoopScreens());
  }
  void TearDown() override { screenLoopScreens() = {}; }

  std::optional<tScratchGame> game;
};

// Every clue of the case in hand and the cash goal met, as if its scenes had been played.
void finishTheLegwork() {
  while (!crimeHandler->clueCache->cache.empty()) crimeHandler->clueCache->awardClueToPlayer();
  currentPlayer->cash = currentPlayer->requiredCash;
}

// What one run saw: the screens in the order they came up, the objects held too long, and the
// next case's newspaper.
struct tVerdictRun {
  std::vector<int> screens;  // each screen once per visit
  tScreenReleaseWatch release;
  bool nextNewspaper = false;
  int cashOnNextCase = -1, cluesOnNextCase = -1;

  // Once per frame; true when the run is past its frame limit.
  void look(const tScriptedPlayer& player) {
    if (screens.empty() || screens.back() != currentScreen) screens.push_back(currentScreen);
    release.look();
    if (player.frames() == kVerdictRunFrameLimit) leaveStuckRun();
  }
  std::vector<int> shownScreens() const {
    std::vector<int> shown;
    for (int s : screens)
      if (s != SCREEN_NONE) shown.push_back(s);
    return shown;
  }
  // The next case's newspaper: what the player holds, then the leave to the main menu ends the run.
  void endAtNextNewspaper() {
    nextNewspaper = true;
    cashOnNextCase = currentPlayer->cash;
    cluesOnNextCase = currentPlayer->clueCount;
    if (tScreenHooks* paper = screenHooks(SCREEN_NEWSPAPER)) paper->requestClosePaper(1);
  }
};

// The pages of headquarters' verdicts: the close-case confirmation, the charge sheet, the outro.
void answerVerdictPages(tScriptedPlayer& player) {
  player.onPage[PAGE_CLOSE_CASE] = [&player] { player.clickGadget(kConfirmCloseCase); };
  player.onPage[PAGE_CHARGE_SHEET] = [&player] { player.clickGadget(kCloseChargeSheet); };
  player.onPage[PAGE_OUTRO] = [&player] { player.clickGadget(kOutroContinue); };
}

// A new game played to the warrant: the intro skipped, the newspaper closed, the legwork handed
// over on the map, then headquarters' pin, the monitor, the automatic button and the warrant.
// With a later case given, that case is opened in place of case 1 before its newspaper closes.
// The run ends at the next case's newspaper (or, after the last case, at the outro's end).
void playToTheWarrant(tScriptedPlayer& player, tVerdictRun& run, int caseToPlay) {
  answerFirstStartWithANewGame(player, u"Nell Harrow");
  answerVerdictPages(player);
  player.onPage[PAGE_INTRO] = [&player] { player.clickGadget(kSkipIntro); };
  auto legworkDone = std::make_shared<bool>(false);
  auto walker = std::make_shared<tMapWalker>();
  auto computerPlayer = std::make_shared<tComputerPlayer>();
  player.beforeMove = [&player, &run, caseToPlay, legworkDone, walker, computerPlayer] {
    run.look(player);
    if (currentScreen == SCREEN_NEWSPAPER && topPage() == PAGE_NEWSPAPER) {
      if (!*legworkDone) {
        if (currentPlayer->currentLevel != caseToPlay) {
          currentPlayer->currentLevel = caseToPlay;
          crimeHandler->startNewInvestigation(1);
          screenLoopScreens().populateMapNodes();
          currentPlayer->savePlayer();
        }
        player.clickGadget(kCloseNewspaper);
      } else if (!run.nextNewspaper) {
        run.endAtNextNewspaper();
      }
      return true;
    }
    if (currentScreen == SCREEN_MAP && gameMap && mapIsSettled()) {
      if (!*legworkDone) {
        finishTheLegwork();
        *legworkDone = true;
      }
      walker->walkTo(player, headquartersPin());
      return true;
    }
    return computerPlayer->move(player);
  };
}

TEST_F(CaseVerdictRun, ANewGameReachesTheWarrantThroughHeadquartersAndOpensTheNextCase) {
  tScriptedPlayer player;
  player.drawNothing = true;
  tVerdictRun run;
  playToTheWarrant(player, run, 1);
  runScreenLoopPass();

  EXPECT_TRUE(player.misses.empty()) << player.misses.front();
  EXPECT_TRUE(run.release.faults.empty()) << ::testing::PrintToString(run.release.faults);
  // After the warrant headquarters and the map hand back without another frame; no level was
  // played, so the next case still opens on day 1, with the intro again.
  const std::vector<int> expectedOrder = {SCREEN_FRONTEND, SCREEN_INTRO,    SCREEN_NEWSPAPER,
                                          SCREEN_MAP,      SCREEN_HQ,       SCREEN_COMPUTER,
                                          SCREEN_CHARGESHEET, SCREEN_INTRO, SCREEN_NEWSPAPER};
  EXPECT_EQ(run.shownScreens(), expectedOrder);
  EXPECT_TRUE(run.nextNewspaper) << "the warrant opened case 2 with its newspaper";
  EXPECT_EQ(currentPlayer->currentLevel, 2);
  EXPECT_EQ(run.cashOnNextCase, 0) << "a new case starts without cash";
  EXPECT_EQ(run.cluesOnNextCase, 0) << "and without clues";
  EXPECT_TRUE(crimeHandler->wasLastFelonConvicted);
}

TEST_F(CaseVerdictRun, TheWarrantOnTheLastCasePlaysTheOutroAndStartsTheCampaignOver) {
  tScriptedPlayer player;
  player.drawNothing = true;
  tVerdictRun run;
  playToTheWarrant(player, run, kLastCase);
  runScreenLoopPass();

  EXPECT_TRUE(player.misses.empty()) << player.misses.front();
  EXPECT_TRUE(run.release.faults.empty()) << ::testing::PrintToString(run.release.faults);
  const std::vector<int> expectedOrder = {SCREEN_FRONTEND, SCREEN_INTRO,       SCREEN_NEWSPAPER, SCREEN_MAP,
                                          SCREEN_HQ,       SCREEN_COMPUTER,    SCREEN_CHARGESHEET,
                                          SCREEN_OUTRO};
  EXPECT_EQ(run.shownScreens(), expectedOrder);
  EXPECT_FALSE(run.nextNewspaper);
  // The campaign was reset and saved before the outro: the next game starts at case 1 again.
  currentPlayer->loadPlayer();
  EXPECT_EQ(currentPlayer->currentLevel, 1);
  EXPECT_EQ(currentPlayer->cash, 0);
}

// ---- A saved case closed without a warrant ----

constexpr int kCaseToClose = 3;

// The open case as the fixture wrote it.
struct tCaseOnFile {
  std::vector<tCharacterRecord> suspects;
  tCharacterRecord culprit;
  int cash = 0;
  int openScenes = 0;
};

std::vector<tCharacterRecord> suspectRecords() {
  std::vector<tCharacterRecord> records;
  for (const tCharacterProfilePtr& s : crimeHandler->suspects->List) records.push_back(*s);
  return records;
}

// A player part-way through case 3, written with the game's own profile writer: every clue in
// hand, cash short of the goal, several days into the case, and either one scene of the first
// stage still open or none at all.
tCaseOnFile writeCaseToClose(bool oneSceneLeft) {
  currentPlayer->setCurrentPlayer(playerIndex->addPlayerToIndex(u"Odile Brack"));
  gamePrefs->savePrefs();
  currentPlayer->Reset();
  currentPlayer->currentLevel = kCaseToClose;
  crimeHandler->startNewInvestigation(1);
  crimeScenes->populateMapNodes();
  bool keepOne = oneSceneLeft;
  crimeScenes->findLevel(kCaseToClose)->forEachScene([&keepOne](const tCrimeScene& scene) {
    if (keepOne && scene.parentStage == 0) {
      keepOne = false;
      return;
    }
    currentPlayer->addCompletedLevel(scene.parentLevel, scene.parentStage, scene.levelScene.deckID);
  });
  crimeScenes->updateCompletedLevels();
  crimeScenes->updateClickableScenes(spotsOf(std::make_shared<tMapNodes>()));
  while (!crimeHandler->clueCache->cache.empty()) crimeHandler->clueCache->awardClueToPlayer();
  currentPlayer->cash = currentPlayer->requiredCash / 2;
  currentPlayer->currentDay = 7;
  currentPlayer->investigationStartDay = 4;
  currentPlayer->hasSavedGame = 1;
  currentPlayer->savePlayer();
  return {suspectRecords(), *crimeHandler->killer->killer, currentPlayer->cash, crimeScenes->clickableSceneCount};
}

// Every opaque pixel of the portrait is grey.
bool isGrey(const TImagePtr& portrait) {
  if (!portrait) return false;
  const TPixmap& p = portrait->frame(0);
  int opaque = 0;
  for (int y = 0; y < p.height(); ++y) {
    for (int x = 0; x < p.width(); ++x) {
      const tPixel c = p.ReadPixel(x, y);
      if ((c >> 24) == 0) continue;
      ++opaque;
      if (((c >> 16) & 0xff) != ((c >> 8) & 0xff) || ((c >> 8) & 0xff) != (c & 0xff)) return false;
    }
  }
  return opaque > 0;
}

// What the charge sheet showed once its verdict was stamped.
struct tSheetSeen {
  bool convicted = true;
  float verdictWidth = 0;
  std::string music;
  bool felonGrey = false;
};

struct tClosingCase {
  bool oneSceneLeft;
  const char* picture;
};

class CaseClosedRun : public CaseVerdictRun, public ::testing::WithParamInterface<tClosingCase> {};

TEST_P(CaseClosedRun, TheCaseIsClosedStampedAndRestartedWithNewPeopleAndTheCashKept) {
  const tClosingCase& param = GetParam();
  const tCaseOnFile onFile = writeCaseToClose(param.oneSceneLeft);
  ASSERT_EQ(onFile.openScenes, param.oneSceneLeft ? 1 : 0);
  ASSERT_GT(onFile.cash, 0);
  runStartUp();  // the game started again over the fixture's files
  ASSERT_EQ(currentPlayer->name, u"Odile Brack");

  tScriptedPlayer player;
  player.playCards = false;
  answerWithContinue(player);
  answerVerdictPages(player);
  player.onPage[PAGE_CLOSE_CASE] = [&player] {
    keepScreenshot("computer_close_case_asked");
    player.clickGadget(kConfirmCloseCase);
  };
  // The sheet is left only once its stamp has pressed the verdict and gone.
  player.onPage.erase(PAGE_CHARGE_SHEET);
  bool sheetLeft = false;
  tVerdictRun run;
  tMapWalker walker;
  tComputerPlayer computerPlayer;
  std::optional<tSheetSeen> sheet;
  std::vector<tCharacterRecord> newSuspects;
  std::optional<tCharacterRecord> newCulprit;
  int levelOnNextCase = 0, openScenesOnNextCase = -1, cachedCluesOnNextCase = -1;
  player.beforeMove = [&] {
    run.look(player);
    if (currentScreen == SCREEN_MAP && mapIsSettled()) {
      walker.walkTo(player, headquartersPin());
      return true;
    }
    if (currentScreen == SCREEN_CHARGESHEET && chargeSheet && !sheet &&
        chargeSheet->Status == tChargeSheet::DONE) {
      keepScreenshot(param.picture);
      sheet = tSheetSeen{chargeSheet->isConvicted != 0, chargeSheet->stampTextWidth, musicHandler::currentTrack(),
                         crimeHandler->lastFelon && isGrey(crimeHandler->lastFelon->image)};
    }
    if (currentScreen == SCREEN_CHARGESHEET && chargeSheet && chargeSheet->Status == tChargeSheet::DONE &&
        !sheetLeft) {
      sheetLeft = player.clickGadget(kCloseChargeSheet);
      return true;
    }
    if (currentScreen == SCREEN_NEWSPAPER && newsPaper && newsPaper->Status == tNewsPaper::STATUS_LANDED &&
        !run.nextNewspaper) {
      if (param.oneSceneLeft) keepScreenshot("newspaper_case_restarted");
      newSuspects = suspectRecords();
      newCulprit = *crimeHandler->killer->killer;
      levelOnNextCase = currentPlayer->currentLevel;
      openScenesOnNextCase = crimeScenes->clickableSceneCount;
      cachedCluesOnNextCase = int(crimeHandler->clueCache->cache.size());
      run.endAtNextNewspaper();
      return true;
    }
    return computerPlayer.move(player);
  };
  runScreenLoopPass();

  EXPECT_TRUE(player.misses.empty()) << player.misses.front();
  EXPECT_TRUE(run.release.faults.empty()) << ::testing::PrintToString(run.release.faults);
  const std::vector<int> expectedOrder = {SCREEN_FRONTEND, SCREEN_MAP,         SCREEN_HQ,
                                          SCREEN_COMPUTER, SCREEN_CHARGESHEET, SCREEN_NEWSPAPER};
  EXPECT_EQ(run.shownScreens(), expectedOrder);
  EXPECT_EQ(player.pagesSeen.count(PAGE_CLOSE_CASE), param.oneSceneLeft ? 1u : 0u)
      << "closing asks first only while a scene is left to play";

  ASSERT_TRUE(sheet) << "the charge sheet stamped its verdict";
  EXPECT_FALSE(sheet->convicted);
  EXPECT_FALSE(crimeHandler->wasLastFelonConvicted);
  EXPECT_EQ(sheet->music, "closed.ogg");
  EXPECT_EQ(sheet->verdictWidth, float(newsBodyFont->GetTxtWidth(locale->fetch(kClosedVerdict))));
  EXPECT_NE(locale->fetch(kClosedVerdict), locale->fetch(kWarrantVerdict));
  EXPECT_TRUE(sheet->felonGrey) << "the felon's portrait turned grey";

  ASSERT_TRUE(run.nextNewspaper) << "the same case opened again with its newspaper";
  EXPECT_EQ(levelOnNextCase, kCaseToClose);
  EXPECT_EQ(run.cashOnNextCase, onFile.cash) << "closing a case keeps the cash";
  EXPECT_EQ(run.cluesOnNextCase, 0);
  const tCrimeLevelPtr level = crimeScenes->findLevel(kCaseToClose);
  EXPECT_EQ(cachedCluesOnNextCase, 2 * level->numSuspects - 1) << "every clue of the case to find again";
  EXPECT_EQ(openScenesOnNextCase, int(level->stage(0)->size())) << "the case's scenes are open again";
  ASSERT_EQ(newSuspects.size(), onFile.suspects.size());
  EXPECT_NE(newSuspects, onFile.suspects) << "new people";
  ASSERT_TRUE(newCulprit);
  EXPECT_NE(*newCulprit, onFile.culprit);

  // The restarted case is what the files hold.
  const tFileContent recordFile = readWholeFile(currentPlayer->playerRecordPath());
  const auto record = decodePlayerRecord(recordFile.bytes);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->currentLevel, kCaseToClose);
  EXPECT_EQ(record->cash, onFile.cash);
}

INSTANTIATE_TEST_SUITE_P(Closing, CaseClosedRun,
                         ::testing::Values(tClosingCase{true, "chargesheet_closed_after_asking"},
                                           tClosingCase{false, "chargesheet_closed_at_once"}),
                         [](const auto& info) { return info.param.oneSceneLeft ? "SceneLeft" : "NoSceneLeft"; });

}  // namespace
