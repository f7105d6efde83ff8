// Help pop-ups on a running screen: shown on the help page with the screen paused, one after
// another, closed through the GUI's close button and show-help checkbox, and drawn with the icon
// between two turning stars and the text beside it.
#include <gtest/gtest.h>

#include <vector>

#include "gui/gui.h"
#include "gui/gui_events.h"
#include "gui/gui_services.h"
#include "gui/help_system.h"
#include "gui/menu_pages.h"
#include "gui/screen_registry.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "profiles/player_profile.h"
#include "shell/current_screen.h"
#include "shell/game_fonts.h"
#include "shell/locale.h"
#include "shell/screen_frame.h"
#include "support/front_end_assets.h"
#include "tests/gui/help_test_support.h"

namespace {

// The close button and show-help checkbox of the help page.
constexpr int CLOSE_BUTTON = 3603;
constexpr int SHOW_HELP_CHECKBOX = 3602;

// One pause call's arguments; the defaulted == lets whole lists of calls be compared.
struct tPauseCall {
  int paused, allChannels;
  bool operator==(const tPauseCall&) const = default;
};

// A level screen registered with pause hooks that record every call, texts of one, one and eight
// lines, a 40 by 40 red icon only for 2002, and the level menu page shown.
class HelpPopUp : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDrivenClock(true, 1000);
    ASSERT_TRUE(OpenDisplay({800, 600, false, 60}));
    SetVirtualResolution(800, 600);
    savedServices = sharedServices();
    savedLocaleText = localeText;
    localeText = localeWithHelp(
        "<e id=\"2001\">Short tip.</e><e id=\"2002\">Second tip.</e><e id=\"2003\">A%b%c%d%e%f%g%h</e>");
    locale = std::make_shared<tLocale>(localeText);
    uiFont = fixedWidthFont();
    currentPlayer = std::make_shared<tPlayerProfile>();
    currentPlayer->showHelp = 1;
    folder.writePicture("graphics/help/2002.png", TPixmap(40, 40, makePixel(255, 200, 0, 0)));
    createGUI();
    createHelpSystem();

    tScreenHooks level;
    // The help system asks isPaused first; a screen already paused is neither paused nor resumed
    // by it.
    level.isPaused = [this] { return paused; };
    level.pause = [this](int p, int all) {
      paused = p != 0;
      pauseCalls.push_back({p, all});
    };
    registration = std::make_unique<tScreenRegistration>(SCREEN_LEVEL, std::move(level));
    currentScreen = SCREEN_LEVEL;
    gui->GUIShowPage(PAGE_LEVEL_MENU, 1, 1, 0);
  }

  void TearDown() override {
    registration.reset();
    screenRegistry().help = {};
    helpSystem.reset();
    gui.reset();
    sharedServices() = savedServices;
    currentPlayer.reset();
    uiFont.reset();
    locale.reset();
    localeText = savedLocaleText;
    currentScreen = 0;
    CloseDisplay();
    SetDrivenClock(false);
  }

  // One step of a screen that runs the help system, as the card level orders it.
  static void step() {
    tScreenParts level;
    level.kind = eScreenKind::CARD_LEVEL;
    runScreenStep(level);
  }

  static void click(int gadgetID) {
    const tGUIGadget* gadget = gui->GUIGetGadgetHandle(gadgetID);
    ASSERT_TRUE(gadget);
    // Checkboxes are hit 16 from their left edge, other gadgets at their centre.
    const float x = gadget->gadgetType == GADGET_CHECKBOX ? float(gadget->x + 16) : float(gadget->_centreX);
    ScriptClick(x, float(gadget->_centreY));
    step();
    step();  // the help system looks at its queue before the GUI in a step
  }

  // 0 when no pop-up is showing.
  static int shownId() { return helpSystem->currentItem ? helpSystem->currentItem->id : 0; }
  static bool pageEnabled(int pageID) { return gui->findPage(pageID)->enabled != 0; }

  tTestGameFolder folder;
  tSharedServices savedServices;
  std::string savedLocaleText;
  std::unique_ptr<tScreenRegistration> registration;
  bool paused = false;
  std::vector<tPauseCall> pauseCalls;
};

}  // namespace

TEST_F(HelpPopUp, AQueuedEventOpensTheHelpPageAndPausesTheScreen) {
  helpSystem->fireEvent(2001);
  EXPECT_EQ(gui->isPageVisible(PAGE_HELP), 0) << "nothing shows before the screen's next step";
  step();
  EXPECT_EQ(shownId(), 2001);
  EXPECT_TRUE(helpSystem->queue.empty());
  EXPECT_EQ(gui->isPageVisible(PAGE_HELP), 1);
  EXPECT_FALSE(pageEnabled(PAGE_LEVEL_MENU)) << "the level's menu button is greyed out";
  // Paused once, with (1, 0): paused, not all channels.
  EXPECT_EQ(pauseCalls, (std::vector<tPauseCall>{{1, 0}}));
  EXPECT_EQ(gui->GUIIGetGadgetChecked(SHOW_HELP_CHECKBOX), 1);
  EXPECT_TRUE(helpSystem->audio->chan[0]->isPlaying()) << "the pop-up chimes";
  // A one-line text gets the five-line panel.
  EXPECT_EQ(gui->GUIGetGadgetHandle(3601)->y, 255);
  EXPECT_EQ(gui->GUIGetGadgetHandle(3601)->Height, 130);
  EXPECT_EQ(gui->GUIGetGadgetHandle(CLOSE_BUTTON)->y, 353);
  EXPECT_EQ(gui->GUIGetGadgetHandle(CLOSE_BUTTON)->_centreY, 369);
  EXPECT_EQ(gui->GUIGetGadgetHandle(SHOW_HELP_CHECKBOX)->y, 353);
  EXPECT_FALSE(helpSystem->icon) << "2001 has no icon of its own";
}

TEST_F(HelpPopUp, EventsFiredTogetherShowOneAfterAnotherWithoutResumingBetween) {
  helpSystem->fireEvent(2003);
  helpSystem->fireEvent(2002);
  step();
  EXPECT_EQ(shownId(), 2003);
  EXPECT_EQ(gui->GUIGetGadgetHandle(3601)->Height, 18 * 8 + 40) << "eight lines";
  click(CLOSE_BUTTON);
  EXPECT_EQ(shownId(), 2002) << "the next one comes in the same page";
  EXPECT_EQ(gui->isPageVisible(PAGE_HELP), 1);
  EXPECT_EQ(gui->GUIGetGadgetHandle(3601)->Height, 130) << "laid out again for the shorter text";
  ASSERT_TRUE(helpSystem->icon);
  EXPECT_EQ(helpSystem->icon->width(), 40);
  EXPECT_EQ(pauseCalls.size(), 1u) << "the screen stays paused in between";

  click(CLOSE_BUTTON);
  EXPECT_EQ(shownId(), 0);
  EXPECT_EQ(gui->isPageVisible(PAGE_HELP), 0);
  EXPECT_TRUE(pageEnabled(PAGE_LEVEL_MENU));
  // The resume comes as (0, 1) only when the last pop-up closes.
  EXPECT_EQ(pauseCalls, (std::vector<tPauseCall>{{1, 0}, {0, 1}}));
  EXPECT_FALSE(paused);
}

TEST_F(HelpPopUp, SwitchingHelpOffInThePopUpDropsTheQueueAndResumes) {
  helpSystem->fireEvent(2001);
  helpSystem->fireEvent(2002);
  step();
  // Unticking turns showHelp off at once, but the shown pop-up stays until it is closed; closing
  // it then drops 2002 and resumes.
  click(SHOW_HELP_CHECKBOX);
  EXPECT_EQ(currentPlayer->showHelp, 0);
  EXPECT_EQ(gui->GUIIGetGadgetChecked(SHOW_HELP_CHECKBOX), 0);
  click(CLOSE_BUTTON);
  EXPECT_EQ(gui->isPageVisible(PAGE_HELP), 0);
  EXPECT_FALSE(paused);
  EXPECT_TRUE(helpSystem->queue.empty());
  step();
  EXPECT_EQ(shownId(), 0);
  // Only the pause on showing and the resume on closing.
  EXPECT_EQ(pauseCalls.size(), 2u);
  currentPlayer->showHelp = 1;
  step();
  EXPECT_EQ(shownId(), 0) << "what was queued is gone for good";
}

TEST_F(HelpPopUp, AScreenPausedUnderItsPauseMenuStaysPausedAfterThePopUp) {
  // A first pop-up, paused and resumed by the help system itself.
  helpSystem->fireEvent(2001);
  step();
  click(CLOSE_BUTTON);
  ASSERT_FALSE(paused);

  // The player opens the pause menu; a help event comes while it is open.
  paused = true;
  gui->GUIDisablePage(PAGE_LEVEL_MENU);
  gui->GUIShowPage(PAGE_PAUSE_MENU, 0, 1, 0);
  pauseCalls.clear();
  helpSystem->fireEvent(2002);
  step();
  EXPECT_EQ(shownId(), 2002);
  EXPECT_TRUE(pauseCalls.empty()) << "an already paused screen is not paused again";
  click(CLOSE_BUTTON);
  EXPECT_EQ(gui->isPageVisible(PAGE_HELP), 0);
  EXPECT_TRUE(pauseCalls.empty()) << "nor resumed when the pop-up closes";
  EXPECT_TRUE(paused);
  EXPECT_EQ(gui->isPageVisible(PAGE_PAUSE_MENU), 1);
  EXPECT_TRUE(pageEnabled(PAGE_PAUSE_MENU));
}

TEST_F(HelpPopUp, ScreensWithoutHelpLeaveTheQueueForOneThatHasIt) {
  helpSystem->fireEvent(2001);
  // Steps of these kinds do not run the help system, so the event waits in the queue.
  for (eScreenKind kind : {eScreenKind::FRONT_END, eScreenKind::CHARGE_SHEET, eScreenKind::INTRO_OUTRO}) {
    tScreenParts screen;
    screen.kind = kind;
    runScreenStep(screen);
  }
  EXPECT_EQ(shownId(), 0);
  EXPECT_EQ(helpSystem->queue.size(), 1u);
  step();
  EXPECT_EQ(shownId(), 2001);
}

TEST_F(HelpPopUp, DrawsTheIconBetweenTurningStarsAndTheTextBeside) {
  helpSystem->fireEvent(2002);
  step();
  // Eleven steps in all: at 0.2 and 0.35 a step the angles come to 2.2 and 3.85.
  for (int i = 0; i < 10; ++i) step();
  EXPECT_FLOAT_EQ(helpSystem->starAngle1, 0.2f * 11);
  EXPECT_FLOAT_EQ(helpSystem->starAngle2, 0.35f * 11);
  SetClsColour(0, 0, 0);
  Cls();
  tScreenParts level;
  level.kind = eScreenKind::CARD_LEVEL;
  drawScreenOverlays(level);
  // Each pixel is read by grabbing a 1 by 1 piece of the back buffer.
  auto at = [](int x, int y) { return GrabBackBuffer(x, y, 1, 1).ReadPixel(0, 0); };
  // The icon's red 200 at (240, 300) shows it drawn centred there.
  EXPECT_EQ(pixelRed(at(240, 300)), 200) << "the event's own icon in the middle";
  // The larger star reaches 48 pixels out, beyond the 20 of the icon.
  EXPECT_EQ(at(240, 336), makePixel(255, 242, 179, 61));
  // One text line at y = trunc(300 - 17 / 2) = 291, from x 300, 8 by 12 pixels a letter.
  EXPECT_EQ(at(303, 297), makePixel(255, 246, 240, 225));
  EXPECT_NE(at(303, 289), makePixel(255, 246, 240, 225)) << "nothing above the line";
}
