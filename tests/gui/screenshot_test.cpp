// Pictures of the main menu and the options page from the software renderer, drawn with the
// generated game folder's art and texts, kept under the build folder for people to look at.
#include <unistd.h>

#include <filesystem>

#include "build_settings.h"
#include "gui/menu_pages.h"
#include "gui_fixture.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/stream.h"
#include "profiles/game_prefs.h"
#include "profiles/player_profile.h"
#include "shell/game_paths.h"
#include "shell/locale.h"

namespace fs = std::filesystem;

namespace {

class MenuPictures : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    savedDir_ = fs::current_path();
    // The icon cache reads its file relative to the working folder, as the game does.
    fs::current_path(QUARRENDEL_GAME_DIR);
    dataPath = std::string(QUARRENDEL_GAME_DIR) + "/";
    RegisterArchivePassword("data/data.bin", QUARRENDEL_ARCHIVE_PASSWORD_SETTING);
    tStreamResult text = ReadWholeStream("zip::data/data.bin//locale/locale.xml");
    if (text.ok()) locale = std::make_shared<tLocale>(std::string(text.bytes.begin(), text.bytes.end()));
    gui = std::make_shared<tGUI>();
    outDir_ = fs::path(QUARRENDEL_TEST_BINARY_DIR) / "test_output" / "gui";
    fs::create_directories(outDir_);
  }
  void TearDown() override {
    dataPath.clear();
    fs::current_path(savedDir_);
    GuiTest::TearDown();
  }
  // Draws the shown pages over the front end's clear colour and saves the picture.
  void picture(const std::string& name) {
    SetClsColour(0, 0, 50);
    Cls();
    gui->drawPages();
    const fs::path file = outDir_ / (name + ".png");
    ASSERT_TRUE(SaveScreenshot(file.string()));
    EXPECT_GT(fs::file_size(file), 0u);
  }

  fs::path outDir_;
  fs::path savedDir_;
};

}  // namespace

TEST_F(MenuPictures, MainMenuAndOptionsPage) {
  currentPlayer->name = u"Ada Quill";
  gui->GUIShowPage(PAGE_MAIN, 1, 1, 0);
  moveTo(400, 306);  // the options button glows under the pointer
  picture("main_menu");
  gamePrefs->system.soundVolume = 7;
  gamePrefs->system.musicVolume = 4;
  gamePrefs->system.fullscreen = 1;
  currentPlayer->cardColor = 3;
  gui->GUIShowPage(PAGE_OPTIONS, 1, 1, 0);
  moveTo(0, 0);
  picture("options");
}

TEST_F(MenuPictures, NameEntryOverThePlayerListAndThePauseMenuInFullScreen) {
  gui->GUIShowPage(PAGE_PLAYERS, 1, 1, 0);
  gui->GUIDisablePage(PAGE_PLAYERS);
  gui->GUIShowPage(PAGE_NEW_PLAYER, 0, 1, 0);
  ScriptTypeText(u"Ada Quill");
  step(9);
  picture("new_player");
  gamePrefs->setDisplay(1, 1);
  gui->GUIShowPage(PAGE_LEVEL_MENU, 1, 1, 0);
  gui->GUIDisablePage(PAGE_LEVEL_MENU);
  gui->GUIShowPage(PAGE_PAUSE_MENU, 0, 1, 0);
  moveTo(788, 8);
  picture("pause_menu_full_screen");
  gamePrefs->setDisplay(0, 1);
}

