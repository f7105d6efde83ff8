// A headless display and a throw-away game folder for the intro, the outro and their panorama:
// pictures in colours that pixel tests can tell apart, every sound as a short silent sample, the
// locale texts they read, the GUI and a clock that moves one step per frame.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/pixmap.h"
#include "shell/screen_frame.h"

class tAudioCache;

namespace seqtest {

// The panorama's three frames, each one colour; the bird's halves; the overlay's border.
constexpr tPixel FRAME_COLOUR[3] = {makePixel(255, 200, 30, 30), makePixel(255, 30, 200, 30),
                                    makePixel(255, 30, 30, 200)};
constexpr tPixel BIRD_TAIL = makePixel(255, 250, 250, 0);   // left half: behind a bird flying right
constexpr tPixel BIRD_HEAD = makePixel(255, 0, 250, 250);   // right half
constexpr tPixel FRAME_BORDER = makePixel(255, 120, 60, 10);
constexpr int BORDER = 40;  // the overlay's border in screen pixels

constexpr const char16_t* SKIP_WORD = u"Continue";
constexpr const char16_t* INTRO_TEXT = u"Line one%Line two";
constexpr const char16_t* YEAR_TEXT = u"the year of the closed cases";
constexpr const char16_t* CLOSING_TEXT = u"Thank you.";

// A pixel of the back buffer in screen pixels (the display is 800 x 600).
tPixel screenPixel(int x, int y);
// The driven clock moved n steps of 16 ms (the tick clock follows it, 10 ticks a second).
void advanceSteps(int n);

class SequenceTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Called once per logic step of a running screen, after its music, with the step's number.
  std::function<void(int step)> onStep;
  int steps = 0;
  // A run that does not end by itself is cut short here.
  int stepLimit = 4000;
  std::function<void()> stopRun;

 private:
  void writePicture(const std::string& relativePath, const TPixmap& picture) const;

  std::filesystem::path root_;
  std::string savedDataPath_;
  std::string savedLocaleText_;
  tSharedServices savedServices_;
  std::shared_ptr<tAudioCache> savedAudioCache_;
};

}  // namespace seqtest
