// The real game from its start-up into the screen loop's front-end visit, played with scripted
// input: a first start creates a player and starts a new game through the menus.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "app/game_main.h"
#include "gui/help_system.h"
#include "shell/current_screen.h"
#include "support/game_folder.h"
#include "support/screen_stepper.h"
#include "support/undrawn_window.h"
#include "gui/gui.h"
#include "platform/input.h"
#include "profiles/player_index.h"
#include "profiles/player_profile.h"
#include "gui/front_end.h"
#include "shell/music_handler.h"
#include "shell/screen_frame.h"

namespace {

constexpr int STEP_LIMIT = 3000;

class FrontEndRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!generatedGameExists()) GTEST_SKIP() << "the generated game folder is not built";
  }
  // The run hides the window; the tests after it in the process draw and read pixels.
  void TearDown() override {
    if (IsWindowShowingNothing()) showWindowDrawn();
  }

  // Acts once on each page as it comes to the top of the stack, a few steps after it opened.
  void actOnPages(std::function<void(int page)> act) {
    std::function<void()> music = sharedServices().music;
    sharedServices().music = [this, music, act] {
      if (music) music();
      ++steps;
      const int top = gui->visiblePages.empty() ? 0 : gui->visiblePages.back()->pageID;
      if (top != lastTop) {
        lastTop = top;
        topSince = steps;
      }
      if (steps - topSince == 25 && !handled.count(top)) {
        handled.insert(top);
        act(top);
      }
      if (steps == STEP_LIMIT && frontEnd) {
        ADD_FAILURE() << "stuck on page " << top;
        frontEnd->startGame(tFrontEnd::CONTINUE_GAME);
      }
    };
  }

  static void clickGadget(int id) {
    const tGUIGadget* gadget = gui->GUIGetGadgetHandle(id);
    ASSERT_TRUE(gadget) << id;
    ScriptClick(float(gadget->_centreX), float(gadget->_centreY));
  }

  int steps = 0;
  int lastTop = -1;
  int topSince = 0;
  std::set<int> handled;
};

}  // namespace

TEST_F(FrontEndRun, AFirstStartCreatesAPlayerAndStartsANewGameWithHelpOn) {
  tScratchGame game;
  game.enter();
  runStartUp();
  const tFrameStepper stepper;
  // Nothing here reads a pixel: the menus run undrawn.
  ASSERT_TRUE(hideWindowUndrawn());
  ASSERT_TRUE(helpSystem) << "made behind the loading bar";
  EXPECT_FALSE(helpSystem->getEventText(2001).empty()) << "help texts come from the locale";
  EXPECT_FALSE(helpSystem->iconCache.empty()) << "and their icons from graphics/help";

  actOnPages([](int page) {
    switch (page) {
      case 3:  // the name box of a first start
        ScriptTypeText(u"Rita Vale");
        ScriptKey(EKey::ENTER);
        break;
      case 1: clickGadget(1005); break;  // play
      case 41: clickGadget(1171); break;  // help on
      case 42: clickGadget(1272); break;  // the harder cases
      default: break;
    }
  });
  // The front end alone: no campaign screen runs after it.
  screenLoopScreens() = {};
  screenLoopScreens().frontEnd = runFrontEnd;
  runScreenLoopPass();

  EXPECT_LT(steps, STEP_LIMIT);
  EXPECT_EQ(currentScreen, 1);
  ASSERT_TRUE(frontEnd) << "the front end object stays until the next visit";
  EXPECT_EQ(frontEnd->gameStarted, tFrontEnd::NEW_GAME);
  EXPECT_TRUE(handled.count(3) && handled.count(1) && handled.count(41) && handled.count(42));
  EXPECT_EQ(playerIndex->map.count(u"Rita Vale"), 1u);
  EXPECT_EQ(currentPlayer->name, u"Rita Vale");
  EXPECT_EQ(currentPlayer->showHelp, 1);
  EXPECT_EQ(currentPlayer->difficultyLevel, 1);
  EXPECT_EQ(currentPlayer->currentDay, 1);
  EXPECT_EQ(musicHandler::currentTrack(), "lanternmoss.ogg");
}
