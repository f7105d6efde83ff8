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
constexpr int kSkipIntro = 3640, kCloseNewspaper = 3620, kCloseChargeSheet = 3630;

class CaseVerdictRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!startScratchGame(game)) GTEST_SKIP() << "the generated game folder is not built";
    installScreenLoop(screenLoopScreens());
  }
  void TearDown() override { screenLoopScreens() = {}; }

  // Every clue of the case in hand and the cash goal met, as if its scenes had been played.
  static void finishTheLegwork() {
    while (!crimeHandler->clueCache->cache.empty()) crimeHandler->clueCache->awardClueToPlayer();
    currentPlayer->cash = currentPlayer->requiredCash;
  }

  static tCrimeScenePtr headquartersPin() {
    for (const tCrimeScenePtr& s : crimeScenes->clickableScenes.value_or(std::vector<tCrimeScenePtr>{}))
      if (s->mapNodeID == tMapNodes::hqNodeId) return s;
    return nullptr;
  }

  // Clicks an opaque pixel of a drawn button; false while it shows none.
  static bool clickImage(const TImagePtr& image, float x, float y, int frame, float scale) {
    const auto spot = imageSpot(image, x, y, frame, scale);
    if (!spot) return false;
    ScriptClick(spot->x, spot->y);
    return true;
  }

  std::optional<tScratchGame> game;
};

TEST_F(CaseVerdictRun, ANewGameReachesTheWarrantThroughHeadquartersAndOpensTheNextCase) {
  tScriptedPlayer player;
  answerFirstStartWithANewGame(player, u"Nell Harrow");
  player.onPage[PAGE_INTRO] = [&player] { player.clickGadget(kSkipIntro); };
  player.onPage[PAGE_CHARGE_SHEET] = [&player] { player.clickGadget(kCloseChargeSheet); };
  std::vector<int> screensSeen;
  bool legworkDone = false, newspaperOfCase2 = false;
  int cashOnCase2 = -1, clueCountOnCase2 = -1;
  tMapWalker walker;
  int nextComputerMove = 0;

  player.beforeMove = [&] {
    if (screensSeen.empty() || screensSeen.back() != currentScreen) screensSeen.push_back(currentScreen);
    if (player.frames() == kFrameLimit) leaveStuckRun();
    if (currentScreen == SCREEN_NEWSPAPER && topPage() == PAGE_NEWSPAPER) {
      if (currentPlayer->currentLevel == 1) {
        player.clickGadget(kCloseNewspaper);
      } else if (!newspaperOfCase2) {
        newspaperOfCase2 = true;
        cashOnCase2 = currentPlayer->cash;
        clueCountOnCase2 = currentPlayer->clueCount;
        // The run ends here: the paper's leave asks for the main menu.
        if (tScreenHooks* paper = screenHooks(SCREEN_NEWSPAPER)) paper->requestClosePaper(1);
      }
      return true;
    }
    if (currentScreen == SCREEN_MAP && gameMap && mapIsSettled()) {
      if (!legworkDone) {
        finishTheLegwork();
        legworkDone = true;
      }
      if (const tCrimeScenePtr hq = headquartersPin()) walker.walkTo(player, hq);
      return true;
    }
    if (currentScreen == SCREEN_HQ && gameMap && gameMap->hq && gameMap->hq->fader.fadeStatus == 0 &&
        player.frames() % 20 == 0) {
      clickImage(gameMap->hq->imgMonitorHighlight, 0, 213, 0, 1);
      return true;
    }
    if (currentScreen == SCREEN_COMPUTER && gameMap && gameMap->hq && player.frames() >= nextComputerMove) {
      const std::shared_ptr<tComputer> computer = gameMap->hq->computer;
      if (computer->onState != tComputer::ON_IDLE) return true;
      nextComputerMove = player.frames() + 30;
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

  runScreenLoopPass();

  EXPECT_TRUE(player.misses.empty()) << player.misses.front();
  // After the warrant headquarters and the map hand back without another frame; no level was
  // played, so the next case still opens on day 1, with the intro again.
  const std::vector<int> expectedOrder = {SCREEN_FRONTEND, SCREEN_INTRO,    SCREEN_NEWSPAPER,
                                          SCREEN_MAP,      SCREEN_HQ,       SCREEN_COMPUTER,
                                          SCREEN_CHARGESHEET, SCREEN_INTRO, SCREEN_NEWSPAPER};
  std::vector<int> distinct;
  for (int s : screensSeen)
    if (s != SCREEN_NONE) distinct.push_back(s);
  EXPECT_EQ(distinct, expectedOrder);
  EXPECT_TRUE(newspaperOfCase2) << "the warrant opened case 2 with its newspaper";
  EXPECT_EQ(currentPlayer->currentLevel, 2);
  EXPECT_EQ(cashOnCase2, 0) << "a new case starts without cash";
  EXPECT_EQ(clueCountOnCase2, 0) << "and without clues";
  EXPECT_TRUE(crimeHandler->wasLastFelonConvicted);
}

}  // namespace
