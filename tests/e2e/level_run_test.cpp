// The real game from its start-up through the front end's new game into the card level and back,
// played with the pointer by a scripted player.
#include <gtest/gtest.h>

#include "app/game_main.h"
#include "cardplay/award_bits.h"
#include "cardplay/awards.h"
#include "cardplay/card_grid.h"
#include "cardplay/fireworks.h"
#include "gui/front_end.h"
#include "shell/level_end_icons.h"
#include "cardplay/card_stack.h"
#include "cardplay/game_stats.h"
#include "cardplay/solitaire.h"
#include "campaign/game_map.h"
#include "gui/gui.h"
#include "gui/screen_registry.h"
#include "platform/input.h"
#include "profiles/player_profile.h"
#include "map_player.h"
#include "scripted_player.h"
#include "shell/current_screen.h"
#include "support/game_folder.h"

namespace {

constexpr int kLevelRunFrameLimit = 40000;

class LevelRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!startScratchGame(game)) GTEST_SKIP() << "the generated game folder is not built";
    installGameScreens();
    tScreenLoopScreens& screens = screenLoopScreens();
    screens.level = [this, play = screens.level](const tCrimeScenePtr& scene, const std::u16string& name) {
      ++levelsPlayed;
      sceneName = name;
      levelResult = play(scene, name);
      return levelResult;
    };
  }
  // The level slot calls back into this fixture, which the next test in the process outlives.
  void TearDown() override { screenLoopScreens() = {}; }

  std::optional<tScratchGame> game;
  int levelsPlayed = 0;
  int levelResult = -1;
  std::u16string sceneName;
};

}  // namespace

TEST_F(LevelRun, ANewGamePlaysTheOneSceneToItsEndAndReturnsToTheFrontEnd) {
  tScriptedPlayer player;
  answerFirstStartWithANewGame(player, u"Nell Arden");
  bool continued = false;
  bool sawLevelEnd = false;
  bool skyFull = false, rocketsUp = false;
  int investigationIcons = 0, awardIcons = 0;
  std::uint64_t awardsWon = 0;
  int longestRun = 0;
  player.onPage[LEVEL_PAGE_END] = [&] {
    sawLevelEnd = true;
    longestRun = gameStats->longestRun;
    skyFull = solitaire->fireworks->Alpha >= 1;
    rocketsUp = solitaire->fireworks->canEmit != 0;
    awardsWon = solitaire->awards->awardsThisLevel;
  };
  player.onLevelFrame = [&] {
    // The rows reveal one icon at a time; continue once both have shown theirs.
    if (!sawLevelEnd || topPage() != LEVEL_PAGE_END) return;
    investigationIcons = solitaire->winIcons->visibleIcons;
    awardIcons = solitaire->awardIcons->visibleIcons;
    if (investigationIcons == solitaire->winIcons->maxIcons && awardIcons == solitaire->awardIcons->maxIcons &&
        !continued) {
      keepScreenshot("level_end_cleared");
      continued = player.clickGadget(3010);
    }
  };
  player.onPage[23] = [&player] { player.clickGadget(3673); };  // leave without asking again
  // The first visit of the map plays its highest scene; the next one leaves for the menu.
  tMapWalker walker;
  answerMapWithLeaveToMenu(player, [this] { return levelsPlayed > 0; });
  player.beforeMove = [&] {
    if (levelsPlayed == 0 && currentScreen == SCREEN_MAP) walker.walkTo(player, firstScenePin());
    if (player.frames() == kLevelRunFrameLimit) leaveStuckRun();
    return false;
  };

  runScreenLoopPass();

  EXPECT_TRUE(player.misses.empty()) << player.misses.front();
  EXPECT_EQ(levelsPlayed, 1) << "one pin clicked, then back to the menu from the map";
  EXPECT_FALSE(sceneName.empty()) << "named by the map's first location";
  EXPECT_GT(player.cardsClicked, 0);
  EXPECT_GT(player.stackClicks, 0);
  EXPECT_TRUE(player.plannedToTheEnd()) << "the scripted player found a way to clear the grid";
  EXPECT_TRUE(sawLevelEnd);
  EXPECT_TRUE(skyFull) << "the page opens over the full night sky";
  EXPECT_TRUE(rocketsUp) << "a cleared grid sends rockets up";
  EXPECT_NE(awardsWon, 0u) << "a cleared grid wins something new";
  EXPECT_GT(investigationIcons, 0);
  EXPECT_GT(awardIcons, 0);
  EXPECT_TRUE(continued);
  EXPECT_EQ(levelResult & RESULT_STATUS_MASK, LEVEL_COMPLETE);
  EXPECT_NE(levelResult & (RESULT_ONE_AWARD | RESULT_SEVERAL_AWARDS), 0) << levelResult;
  EXPECT_EQ(currentScreen, SCREEN_MAP) << "the loop left the map and stands before the next front end";
  EXPECT_FALSE(gameMap) << "a map that gives no scene is released";
  EXPECT_FALSE(solitaire) << "released after its Play";
  EXPECT_FALSE(gameStats) << "released with its level";
  EXPECT_GT(longestRun, 0);
}
