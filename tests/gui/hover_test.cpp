// Which gadget the pointer is over: the hit layer of shown, enabled, visible, clickable gadgets,
// later pages and later gadgets first, and the rollover sound.
#include "gui/menu_pages.h"
#include "gui_fixture.h"
#include "platform/graphics.h"

TEST_F(GuiTest, TheLaterPageWinsWhereClickableGadgetsOverlap) {
  // Buttons 1006 (page 1) and 1143 (page 6) overlap around (400, 276).
  gui->GUIShowPage(PAGE_MAIN, 1, 0, 0);
  gui->GUIShowPage(PAGE_SAVED_GAME, 0, 0, 0);
  moveTo(400, 276);
  ASSERT_NE(gui->hoverGadget, nullptr);
  EXPECT_EQ(gui->hoverGadget->gadgetID, 1143);
  gui->GUIShowPage(PAGE_MAIN, 1, 0, 0);
  moveTo(400, 300);
  ASSERT_NE(gui->hoverGadget, nullptr);
  EXPECT_EQ(gui->hoverGadget->gadgetID, 1006);
}

TEST_F(GuiTest, WithinAPageTheLaterGadgetWins) {
  // 1005 (y 250..282) is created before 1006; moved up, 1006 overlaps it.
  gadget(1006).y = 260;
  gui->GUIShowPage(PAGE_MAIN, 1, 0, 0);
  moveTo(400, 270);
  ASSERT_NE(gui->hoverGadget, nullptr);
  EXPECT_EQ(gui->hoverGadget->gadgetID, 1006);
}

TEST_F(GuiTest, DisabledPagesDisabledOrHiddenGadgetsAndPlainLabelsTakeNoHover) {
  gui->GUIShowPage(PAGE_MAIN, 1, 0, 0);
  gui->GUIDisablePage(PAGE_MAIN);
  moveTo(400, 266);
  EXPECT_EQ(gui->hoverGadget, nullptr);

  gui->GUIEnablePage(PAGE_MAIN);
  gui->GUIDisableGadget(1005);
  gui->refreshCollisionLayer();
  moveTo(400, 266);
  EXPECT_EQ(gui->hoverGadget, nullptr);

  gui->GUIEnableGadget(1005);
  gui->GUIHideGadget(1005);
  gui->refreshCollisionLayer();
  moveTo(400, 266);
  EXPECT_EQ(gui->hoverGadget, nullptr);

  gui->GUISetGadgetText(LABEL_GREETING, u"Hello there");
  moveTo(400, 200);  // the greeting is not clickable
  EXPECT_EQ(gui->hoverGadget, nullptr);
  moveTo(400, 220);  // its neighbour, the player changer, is
  ASSERT_NE(gui->hoverGadget, nullptr);
  EXPECT_EQ(gui->hoverGadget->gadgetID, LABEL_CHANGE_PLAYER);
}

TEST_F(GuiTest, AClickableLabelIsHitOnlyOverItsText) {
  gui->GUIShowPage(PAGE_MAIN, 1, 0, 0);
  const tGUIGadget& label = gadget(LABEL_CHANGE_PLAYER);
  const float half = float(label.labelWidth) / 2;
  moveTo(400 + half - 4, 220);
  EXPECT_EQ(gui->hoverGadget, &label);
  moveTo(400 + half + 4, 220);
  EXPECT_EQ(gui->hoverGadget, nullptr);
}

TEST_F(GuiTest, RolloverSoundsOncePerNewGadget) {
  gui->GUIShowPage(PAGE_MAIN, 1, 0, 0);
  moveTo(400, 266);
  moveTo(420, 270);  // the same button
  moveTo(100, 100);  // nothing
  moveTo(400, 306);  // the next button
  EXPECT_EQ(count("ui_rollover"), 2);
}

TEST_F(GuiTest, AHiddenPageStopsTakingClicksAtOnce) {
  gui->GUIShowPage(PAGE_MAIN, 1, 0, 0);
  gui->GUIShowPage(PAGE_QUIT, 0, 0, 0);
  gui->GUIhidePage(PAGE_QUIT);
  moveTo(460, 326);  // where quit's yes button was; main has nothing there
  EXPECT_EQ(gui->hoverGadget, nullptr);
}

TEST_F(GuiTest, NothingHappensWhileTheApplicationIsSuspended) {
  gui->GUIShowPage(PAGE_MAIN, 1, 0, 0);
  ScriptFocusChange(false);
  PollSystem();
  ASSERT_TRUE(IsAppSuspended());
  moveTo(400, 266);
  EXPECT_EQ(gui->hoverGadget, nullptr);
  EXPECT_TRUE(sounds.empty());
  ScriptFocusChange(true);
  moveTo(400, 266);
  EXPECT_NE(gui->hoverGadget, nullptr);
}
