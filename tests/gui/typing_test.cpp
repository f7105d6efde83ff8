// Typing into the name box: one character per step, the length limit, refused characters,
// Backspace, and capture ending whenever the new-player page leaves the stack.
#include "gui/menu_pages.h"
#include "gui_fixture.h"
#include "platform/input.h"
#include "profiles/player_index.h"

namespace {

// Opens the name box over the faded player list, as the front end does on first start.
class TypingTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    gui->GUIShowPage(PAGE_PLAYERS, 1, 1, 0);
    gui->GUIDisablePage(PAGE_PLAYERS);
    gui->GUIShowPage(PAGE_NEW_PLAYER, 0, 1, 0);
  }
  std::u16string box() { return gui->GUIGetGadgetText(GADGET_NAME_BOX); }
};

}  // namespace

// Three characters are queued at once, but each step takes only one, and each plays ui_keypress.
TEST_F(TypingTest, OneCharacterArrivesPerStep) {
  ScriptTypeText(u"abc");
  step();
  EXPECT_EQ(box(), u"a");
  step(2);
  EXPECT_EQ(box(), u"abc");
  EXPECT_EQ(count("ui_keypress"), 3);
}

TEST_F(TypingTest, TheBoxTakesTwelveCharactersAndRefusesItsKeysAndWhatFilesCannotStore) {
  // Holds %, a euro sign and a bell control among the letters; those three are refused, é is kept,
  // and typing stops after twelve characters, so only the twelve accepted ones sound.
  ScriptTypeText(u"Ab%c\u20ACd\u00E9\u0007efghijklmnop");
  step(20);
  EXPECT_EQ(box(), u"Abcd\u00E9efghijk");
  EXPECT_EQ(count("ui_keypress"), 12);
}

TEST_F(TypingTest, ARefusedCharacterStillHidesTheNameTakenNote) {
  // Shows the note by hand so the test can check that a refused key hides it.
  gui->GUIShowGadget(LABEL_NAME_TAKEN);
  ScriptTypeText(u"%");
  step();
  EXPECT_FALSE(gadget(LABEL_NAME_TAKEN).visible);
  EXPECT_EQ(box(), u"");
}

// Two characters and two Backspaces sound; the third Backspace, on the empty box, makes no sound,
// which gives a count of 4.
TEST_F(TypingTest, BackspaceRemovesTheLastCharacterAndDoesNothingOnAnEmptyBox) {
  ScriptTypeText(u"ab");
  ScriptKey(EKey::BACKSPACE);
  ScriptKey(EKey::BACKSPACE);
  ScriptKey(EKey::BACKSPACE);
  step(5);
  EXPECT_EQ(box(), u"");
  EXPECT_EQ(count("ui_keypress"), 4);
}

TEST_F(TypingTest, CaptureEndsWhenThePageLeavesTheStackAndLaterTypingCreatesNobody) {
  using tLeave = void (*)(GuiTest&);
  // Four ways the name page leaves the stack: its cancel button, a reset, being replaced by
  // another page, and back.
  const tLeave leaves[] = {
      [](GuiTest& t) { t.clickGadget(1074); },                            // cancel
      [](GuiTest&) { gui->GUI_RESET(); },                                  // reset
      [](GuiTest&) { gui->GUIShowPage(PAGE_OPTIONS, 1, 1, 0); },           // replaced
      [](GuiTest&) { gui->GUIShowPage(PAGE_BACK, 1, 1, 0); },              // back
  };
  for (std::size_t i = 0; i < std::size(leaves); ++i) {
    SCOPED_TRACE(i);
    const tLeave leave = leaves[i];
    // Reopens the name box each round, since the last round's leave closed it.
    gui->GUIShowPage(PAGE_NEW_PLAYER, 0, 1, 0);
    ASSERT_TRUE(gui->keyTrapper.capturing);
    ScriptTypeText(u"Bob");
    step(3);
    leave(*this);
    EXPECT_FALSE(gui->keyTrapper.capturing);
    // After capture ends, typing and Enter must not create a player from "Bob" or "x".
    ScriptTypeText(u"x");
    ScriptKey(EKey::ENTER);
    step(3);
    EXPECT_EQ(playerIndex->nameCount, 0);
  }
}

// Keys typed while only the main page is shown are dropped rather than held for the box opened
// afterwards.
TEST_F(TypingTest, KeysTypedBeforeTheBoxOpenedNeverReachIt) {
  gui->GUIShowPage(PAGE_MAIN, 1, 1, 0);
  ScriptTypeText(u"Early");
  ScriptKey(EKey::ENTER);
  step(2);
  gui->GUIShowPage(PAGE_NEW_PLAYER, 0, 1, 0);
  step(8);
  EXPECT_EQ(box(), u"");
  EXPECT_EQ(playerIndex->nameCount, 0);
}

TEST_F(TypingTest, KeysMeantForADialogOverTheBoxAreDropped) {
  // Fades the name box, as when a dialog such as the quit question opens over it.
  gui->disableShownPages();
  gui->GUIShowPage(PAGE_QUIT, 0, 1, 0);
  ScriptTypeText(u"Zed");
  ScriptKey(EKey::ENTER);
  step(5);
  EXPECT_EQ(box(), u"");
  EXPECT_EQ(playerIndex->nameCount, 0);
  // Closing the dialog re-enables the box, and characters typed after that reach it.
  gui->GUIShowPage(PAGE_BACK, 1, 1, 0);  // back to the name box: typing goes on
  ScriptTypeText(u"Q");
  step();
  EXPECT_EQ(box(), u"Q");
}
