// Window handling: close requests answered by running screen, the full-screen buttons, and full
// screen on maximising the window.
#include "fake_screen.h"
#include "gui/menu_pages.h"
#include "gui_fixture.h"
#include "platform/graphics.h"
#include "profiles/game_prefs.h"
#include "shell/current_screen.h"

namespace {

using Pages = std::vector<int>;

// Each run registers the fake screen's hooks under the id being tested.
class WindowTest : public GuiTest {
 protected:
  void TearDown() override {
    registration.reset();
    GuiTest::TearDown();
  }
  // Sets the current screen, resets the pages and shows the screen's page alone, unless page is 0.
  void run(int screenId, int page) {
    registration = std::make_unique<tScreenRegistration>(screenId, screen.hooks());
    currentScreen = screenId;
    gui->GUI_RESET();
    if (page) gui->GUIShowPage(page, 1, 1, 0);
  }
  void requestClose() {
    ScriptCloseRequest();
    step();
  }
  // The collision layer is rebuilt after switching to full screen, so the window buttons at the
  // top right can be hit.
  void goFullScreen() {
    gamePrefs->setDisplay(1, 1);
    gui->refreshCollisionLayer();
  }
  tFakeScreen screen;
  std::unique_ptr<tScreenRegistration> registration;
};

}  // namespace

TEST_F(WindowTest, OnTheFrontEndACloseRequestAsksOverTheFadedPage) {
  run(SCREEN_FRONTEND, PAGE_OPTIONS);
  requestClose();
  EXPECT_EQ(shownPageIds(), (Pages{PAGE_OPTIONS, PAGE_QUIT}));
  EXPECT_FALSE(gui->findPage(PAGE_OPTIONS)->enabled);
  sounds.clear();
  // A second request while the question is up neither stacks another quit page nor plays the sound
  // again.
  requestClose();
  EXPECT_EQ(shownPageIds(), (Pages{PAGE_OPTIONS, PAGE_QUIT}));
  EXPECT_EQ(count("ui_notify"), 0);  // the question is not asked again
  clickGadget(1022);  // no: the page below comes back
  EXPECT_EQ(shownPageIds(), Pages{PAGE_OPTIONS});
  EXPECT_TRUE(gui->findPage(PAGE_OPTIONS)->enabled);
}

TEST_F(WindowTest, OnOtherScreensACloseRequestPausesUnderThePauseMenuOnce) {
  struct {
    int screen, page;
  } const cases[] = {{SCREEN_MAP, PAGE_MAP_MENU},       {SCREEN_LEVEL, PAGE_LEVEL_MENU},
                     {SCREEN_HQ, PAGE_HQ_MENU},         {SCREEN_COMPUTER, PAGE_COMPUTER_MENU},
                     {SCREEN_NEWSPAPER, PAGE_NEWSPAPER}, {SCREEN_CHARGESHEET, PAGE_CHARGE_SHEET}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    // A fresh fake screen each round, so calls and flags from the last case do not carry over.
    screen = {};
    run(c.screen, c.page);
    requestClose();
    EXPECT_EQ(shownPageIds(), (Pages{c.page, PAGE_PAUSE_MENU}));
    EXPECT_FALSE(gui->findPage(c.page)->enabled);
    requestClose();
    // Two requests, but the screen's pause hook runs only once.
    EXPECT_EQ(screen.calls, std::vector<std::string>{"pause"});
  }
}

// Screens that take no close request, and states such as a level already ended, a pending return,
// or a map already paused, in which it is refused.
TEST_F(WindowTest, CloseRequestsThatCannotBeAnsweredNowAreDropped) {
  struct {
    int screenId;
    void (*set)(tFakeScreen&);
  } const cases[] = {
      {SCREEN_INTRO, [](tFakeScreen&) {}},
      {SCREEN_OUTRO, [](tFakeScreen&) {}},
      {SCREEN_NONE, [](tFakeScreen&) {}},
      {SCREEN_LEVEL, [](tFakeScreen& s) { s.levelStatus = 1; }},
      {SCREEN_HQ, [](tFakeScreen& s) { s.backToMap = true; }},
      {SCREEN_HQ, [](tFakeScreen& s) { s.backToMenu = true; }},
      {SCREEN_COMPUTER, [](tFakeScreen& s) { s.backToMenu = true; }},
      {SCREEN_MAP, [](tFakeScreen& s) { s.paused = true; }},
  };
  for (const auto& c : cases) {
    screen = {};
    c.set(screen);
    run(c.screenId, PAGE_INTRO);
    requestClose();
    EXPECT_EQ(shownPageIds(), Pages{PAGE_INTRO}) << c.screenId;
    EXPECT_TRUE(screen.calls.empty());
    // Dropped, not kept: the state changing later does not bring it back.
    screen = {};
    step();
    EXPECT_EQ(shownPageIds(), Pages{PAGE_INTRO});
  }
}

TEST_F(WindowTest, ARequestMadeWhileSuspendedIsAnsweredOnReturn) {
  run(SCREEN_MAP, PAGE_MAP_MENU);
  // With focus lost the request waits, and it is answered on the first step after focus returns.
  ScriptFocusChange(false);
  requestClose();
  EXPECT_EQ(shownPageIds(), Pages{PAGE_MAP_MENU});
  ScriptFocusChange(true);
  step();
  EXPECT_EQ(shownPageIds(), (Pages{PAGE_MAP_MENU, PAGE_PAUSE_MENU}));
}

TEST_F(WindowTest, FullScreenTheSwitchButtonGoesBackToAWindow) {
  run(SCREEN_FRONTEND, PAGE_MAIN);
  goFullScreen();
  ASSERT_TRUE(IsFullScreen());
  // Over the switch button: it lights fully while the close button stays at half.
  moveTo(772, 8);
  EXPECT_FLOAT_EQ(gui->maximize.maximizeAlpha, 1.0f);
  EXPECT_FLOAT_EQ(gui->maximize.closeAlpha, 0.5f);
  // The window buttons read the click edge of the step before, so they act a step later.
  pressAndRelease();
  step();
  EXPECT_FALSE(IsFullScreen());
  EXPECT_EQ(gamePrefs->system.fullscreen, 0);
  // In a window the same place does nothing.
  click(772, 8);
  step();
  EXPECT_FALSE(IsFullScreen());
}

TEST_F(WindowTest, FullScreenTheCloseButtonActsLikeTheCloseBox) {
  run(SCREEN_LEVEL, PAGE_LEVEL_MENU);
  goFullScreen();
  moveTo(788, 8);
  EXPECT_FLOAT_EQ(gui->maximize.closeAlpha, 1.0f);
  pressAndRelease();
  step();
  EXPECT_EQ(shownPageIds(), (Pages{PAGE_LEVEL_MENU, PAGE_PAUSE_MENU}));
  // The close button in full screen leads to the fake screen's pause and the pause menu, as a
  // close request does.
  EXPECT_TRUE(screen.paused);
  gamePrefs->setDisplay(0, 1);
}

TEST_F(WindowTest, MaximisingTheWindowSwitchesToFullScreen) {
  run(SCREEN_FRONTEND, PAGE_MAIN);
  // Maximising both switches the display and stores full screen in the preferences.
  ScriptMaximise(true);
  step();
  EXPECT_TRUE(IsFullScreen());
  EXPECT_EQ(gamePrefs->system.fullscreen, 1);
  gamePrefs->setDisplay(0, 1);
}
