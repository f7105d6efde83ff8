// Headless runs with scripted input over a fresh data folder: a player created by typing,
// listed, a taken name refused, options changed and found in the preferences file, and a
// player deleted with the files.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "fake_screen.h"
#include "gui/menu_pages.h"
#include "gui_fixture.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "profiles/data_folder.h"
#include "profiles/game_prefs.h"
#include "profiles/player_index.h"
#include "profiles/player_profile.h"
#include "shell/current_screen.h"

namespace fs = std::filesystem;

namespace {

// Returns every byte of the file, or an empty vector when it cannot be opened.
std::vector<std::uint8_t> fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Registers a fake screen as the front end, so the front end's hooks run during steps.
class PlayersFlow : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    registration = std::make_unique<tScreenRegistration>(SCREEN_FRONTEND, frontEnd.hooks());
  }
  void TearDown() override {
    // The registration is released before the base fixture's own teardown.
    registration.reset();
    GuiTest::TearDown();
  }
  // One frame: a step, then the pages drawn and flipped, as the front end runs them.
  void frames(int count) {
    // Every frame renders as well, so drawing code runs alongside the scripted input.
    for (int i = 0; i < count; ++i) {
      step();
      Cls();
      gui->drawPages();
      Flip(false);
    }
  }
  // The front end's first page with no players: the name box over the faded player list.
  void openFirstStart() {
    gui->GUIShowPage(PAGE_PLAYERS, 1, 1, 0);
    gui->GUIDisablePage(PAGE_PLAYERS);
    gui->GUIShowPage(PAGE_NEW_PLAYER, 0, 1, 0);
  }
  // Allows one frame per character, since the box takes one a step, plus one for Enter and one
  // spare: "Ada" runs 5 frames.
  void typeAndEnter(const std::u16string& text) {
    ScriptTypeText(text);
    ScriptKey(EKey::ENTER);
    frames(int(text.size()) + 2);
  }
  tPrefsFileContent savedPrefs() {
    // A missing or undecodable file fails the check but returns default content, so the test can
    // go on and report more.
    auto content = decodePrefsFile(fileBytes(prefsFilePath()));
    EXPECT_TRUE(content.has_value());
    return content.value_or(tPrefsFileContent{});
  }

  tFakeScreen frontEnd;
  std::unique_ptr<tScreenRegistration> registration;
};

}  // namespace

TEST_F(PlayersFlow, TypingANameCreatesThePlayerAndTheListShowsIt) {
  openFirstStart();
  // The spaces around the name are trimmed: the index, the player and the greeting all hold "Ada
  // Quill".
  typeAndEnter(u"  Ada Quill ");
  ASSERT_EQ(playerIndex->nameCount, 1);
  // The index maps the name to a code that serves as the player's file name, as the next checks
  // confirm.
  const std::string code = playerIndex->map.at(u"Ada Quill");
  EXPECT_EQ(currentPlayer->name, u"Ada Quill");
  EXPECT_EQ(currentPlayer->filename, code);
  EXPECT_EQ(currentPlayer->showHelp, 1);
  EXPECT_EQ(currentPlayer->cardColor, 1);
  // Creating a player writes both a .prefs file and an entry of the same name, and the code is
  // stored as the last used player.
  EXPECT_TRUE(fs::exists(playersFolderPath() + code + ".prefs"));
  EXPECT_TRUE(fs::exists(playersFolderPath() + code));
  EXPECT_EQ(savedPrefs().lastUsedPlayerID, code);
  // After creation only the main page is left on the stack and key capture has ended.
  EXPECT_EQ(shownPageIds(), std::vector<int>{PAGE_MAIN});
  EXPECT_EQ(gui->GUIGetGadgetText(LABEL_GREETING), u"s1010, Ada Quill.");
  EXPECT_FALSE(gui->keyTrapper.capturing);

  // The index on disk names the player too.
  EXPECT_EQ(tPlayerIndex().map.count(u"Ada Quill"), 1u);

  // Opens the player list: slot 0 holds the only player, and slots 1 to 15 are disabled, blank and
  // without delete icons.
  clickGadget(LABEL_CHANGE_PLAYER);
  EXPECT_EQ(gui->GUIGetGadgetText(playerNameButtonIDs[0]), u"Ada Quill");
  EXPECT_TRUE(gadget(playerNameButtonIDs[0]).enabled);
  EXPECT_TRUE(gadget(playerDeleteIconIDs[0]).visible);
  for (std::size_t k = 1; k < 16; ++k) {
    EXPECT_FALSE(gadget(playerNameButtonIDs[k]).enabled);
    EXPECT_EQ(gui->GUIGetGadgetText(playerNameButtonIDs[k]), u"");
    EXPECT_FALSE(gadget(playerDeleteIconIDs[k]).visible);
  }
  // With fewer than sixteen players a new one can still be added.
  EXPECT_TRUE(gadget(BUTTON_NEW_PLAYER).enabled);
}

TEST_F(PlayersFlow, ATakenNameIsRefusedWhateverItsCaseAndAnEmptyOneIsIgnored) {
  openFirstStart();
  typeAndEnter(u"Ada");
  clickGadget(LABEL_CHANGE_PLAYER);
  clickGadget(BUTTON_NEW_PLAYER);
  EXPECT_EQ(shownPageIds(), (std::vector<int>{PAGE_PLAYERS, PAGE_NEW_PLAYER}));
  // Differs from "Ada" only in case, yet is refused: the note appears and no player is added.
  typeAndEnter(u"aDA");
  EXPECT_TRUE(gadget(LABEL_NAME_TAKEN).visible);
  EXPECT_EQ(playerIndex->nameCount, 1);
  ScriptKey(EKey::BACKSPACE);
  frames(1);
  EXPECT_FALSE(gadget(LABEL_NAME_TAKEN).visible);  // any key hides the note again
  // These Backspaces empty the box before the spaces go in.
  for (int i = 0; i < 3; ++i) ScriptKey(EKey::BACKSPACE);
  // A name of only spaces is not accepted, and the name box stays open.
  typeAndEnter(u"   ");
  EXPECT_EQ(playerIndex->nameCount, 1);
  EXPECT_TRUE(gui->isPageVisible(PAGE_NEW_PLAYER));
  clickGadget(1073);  // the create button does what Enter does
  EXPECT_EQ(playerIndex->nameCount, 1);
}

TEST_F(PlayersFlow, ChoosingAPlayerFromTheListLoadsItAndRemembersIt) {
  openFirstStart();
  typeAndEnter(u"Ada");
  clickGadget(LABEL_CHANGE_PLAYER);
  clickGadget(BUTTON_NEW_PLAYER);
  typeAndEnter(u"Bram");
  ASSERT_EQ(currentPlayer->name, u"Bram");
  clickGadget(LABEL_CHANGE_PLAYER);
  // Slots follow the order players were made in: Ada in slot 0, Bram in slot 1.
  EXPECT_EQ(gui->GUIGetGadgetText(playerNameButtonIDs[1]), u"Bram");
  // Picking a slot loads that player, stores it as last used and returns to the main page alone.
  clickGadget(playerNameButtonIDs[0]);
  EXPECT_EQ(currentPlayer->name, u"Ada");
  EXPECT_EQ(savedPrefs().lastUsedPlayerID, playerIndex->map.at(u"Ada"));
  EXPECT_EQ(shownPageIds(), std::vector<int>{PAGE_MAIN});
}

TEST_F(PlayersFlow, OptionsChangedOnThePageAreFoundInThePreferencesFile) {
  // Known starting volumes put the knobs at known places before the drags.
  gamePrefs->system.soundVolume = 8;
  gamePrefs->system.musicVolume = 6;
  gui->GUIShowPage(PAGE_MAIN, 1, 1, 0);
  // The assertion below makes sure this click opened the options page alone.
  clickGadget(1006);
  ASSERT_EQ(shownPageIds(), std::vector<int>{PAGE_OPTIONS});
  // Presses over the knob, gives the press two frames to take hold, then moves to x and releases
  // with two more frames.
  auto dragTo = [&](int slider, float x) {
    auto [kx, ky] = pointOf(gadget(slider));
    moveTo(kx, ky);
    ScriptMouseButton(MOUSE_LEFT, true);
    frames(2);
    moveTo(x, ky);
    ScriptMouseButton(MOUSE_LEFT, false);
    frames(2);
  };
  // The track starts at x 390 with 11 pixels per unit: 390 + 22 + 5 = 417 gives 27 / 11, which is
  // 2.
  dragTo(SLIDER_SOUND, 390 + 11 * 2 + 5);
  // 390 + 99 + 5 = 494 gives 104 / 11, which is 9.
  dragTo(SLIDER_MUSIC, 390 + 11 * 9 + 5);
  // Both checkboxes are toggled: full screen becomes 1 and map scrolling becomes 0 in the saved
  // file.
  clickGadget(CHECK_FULLSCREEN);
  clickGadget(CHECK_MAP_SCROLLING);
  // Leaving the page must write the preferences file; the checks read it back from disk.
  clickGadget(1109);
  const tPrefsFileContent saved = savedPrefs();
  EXPECT_EQ(saved.system.soundVolume, 2);
  EXPECT_EQ(saved.system.musicVolume, 9);
  EXPECT_EQ(saved.system.fullscreen, 1);
  EXPECT_EQ(saved.system.mapScrolling, 0);
  EXPECT_TRUE(IsFullScreen());
  EXPECT_EQ(shownPageIds(), std::vector<int>{PAGE_MAIN});
  // Back to a window, so later tests do not start in full screen.
  gamePrefs->setDisplay(0, 1);
}

TEST_F(PlayersFlow, DeletingAPlayerRemovesExactlyTheQuotedNameAndItsFiles) {
  openFirstStart();
  typeAndEnter(u"Ada");
  clickGadget(LABEL_CHANGE_PLAYER);
  clickGadget(BUTTON_NEW_PLAYER);
  typeAndEnter(u"Bram");
  const std::string bram = playerIndex->map.at(u"Bram");
  clickGadget(LABEL_CHANGE_PLAYER);
  // The delete icon of Bram's slot opens the confirmation over the disabled player list.
  clickGadget(playerDeleteIconIDs[1]);
  EXPECT_EQ(shownPageIds(), (std::vector<int>{PAGE_PLAYERS, PAGE_DELETE_PLAYER}));
  EXPECT_FALSE(gui->findPage(PAGE_PLAYERS)->enabled);
  EXPECT_EQ(gui->GUIGetGadgetText(LABEL_DELETE_NAME), u"'Bram'");
  // Confirming removes only Bram, with his .prefs file and his entry; Ada stays and the list page
  // is shown again with slot 1 empty.
  clickGadget(1083);
  EXPECT_EQ(playerIndex->map.count(u"Bram"), 0u);
  EXPECT_EQ(playerIndex->map.count(u"Ada"), 1u);
  EXPECT_FALSE(fs::exists(playersFolderPath() + bram + ".prefs"));
  EXPECT_FALSE(fs::exists(playersFolderPath() + bram));
  EXPECT_EQ(shownPageIds(), std::vector<int>{PAGE_PLAYERS});
  EXPECT_EQ(gui->GUIGetGadgetText(playerNameButtonIDs[1]), u"");
  EXPECT_FALSE(gadget(playerDeleteIconIDs[1]).visible);
}

TEST_F(PlayersFlow, WithSixteenPlayersTheNewPlayerButtonIsDisabled) {
  // Sixteen names from "Aname" to "Pname", one per slot; slot 15 holds 'A' + 15, which is "Pname".
  for (char c = 'A'; c < 'A' + 16; ++c) playerIndex->addPlayerToIndex(std::u16string(1, char16_t(c)) + u"name");
  gui->GUIShowPage(PAGE_PLAYERS, 1, 1, 0);
  for (std::size_t k = 0; k < 16; ++k) EXPECT_TRUE(gadget(playerNameButtonIDs[k]).enabled) << k;
  EXPECT_EQ(gui->GUIGetGadgetText(playerNameButtonIDs[15]), u"Pname");
  // With every slot filled the new-player button is disabled.
  EXPECT_FALSE(gadget(BUTTON_NEW_PLAYER).enabled);
}
