// The whole screen loop as the game runs it, played with the pointer: a new game through the
// intro and the newspaper to the map, headquarters and the police computer, where the case's
// clues are matched and the warrant issued; then the charge sheet and the next case's newspaper.
#include <gtest/gtest.h>

#include <optional>

#include "campaign/assign_clues.h"
#include "campaign/clue_cache.h"
#include "campaign/computer.h"
#include "campaign/crime_handler.h"
#include "campaign/crime_scenes.h"
#include "campaign/game_map.h"
#include "campaign/police_hq.h"
#include "campaign/warrant_buttons.h"
#include "gui/menu_pages.h"
#include "gui/screen_registry.h"
#include "map_player.h"
#include "platform/input.h"
#include "profiles/player_profile.h"
#include "scripted_player.h"
#include "shell/current_screen.h"
#include "shell/game_main.h"
#include "support/game_folder.h"
#include "support/screen_stepper.h"

namespace {

constexpr int kFrameLimit = 30000;
constexpr int kSkipIntro = 3640, kCloseNewspaper = 3620, kCloseChargeSheet = 3630, kOutroContinue = 3650;
constexpr int kLastCase = 52;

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

tCrimeScenePtr headquartersPin() {
  for (const tCrimeScenePtr& s : crimeScenes->clickableScenes.value_or(std::vector<tCrimeScenePtr>{}))
    if (s->mapNodeID == tMapNodes::hqNodeId) return s;
  return nullptr;
}

// Clicks an opaque pixel of a drawn button; false while it shows none.
bool clickImage(const TImagePtr& image, float x, float y, int frame, float scale) {
  const auto spot = imageSpot(image, x, y, frame, scale);
  if (!spot) return false;
  ScriptClick(spot->x, spot->y);
  return true;
}

// What one run saw: the screens in the order they came up, and the next case's newspaper.
struct tVerdictRun {
  std::vector<int> screens;  // each screen once per visit
  bool nextNewspaper = false;
  int cashOnNextCase = -1, cluesOnNextCase = -1;
};

// A new game played to the warrant: the intro skipped, the newspaper closed, the legwork handed
// over on the map, then headquarters' pin, the monitor, the automatic button and the warrant.
// With a later case given, that case is opened in place of case 1 before its newspaper closes.
// The run ends at the next case's newspaper (or, after the last case, at the outro's end).
void playToTheWarrant(tScriptedPlayer& player, tVerdictRun& run, int caseToPlay) {
  answerFirstStartWithANewGame(player, u"Nell Harrow");
  player.onPage[PAGE_INTRO] = [&player] { player.clickGadget(kSkipIntro); };
  player.onPage[PAGE_CHARGE_SHEET] = [&player] { player.clickGadget(kCloseChargeSheet); };
  player.onPage[PAGE_OUTRO] = [&player] { player.clickGadget(kOutroContinue); };
  auto legworkDone = std::make_shared<bool>(false);
  auto walker = std::make_shared<tMapWalker>();
  auto nextComputerMove = std::make_shared<int>(0);
  player.beforeMove = [&player, &run, caseToPlay, legworkDone, walker, nextComputerMove] {
    if (run.screens.empty() || run.screens.back() != currentScreen) run.screens.push_back(currentScreen);
    if (player.frames() == kFrameLimit) leaveStuckRun();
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
        run.nextNewspaper = true;
        run.cashOnNextCase = currentPlayer->cash;
        run.cluesOnNextCase = currentPlayer->clueCount;
        // The run ends here: the paper's leave asks for the main menu.
        if (tScreenHooks* paper = screenHooks(SCREEN_NEWSPAPER)) paper->requestClosePaper(1);
      }
      return true;
    }
    if (currentScreen == SCREEN_MAP && gameMap && mapIsSettled()) {
      if (!*legworkDone) {
        finishTheLegwork();
        *legworkDone = true;
      }
      if (const tCrimeScenePtr hq = headquartersPin()) walker->walkTo(player, hq);
      return true;
    }
    if (currentScreen == SCREEN_HQ && gameMap && gameMap->hq && gameMap->hq->fader.fadeStatus == 0 &&
        player.frames() % 20 == 0) {
      clickImage(gameMap->hq->imgMonitorHighlight, 0, 213, 0, 1);
      return true;
    }
    if (currentScreen == SCREEN_COMPUTER && gameMap && gameMap->hq && player.frames() >= *nextComputerMove) {
      const std::shared_ptr<tComputer> computer = gameMap->hq->computer;
      if (computer->onState != tComputer::ON_IDLE) return true;
      *nextComputerMove = player.frames() + 30;
      const auto& assign = computer->assignClues;
      if (assign->visible) {
        clickImage(assign->IMG, assign->x, assign->y, 0, assign->scale);
      } else if (computer->felonChar) {
        const auto& warrant = computer->warrantButtons;
        clickImage(warrant->IMG, warrant->x, warrant->y, warrant->buttonID, warrant->scale);
      }
      return true;
    }
    return false;
  };
}

std::vector<int> shownScreens(const tVerdictRun& run) {
  std::vector<int> shown;
  for (int s : run.screens)
    if (s != SCREEN_NONE) shown.push_back(s);
  return shown;
}

TEST_F(CaseVerdictRun, ANewGameReachesTheWarrantThroughHeadquartersAndOpensTheNextCase) {
  tScriptedPlayer player;
  tVerdictRun run;
  playToTheWarrant(player, run, 1);
  runScreenLoopPass();

  EXPECT_TRUE(player.misses.empty()) << player.misses.front();
  // After the warrant headquarters and the map hand back without another frame; no level was
  // played, so the next case still opens on day 1, with the intro again.
  const std::vector<int> expectedOrder = {SCREEN_FRONTEND, SCREEN_INTRO,    SCREEN_NEWSPAPER,
                                          SCREEN_MAP,      SCREEN_HQ,       SCREEN_COMPUTER,
                                          SCREEN_CHARGESHEET, SCREEN_INTRO, SCREEN_NEWSPAPER};
  EXPECT_EQ(shownScreens(run), expectedOrder);
  EXPECT_TRUE(run.nextNewspaper) << "the warrant opened case 2 with its newspaper";
  EXPECT_EQ(currentPlayer->currentLevel, 2);
  EXPECT_EQ(run.cashOnNextCase, 0) << "a new case starts without cash";
  EXPECT_EQ(run.cluesOnNextCase, 0) << "and without clues";
  EXPECT_TRUE(crimeHandler->wasLastFelonConvicted);
}

TEST_F(CaseVerdictRun, TheWarrantOnTheLastCasePlaysTheOutroAndStartsTheCampaignOver) {
  tScriptedPlayer player;
  tVerdictRun run;
  playToTheWarrant(player, run, kLastCase);
  runScreenLoopPass();

  EXPECT_TRUE(player.misses.empty()) << player.misses.front();
  const std::vector<int> expectedOrder = {SCREEN_FRONTEND, SCREEN_INTRO,       SCREEN_NEWSPAPER, SCREEN_MAP,
                                          SCREEN_HQ,       SCREEN_COMPUTER,    SCREEN_CHARGESHEET,
                                          SCREEN_OUTRO};
  EXPECT_EQ(shownScreens(run), expectedOrder);
  EXPECT_FALSE(run.nextNewspaper);
  // The campaign was reset and saved before the outro: the next game starts at case 1 again.
  currentPlayer->loadPlayer();
  EXPECT_EQ(currentPlayer->currentLevel, 1);
  EXPECT_EQ(currentPlayer->cash, 0);
}

}  // namespace
