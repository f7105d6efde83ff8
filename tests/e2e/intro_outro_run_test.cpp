// The intro and the outro of the real game with its generated art, texts and sounds: a new game
// opens with the intro, whose skip button ends it; the outro greets the player by name and ends
// on its continue button. Pictures of both are kept under the build folder.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/game_main.h"
#include "campaign/campaign_wiring.h"
#include "campaign/intro.h"
#include "campaign/intro_outro_screens.h"
#include "campaign/outro.h"
#include "gui/front_end.h"
#include "gui/gui.h"
#include "gui/menu_pages.h"
#include "gui/screen_registry.h"
#include "platform/graphics.h"
#include "profiles/player_profile.h"
#include "scripted_player.h"
#include "shell/current_screen.h"
#include "shell/locale.h"
#include "shell/music_handler.h"
#include "support/game_folder.h"

namespace {

constexpr int kIntroOutroFrameLimit = 20000;

// A few pixels of the middle of the kept picture: the panorama is there, not the clear colour.
int distinctColoursAcross(int y) {
  const float scale = float(GetDisplayWidth()) / 800.0f;
  const TPixmap row = GrabBackBuffer(0, int(y * scale), GetDisplayWidth(), 1);
  std::set<tPixel> colours;
  for (int x = 0; x < row.width(); x += 4) colours.insert(row.ReadPixel(x, 0));
  return int(colours.size());
}

class IntroOutroRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!generatedGameExists()) GTEST_SKIP() << "the generated game folder is not built";
    game.enter();
    runStartUp();
    tScreenLoopScreens& screens = screenLoopScreens();
    screens = tScreenLoopScreens{};
    screens.frontEnd = runFrontEnd;
    installCampaignSteps(screens);
    installIntroOutro(screens);
  }

  tScratchGame game;
};

TEST_F(IntroOutroRun, ANewGameOpensWithTheIntroWhoseSkipButtonEndsIt) {
  tScriptedPlayer player;
  player.playCards = false;
  answerFirstStartWithANewGame(player, u"Rita Vale");
  int introFrames = 0;
  bool skipped = false, settledShot = false;
  std::u16string countdown;
  player.beforeMove = [&] {
    if (player.frames() == kIntroOutroFrameLimit) {
      ADD_FAILURE() << "stuck on screen " << currentScreen;
      if (intro) intro->requestContinue();
      if (currentScreen == SCREEN_FRONTEND && frontEnd) frontEnd->startGame(tFrontEnd::CONTINUE_GAME);
    }
    if (currentScreen != SCREEN_INTRO || !intro || skipped) return false;
    ++introFrames;
    if (introFrames == 180) {
      // A bird on either side and the television line, as they come and go at random.
      intro->background->birdlist = {{220, 160, 0.6f, 1.4f, 3}, {610, 420, 0.7f, -1.6f, 6}};
      intro->tvLineX = 520;
      intro->tvLineOffAt = 1000000;
    }
    if (introFrames == 200) {
      keepScreenshot("intro_rising");
      EXPECT_GT(distinctColoursAcross(150), 20) << "the city under the frame";
      // Rather than wait 25 seconds for the text, it is put where it comes to rest.
      intro->txtYActualPos = float(intro->txtYPos);
    }
    if (introFrames == 300) {
      EXPECT_EQ(musicHandler::currentTrack(), "intro.ogg");
      countdown = gui->GUIGetGadgetText(INTRO_SKIP);
      keepScreenshot("intro_countdown");
      settledShot = true;
      skipped = player.clickGadget(INTRO_SKIP);
    }
    return false;
  };
  runScreenLoopPass();

  EXPECT_TRUE(settledShot);
  EXPECT_TRUE(skipped) << "the skip button has an opaque pixel to click";
  EXPECT_EQ(countdown, locale->fetch(2495) + u" (19)") << "100 steps after the text settled";
  EXPECT_FALSE(intro) << "released once played";
  EXPECT_TRUE(player.misses.empty());
  EXPECT_EQ(currentPlayer->currentDay, 1);
}

TEST_F(IntroOutroRun, TheOutroGreetsThePlayerAndEndsOnItsContinueButton) {
  currentPlayer->name = u"Rita Vale";
  tScriptedPlayer player;
  player.playCards = false;
  bool continued = false;
  std::u16string text;
  player.beforeMove = [&] {
    if (player.frames() == kIntroOutroFrameLimit) {
      ADD_FAILURE() << "the outro did not end";
      if (outro) outro->requestContinue();
    }
    if (!outro || continued) return false;
    if (player.frames() == 400) {
      outro->background->birdlist = {{180, 120, 0.65f, 1.2f, 1}, {560, 470, 0.55f, -1.8f, 5}};
      text = outro->txt.notifyBox->fullText;
    }
    if (player.frames() == 420) keepScreenshot("outro_rising");
    if (player.frames() == 430) outro->txtYActualPos = float(outro->txtYPos);
    if (player.frames() == 500) {
      EXPECT_EQ(musicHandler::currentTrack(), "outro.ogg");
      keepScreenshot("outro_settled");
      EXPECT_GT(distinctColoursAcross(150), 20);
      continued = player.clickGadget(3650);
    }
    return false;
  };
  screenLoopScreens().outro();

  EXPECT_TRUE(continued);
  EXPECT_EQ(currentScreen, SCREEN_OUTRO);
  EXPECT_FALSE(outro);
  EXPECT_NE(text.find(u", Rita Vale.%%"), std::u16string::npos);
  EXPECT_EQ(text.substr(0, 6), yearOfDate(todaysDate()) + u", ");
}

}  // namespace
