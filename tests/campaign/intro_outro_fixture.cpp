/*
 * Builds each sequence test a fresh game folder of generated PNGs and points dataPath at it, then
 * opens a headless 800 x 600 display on a driven clock and swaps in silent sounds, a four-string
 * locale, fresh prefs, player, loader and GUI. Every global it replaces is saved first and put
 * back in TearDown. The shared music service is hooked so each logic step is counted, reported to
 * onStep and cut off at stepLimit.
 */
#include "intro_outro_fixture.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <map>

#include "fonts/utf8_text.h"
#include "gui/gui.h"
#include "gui/gui_services.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/picture_codec.h"
#include "profiles/game_prefs.h"
#include "profiles/player_profile.h"
#include "shell/audio_cache.h"
#include "shell/current_screen.h"
#include "shell/game_clock.h"
#include "shell/game_paths.h"
#include "shell/loader.h"
#include "shell/locale.h"
#include "shell/music_handler.h"
#include "shell/sound_sets.h"

namespace seqtest {

namespace {

// Three 512-wide columns, each filled with its FRAME_COLOUR entry: x = 700 gives 700 / 512 = 1,
// the second colour.
TPixmap panorama() {
  TPixmap picture(1536, 512, 0);
  for (int y = 0; y < 512; ++y)
    for (int x = 0; x < 1536; ++x) picture.WritePixel(x, y, FRAME_COLOUR[x / 512]);
  return picture;
}

// Nine 64 x 64 frames; each holds a body at x 4..59, y 16..47, with tail colour for x below 32 and
// head colour from 32 on. The rest stays pixel 0.
TPixmap birdStrip() {
  TPixmap strip(64 * 9, 64, 0);
  for (int frame = 0; frame < 9; ++frame)
    for (int y = 16; y < 48; ++y)
      for (int x = 4; x < 60; ++x) strip.WritePixel(frame * 64 + x, y, x < 32 ? BIRD_TAIL : BIRD_HEAD);
  return strip;
}

// 400 x 300, stretched to the screen at twice its size: the border is BORDER / 2 wide here.
TPixmap overlayFrame() {
  TPixmap picture(400, 300, 0);
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 400; ++x) {
      // With BORDER 40 the band is 20 pixels: x below 20 or from 380 on, y below 20 or from 280
      // on. The inside is left as pixel 0.
      const bool border = x < BORDER / 2 || y < BORDER / 2 || x >= 400 - BORDER / 2 || y >= 300 - BORDER / 2;
      if (border) picture.WritePixel(x, y, FRAME_BORDER);
    }
  return picture;
}

// Every sound set entry gets a key of its name plus ".ogg" and 441 zero samples at 44100 Hz, a
// hundredth of a second, keeping its looping flag.
std::map<std::string, TSoundPtr> silentSounds() {
  std::map<std::string, TSoundPtr> sounds;
  for (const tSoundSetEntry& s : allSounds())
    sounds[std::string(s.name) + ".ogg"] = std::make_shared<TSound>(std::vector<float>(441, 0.0f), 1, 44100, s.looping);
  return sounds;
}

// Copies each UTF-16 unit into one char until the terminating zero.
std::string utf8(const char16_t* text) {
  std::string out;
  for (const char16_t* c = text; *c; ++c) out += char(*c);
  return out;
}

std::string sequenceLocale() {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<locale><strings>"
         "<s id=\"2495\">" + utf8(SKIP_WORD) + "</s><s id=\"8001\">" + utf8(INTRO_TEXT) + "</s>"
         "<s id=\"8002\">" + utf8(YEAR_TEXT) + "</s><s id=\"8003\">" + utf8(CLOSING_TEXT) + "</s>"
         "</strings></locale>";
}

}  // namespace

tPixel screenPixel(int x, int y) { return GrabBackBuffer(x, y, 1, 1).ReadPixel(0, 0); }

void advanceSteps(int n) { AdvanceDrivenClock(16 * n); }

void SequenceTest::SetUp() {
  // The process id and a per-process counter keep folders apart across parallel runs and across
  // tests in one run; remove_all clears any leftover of the same name.
  static std::atomic<int> counter{0};
  root_ = std::filesystem::path(QUARRENDEL_TEST_BINARY_DIR) / "test_game_folders" /
          ("sequence_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
  std::filesystem::remove_all(root_);
  writePicture("graphics/sequences/bigcity.png", panorama());
  writePicture("graphics/sequences/bigcitycolor.png", panorama());
  writePicture("graphics/sequences/overlay.png", overlayFrame());
  writePicture("graphics/sequences/tvline.png", TPixmap(4, 16, makePixel(255, 255, 255, 255)));
  writePicture("graphics/sequences/noise.png", TPixmap(16, 16, makePixel(20, 128, 128, 128)));
  writePicture("graphics/bird.png", birdStrip());
  // Saved before it is overwritten; the trailing slash lets paths be appended directly.
  savedDataPath_ = dataPath;
  dataPath = root_.string() + "/";

  SetDrivenClock(true, 1000);
  ASSERT_TRUE(OpenDisplay({800, 600, false, 60}));
  SetVirtualResolution(800, 600);
  // Taken before the music and frame hooks below replace entries, so TearDown can restore them
  // whole.
  savedServices_ = sharedServices();
  savedAudioCache_ = audioCache;
  audioCache = std::make_shared<tAudioCache>(silentSounds());
  savedLocaleText_ = localeText;
  localeText = sequenceLocale();
  locale = std::make_shared<tLocale>(localeText);
  tickClock = std::make_shared<TTickClock>(10);
  gamePrefs = std::make_shared<tGamePrefs>();
  currentPlayer = std::make_shared<tPlayerProfile>();
  loader = std::make_shared<tLoader>();
  musicHandler::initialise();
  createGUI();

  tSharedServices& s = sharedServices();
  s.music = [this] {
    musicHandler::Update();
    musicHandler::checkSuspended();
    ++steps;
    if (onStep) onStep(steps);
    // Equality, not greater-or-equal, so the failure is added once even if stopRun is unset and
    // steps keep coming.
    if (steps == stepLimit) {
      ADD_FAILURE() << "the screen did not end by itself";
      if (stopRun) stopRun();
    }
  };
  // 16 ms per frame, the same step as advanceSteps.
  s.frameDriver = [] { AdvanceDrivenClock(16); };
}

void SequenceTest::TearDown() {
  // Undoes any suspension a test scripted before the GUI and globals go away.
  ScriptFocusChange(true);
  gui.reset();
  loader.reset();
  currentPlayer.reset();
  gamePrefs.reset();
  tickClock.reset();
  locale.reset();
  localeText = savedLocaleText_;
  audioCache = savedAudioCache_;
  sharedServices() = savedServices_;
  currentScreen = 0;
  CloseDisplay();
  SetDrivenClock(false);
  dataPath = savedDataPath_;
  // The error_code overload keeps a failed cleanup from throwing out of TearDown.
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

void SequenceTest::writePicture(const std::string& relativePath, const TPixmap& picture) const {
  const std::filesystem::path path = root_ / relativePath;
  std::filesystem::create_directories(path.parent_path());
  const std::vector<std::uint8_t> png = EncodePng(picture);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
}

}  // namespace seqtest
