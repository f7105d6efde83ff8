// The page stack: showing exclusively or over others, back, re-showing, hiding and reset.
#include "gui/menu_pages.h"
#include "gui_fixture.h"
#include "platform/collision.h"
#include "platform/input.h"

using Pages = std::vector<int>;

// With a first argument of 1 the page replaces the whole stack, and with 0 it goes on top; the
// last argument asks for the page's sound, so PAGE_MAIN gives ui_newpage and PAGE_QUIT gives
// ui_notify.
TEST_F(GuiTest, ShowingStacksPagesAndExclusiveReplacesThem) {
  gui->GUIShowPage(PAGE_MAIN, 1, 0, 1);
  gui->GUIShowPage(PAGE_QUIT, 0, 0, 1);
  EXPECT_EQ(shownPageIds(), (Pages{1, 20}));
  EXPECT_EQ(sounds, (std::vector<std::string>{"ui_newpage", "ui_notify"}));
  // Exclusive again: both pages are dropped and only PAGE_CREDITS, id 12, is left.
  gui->GUIShowPage(PAGE_CREDITS, 1, 0, 0);
  EXPECT_EQ(shownPageIds(), (Pages{12}));
  EXPECT_EQ(sounds.size(), 2u);  // shown without its sound
}

TEST_F(GuiTest, ShowingAShownPageReEnablesItWithoutMovingOrPreparingIt) {
  gui->GUIShowPage(PAGE_MAIN, 1, 1, 0);
  // Disabled first, so the test can check that showing PAGE_MAIN again turns it back on.
  gui->GUIDisablePage(PAGE_MAIN);
  gui->GUIShowPage(PAGE_QUIT, 0, 1, 0);
  gui->GUISetGadgetText(LABEL_GREETING, u"kept");
  // PAGE_MAIN is already on the stack, so it keeps its place under PAGE_QUIT; its sound still
  // plays, and that is the single ui_notify counted below.
  gui->GUIShowPage(PAGE_MAIN, 0, 1, 1);
  EXPECT_EQ(shownPageIds(), (Pages{1, 20}));
  EXPECT_TRUE(gui->findPage(PAGE_MAIN)->enabled);
  EXPECT_EQ(gui->GUIGetGadgetText(LABEL_GREETING), u"kept");  // not prepared again
  EXPECT_EQ(count("ui_notify"), 1);
  // Exclusive showing of a page that is already shown still clears every page above it.
  gui->GUIShowPage(PAGE_MAIN, 1, 1, 0);
  EXPECT_EQ(shownPageIds(), (Pages{1}));
}

TEST_F(GuiTest, BackClosesTheTopPageAndReEnablesTheOneBelow) {
  struct tCase {
    Pages before;
    Pages after;
  } const cases[] = {{{1, 20}, {1}}, {{1, 6, 22}, {1, 6}}, {{5}, {}}, {{}, {}}};
  for (const tCase& c : cases) {
    gui->GUI_RESET();
    for (int page : c.before) {
      // Fades the current top before each new page goes over it, the way dialogs open, so back has
      // a disabled page to re-enable.
      if (!gui->visiblePages.empty()) gui->GUIDisablePage(gui->visiblePages.back()->pageID);
      gui->GUIShowPage(page, 0, 0, 0);
    }
    // Only the sound of the back itself is counted.
    sounds.clear();
    gui->GUIShowPage(PAGE_BACK, 1, 1, 1);
    EXPECT_EQ(shownPageIds(), c.after);
    if (!c.after.empty()) {
      EXPECT_TRUE(gui->visiblePages.back()->enabled);
    }
    // The back sound plays in every case, even when there was no page to close.
    EXPECT_EQ(sounds, std::vector<std::string>{"ui_goback"});
  }
}

TEST_F(GuiTest, BackDoesNotPrepareThePageBelowAgain) {
  gui->GUIShowPage(PAGE_OPTIONS, 1, 1, 0);
  gui->GUISetGadgetText(BOX_MUSIC, u"typed");
  gui->GUIShowPage(PAGE_QUIT, 0, 1, 0);
  // Back must not reset BOX_MUSIC, so the typed text survives.
  gui->GUIShowPage(PAGE_BACK, 1, 1, 0);
  EXPECT_EQ(gui->GUIGetGadgetText(BOX_MUSIC), u"typed");
}

TEST_F(GuiTest, AnUnknownPageOnlyPlaysItsSound) {
  gui->GUIShowPage(PAGE_MAIN, 1, 0, 0);
  // 13 is not a page, so the stack stays as it was; the ui_newpage sound comes from this call,
  // because the call before asked for no sound.
  gui->GUIShowPage(13, 1, 1, 1);
  EXPECT_EQ(shownPageIds(), (Pages{1}));
  EXPECT_EQ(sounds, std::vector<std::string>{"ui_newpage"});
}

TEST_F(GuiTest, ResetEmptiesTheStackEnablesEveryPageAndForgetsInput) {
  gui->GUIShowPage(PAGE_MAIN, 1, 0, 0);
  gui->GUIDisablePage(PAGE_MAIN);
  gui->GUIDisablePage(PAGE_CREDITS);
  ScriptTypeText(u"abc");
  ScriptMouseButton(MOUSE_LEFT, true);
  gui->GUI_RESET();
  EXPECT_TRUE(gui->visiblePages.empty());
  // Streams the id so a failure names the page that stayed disabled.
  for (const auto& [id, page] : gui->pages) EXPECT_TRUE(page->enabled) << id;
  EXPECT_EQ(GetTypedChar(), 0);
  EXPECT_FALSE(IsMouseDown(MOUSE_LEFT));
  // The reset also leaves the GUI collision layer with nothing to hit over the whole 800 by 600
  // area.
  EXPECT_TRUE(CollideRectWithLayers(0, 0, 800, 600, GUI_LAYER, 0).empty());
}
