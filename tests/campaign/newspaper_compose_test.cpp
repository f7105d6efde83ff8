// The front page composed on the headless display: drawn in display pixels, grabbed from the
// back buffer's corner into a 512 x 512 picture with a transparent border, and never showing
// what the back buffer held before.
#include <gtest/gtest.h>

#include "campaign/newspaper.h"
#include "campaign/newspaper_page.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "shell/game_paths.h"

namespace {

// An opaque paper colour. The composed page must reproduce it exactly where no text falls, as at
// (100, 100).
constexpr tPixel kPaper = 0xFFF6F0E1;

// A page picture with a see-through window in its middle, where the back buffer would show.
TImagePtr pageWithAWindow() {
  // Pixels from 200 to 299 on both axes are set to zero, making a fully transparent square.
  // Through it the page shows whatever lies beneath when the page is drawn.
  TPixmap page(kPageSize, kPageSize, kPaper);
  for (int y = 200; y < 300; ++y)
    for (int x = 200; x < 300; ++x) page.WritePixel(x, y, 0);
  TImagePtr image = CreateImageFromPixmap(page, 0);
  // The handle is centred, so the page is drawn around its own centre.
  CentreImageHandle(image);
  return image;
}

// Fills the back buffer with 400 solid rectangles of random colours and sizes. Different seeds
// leave different contents, so any leak into the page shows as a difference between two composes.
void scribbleOverTheBackBuffer(std::uint32_t seed) {
  SetVirtualResolution(800, 600);
  SetBlendMode(EBlend::SOLID);
  SeedRandom(seed);
  for (int i = 0; i < 400; ++i) {
    SetDrawColour(RandomInt(0, 255), RandomInt(0, 255), RandomInt(0, 255));
    DrawRect(float(RandomInt(0, 780)), float(RandomInt(0, 580)), float(RandomInt(5, 120)), float(RandomInt(5, 120)));
  }
}

class NewspaperCompose : public ::testing::Test {
 protected:
  // The 1024 x 768 display is larger than the 800 x 600 virtual resolution, so the page is drawn
  // in display pixels rather than virtual ones.
  static void SetUpTestSuite() { ASSERT_TRUE(OpenDisplay({1024, 768, false, 60})); }
  static void TearDownTestSuite() { CloseDisplay(); }

  static TPixmap composeOver(std::uint32_t noiseSeed) {
    scribbleOverTheBackBuffer(noiseSeed);
    // The same phrases both times, whatever locale an earlier test left loaded.
    SeedRandom(7);
    tNewsPaper paper;
    paper.emptyPage = pageWithAWindow();
    paper.composeTexts({u"Missing Parrot", 2, 900});
    paper.buildNewspaper();
    // Building the page must put the 800 x 600 virtual resolution back when it has finished.
    EXPECT_EQ(GetVirtualWidth(), 800);
    EXPECT_EQ(GetVirtualHeight(), 600);
    return paper.imgNewspaper->frame(0);
  }
};

TEST_F(NewspaperCompose, ThePageDoesNotDependOnWhatTheBackBufferHeld) {
  const TPixmap first = composeOver(1);
  const TPixmap second = composeOver(2);
  ASSERT_EQ(first.width(), kPageSize);
  ASSERT_EQ(first.height(), kPageSize);
  int differences = 0;
  for (int y = 0; y < kPageSize; ++y)
    for (int x = 0; x < kPageSize; ++x) differences += first.ReadPixel(x, y) != second.ReadPixel(x, y);
  EXPECT_EQ(differences, 0);
  // The window pixel reads opaque black, so the buffer was cleared before the page was drawn,
  // whatever the scribble left there.
  EXPECT_EQ(first.ReadPixel(250, 250), 0xFF000000u) << "the page's see-through window shows the cleared buffer";
  EXPECT_EQ(first.ReadPixel(100, 100), kPaper);
}

TEST_F(NewspaperCompose, ThePictureHasATransparentBorderAndItsHandleAtTheCentre) {
  scribbleOverTheBackBuffer(3);
  tNewsPaper paper;
  paper.emptyPage = pageWithAWindow();
  paper.composeTexts({u"Missing Parrot", 2, 900});
  paper.buildNewspaper();
  const TPixmap page = paper.imgNewspaper->frame(0);
  for (int y = 0; y < kPageSize; ++y) {
    // Columns 31 and 480 are fully zero. The columns next to them are opaque except in the top and
    // bottom rows, which the border also clears.
    EXPECT_EQ(page.ReadPixel(31, y), 0u);
    EXPECT_EQ(page.ReadPixel(480, y), 0u);
    EXPECT_EQ(pixelAlpha(page.ReadPixel(32, y)), (y == 0 || y == 511) ? 0 : 255) << y;
    EXPECT_EQ(pixelAlpha(page.ReadPixel(479, y)), (y == 0 || y == 511) ? 0 : 255) << y;
  }
  // 256 is the middle of the 512-pixel page.
  EXPECT_FLOAT_EQ(paper.imgNewspaper->handleX(), 256);
  EXPECT_FLOAT_EQ(paper.imgNewspaper->handleY(), 256);
}

TEST_F(NewspaperCompose, CreateLeavesThePaperWaitingAtTheScreenCentreReadyToSpin) {
  const std::string savedPath = dataPath;
  dataPath = "/nonexistent/";  // no pictures: the page is still composed
  const auto paper = tNewsPaper::Create({u"Missing Parrot", 2, 900});
  dataPath = savedPath;
  ASSERT_TRUE(paper->imgNewspaper);
  EXPECT_EQ(paper->imgNewspaper->width(), kPageSize);
  // 400, 300 is the centre of the 800 x 600 virtual screen.
  EXPECT_EQ(paper->x, 400);
  EXPECT_EQ(paper->y, 300);
  EXPECT_EQ(paper->Status, tNewsPaper::STATUS_WAITING);
  // The paper starts at scale 0 with spinAngle at -1500 and the fader's Alpha at 1.
  EXPECT_FLOAT_EQ(paper->spinAngle, -1500);
  EXPECT_FLOAT_EQ(paper->scale, 0);
  EXPECT_EQ(paper->fader.Alpha, 1);
}

TEST_F(NewspaperCompose, APageComposedWhileTheWindowShowedNothingIsComposedOnceItShows) {
  // While the window is minimised, buildNewspaper leaves pageComposed false. composeWhenShown
  // retries only once polling reports the window shown again.
  ScriptMinimise(true);
  PollSystem();
  tNewsPaper paper;
  paper.emptyPage = pageWithAWindow();
  paper.composeTexts({u"Missing Parrot", 2, 900});
  paper.buildNewspaper();
  paper.x = 400;
  paper.y = 300;
  EXPECT_FALSE(paper.pageComposed);
  paper.composeWhenShown();
  EXPECT_FALSE(paper.pageComposed) << "still nothing to draw on";
  ScriptMinimise(false);
  PollSystem();
  paper.composeWhenShown();
  EXPECT_TRUE(paper.pageComposed);
  EXPECT_EQ(paper.imgNewspaper->frame(0).ReadPixel(100, 100), kPaper);
  EXPECT_EQ(paper.x, 400) << "the paper stays where the screen shows it";
  EXPECT_EQ(GetVirtualWidth(), 800);
}

}  // namespace
