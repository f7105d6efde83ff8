// The front end's menus: where each button leads, the new-game choices, options and quitting.
#include "fake_screen.h"
#include "gui/gui_events.h"
#include "gui/menu_pages.h"
#include "gui_fixture.h"
#include "platform/graphics.h"
#include "profiles/game_prefs.h"
#include "profiles/player_profile.h"
#include "shell/current_screen.h"

namespace {

using Pages = std::vector<int>;

// Registers the fake as the front-end screen for each test and drops that registration before the
// base tear-down, so no registry entry outlives the fake.
class FrontEndMenus : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    registration = std::make_unique<tScreenRegistration>(SCREEN_FRONTEND, frontEnd.hooks());
  }
  void TearDown() override {
    registration.reset();
    GuiTest::TearDown();
  }
  // Shows the pages in order, each over the one before (disabled), as the menus open them.
  void open(const Pages& pages) {
    // Clears whatever the previous case left, so each case starts from only the listed pages.
    gui->GUI_RESET();
    for (int page : pages) {
      // Disabling the top page before showing the next leaves only the last listed page enabled.
      if (!gui->visiblePages.empty()) gui->GUIDisablePage(gui->visiblePages.back()->pageID);
      gui->GUIShowPage(page, 0, 1, 0);
    }
  }
  // Visible pages that still take input, bottom to top; set beside shownPageIds, this tells a page
  // left behind a new one from the one in front.
  Pages enabledPages() const {
    Pages ids;
    for (const tMenuPage* page : gui->visiblePages)
      if (page->enabled) ids.push_back(page->pageID);
    return ids;
  }
  tFakeScreen frontEnd;
  std::unique_ptr<tScreenRegistration> registration;
};

}  // namespace

// Each row is: pages before, gadget clicked, saved-game byte, pages shown after, pages enabled
// after. From page 1, gadget 1005 opens page 41 when no game is saved but page 6 when one is, each
// over page 1.
TEST_F(FrontEndMenus, EachButtonLeadsToItsPage) {
  struct tCase {
    Pages before;
    int click;
    std::uint8_t savedGame;
    Pages after, enabled;
  } const cases[] = {
      {{1}, 1005, 0, {1, 41}, {41}},          {{1}, 1005, 1, {1, 6}, {6}},
      {{1}, 1003, 0, {2}, {2}},               {{1}, 1006, 0, {5}, {5}},
      {{1}, 1009, 0, {1, 20}, {20}},          {{1}, 1007, 0, {12}, {12}},
      {{1, 20}, 1022, 0, {1}, {1}},           {{12}, 1250, 0, {1}, {1}},
      {{1, 6}, 1144, 1, {1}, {1}},            {{1, 6}, 1142, 1, {1, 6, 22}, {22}},
      {{1, 6, 22}, 1164, 1, {1, 6}, {6}},     {{1, 6, 22}, 1163, 1, {1, 6, 22, 41}, {22, 41}},
      {{1, 41}, 1173, 0, {1}, {1}},           {{1, 41, 42}, 1273, 0, {1, 41}, {41}},
      {{2}, 1062, 0, {2, 3}, {3}},            {{2, 3}, 1074, 0, {2}, {2}},
      {{2, 4}, 1084, 0, {2}, {2}},            {{5}, 1109, 0, {1}, {1}},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.click);
    // Set per case because the same click (1005) leads to a different page depending on it.
    currentPlayer->hasSavedGame = c.savedGame;
    open(c.before);
    auto [x, y] = pointOf(gadget(c.click));
    moveTo(x, y);
    // Cleared after the move, so the move's rollover sound is dropped and the first sound left is
    // the click's.
    sounds.clear();
    pressAndRelease();
    EXPECT_EQ(shownPageIds(), c.after);
    EXPECT_EQ(enabledPages(), c.enabled);
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front(), "ui_newpage");  // every click sounds before its page does
  }
}

TEST_F(FrontEndMenus, TheChangePlayerLabelOpensThePlayerList) {
  open({1});
  clickGadget(LABEL_CHANGE_PLAYER);
  EXPECT_EQ(shownPageIds(), Pages{2});
}

// Page 50's gadget 1181 has no action: the page stays, and only the rollover and click sounds
// play.
TEST_F(FrontEndMenus, AGadgetWithoutAnActionOnlyClicks) {
  open({50});
  clickGadget(1181);
  EXPECT_EQ(shownPageIds(), Pages{50});
  EXPECT_EQ(sounds, (std::vector<std::string>{"ui_rollover", "ui_newpage"}));
}

// The help choice (1172) sets showHelp to 0 and opens the difficulty page; the difficulty (1272)
// sets level 1 and starts mode 1, while 1143 on page 6 starts mode 2.
TEST_F(FrontEndMenus, ANewGameTakesTheHelpChoiceThenTheDifficulty) {
  open({1, 41});
  clickGadget(1172);
  EXPECT_EQ(currentPlayer->showHelp, 0);
  EXPECT_EQ(shownPageIds(), (Pages{1, 41, 42}));
  clickGadget(1272);
  EXPECT_EQ(currentPlayer->difficultyLevel, 1);
  EXPECT_EQ(frontEnd.calls, std::vector<std::string>{"startGame 1"});
  open({1, 6});
  clickGadget(1143);
  EXPECT_EQ(frontEnd.calls.back(), "startGame 2");
}

TEST_F(FrontEndMenus, OptionButtonsCycleAndTheirTextsFollow) {
  gamePrefs->system.pointerType = 1;
  currentPlayer->cardColor = 8;
  open({5});
  // Here a string reads as "s" and its id: pointer type 1 shows value text s10542, and card colour
  // 8 shows s10608.
  EXPECT_EQ(gui->GUIGetGadgetText(BUTTON_POINTER_TYPE), u"s1054: s10542");
  EXPECT_EQ(gui->GUIGetGadgetText(BUTTON_CARD_COLOUR), u"s1060: s10608");
  // The pointer type cycles 1, 2, 0, 1, and the pause menu's pointer gadget shows the same text as
  // the options page.
  const std::pair<int, std::u16string> pointer[] = {{2, u"s1054: s10543"}, {0, u"s1054: s10541"}, {1, u"s1054: s10542"}};
  for (const auto& [type, text] : pointer) {
    clickGadget(BUTTON_POINTER_TYPE);
    EXPECT_EQ(gamePrefs->system.pointerType, type);
    EXPECT_EQ(gui->GUIGetGadgetText(BUTTON_POINTER_TYPE), text);
    EXPECT_EQ(gui->GUIGetGadgetText(PAUSE_POINTER_TYPE), text);
  }
  // Card colour goes from 9 back to 1, not 0.
  const std::pair<int, std::u16string> colour[] = {{9, u"s1060: s10609"}, {1, u"s1060: s10601"}};
  for (const auto& [value, text] : colour) {
    clickGadget(BUTTON_CARD_COLOUR);
    EXPECT_EQ(currentPlayer->cardColor, value);
    EXPECT_EQ(gui->GUIGetGadgetText(BUTTON_CARD_COLOUR), text);
  }
  EXPECT_TRUE(frontEnd.colourChanged);
  clickGadget(CHECK_MAP_SCROLLING);
  EXPECT_EQ(gamePrefs->system.mapScrolling, 0);
  EXPECT_FALSE(gui->GUIIGetGadgetChecked(CHECK_MAP_SCROLLING));
}

TEST_F(FrontEndMenus, TheFullScreenBoxChangesTheDisplayOnlyWhenApplied) {
  std::vector<int> loadedBacks;
  // Records each card-back load instead of loading, so the test can check that one load, with -1,
  // follows applying.
  screenRegistry().loadCardBacks = [&](int c) { loadedBacks.push_back(c); };
  open({5});
  // Ticking the box only ticks it; the display changes only when the options are applied with
  // 1109.
  clickGadget(CHECK_FULLSCREEN);
  EXPECT_TRUE(gui->GUIIGetGadgetChecked(CHECK_FULLSCREEN));
  EXPECT_FALSE(IsFullScreen());
  frontEnd.colourChanged = true;
  clickGadget(1109);
  EXPECT_TRUE(IsFullScreen());
  EXPECT_EQ(gamePrefs->system.fullscreen, 1);
  EXPECT_FALSE(frontEnd.colourChanged);
  EXPECT_EQ(loadedBacks, std::vector<int>{-1});
}

TEST_F(FrontEndMenus, TheMainPageGreetsTheCurrentPlayer) {
  open({1});
  // With no name the greeting is empty; open is called again after naming, so the page is built
  // anew with the name.
  EXPECT_EQ(gui->GUIGetGadgetText(LABEL_GREETING), u"");
  currentPlayer->name = u"Ada";
  open({1});
  EXPECT_EQ(gui->GUIGetGadgetText(LABEL_GREETING), u"s1010, Ada.");
}

TEST_F(FrontEndMenus, QuittingEndsTheProcessWithStatusZero) {
  open({1, 20});
  // EXPECT_EXIT runs the click in a child process, so the test process survives the quit; gadget
  // 1021 on page 20 must exit with status 0.
  EXPECT_EXIT(clickGadget(1021), ::testing::ExitedWithCode(0), "");
}
