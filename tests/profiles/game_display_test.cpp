// Opening the display from the preferences: when it happens, what it saves, and the clear
// colour each screen gets. Runs on the headless display.
#include "platform/graphics.h"
#include "platform/picture_codec.h"
#include "profile_test_support.h"
#include "profiles/game_prefs.h"
#include "shell/current_screen.h"

namespace fs = std::filesystem;

namespace {

class GameDisplay : public tDataFolderTest {
 protected:
  void SetUp() override {
    tDataFolderTest::SetUp();
    // Every test here calls gamePrefs, so the profile globals are created once the data folder
    // fixture is set up.
    createProfileGlobals();
  }
  void TearDown() override {
    // The display, currentScreen and the working folder are all reset before the base teardown, so
    // no test's display or folder reaches the next.
    CloseDisplay();
    currentScreen = 0;
    fs::current_path(savedWorkingFolder);
    tDataFolderTest::TearDown();
  }

  // Taken when the fixture object is built, before any test calls enterGameFolder.
  fs::path savedWorkingFolder = fs::current_path();

  // A game folder of its own as the working folder, holding only what a test puts there.
  fs::path enterGameFolder() {
    const fs::path game = dataHome / "game";
    // graphics starts empty, so a test that writes no icon meets a game folder without one.
    fs::create_directories(game / "graphics");
    fs::current_path(game);
    return game;
  }

  // The colour a cleared back buffer shows.
  std::array<int, 3> clearedColour() {
    // Clears the back buffer and grabs a single pixel at (1, 1), which shows the clear colour last
    // set.
    Cls();
    TPixmap pixel = GrabBackBuffer(1, 1, 1, 1);
    tPixel p = pixel.ReadPixel(0, 0);
    return {pixelRed(p), pixelGreen(p), pixelBlue(p)};
  }
};

}  // namespace

TEST_F(GameDisplay, TheCurrentModeWithoutForceDoesNothing) {
  // Passing the mode already held, with force 0, must neither open the display nor write
  // prefs.dat.
  gamePrefs->setDisplay(gamePrefs->system.fullscreen, 0);
  EXPECT_FALSE(IsDisplayOpen());
  EXPECT_FALSE(fs::exists(dataFolder() / "prefs.dat"));
}

TEST_F(GameDisplay, ForceOpensTheDisplaySavesAndSetsTheClearColour) {
  // Screen 3 is chosen before opening, so the clear colour set on opening is that screen's: 128,
  // 0, 0.
  currentScreen = 3;
  gamePrefs->setDisplay(0, 1);
  ASSERT_TRUE(IsDisplayOpen());
  EXPECT_FALSE(IsFullScreen());
  // A windowed open gives a virtual size of 800 by 600.
  EXPECT_EQ(GetVirtualWidth(), 800);
  EXPECT_EQ(GetVirtualHeight(), 600);
  EXPECT_EQ(gamePrefs->system.fullscreen, 0);
  auto saved = decodePrefsFile(readBytes(dataFolder() / "prefs.dat"));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->system.fullscreen, 0);
  EXPECT_EQ(clearedColour(), (std::array<int, 3>{128, 0, 0}));
}

TEST_F(GameDisplay, AChangedModeReopensWithoutForce) {
  gamePrefs->setDisplay(0, 1);
  ASSERT_TRUE(IsDisplayOpen());
  // Force is 0, so only the changed mode makes the display reopen and the preferences get saved
  // again.
  gamePrefs->setDisplay(1, 0);
  EXPECT_TRUE(IsFullScreen());
  EXPECT_EQ(gamePrefs->system.fullscreen, 1);
  EXPECT_EQ(decodePrefsFile(readBytes(dataFolder() / "prefs.dat"))->system.fullscreen, 1);
}

TEST_F(GameDisplay, ScreensWithoutAColourKeepTheCurrentOne) {
  currentScreen = 2;
  gamePrefs->setDisplay(0, 1);
  EXPECT_EQ(clearedColour(), (std::array<int, 3>{70, 70, 100}));
  // Screen 5 sets no colour, so the 70, 70, 100 of screen 2 stays. Screen 1 then replaces it with
  // 0, 0, 50.
  currentScreen = 5;
  gamePrefs->refreshClsColor();
  EXPECT_EQ(clearedColour(), (std::array<int, 3>{70, 70, 100}));
  currentScreen = 1;
  gamePrefs->refreshClsColor();
  EXPECT_EQ(clearedColour(), (std::array<int, 3>{0, 0, 50}));
}

TEST_F(GameDisplay, TheWindowTakesItsIconFromTheGraphicsFolderInEveryMode) {
  TPixmap icon(4, 4, makePixel(255, 10, 20, 30));
  // One pixel differs in alpha and colour from the rest, so comparing (0, 0) and (3, 0) shows
  // whether the icon was copied pixel by pixel.
  icon.WritePixel(3, 0, makePixel(128, 200, 100, 0));
  writeBytes(enterGameFolder() / "graphics/icon.png", EncodePng(icon));
  for (std::uint8_t fullscreen : {0, 1}) {
    SCOPED_TRACE(int(fullscreen));
    // Closing first makes each pass open the display afresh, so the icon is loaded in both
    // windowed and full-screen mode.
    CloseDisplay();
    gamePrefs->setDisplay(fullscreen, 1);
    ASSERT_TRUE(IsDisplayOpen());
    const TPixmap shown = GetWindowIcon();
    ASSERT_EQ(shown.width(), 4);
    ASSERT_EQ(shown.height(), 4);
    EXPECT_EQ(shown.ReadPixel(0, 0), icon.ReadPixel(0, 0));
    EXPECT_EQ(shown.ReadPixel(3, 0), icon.ReadPixel(3, 0));
  }
}

TEST_F(GameDisplay, AMissingIconStillOpensTheDisplay) {
  enterGameFolder();
  gamePrefs->setDisplay(0, 1);
  EXPECT_TRUE(IsDisplayOpen());
  // An empty icon means none was set, yet the display still opened.
  EXPECT_TRUE(GetWindowIcon().empty());
}
