/*
 * Exercises the game's start-up end to end against a generated game folder: each test makes a
 * tScratchGame, enters it, calls runStartUp() and checks the globals that start-up fills, such as
 * the display, loader bar, fonts, locale, map graphics, crime scenes, card graphics, preferences
 * and current player. Several tests change the data before start-up. They write a replacement
 * locale file, delete or pad archive entries with the zip tool, or overwrite player files with
 * noise. Others run the whole executable and check its exit code of 255 and the exact text it
 * writes to standard error. The splash tests build tSplash directly and drive it through Play() or
 * through updateLogic() with a driven clock and a scripted click.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "build_settings.h"
#include "campaign/crime_handler.h"
#include "campaign/crime_scenes.h"
#include "campaign/map_graphics.h"
#include "platform/stream.h"

#include "app/game_main.h"
#include "cardplay/card_graphics.h"
#include "cardplay/deck_file.h"
#include "support/game_folder.h"
#include "support/screen_stepper.h"
#include "gui/screen_registry.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/stream.h"
#include "profiles/player_profile.h"
#include "shell/game_clock.h"
#include "build_settings.h"
#include "shell/game_fonts.h"
#include "shell/loader.h"
#include "shell/locale.h"
#include "shell/music_handler.h"
#include "shell/splash.h"
#include "profiles/game_prefs.h"
#include "profiles/player_index.h"
#include "profiles/player_profile.h"

namespace {

// Fixture for every test here, the death tests included through the StartUpDeathTest alias; SetUp
// skips a test instead of failing it when generatedGameExists() is false.
class StartUp : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!generatedGameExists()) GTEST_SKIP() << "the generated game folder is not built";
  }
};

// The shipped data archive copied into a scratch game without data, to be changed there; the
// splash archive is linked as it stands. Returns the data folder.
std::filesystem::path copyShippedData(const tScratchGame& game) {
  const std::filesystem::path data = game.folder() / "data";
  std::filesystem::create_directory(data);
  // The std::filesystem calls throw on failure, so a missing shipped archive stops the test here,
  // before any zip command runs on it.
  std::filesystem::copy_file(std::filesystem::path(QUARRENDEL_GAME_DIR) / "data/data.bin", data / "data.bin");
  std::filesystem::create_symlink(std::filesystem::path(QUARRENDEL_GAME_DIR) / "data/splash.bin", data / "splash.bin");
  return data;
}

}  // namespace

TEST_F(StartUp, LoadsEverythingBehindTheBarAndOpensTheDisplay) {
  tScratchGame game;
  game.enter();
  runStartUp();
  EXPECT_TRUE(IsDisplayOpen());
  EXPECT_EQ(GetDisplayWidth(), 1024);
  EXPECT_FLOAT_EQ(GetVirtualWidth(), 800.0f);
  ASSERT_TRUE(loader);
  // The loader value is compared exactly, because once start-up is over it is held at 9.0.
  EXPECT_EQ(loader->val, 9.0f) << "the bar is capped at its last frame";
  ASSERT_TRUE(uiFont && newsNameFont && newsBodyFont);
  EXPECT_GT(uiFont->GetTxtWidth(u"Quarrendel"), 0);
  // Text 1001 is the same entry that DeleteMeXmlReplacesTheLocale overwrites, so a non-empty
  // result here shows the shipped locale was read.
  EXPECT_FALSE(locale->fetch(1001).empty());

  ASSERT_TRUE(mapGraphics) << "made at the bar's first value";
  ASSERT_TRUE(mapGraphics->map);
  EXPECT_EQ(mapGraphics->map->frameCount(), tMapGraphics::TILE_COUNT);
  ASSERT_TRUE(crimeScenes) << "parsed from the case text";
  EXPECT_EQ(crimeScenes->levels.size(), 52u);
  ASSERT_TRUE(crimeHandler && crimeHandler->characterPool);
  EXPECT_GT(crimeHandler->crimenames->count(), 0);
  ASSERT_TRUE(tPlayerProfile::campaign) << "the profile reaches the case through its link";
  // Equal counts show the profile's static campaign link reaches the crime names that the crime
  // handler parsed.
  EXPECT_EQ(tPlayerProfile::campaign->crimeNameCount(), crimeHandler->crimenames->count());
}

TEST_F(StartUp, CreatesTheCardGraphicsAndGivesTheWindowItsIcon) {
  tScratchGame game;
  game.enter();
  // Resetting first means the check below can only pass if this start-up created the card
  // graphics, not an earlier test.
  cardGraphics.reset();
  runStartUp();
  ASSERT_TRUE(cardGraphics);
  const tCardGraphics& g = *cardGraphics;
  // Each pair holds a name for the failure message and a pointer to the image pointer, so the loop
  // checks both that the image exists and that it has a width.
  const std::pair<const char*, const TImagePtr*> images[] = {
      {"face", &g.face},
      {"spin", &g.spin},
      {"highlight", &g.highlight},
      {"wildCard", &g.wildCard},
      {"exitcard", &g.exitcard},
      {"deckFrame", &g.deckFrame},
      {"undoHighlight", &g.undoHighlight},
      {"img_threeup", &g.img_threeup},
      {"img_fourup", &g.img_fourup},
      {"img_fiveup", &g.img_fiveup},
      {"img_chain5", &g.img_chain5},
      {"img_chain10", &g.img_chain10},
      {"img_chain15", &g.img_chain15},
      {"img_chain20", &g.img_chain20},
      {"img_speedplay", &g.img_speedplay},
      {"img_fullhouse", &g.img_fullhouse},
      {"img_cleansweep", &g.img_cleansweep},
      {"img_perfect", &g.img_perfect},
      {"imgBullethole", &g.imgBullethole},
      {"imgGlow", &g.imgGlow},
      {"imgWheel", &g.imgWheel},
      {"imgWheelBlur", &g.imgWheelBlur},
      {"imgFrame", &g.imgFrame},
      {"imgWheelButtons", &g.imgWheelButtons},
      {"imgWheelArrow", &g.imgWheelArrow},
      {"imgSegHighlight", &g.imgSegHighlight},
      {"imgBlues", &g.imgBlues},
  };
  for (const auto& [name, image] : images) {
    ASSERT_TRUE(*image) << name;
    EXPECT_GT((*image)->width(), 0) << name;
  }
  EXPECT_EQ(g.face->frameCount(), CARD_FACES);
  EXPECT_EQ(g.deckFrame->frameCount(), 9);
  EXPECT_EQ(g.imgWheelButtons->frameCount(), 4);
  EXPECT_FALSE(g.back) << "the backs wait for a player's design";

  // The menus reload the backs through the start-up's hook: the player's design, or a random
  // one other than the design shown before.
  ASSERT_TRUE(screenRegistry().loadCardBacks);
  // With a fixed design of 5, that design is loaded; -1 is passed as the previous design.
  currentPlayer->cardColor = 5;
  screenRegistry().loadCardBacks(-1);
  EXPECT_EQ(cardGraphics->loadedColour, 5);
  ASSERT_TRUE(cardGraphics->back && cardGraphics->spinBack);
  EXPECT_EQ(cardGraphics->back->frameCount(), CARD_BACK_FRAMES);
  currentPlayer->cardColor = CARD_COLOUR_RANDOM;
  // The previous design is passed as 5 ten times, so a random pick that could still land on 5
  // would very likely show up in at least one draw.
  for (int i = 0; i < 10; ++i) {
    screenRegistry().loadCardBacks(5);
    EXPECT_NE(cardGraphics->loadedColour, 5);
  }

  const TPixmap icon = GetWindowIcon();
  EXPECT_EQ(icon.width(), 64);
  EXPECT_EQ(icon.height(), 64);
  const auto file = LoadPixmap("graphics/icon.png");
  ASSERT_TRUE(file);
  // Only the centre pixel is compared, which shows the icon came from graphics/icon.png without
  // comparing the whole image.
  EXPECT_EQ(icon.ReadPixel(32, 32), file->ReadPixel(32, 32));
}

TEST_F(StartUp, DeleteMeXmlReplacesTheLocale) {
  tScratchGame game;
  game.enter();
  // The shipped locale with one text changed, so every other section the game needs is there.
  RegisterArchivePassword("data/data.bin", QUARRENDEL_ARCHIVE_PASSWORD_SETTING);
  const std::string shipped = LoadText("zip::data/data.bin//locale/locale.xml");
  // [^<]* stops at the next tag, so only the text of string 1001 changes and every other section
  // stays as shipped.
  const std::string replaced = std::regex_replace(shipped, std::regex(R"(<string id="1001">[^<]*<)"),
                                                  R"(<string id="1001">Replaced<)");
  // This guards that the pattern matched; otherwise the file written would be identical to the
  // shipped locale.
  ASSERT_NE(replaced, shipped);
  std::ofstream(game.folder() / "delete_me.xml") << replaced;
  runStartUp();
  EXPECT_EQ(locale->fetch(1001), u"Replaced");
}

TEST_F(StartUp, SplashFadesThroughItsPicturesWithItsMusic) {
  tScratchGame game;
  game.enter();
  runStartUp();
  const tFrameStepper stepper;
  tSplash splash;
  // Play() is expected to end on the last picture, which the file's own message says is the black
  // one; that is why the corner pixel is read below.
  ASSERT_GE(splash.IMG.size(), 2u) << "the logo and the black picture";
  splash.Play();
  EXPECT_EQ(splash.SPLASH_DONE, 1);
  EXPECT_EQ(splash.imgPtr, int(splash.IMG.size()) - 1);
  EXPECT_EQ(musicHandler::currentTrack(), "lanternmoss.ogg");
  EXPECT_EQ(musicHandler::getNumChannels(), 1);
  const TPixmap corner = GrabBackBuffer(0, 0, 1, 1);
  // The mask drops the top byte and keeps only the three colour bytes, so black is checked
  // whatever the alpha is.
  EXPECT_EQ(corner.ReadPixel(0, 0) & 0x00FFFFFFu, 0u) << "the splash ends on black";
}

TEST_F(StartUp, UnreadableSplashArchivesAreSkippedAndSaidOnStandardError) {
  tScratchGame game;
  // Written before enter(), so the scratch game already holds an unreadable splash archive when
  // start-up runs.
  std::ofstream(game.folder() / "ident.bin") << "not an archive at all";
  game.enter();
  runStartUp();
  RegisterArchivePassword("data/splash.bin", "WrongPassword1");
  // Standard error is captured only around the tSplash constructor, because that is where the
  // splash archives are read.
  testing::internal::CaptureStderr();
  tSplash splash;
  const std::string said = testing::internal::GetCapturedStderr();
  // The password registry is shared state, so the right password is registered again before the
  // assertions can end the test.
  RegisterArchivePassword("data/splash.bin", QUARRENDEL_ARCHIVE_PASSWORD_SETTING);
  EXPECT_TRUE(splash.IMG.empty());
  EXPECT_NE(said.find("zip::ident.bin//splash1.jpg"), std::string::npos) << said;
  EXPECT_NE(said.find("wrong password for archive \"data/splash.bin\""), std::string::npos) << said;
  // The error names the archive but must not echo the password that was tried.
  EXPECT_EQ(said.find("WrongPassword1"), std::string::npos) << said;
}

TEST_F(StartUp, MissingDataArchiveEndsTheGameBeforeAnyWindow) {
  tScratchGame game(false);
  std::string err;
  // Without a data folder, the first entry start-up reads is locale.xml, and the error names it by
  // its zip:: URL.
  EXPECT_EQ(game.runExecutable(err), 255);
  EXPECT_NE(err.find("zip::data/data.bin//locale/locale.xml"), std::string::npos) << err;
}

TEST_F(StartUp, MissingCaseFileEndsTheGameBeforeAnyWindow) {
  // The shipped data archive without its case file; everything else stays.
  tScratchGame game(false);
  const std::filesystem::path data = copyShippedData(game);
  // zip -d removes one entry from the copy in place and leaves the other entries as they were; a
  // non-zero status from std::system fails the test here.
  ASSERT_EQ(std::system(("zip -q -d '" + (data / "data.bin").string() + "' crimes/crimes.xml").c_str()), 0);
  std::string err;
  EXPECT_EQ(game.runExecutable(err), 255);
  EXPECT_NE(err.find("zip::data/data.bin//crimes/crimes.xml"), std::string::npos) << err;
}

// A scene whose card layout the archive lacks is played on an empty table, so the case file
// naming it is no reason to refuse the start.
TEST_F(StartUp, ACaseNamingALayoutTheArchiveLacksStillStarts) {
  tScratchGame game(false);
  const std::filesystem::path data = copyShippedData(game);
  RegisterArchivePassword((data / "data.bin").string(), QUARRENDEL_ARCHIVE_PASSWORD_SETTING);
  const tCrimeScenes cases(LoadText("zip::" + (data / "data.bin").string() + "//crimes/crimes.xml"));
  // The case file is parsed in the test itself to find the deck that the first scene of the first
  // stage of level 1 uses; that deck is then deleted from the copied archive.
  const int opening = cases.findLevel(1)->stage(0)->begin()->second->levelScene.deckID;
  ASSERT_EQ(std::system(("zip -q -d '" + (data / "data.bin").string() + "' " + deckEntryPath(opening)).c_str()), 0);
  game.enter();
  runStartUp();
  // This confirms the deck entry really is gone after the deletion, so the successful start cannot
  // be explained by a leftover deck.
  EXPECT_FALSE(StreamExists(deckURL(opening)));
  ASSERT_TRUE(crimeScenes);
  EXPECT_EQ(crimeScenes->findLevel(1)->stage(0)->begin()->second->levelScene.deckID, opening);
}

// The card pictures load before the window opens. Run on a video driver that cannot open any
// display, the game without a card picture ends naming the picture, not the display.
TEST_F(StartUp, AMissingCardPictureEndsTheGameBeforeAnyWindow) {
  const char* unopenable = "no_such_video_driver";
  std::string err;
  {
    tScratchGame whole;
    EXPECT_EQ(whole.runExecutable(err, 30, unopenable), 255);
    // This baseline shows that with every picture present, the only error is the display's; a
    // picture error below therefore comes from loading before the window.
    EXPECT_EQ(err, "Could not open the display\n") << "with every picture the game reaches the display";
  }
  for (const char* picture : {"graphics/cards/cards.png", "graphics/cards/blues.png"}) {
    tScratchGame game;
    game.leaveOut(picture);
    EXPECT_EQ(game.runExecutable(err, 30, unopenable), 255) << picture;
    // The message must be exactly the image error, with nothing from the display after it, which
    // shows start-up ended before trying to open a window.
    EXPECT_EQ(err, std::string("Cannot load image ") + picture + "\n");
  }
}

using StartUpDeathTest = StartUp;

// Texts past what the game reads for them are refused for their size before they are parsed; a
// text one byte over says both sizes to the byte.
TEST_F(StartUpDeathTest, TextsLargerThanTheGameReadsAreRefusedForTheirSize) {
  {
    tScratchGame game;
    game.enter();
    const std::string open = "<locale>", close = "</locale>";
    // The padding is sized so the file is exactly one byte over the limit: 8 + (2097153 − 17) + 9
    // = 2097153 bytes against the 2097152 allowed.
    std::ofstream(game.folder() / "delete_me.xml")
        << open << std::string(kMaxLocaleFileBytes + 1 - open.size() - close.size(), ' ') << close;
    // EXPECT_EXIT runs start-up in a child process; ^ anchors the pattern, so the message must be
    // the start of standard error.
    EXPECT_EXIT(runStartUp(), ::testing::ExitedWithCode(255),
                "^Could not read \"delete_me.xml\": the file holds 2097153 bytes, more than the 2097152 allowed\n");
  }
  // The shipped data archive with a case file of the same cases padded past its bound.
  tScratchGame game(false);
  const std::filesystem::path data = copyShippedData(game);
  // The padded file is placed under entries/crimes so that zip, run from entries, stores it under
  // the same entry name it replaces.
  std::filesystem::create_directories(game.folder() / "entries/crimes");
  RegisterArchivePassword((data / "data.bin").string(), QUARRENDEL_ARCHIVE_PASSWORD_SETTING);
  const std::string cases = LoadText("zip::" + (data / "data.bin").string() + "//crimes/crimes.xml");
  // 3 << 20 is 3145728 spaces, which exceeds the 2097152 limit whatever the size of the shipped
  // cases.
  std::ofstream(game.folder() / "entries/crimes/crimes.xml") << cases << "<!--" << std::string(3 << 20, ' ') << "-->";
  // 7 counts the comment markers: 4 bytes for "<!--" and 3 for "-->".
  const std::uint64_t padded = cases.size() + 7 + (3 << 20);
  // -P encrypts the replaced entry with the archive's own password, so start-up can open it and
  // reach the size check.
  const std::string update = "cd '" + (game.folder() / "entries").string() + "' && zip -q -P '" +
                             QUARRENDEL_ARCHIVE_PASSWORD_SETTING + "' '" + (data / "data.bin").string() +
                             "' crimes/crimes.xml";
  ASSERT_EQ(std::system(update.c_str()), 0);
  game.enter();
  EXPECT_EXIT(runStartUp(), ::testing::ExitedWithCode(255),
              "^Could not read \"zip::data/data.bin//crimes/crimes.xml\": entry \"crimes/crimes.xml\" of archive "
              "\"data/data.bin\" holds " + std::to_string(padded) + " bytes, more than the 2097152 allowed\n");
}

TEST_F(StartUp, LogoShowsAfterItsFadeAndHoldsUntilAClick) {
  tScratchGame game;
  game.enter();
  runStartUp();
  SetDrivenClock(true, 100000);
  tickClock->SetTicks(0);
  tSplash splash;
  int steps = 0;
  // The cap of 100 steps stops a splash that never sets its next time from hanging the test.
  while (splash.nextSplashTime == -1 && steps < 100) {
    splash.updateLogic();
    ++steps;
  }
  // 1 / 0.02 gives 50 steps; the tolerance of one allows for the rounding that builds up when 0.02
  // is added repeatedly.
  EXPECT_NEAR(steps, 50, 1) << "a fade-in takes 50 steps of 0.02";
  EXPECT_EQ(splash.IMG[0].Alpha, 1.0f);
  EXPECT_EQ(splash.nextSplashTime, 50);
  Cls();
  splash.drawScreen();
  // Saved next to the test binary so the drawn logo can be inspected after a run.
  SaveScreenshot(std::string(QUARRENDEL_TEST_BINARY_DIR) + "/splash_logo.png");
  const TPixmap centre = GrabBackBuffer(0, 0, 1024, 768);
  int lit = 0;
  // A 16-pixel grid over 1024 × 768 samples 64 × 48 = 3072 pixels; a pixel counts as lit when its
  // packed colour bytes exceed 0x202020.
  for (int y = 0; y < 768; y += 16)
    for (int x = 0; x < 1024; x += 16) lit += (centre.ReadPixel(x, y) & 0x00FFFFFFu) > 0x00202020u;
  EXPECT_GT(lit, 100) << "the logo picture is drawn, not black";

  // An update without input must leave the picture index at 0; only the scripted click moves it
  // on.
  splash.updateLogic();
  EXPECT_EQ(splash.imgPtr, 0) << "holding";
  ScriptClick(400, 300);
  splash.updateLogic();
  EXPECT_EQ(splash.imgPtr, 1) << "a click during the hold shows the next picture";
}

TEST_F(StartUp, ARestartKeepsTheSettingsAndThePlayer) {
  tScratchGame game;
  game.enter();
  runStartUp();
  const std::string code = playerIndex->addPlayerToIndex(u"Ada Quill");
  gamePrefs->SetLastUsedPlayerID(code);
  gamePrefs->system.soundVolume = 3;
  gamePrefs->system.musicVolume = 9;
  gamePrefs->system.pointerType = 2;
  gamePrefs->setDisplay(0, 1);  // to a window, which saves the preferences
  ASSERT_FALSE(IsFullScreen());

  // The second start-up runs in the same process, so the values below must come from the saved
  // files rather than from memory.
  runStartUp();  // the next run of the game reads everything back from the data folder
  EXPECT_EQ(gamePrefs->system.soundVolume, 3);
  EXPECT_EQ(gamePrefs->system.musicVolume, 9);
  EXPECT_EQ(gamePrefs->system.pointerType, 2);
  EXPECT_EQ(gamePrefs->system.fullscreen, 0);
  EXPECT_FALSE(IsFullScreen());
  // The player comes back through the last-used ID that was stored before the restart.
  EXPECT_EQ(currentPlayer->name, u"Ada Quill");
}

TEST_F(StartUp, DamagedPlayerFilesStillReachTheFrontEndWithDefaults) {
  tScratchGame game;
  game.enter();
  runStartUp();
  const std::string code = playerIndex->addPlayerToIndex(u"Ada Quill");
  gamePrefs->SetLastUsedPlayerID(code);
  // Setting and saving the player makes sure player files exist under userdata for the noise to
  // overwrite.
  currentPlayer->setCurrentPlayer(code);
  currentPlayer->savePlayer();
  // Every file the game keeps for the player, overwritten with noise.
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(game.folder() / "userdata"))
    if (entry.is_regular_file()) files.push_back(entry.path());
  // At least two files are needed so that more than one saved file is damaged.
  ASSERT_GE(files.size(), 2u);
  // Binary, truncating writes replace each whole file with a few bytes that the game cannot read.
  for (const auto& file : files) std::ofstream(file, std::ios::binary | std::ios::trunc) << "\x07\xff\x13garbage";

  runStartUp();
  EXPECT_EQ(gamePrefs->system.soundVolume, 8) << "the defaults";
  EXPECT_EQ(gamePrefs->system.musicVolume, 6);
  EXPECT_TRUE(IsDisplayOpen());
  int keptAside = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(game.folder() / "userdata"))
    keptAside += entry.path().filename().string().find(".damaged-") != std::string::npos;
  EXPECT_GE(keptAside, 1) << "a damaged file is kept aside, not deleted";
}
