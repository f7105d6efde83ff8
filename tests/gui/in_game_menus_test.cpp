// The menus over the running screens: menu buttons pausing under the pause menu, leaving, the
// level end, the help pop-up, closing a case and the continue buttons.
#include "fake_screen.h"
#include "gui/menu_pages.h"
#include "gui_fixture.h"
#include "profiles/game_prefs.h"
#include "profiles/player_profile.h"
#include "shell/current_screen.h"

namespace {

using Pages = std::vector<int>;
using Calls = std::vector<std::string>;

// Fixture that makes one fake screen current for each call to run; screens live in a map keyed by
// screen id, so running the same id again reuses that screen and the calls it has already
// recorded.
class InGameMenus : public GuiTest {
 protected:
  // Registrations are released before the base fixture tears down, while the screens their hooks
  // came from still exist.
  void TearDown() override {
    registrations.clear();
    GuiTest::TearDown();
  }
  // Registers the screen's hooks, makes it current and resets the GUI; a nonzero menuPage is then
  // shown, and 0 shows nothing. The returned reference stays valid because std::map does not move
  // its elements when others are added.
  tFakeScreen& run(int screenId, int menuPage = 0) {
    tFakeScreen& screen = screens[screenId];
    // Each run adds a registration, and earlier ones are kept until tear-down.
    registrations.push_back(std::make_unique<tScreenRegistration>(screenId, screen.hooks()));
    currentScreen = screenId;
    gui->GUI_RESET();
    if (menuPage) gui->GUIShowPage(menuPage, 1, 1, 0);
    return screen;
  }
  std::map<int, tFakeScreen> screens;
  std::vector<std::unique_ptr<tScreenRegistration>> registrations;
};

// Pairs each screen with its menu page and the button on that page that opens the pause menu.
struct tMenuButton {
  int screen, page, button;
};
const tMenuButton kMenuButtons[] = {{SCREEN_MAP, PAGE_MAP_MENU, 2000},
                                    {SCREEN_LEVEL, PAGE_LEVEL_MENU, 2010},
                                    {SCREEN_HQ, PAGE_HQ_MENU, 2011},
                                    {SCREEN_COMPUTER, PAGE_COMPUTER_MENU, 2012}};

}  // namespace

// Each menu button must pause its screen and show the pause menu over its now disabled menu page;
// button 1124 must then undo both, with exactly one pause and one resume recorded.
TEST_F(InGameMenus, AMenuButtonPausesItsScreenUnderThePauseMenuAndBackResumesIt) {
  for (const tMenuButton& m : kMenuButtons) {
    // The trace labels failures with the button id, since one loop covers all four screens.
    SCOPED_TRACE(m.button);
    // run resets the GUI, so pages shown in the previous iteration do not carry over; each screen
    // id is distinct, so its call list starts empty.
    tFakeScreen& screen = run(m.screen, m.page);
    clickGadget(m.button);
    EXPECT_TRUE(screen.paused);
    EXPECT_EQ(shownPageIds(), (Pages{m.page, PAGE_PAUSE_MENU}));
    EXPECT_FALSE(gui->findPage(m.page)->enabled);
    clickGadget(1124);
    EXPECT_FALSE(screen.paused);
    EXPECT_EQ(shownPageIds(), Pages{m.page});
    EXPECT_TRUE(gui->findPage(m.page)->enabled);
    EXPECT_EQ(screen.calls, (Calls{"pause", "resume"}));
  }
}

// Three ways a screen refuses to pause: a map with a clicked scene, a level whose status is 1, and
// an HQ that is already paused. None of them gets a call, and the pause menu never shows.
TEST_F(InGameMenus, MenuButtonsDoNothingWhileTheirScreenCannotBePaused) {
  tFakeScreen& map = run(SCREEN_MAP, PAGE_MAP_MENU);
  map.clickedScene = true;
  clickGadget(2000);
  tFakeScreen& level = run(SCREEN_LEVEL, PAGE_LEVEL_MENU);
  level.levelStatus = 1;
  clickGadget(2010);
  tFakeScreen& hq = run(SCREEN_HQ, PAGE_HQ_MENU);
  hq.paused = true;  // a help pop-up holds it
  clickGadget(2011);
  EXPECT_TRUE(map.calls.empty());
  EXPECT_TRUE(level.calls.empty());
  EXPECT_TRUE(hq.calls.empty());
  EXPECT_FALSE(gui->isPageVisible(PAGE_PAUSE_MENU));
}

// The sliders, boxes and scrolling checkbox of the pause menu come from the shared preferences
// whatever screen is current; only the leave text and whether leave is enabled change with the
// screen and level.
TEST_F(InGameMenus, ThePauseMenuShowsTheSettingsAndTheLeaveTextOfItsScreen) {
  gamePrefs->system.soundVolume = 3;
  gamePrefs->system.musicVolume = 9;
  gamePrefs->system.mapScrolling = 0;
  struct {
    int screen, level;
    std::u16string leave;
    bool leaveEnabled;
  } const cases[] = {{SCREEN_LEVEL, 4, u"s1058", true},
                     {SCREEN_MAP, 52, u"s1059", true},
                     {SCREEN_CHARGESHEET, 53, u"s1059", false}};
  for (const auto& c : cases) {
    // The level is set before the page is shown, so the leave button is filled from it.
    currentPlayer->currentLevel = c.level;
    run(c.screen);
    gui->GUIShowPage(PAGE_PAUSE_MENU, 0, 1, 0);
    EXPECT_EQ(gadget(PAUSE_SLIDER_SOUND).slider_pos, 3);
    EXPECT_EQ(gadget(PAUSE_SLIDER_MUSIC).slider_pos, 9);
    EXPECT_EQ(gui->GUIGetGadgetText(PAUSE_BOX_SOUND), u"3");
    EXPECT_EQ(gui->GUIGetGadgetText(PAUSE_BOX_MUSIC), u"9");
    EXPECT_FALSE(gui->GUIIGetGadgetChecked(PAUSE_MAP_SCROLLING));
    EXPECT_EQ(gui->GUIGetGadgetText(PAUSE_LEAVE), c.leave);
    EXPECT_EQ(gadget(PAUSE_LEAVE).enabled, c.leaveEnabled);
  }
}

// Pauses the screen and disables its menu the way a menu button would, then walks the leave
// question: no (1132) closes only the question, and yes (1131) resumes the screen and then sends
// its own exit request.
TEST_F(InGameMenus, LeavingAsksThenResumesAndRequestsPerScreen) {
  struct {
    int screen, menu;
    std::u16string question;
    std::string request;
  } const cases[] = {{SCREEN_MAP, PAGE_MAP_MENU, u"s1081", "requestBackToMenu"},
                     {SCREEN_LEVEL, PAGE_LEVEL_MENU, u"s1080", "requestBackToMap"},
                     {SCREEN_HQ, PAGE_HQ_MENU, u"s1081", "requestMenu"},
                     {SCREEN_COMPUTER, PAGE_COMPUTER_MENU, u"s1081", "requestMenu"},
                     {SCREEN_NEWSPAPER, PAGE_NEWSPAPER, u"s1081", "requestClosePaper 1"},
                     {SCREEN_CHARGESHEET, PAGE_CHARGE_SHEET, u"s1081", "requestClose 1"}};
  currentPlayer->currentLevel = 3;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.request);
    tFakeScreen& screen = run(c.screen, c.menu);
    // Pausing through the hooks directly is why every expected call list begins with pause.
    screen.hooks().pause(1, 1);
    gui->GUIDisablePage(c.menu);
    gui->GUIShowPage(PAGE_PAUSE_MENU, 0, 1, 0);
    clickGadget(PAUSE_LEAVE);
    EXPECT_EQ(shownPageIds(), (Pages{c.menu, PAGE_PAUSE_MENU, PAGE_LEAVE_CONFIRM}));
    EXPECT_EQ(gui->GUIGetGadgetText(LABEL_LEAVE_QUESTION), c.question);
    clickGadget(1132);  // no
    EXPECT_EQ(shownPageIds(), (Pages{c.menu, PAGE_PAUSE_MENU}));
    clickGadget(PAUSE_LEAVE);
    clickGadget(1131);  // yes
    EXPECT_EQ(screen.calls, (Calls{"pause", "resume", c.request}));
  }
}

// The leave question is shown without the screen being paused first, so yes must not request
// anything.
TEST_F(InGameMenus, YesToLeavingDoesNothingUnlessTheScreenIsPaused) {
  tFakeScreen& map = run(SCREEN_MAP);
  gui->GUIShowPage(PAGE_LEAVE_CONFIRM, 1, 1, 0);
  clickGadget(1131);
  EXPECT_TRUE(map.calls.empty());
}

// Showing the pause menu hides a leave question left open from before.
TEST_F(InGameMenus, ReopeningThePauseMenuClosesAStrayLeaveQuestion) {
  run(SCREEN_MAP);
  gui->GUIShowPage(PAGE_LEAVE_CONFIRM, 1, 1, 0);
  gui->GUIShowPage(PAGE_PAUSE_MENU, 0, 1, 0);
  EXPECT_EQ(shownPageIds(), Pages{PAGE_PAUSE_MENU});
}

// loadCardBacks is replaced with a stub that records the argument of each call, so the test sees
// whether back triggered a reload and with what value.
TEST_F(InGameMenus, BackFromThePauseMenuReloadsChangedCardBacks) {
  std::vector<int> loaded;
  screenRegistry().loadCardBacks = [&](int exclude) { loaded.push_back(exclude); };
  struct {
    int start, clicks;
    std::vector<int> loads;
  } const cases[] = {{4, 0, {}}, {4, 1, {-1}}, {8, 1, {8}}, {9, 1, {-1}}};
  for (const auto& c : cases) {
    loaded.clear();
    currentPlayer->cardColor = c.start;
    run(SCREEN_MAP);
    gui->GUIShowPage(PAGE_PAUSE_MENU, 0, 1, 0);
    // Each click on the colour button changes the card colour before back (1124) closes the menu.
    for (int i = 0; i < c.clicks; ++i) clickGadget(PAUSE_CARD_COLOUR);
    clickGadget(1124);
    EXPECT_EQ(loaded, c.loads) << c.start;
  }
}

// The retry button is enabled only while cards are out and the search is not done, and only then
// do the panel and both buttons move down by gap.
TEST_F(InGameMenus, TheLevelEndMakesRoomForTheCardsLeftNote) {
  tFakeScreen& level = run(SCREEN_LEVEL);
  level.levelStatus = 1;
  const auto& note = gui->levelComplete.notifyBox;
  // gap is the note's text entry count plus one, times its line spacing, truncated to an int.
  const int gap = int(float(note->txt.size() + 1) * note->lineSpacing);
  struct {
    int cardsOut;
    bool searchDone;
    bool retry;
    int extra;
  } const cases[] = {{0, false, false, 0}, {3, true, false, 0}, {3, false, true, gap}};
  for (const auto& c : cases) {
    level.cardsOut = c.cardsOut;
    level.searchDone = c.searchDone;
    // Resetting before each show makes every case start from the table's layout instead of the
    // previous case's.
    gui->GUI_RESET();
    gui->GUIShowPage(PAGE_LEVEL_END, 1, 1, 0);
    EXPECT_EQ(gadget(LEVEL_END_RETRY).enabled, c.retry);
    EXPECT_EQ(gadget(LEVEL_END_PANEL).Height, 200 + c.extra);
    for (int id : {LEVEL_END_RETRY, LEVEL_END_CONTINUE}) {
      EXPECT_EQ(gadget(id).y, 270 + c.extra);
      // In every case a button's centre lies 12 below its top.
      EXPECT_EQ(gadget(id)._centreY, 270 + c.extra + 12);
    }
  }
  // These are checked after the loop, so they are the texts from the last case's show.
  EXPECT_EQ(gui->GUIGetGadgetText(LEVEL_END_HEADING), u"s1101");
  EXPECT_EQ(gui->GUIGetGadgetText(LEVEL_END_RUN), u"17");
  EXPECT_EQ(gui->GUIGetGadgetText(LEVEL_END_TIME), u"2:05");
}

// Continue asks first only when cards are out, the search is not done and confirmContinue is 1;
// otherwise it hides every page and sends BACKTOMAP at once.
TEST_F(InGameMenus, ContinueAsksFirstOnlyWhileCardsAreLeftAndThePlayerWantsToBeAsked) {
  struct {
    int cardsOut;
    bool searchDone;
    std::uint8_t confirm;
    bool asks;
  } const cases[] = {{0, false, 1, false}, {5, true, 1, false}, {5, false, 0, false}, {5, false, 1, true}};
  for (const auto& c : cases) {
    tFakeScreen& level = run(SCREEN_LEVEL);
    // run reuses the single level screen, so the calls from the previous case are cleared.
    level.calls.clear();
    level.cardsOut = c.cardsOut;
    level.searchDone = c.searchDone;
    currentPlayer->confirmContinue = c.confirm;
    gui->GUIShowPage(PAGE_LEVEL_END, 1, 1, 0);
    clickGadget(LEVEL_END_CONTINUE);
    if (c.asks) {
      EXPECT_EQ(shownPageIds(), (Pages{PAGE_LEVEL_END, PAGE_LEAVE_LEVEL}));
      EXPECT_TRUE(level.calls.empty());
    } else {
      EXPECT_TRUE(gui->visiblePages.empty());
      EXPECT_EQ(level.calls, Calls{"BACKTOMAP"});
    }
  }
}

TEST_F(InGameMenus, TheAskAgainBoxIsSavedAtOnceAndLeavingGoesToTheMap) {
  // A name and filename are set so the preferences have a file to be written to; reloading into a
  // fresh profile shows that the unchecked box was saved when it was clicked.
  currentPlayer->name = u"Ada";
  currentPlayer->filename = std::string(32, 'A');
  tFakeScreen& level = run(SCREEN_LEVEL);
  level.cardsOut = 4;
  gui->GUIShowPage(PAGE_LEVEL_END, 1, 1, 0);
  clickGadget(LEVEL_END_CONTINUE);
  EXPECT_TRUE(gui->GUIIGetGadgetChecked(CHECK_ASK_AGAIN));
  clickGadget(CHECK_ASK_AGAIN);
  EXPECT_EQ(currentPlayer->confirmContinue, 0);
  EXPECT_FALSE(gui->GUIIGetGadgetChecked(CHECK_ASK_AGAIN));
  auto reloaded = std::make_shared<tPlayerProfile>();
  reloaded->filename = currentPlayer->filename;
  reloaded->loadPlayerPrefs();
  EXPECT_EQ(reloaded->confirmContinue, 0);
  // Button 3673 on the leave-level question then goes back to the map and closes every page.
  clickGadget(3673);
  EXPECT_EQ(level.calls, Calls{"BACKTOMAP"});
  EXPECT_TRUE(gui->visiblePages.empty());
}

// Each page's retry or continue button sends one call to its screen; cardsOut 5 keeps the level
// end's retry button enabled.
TEST_F(InGameMenus, RetryAndTheContinueButtonsReachTheirScreens) {
  struct {
    int screen, page, button;
    std::string call;
  } const cases[] = {{SCREEN_LEVEL, PAGE_LEVEL_END, 3009, "resetForRetry"},
                     {SCREEN_NEWSPAPER, PAGE_NEWSPAPER, 3620, "requestClosePaper 0"},
                     {SCREEN_CHARGESHEET, PAGE_CHARGE_SHEET, 3630, "requestClose 0"},
                     {SCREEN_INTRO, PAGE_INTRO, 3640, "requestContinue"},
                     {SCREEN_OUTRO, PAGE_OUTRO, 3650, "requestContinue"}};
  for (const auto& c : cases) {
    tFakeScreen& screen = run(c.screen);
    screen.cardsOut = 5;
    gui->GUIShowPage(c.page, 1, 1, 0);
    clickGadget(c.button);
    EXPECT_EQ(screen.calls, Calls{c.call}) << c.button;
  }
  EXPECT_EQ(gui->GUIGetGadgetText(INTRO_SKIP), u"s2495");
}

// Button 3502 convicts only while the screen reports the close-case view as shown, so the first
// click, made while it is false, records nothing. Button 3503 then resumes the screen and leaves
// only the computer menu.
TEST_F(InGameMenus, ClosingACaseConvictsOnlyFromTheCloseCaseButtonAndBackResumes) {
  tFakeScreen& computer = run(SCREEN_COMPUTER, PAGE_COMPUTER_MENU);
  computer.hooks().pause(1, 1);
  gui->GUIShowPage(PAGE_CLOSE_CASE, 0, 1, 0);
  computer.closeCaseShown = false;
  clickGadget(3502);
  computer.closeCaseShown = true;
  clickGadget(3502);
  clickGadget(3503);
  EXPECT_EQ(computer.calls, (Calls{"pause", "doConviction 2", "resume"}));
  EXPECT_EQ(shownPageIds(), Pages{PAGE_COMPUTER_MENU});
}

TEST_F(InGameMenus, ClosingAHelpPopUpResumesOnlyAScreenTheHelpPaused) {
  bool queueEmpty = true, helpPaused = true, cleared = false;
  // The three help hooks are stubbed: one records that the queue was cleared, one reports whether
  // the queue is empty, and one reports whether help did the pausing.
  screenRegistry().help = {[&] { cleared = true; }, [&] { return queueEmpty; }, [&] { return helpPaused; }};
  struct {
    bool queueEmpty, helpPaused;
    std::uint8_t showHelp;
    bool closes, resumes;
  } const cases[] = {{true, true, 1, true, true},     // the last pop-up
                     {false, true, 1, false, false},  // the next one follows in the same page
                     {false, true, 0, true, true},    // help switched off from the pop-up
                     {true, false, 1, true, false}};  // it came over the pause menu
  for (const auto& c : cases) {
    tFakeScreen& level = run(SCREEN_LEVEL, PAGE_LEVEL_MENU);
    level.calls.clear();
    // The level is marked paused, as a help pop-up would leave it.
    level.paused = true;
    queueEmpty = c.queueEmpty;
    helpPaused = c.helpPaused;
    cleared = false;
    currentPlayer->showHelp = c.showHelp;
    gui->GUIShowPage(PAGE_HELP, 0, 1, 0);
    EXPECT_EQ(gui->GUIIGetGadgetChecked(HELP_CHECK_SHOW), c.showHelp);
    // Button 3603 always clears the queue; the page closes when the queue is empty or help was
    // switched off, and the level resumes only when the page closes and help had paused it.
    clickGadget(3603);
    EXPECT_TRUE(cleared);
    EXPECT_EQ(gui->isPageVisible(PAGE_HELP), !c.closes);
    EXPECT_EQ(level.paused, !c.resumes);
  }
}

// The same save pattern as the ask-again box; a second click sets showHelp back to 1.
TEST_F(InGameMenus, TheShowHelpBoxTogglesAndIsSavedAtOnce) {
  currentPlayer->name = u"Ada";
  currentPlayer->filename = std::string(32, 'B');
  currentPlayer->showHelp = 1;
  run(SCREEN_MAP);
  gui->GUIShowPage(PAGE_HELP, 0, 1, 0);
  clickGadget(HELP_CHECK_SHOW);
  EXPECT_EQ(currentPlayer->showHelp, 0);
  EXPECT_FALSE(gui->GUIIGetGadgetChecked(HELP_CHECK_SHOW));
  auto reloaded = std::make_shared<tPlayerProfile>();
  reloaded->filename = currentPlayer->filename;
  reloaded->loadPlayerPrefs();
  EXPECT_EQ(reloaded->showHelp, 0);
  clickGadget(HELP_CHECK_SHOW);
  EXPECT_EQ(currentPlayer->showHelp, 1);
}
