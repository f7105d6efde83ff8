// The main menu screen run headless with a driven clock and scripted clicks through the real
// menu pages: which page opens first, new game and continue, the backdrop moving meanwhile, the
// fade-out that ignores clicks, and a screenshot kept under the build folder.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "build_settings.h"
#include "fonts/bitmap_font.h"
#include "gui/front_end.h"
#include "gui/gui.h"
#include "gui/gui_services.h"
#include "gui/screen_registry.h"
#include "platform/clock.h"
#include "platform/collision.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/stream.h"
#include "profiles/data_folder.h"
#include "profiles/game_prefs.h"
#include "profiles/player_index.h"
#include "profiles/player_profile.h"
#include "shell/current_screen.h"
#include "shell/game_clock.h"
#include "shell/game_fonts.h"
#include "shell/game_paths.h"
#include "shell/loader.h"
#include "shell/locale.h"
#include "shell/mouse_pointer.h"
#include "shell/music_handler.h"
#include "shell/screen_frame.h"
#include "shell/tooltip.h"
#include "support/front_end_assets.h"
#include "support/undrawn_window.h"
#include "tests/gui/help_test_support.h"

namespace {

namespace fs = std::filesystem;

// The last step's number before a run is cut short as stuck.
constexpr int STEP_LIMIT = 1500;

class FrontEndScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clock moves only when driven, so each frame advances it by exactly the 16 the
    // frameDriver hook adds and a run's timing is the same every time.
    SetDrivenClock(true, 1000);
    ASSERT_TRUE(OpenDisplay({800, 600, false, 60}));
    SetVirtualResolution(800, 600);
    // The menu runs undrawn; the screenshot shows the window before it draws.
    ASSERT_TRUE(hideWindowUndrawn());
    // Saved before anything is changed, so TearDown can put them back whatever a test touched.
    savedServices = sharedServices();
    savedLocaleText = localeText;
    savedUserDataPath = userDataPath;
    // Profiles are written under the test's temporary folder instead of the real user data, and
    // the players subfolder is made up front.
    userDataPath = (folder.root() / "userdata").string() + "/";
    fs::create_directories(folder.root() / "userdata" / "players");

    localeText = localeWithHelp("");
    locale = std::make_shared<tLocale>(localeText);
    uiFont = fixedWidthFont();
    tickClock = std::make_shared<TTickClock>(10);
    gamePrefs = std::make_shared<tGamePrefs>();
    playerIndex = std::make_shared<tPlayerIndex>();
    currentPlayer = std::make_shared<tPlayerProfile>();
    toolTip = std::make_shared<tToolTip>();
    mousePointer = std::make_shared<tMousePointer>();
    loader = std::make_shared<tLoader>();
    // The GUI is built before the services are wired; the screenshot test calls both again after
    // it swaps the font, locale and data path, so the new pages take them.
    createGUI();
    wireScreenServices();
  }

  void TearDown() override {
    // The front end and GUI go first, before the globals they were built over.
    frontEnd.reset();
    gui.reset();
    loader.reset();
    mousePointer.reset();
    toolTip.reset();
    currentPlayer.reset();
    playerIndex.reset();
    gamePrefs.reset();
    tickClock.reset();
    uiFont.reset();
    locale.reset();
    localeText = savedLocaleText;
    userDataPath = savedUserDataPath;
    sharedServices() = savedServices;
    currentScreen = 0;
    CloseDisplay();
    SetDrivenClock(false);
  }

  // The start-up's part of the frame contract, the test's script once per step, and a driven
  // clock that moves one step per frame.
  void wireScreenServices() {
    tSharedServices& s = sharedServices();
    s.mousePointerUpdate = [] { mousePointer->Update(); };
    s.toolTipClear = [] { toolTip->Clear(); };
    s.toolTipDraw = [] { toolTip->Draw(); };
    s.mousePointerDraw = [] { mousePointer->Draw(); };
    // The music hook doubles as the per-step tick: it counts the step, runs the test's script, and
    // past STEP_LIMIT records a failure and forces CONTINUE_GAME so a stuck menu still ends the
    // run instead of hanging.
    s.music = [this] {
      musicHandler::Update();
      musicHandler::checkSuspended();
      ++steps;
      if (onStep) onStep(steps);
      // With STEP_LIMIT at 1500 the forced start comes at step 1501; the gameStarted check keeps
      // it from being requested again while the start is under way.
      if (steps > STEP_LIMIT && frontEnd && !frontEnd->gameStarted) {
        ADD_FAILURE() << "the front end did not finish";
        frontEnd->startGame(tFrontEnd::CONTINUE_GAME);
      }
    };
    s.frameDriver = [] { AdvanceDrivenClock(16); };
  }

  // A player in the index, made current and remembered as the last one used.
  void addCurrentPlayer(const std::u16string& name, bool savedGame) {
    // addPlayerToIndex hands back the new player's code, which is made current and also stored as
    // the last used, so the front end can open on that player.
    const std::string code = playerIndex->addPlayerToIndex(name);
    currentPlayer->setCurrentPlayer(code);
    currentPlayer->hasSavedGame = savedGame ? 1 : 0;
    // Help starts off, so the new-game test can tell that its help click turned it on.
    currentPlayer->showHelp = 0;
    gamePrefs->SetLastUsedPlayerID(code);
  }

  // Clicks the gadgets in turn once the screen has faded in, each a few steps after the last.
  void clickInTurn(std::vector<int> gadgetIDs) {
    // The id list is copied into the script, so it outlives this call. Clicks begin at step 30,
    // after the fade-in, one every 5 steps: the first id at 30, the second at 35, the third at 40.
    // Any other step, or a step past the list, does nothing.
    onStep = [this, gadgetIDs](int step) {
      const int index = (step - 30) / 5;
      if (step < 30 || (step - 30) % 5 != 0 || index >= int(gadgetIDs.size())) return;
      const tGUIGadget* gadget = gui->GUIGetGadgetHandle(gadgetIDs[std::size_t(index)]);
      // ASSERT_TRUE returns only from this script, so a missing gadget fails the test but the run
      // goes on until the step limit ends it.
      ASSERT_TRUE(gadget) << gadgetIDs[std::size_t(index)];
      ScriptClick(float(gadget->_centreX), float(gadget->_centreY));
    };
  }

  // Runs the menu to its end and gives back the start choice, which the tests compare with
  // NEW_GAME or CONTINUE_GAME.
  int playFrontEnd() { return runFrontEnd(); }

  tTestGameFolder folder;
  tSharedServices savedServices;
  std::string savedLocaleText;
  std::string savedUserDataPath;
  // Counts steps through the music hook; a test that runs the menu more than once must set it back
  // to 0 itself.
  int steps = 0;
  // Called after the count is raised, so the first call sees step 1.
  std::function<void(int)> onStep;
};

// Page ids in the order of gui->visiblePages, so they compare directly with lists such as {2, 3}.
std::vector<int> visiblePageIds() {
  std::vector<int> ids;
  for (const tMenuPage* page : gui->visiblePages) ids.push_back(page->pageID);
  return ids;
}

}  // namespace

TEST_F(FrontEndScreen, TheFirstPageDependsOnThePlayersKnown) {
  struct tCase {
    const char* situation;
    const char16_t* newPlayer;  // added to the index before the run, or null
    bool rememberPlayer;
    std::vector<int> wantPages;
    bool wantPlayerPageEnabled;
  };
  const tCase cases[] = {
      {"no players yet: the new-player page over a greyed list", nullptr, false, {2, 3}, false},
      {"players, none used last: the list", u"Alice", false, {2}, true},
      {"the last player: the main page", u"Bob", true, {1}, true},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.situation);
    if (c.newPlayer) addCurrentPlayer(c.newPlayer, false);
    // The cases share one fixture, so players from earlier cases stay in the index: the first has
    // none, the second adds Alice with no last-used id, and the third adds Bob and keeps him as
    // the last used.
    if (!c.rememberPlayer) gamePrefs->SetLastUsedPlayerID("");
    std::vector<int> pagesAtStart;
    bool playerPageEnabled = false;
    // Set back each case so the step-1 script fires again and the step limit counts from zero.
    steps = 0;
    // The opening pages are read at step 1 and the start is asked for straight away, so each case
    // runs only a few steps.
    onStep = [&](int step) {
      if (step != 1) return;
      pagesAtStart = visiblePageIds();
      // The list page is disabled, not hidden, when the new-player page lies over it.
      playerPageEnabled = gui->findPage(2)->enabled != 0;
      screenHooks(SCREEN_FRONTEND)->startGame(tFrontEnd::CONTINUE_GAME);
    };
    EXPECT_EQ(playFrontEnd(), tFrontEnd::CONTINUE_GAME);
    EXPECT_EQ(pagesAtStart, c.wantPages);
    EXPECT_EQ(playerPageEnabled, c.wantPlayerPageEnabled);
  }
}

TEST_F(FrontEndScreen, ANewGameThroughHelpChoiceAndDifficultyReturnsOne) {
  addCurrentPlayer(u"Alice", false);
  // A fired help event and a later day, so the test can see a new game clear both.
  currentPlayer->firedHelpEvents = {{"2001", "2001"}};
  currentPlayer->currentDay = 9;
  // Play, help on, the harder difficulty.
  clickInTurn({1005, 1171, 1272});
  EXPECT_EQ(playFrontEnd(), tFrontEnd::NEW_GAME);
  EXPECT_EQ(currentScreen, SCREEN_FRONTEND);
  EXPECT_EQ(currentPlayer->showHelp, 1);
  EXPECT_EQ(currentPlayer->difficultyLevel, 1);
  EXPECT_TRUE(currentPlayer->firedHelpEvents.empty()) << "a new game starts the campaign afresh";
  EXPECT_EQ(currentPlayer->currentDay, 1);
  EXPECT_EQ(frontEnd->EXITFADER_STATE, 3);
  EXPECT_EQ(frontEnd->fader->Alpha, 1.0f) << "it ends on black";
  // The three clicks fall at steps 30, 35 and 40, so the run must have gone past 40 for the last
  // one to be taken.
  EXPECT_GT(steps, 30 + 2 * 5);
}

TEST_F(FrontEndScreen, ContinuingTheSavedGameReturnsTwoAndKeepsTheCampaign) {
  addCurrentPlayer(u"Alice", true);
  currentPlayer->currentDay = 9;
  // Play, then continue, at steps 30 and 35; continuing keeps day 9, where a new game sets it back
  // to 1.
  clickInTurn({1005, 1143});
  EXPECT_EQ(playFrontEnd(), tFrontEnd::CONTINUE_GAME);
  EXPECT_EQ(currentPlayer->currentDay, 9);
}

TEST_F(FrontEndScreen, ClicksDuringTheFadeOutDoNothing) {
  addCurrentPlayer(u"Alice", false);
  std::vector<int> pagesAfterLateClick;
  const int backOnDifficulty = 1273;
  // Play, help on and the choice that leaves difficulty 0 come at steps 30, 35 and 40; at 41 the
  // back button is clicked while the exit fade runs. The pages read at 44 and the unchanged
  // difficulty show that the late click did nothing.
  onStep = [&](int step) {
    auto clickOn = [](int id) {
      const tGUIGadget* gadget = gui->GUIGetGadgetHandle(id);
      ScriptClick(float(gadget->_centreX), float(gadget->_centreY));
    };
    if (step == 30) clickOn(1005);
    if (step == 35) clickOn(1171);
    if (step == 40) clickOn(1271);
    if (step == 41) clickOn(backOnDifficulty);  // while the screen fades out
    if (step == 44) pagesAfterLateClick = visiblePageIds();
  };
  EXPECT_EQ(playFrontEnd(), tFrontEnd::NEW_GAME);
  EXPECT_EQ(pagesAfterLateClick, (std::vector<int>{1, 41, 42}));
  EXPECT_EQ(currentPlayer->difficultyLevel, 0);
}

TEST_F(FrontEndScreen, TheBackdropMovesWhileTheMenuWaits) {
  addCurrentPlayer(u"Alice", false);
  float cityAtStart = 0, cloudsAtStart = 0;
  int birdsSeen = 0;
  onStep = [&](int step) {
    tScrollingBackground& backdrop = *frontEnd->background;
    if (step == 1) {
      // Position along the whole strip, frame index times frame width (384 for the city, 600 for
      // the clouds) plus the offset within the frame, so a change of frame does not read as a
      // jump.
      cityAtStart = backdrop.xOffset + 384 * backdrop.firstFrame;
      cloudsAtStart = backdrop.clouds.xOffset + 600 * backdrop.clouds.firstFrame;
      backdrop._nextBirdAt = 2;  // a bird soon, rather than after seconds
    }
    // The largest bird count seen at any step; one bird brought makes it 1.
    birdsSeen = std::max(birdsSeen, int(backdrop.birdList.size()));
    if (step == 101) {
      // 100 steps later, measured along the strips (the frames wrap at 8 and 2).
      const float city = backdrop.xOffset + 384 * backdrop.firstFrame;
      const float clouds = backdrop.clouds.xOffset + 600 * backdrop.clouds.firstFrame;
      // One full strip (8 × 384 = 3072, 2 × 600 = 1200) is added before fmod, so a wrap from the
      // last frame back to the first still gives the forward distance: 100 steps at 0.2 is 20 for
      // the city, and at 0.05 it is 5 for the clouds.
      EXPECT_NEAR(std::fmod(city - cityAtStart + 3072, 3072.0f), 100 * 0.2f, 0.01);
      EXPECT_NEAR(std::fmod(clouds - cloudsAtStart + 1200, 1200.0f), 100 * 0.05f, 0.01);
      frontEnd->startGame(tFrontEnd::CONTINUE_GAME);
    }
  };
  playFrontEnd();
  EXPECT_EQ(birdsSeen, 1) << "the tick clock, started at 0 by the screen, brought a bird";
}

TEST_F(FrontEndScreen, ScreenshotOfTheMainMenu) {
  // The generated game folder's font and texts when they are there, so the picture reads.
  const fs::path gameDir = QUARRENDEL_GAME_DIR;
  if (fs::exists(gameDir / "graphics/fonts/uifont.fmf")) uiFont = LoadBitmapFont((gameDir / "graphics/fonts/uifont.fmf").string());
  const std::string archive = (gameDir / "data/data.bin").string();
  if (fs::exists(archive)) {
    // The locale sits in a password-protected archive, read through a zip:: path; an empty read
    // leaves the test locale in place.
    RegisterArchivePassword(archive, QUARRENDEL_ARCHIVE_PASSWORD_SETTING);
    const std::string text = LoadText("zip::" + archive + "//locale/locale.xml");
    if (!text.empty()) locale = std::make_shared<tLocale>(text);
  }
  // The data path moves to the game folder only when the backdrop art is there.
  if (fs::exists(gameDir / "graphics/backgrounds/city.png")) dataPath = gameDir.string() + "/";
  createGUI();
  wireScreenServices();
  addCurrentPlayer(u"Alice", false);

  const fs::path shot = fs::path(QUARRENDEL_TEST_BINARY_DIR) / "screenshots" / "front_end_main_menu.png";
  fs::create_directories(shot.parent_path());
  // Any old picture is removed first, so the check after the run proves that this run wrote it.
  fs::remove(shot);
  onStep = [&](int step) {
    // Birds near and far and a plane in view, placed just before the picture is taken.
    if (step == 59) {
      // Set one step early so they are in place when step 60 draws.
      frontEnd->background->birdList = {{150, 330, 0.45f, 1.4f, 2}, {660, 280, 0.3f, -1.2f, 5}};
      frontEnd->background->planeList = {{600, 90, 10, 0.8f}};
    }
    if (step != 60) return;
    // At step 60 the frame is drawn by hand: the window is shown, the pointer moved near the
    // bottom, the buffer cleared, one menu frame drawn and saved, and then the run ended.
    ASSERT_TRUE(showWindowDrawn());
    ScriptMouseMove(420, 580);
    Cls();
    frontEnd->drawScreen();
    EXPECT_TRUE(SaveScreenshot(shot.string()));
    frontEnd->startGame(tFrontEnd::CONTINUE_GAME);
  };
  playFrontEnd();
  ASSERT_TRUE(fs::exists(shot));
  const std::optional<TPixmap> picture = LoadPixmap(shot.string());
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 800);
  EXPECT_NE(picture->ReadPixel(400, 20), picture->ReadPixel(400, 590)) << "sky above, city below";
}
