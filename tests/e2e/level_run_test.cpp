// The real game from its start-up through the front end's new game into the card level and back,
// played with the pointer by a scripted player.
#include <gtest/gtest.h>

#include "cardplay/card_grid.h"
#include "cardplay/card_stack.h"
#include "cardplay/game_stats.h"
#include "cardplay/solitaire.h"
#include "campaign/campaign_wiring.h"
#include "campaign/stand_in_map.h"
#include "gui/gui.h"
#include "gui/screen_registry.h"
#include "platform/input.h"
#include "profiles/player_profile.h"
#include "scripted_player.h"
#include "shell/current_screen.h"
#include "shell/front_end.h"
#include "shell/game_main.h"
#include "support/game_folder.h"

namespace {

constexpr int kFrameLimit = 40000;

class LevelRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!generatedGameExists()) GTEST_SKIP() << "the generated game folder is not built";
    game.emplace();
    game->enter();
    runStartUp();
    tScreenLoopScreens& screens = screenLoopScreens();
    screens = {};
    screens.frontEnd = runFrontEnd;
    installCampaignSteps(screens);
    installStandInMap(screens);
    screens.level = [this, play = screens.level](const tCrimeScenePtr& scene, const std::u16string& name) {
      ++levelsPlayed;
      sceneName = name;
      levelResult = play(scene, name);
      return levelResult;
    };
  }

  std::optional<tScratchGame> game;
  int levelsPlayed = 0;
  int levelResult = -1;
  std::u16string sceneName;
};

}  // namespace

TEST_F(LevelRun, ANewGamePlaysTheOneSceneToItsEndAndReturnsToTheFrontEnd) {
  tScriptedPlayer player;
  answerFirstStartWithANewGame(player, u"Nell Arden");
  bool sawLevelEnd = false;
  player.onPage[LEVEL_PAGE_END] = [&] {
    sawLevelEnd = true;
    player.clickGadget(3010);  // continue
  };
  player.onPage[23] = [&player] { player.clickGadget(3673); };  // leave without asking again
  player.beforeMove = [&] {
    static int lastTop = -2, lastScreen = -2;
    if (getenv("QDEBUG") && (topPage() != lastTop || currentScreen != lastScreen)) {
      lastTop = topPage();
      lastScreen = currentScreen;
      fprintf(stderr, "frame %d screen %d top %d\n", player.frames(), currentScreen, lastTop);
    }
    if (player.frames() == kFrameLimit) {
      ADD_FAILURE() << "stuck on screen " << currentScreen << ", page " << topPage();
      if (solitaire) solitaire->requestBackToMap();
      if (currentScreen == SCREEN_FRONTEND && frontEnd) frontEnd->startGame(tFrontEnd::CONTINUE_GAME);
    }
    return false;
  };

  runScreenLoopPass();

  EXPECT_TRUE(player.misses.empty()) << player.misses.front();
  EXPECT_EQ(levelsPlayed, 1) << "the stand-in map offers one scene, then none";
  EXPECT_FALSE(sceneName.empty()) << "named by the map's first location";
  EXPECT_GT(player.cardsClicked, 0);
  EXPECT_GT(player.stackClicks, 0);
  EXPECT_TRUE(sawLevelEnd);
  EXPECT_EQ(levelResult & RESULT_STATUS_MASK, LEVEL_COMPLETE);
  EXPECT_EQ(currentScreen, SCREEN_LEVEL) << "the loop left the level and stands before the next front end";
  EXPECT_FALSE(solitaire) << "released after its Play";
  ASSERT_TRUE(gameStats) << "kept until the next level";
  EXPECT_GT(gameStats->longestRun, 0);
}
