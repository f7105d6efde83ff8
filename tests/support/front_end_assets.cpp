/*
 * Builds a throwaway game folder for front-end tests. The constructor makes a directory under the
 * test binary folder, named by process id and a counter. It writes drawn PNG art at the relative
 * paths the game loads, then points the global dataPath at the folder and swaps the global
 * audioCache for short silent sounds. The destructor restores both globals and deletes the folder.
 * The previous data path is kept in the object, the previous cache in a file-level variable.
 */
#include "support/front_end_assets.h"

#include <atomic>
#include <cmath>
#include <fstream>
#include <map>
#include <vector>

#include <unistd.h>

#include "platform/audio.h"
#include "platform/picture_codec.h"
#include "shell/audio_cache.h"
#include "shell/game_paths.h"
#include "shell/sound_sets.h"

namespace {

// The audio cache that was in place before the folder was made; the destructor puts it back.
std::shared_ptr<tAudioCache> savedAudioCache;

TPixmap cityStrip() {
  // Eight 128-pixel frames side by side; untouched pixels stay 0.
  TPixmap strip(128 * 8, 128, 0);
  for (int frame = 0; frame < 8; ++frame) {
    for (int x = 0; x < 128; ++x) {
      // A building every 16 pixels, its roof height changing with the frame and the column.
      const int roof = 64 - ((frame * 7 + x / 16 * 5) % 6) * 8;
      for (int y = roof; y < 128; ++y) {
        // Window dots sit below row 120 on rows y % 8 < 3 and columns x % 4 == 1. A diagonal
        // pattern that shifts with the frame decides which dots are lit.
        const bool window = y < 120 && y % 8 < 3 && x % 4 == 1 && (x / 4 + y / 8 + frame) % 3 == 0;
        strip.WritePixel(frame * 128 + x, y, window ? makePixel(255, 240, 200, 90) : CITY_COLOUR);
      }
    }
  }
  return strip;
}

TPixmap cloudStrip() {
  // Two 512-pixel frames with the cloud band on rows 100 to 199 across both.
  TPixmap strip(512 * 2, 512, 0);
  for (int x = 0; x < 1024; ++x)
    for (int y = 100; y < 200; ++y) strip.WritePixel(x, y, CLOUD_COLOUR);
  return strip;
}

TPixmap birdStrip() {
  // Nine 64-pixel frames, each with a 48×16 block whose left and right halves differ in colour, so
  // a test can tell the bird's direction.
  TPixmap strip(64 * 9, 64, 0);
  for (int frame = 0; frame < 9; ++frame)
    for (int x = 8; x < 56; ++x)
      for (int y = 24; y < 40; ++y) strip.WritePixel(frame * 64 + x, y, x < 32 ? BIRD_LEFT_HALF : BIRD_RIGHT_HALF);
  return strip;
}

TPixmap vignette() {
  TPixmap picture(80, 60, 0);
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 80; ++x) {
      const double dx = (x - 39.5) / 40.0, dy = (y - 29.5) / 30.0;
      // Alpha is 0 inside 0.6 of the normalised radius and ramps to 200 at 1.1 and beyond. At
      // distance 0.85, (0.85 − 0.6) / 0.5 = 0.5 gives alpha 100.
      const double edge = std::min(1.0, std::max(0.0, std::sqrt(dx * dx + dy * dy) - 0.6) / 0.5);
      picture.WritePixel(x, y, makePixel(int(edge * 200), 0, 0, 0));
    }
  }
  return picture;
}

// A strip of 32 by 32 gadget frames: a fill with a lighter rim, one shade per frame.
TPixmap gadgetStrip(int frames, tPixel fill, tPixel rim) {
  TPixmap strip(32 * frames, 32, 0);
  for (int f = 0; f < frames; ++f)
    for (int y = 2; y < 30; ++y)
      for (int x = 0; x < 32; ++x) {
        // Rows 0, 1, 30 and 31 stay transparent. The rim covers rows 2–3 and 28–29, the first
        // frame's two left columns and the last frame's two right columns.
        const bool edge = y < 4 || y > 27 || (f == 0 && x < 2) || (f == frames - 1 && x > 29);
        strip.WritePixel(f * 32 + x, y, edge ? rim : fill);
      }
  return strip;
}

TPixmap panelStrip() {
  const tPixel fill = makePixel(235, 28, 46, 74), rim = makePixel(255, 43, 68, 104);
  TPixmap strip(32 * 9, 32, 0);
  for (int f = 0; f < 9; ++f)
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) strip.WritePixel(f * 32 + x, y, f == 4 ? fill : rim);
  return strip;
}

std::map<std::string, TSoundPtr> silentSounds() {
  std::map<std::string, TSoundPtr> sounds;
  for (const tSoundSetEntry& s : allSounds())
    sounds[std::string(s.name) + ".ogg"] = std::make_shared<TSound>(std::vector<float>(441, 0.0f), 1, 44100, s.looping);
  return sounds;
}

}  // namespace

// All frames share one colour, so the strip is just a w·frameCount by h block.
TPixmap solidStrip(int w, int h, int frameCount, tPixel colour) { return TPixmap(w * frameCount, h, colour); }

tTestGameFolder::tTestGameFolder() {
  // The counter makes folders distinct within a process, and the pid keeps processes running tests
  // at once apart.
  static std::atomic<int> counter{0};
  root_ = std::filesystem::path(QUARRENDEL_TEST_BINARY_DIR) / "test_game_folders" /
          ("game_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
  // Leftovers from an earlier run with the same name are removed first.
  std::filesystem::remove_all(root_);
  std::filesystem::create_directories(root_);
  writePicture("graphics/backgrounds/city.png", cityStrip());
  writePicture("graphics/backgrounds/clouds.png", cloudStrip());
  writePicture("graphics/bird.png", birdStrip());
  writePicture("graphics/plane.png", TPixmap(96, 32, PLANE_COLOUR));
  writePicture("graphics/overlay.png", vignette());
  writePicture("graphics/help/noicon.png", TPixmap(64, 64, makePixel(255, 60, 60, 60)));
  writePicture("graphics/help/star.png", TPixmap(48, 48, makePixel(255, 242, 179, 61)));
  writePicture("graphics/gui/gui_panel.png", panelStrip());
  writePicture("graphics/gui/gui_button.png", gadgetStrip(3, makePixel(255, 217, 144, 43), makePixel(255, 242, 179, 61)));
  writePicture("graphics/gui/gui_checkbox.png", gadgetStrip(2, makePixel(255, 15, 27, 45), makePixel(255, 242, 179, 61)));
  writePicture("graphics/gui/gui_textbox.png", gadgetStrip(3, makePixel(255, 246, 240, 225), makePixel(255, 43, 68, 104)));
  writePicture("graphics/gui/gui_slider.png", gadgetStrip(4, makePixel(255, 43, 68, 104), makePixel(255, 242, 179, 61)));
  // The old values are saved before the globals are changed, so the destructor can restore them.
  savedDataPath_ = dataPath;
  dataPath = root_.string() + "/";
  savedAudioCache = audioCache;
  audioCache = std::make_shared<tAudioCache>(silentSounds());
}

tTestGameFolder::~tTestGameFolder() {
  dataPath = savedDataPath_;
  audioCache = savedAudioCache;
  // The error_code overload keeps the destructor from throwing if the folder cannot be removed.
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

void tTestGameFolder::writePicture(const std::string& relativePath, const TPixmap& picture) const {
  const std::filesystem::path path = root_ / relativePath;
  std::filesystem::create_directories(path.parent_path());
  // Pictures go through the game's own EncodePng, not the fixture encoder, and parent directories
  // are created first.
  const std::vector<std::uint8_t> png = EncodePng(picture);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
}
