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
  // Draws the shown pages over the front end's clear colour, saves the picture and checks that
  // something covers each drawn point while each bare point shows the clear colour.
  void picture(const std::string& name, std::initializer_list<std::pair<int, int>> drawn,
               std::initializer_list<std::pair<int, int>> bare) {
    SetClsColour(0, 0, 50);
    Cls();
    gui->drawPages();
    for (auto [x, y] : drawn) EXPECT_NE(pixelAt(x, y), kClear) << name << " at " << x << ", " << y;
    for (auto [x, y] : bare) EXPECT_EQ(pixelAt(x, y), kClear) << name << " at " << x << ", " << y;
    const fs::path file = outDir_ / (name + ".png");
    ASSERT_TRUE(SaveScreenshot(file.string()));
  }
  // The colour of a virtual point on the display, whatever its size.
  static tPixel pixelAt(int x, int y) {
    const float sx = float(GetDisplayWidth()) / 800.0f;
    const float sy = float(GetDisplayHeight()) / 600.0f;
    return GrabBackBuffer(int(float(x) * sx), int(float(y) * sy), 1, 1).ReadPixel(0, 0) & 0x00FFFFFFu;
  }
  static constexpr tPixel kClear = 0x000032u;

  fs::path outDir_;
  fs::path savedDir_;
};

}  // namespace

TEST_F(MenuPictures, MainMenuAndOptionsPage) {
  currentPlayer->name = u"Ada Quill";
  gui->GUIShowPage(PAGE_MAIN, 1, 1, 0);
  moveTo(400, 306);  // the options button glows under the pointer
  // The play and options buttons, the quit button; the corners stay bare.
  picture("main_menu", {{310, 266}, {400, 306}, {400, 466}}, {{40, 40}, {760, 560}, {400, 400}});
  gamePrefs->system.soundVolume = 7;
  gamePrefs->system.musicVolume = 4;
  gamePrefs->system.fullscreen = 1;
  currentPlayer->cardColor = 3;
  gui->GUIShowPage(PAGE_OPTIONS, 1, 1, 0);
  moveTo(0, 0);
  // The volume slider, the full-screen checkbox and the back button.
  picture("options", {{400, 466}, {240, 356}}, {{40, 40}, {760, 560}});
}

TEST_F(MenuPictures, NameEntryOverThePlayerListAndThePauseMenuInFullScreen) {
  gui->GUIShowPage(PAGE_PLAYERS, 1, 1, 0);
  gui->GUIDisablePage(PAGE_PLAYERS);
  gui->GUIShowPage(PAGE_NEW_PLAYER, 0, 1, 0);
  ScriptTypeText(u"Ada Quill");
  step(9);
  // The name box with its panel and the two buttons under it.
  picture("new_player", {{210, 210}, {300, 306}, {320, 356}, {480, 356}}, {{760, 560}});
  gamePrefs->setDisplay(1, 1);
  gui->GUIShowPage(PAGE_LEVEL_MENU, 1, 1, 0);
  gui->GUIDisablePage(PAGE_LEVEL_MENU);
  gui->GUIShowPage(PAGE_PAUSE_MENU, 0, 1, 0);
  moveTo(788, 8);
  // The pause panel, its resume button and the window buttons of full screen at the top right.
  picture("pause_menu_full_screen", {{160, 160}, {560, 436}, {788, 6}}, {{40, 560}, {760, 560}});
  gamePrefs->setDisplay(0, 1);
}

