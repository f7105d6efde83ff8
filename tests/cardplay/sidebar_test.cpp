// The run-counter bars: sliding in and out on whole pixels, the elapsed-time text, the flash of
// the value that last joined the run, and the small cards drawn over the blank slots.
#include <gtest/gtest.h>

#include "card_table_fixture.h"
#include "cardplay/sidebar.h"
#include "platform/graphics.h"
#include "shell/game_fonts.h"
#include "shell/locale.h"
#include "support/generated_drawing.h"
#include "support/picture_folder.h"

namespace {

class SidebarTest : public CardTableTest {
 protected:
  std::shared_ptr<tSidebar> bar;

  void SetUp() override {
    CardTableTest::SetUp();
    SetVirtualResolution(800, 600);
    bar = tSidebar::Create(450, table.get());
  }

  // Steps until both bars stop; the positions of the left and right bar after each step.
  std::vector<std::pair<int, int>> slide() {
    std::vector<std::pair<int, int>> path;
    while (bar->leftMoving || bar->rightMoving) {
      bar->Update();
      path.push_back({bar->xLeft, bar->xRight});
      if (path.size() > 500) break;
    }
    return path;
  }
};

TEST_F(SidebarTest, StartsHiddenAndStill) {
  EXPECT_EQ(bar->xLeft, -128);
  EXPECT_EQ(bar->xRight, 928);
  EXPECT_EQ(bar->y, 450);
  EXPECT_FALSE(bar->leftMoving || bar->rightMoving);
  bar->Update();
  EXPECT_EQ(bar->xLeft, -128);
  EXPECT_EQ(bar->time, "0:00");
}

TEST_F(SidebarTest, BarsSlidingInMoveAtOnceAndBarsSlidingOutWaitForAWholePixel) {
  bar->moveIn();
  const auto in = slide();
  ASSERT_FALSE(in.empty());
  // Toward 0 truncation rounds up, so each bar moves a pixel from the very first step.
  EXPECT_EQ(in[0], std::make_pair(-127, 927));
  EXPECT_EQ(in[1], std::make_pair(-126, 926));
  EXPECT_EQ(in.back(), std::make_pair(0, 800));
  EXPECT_EQ(bar->moveSpeedLeft, 0);
  EXPECT_EQ(bar->moveSpeedRight, 0);
  for (std::size_t i = 1; i < in.size(); ++i) {
    EXPECT_GE(in[i].first, in[i - 1].first + 1) << "step " << i;
    EXPECT_LE(in[i].second, in[i - 1].second - 1) << "step " << i;
  }
  const std::size_t stepsIn = in.size();

  bar->moveOut();
  const auto out = slide();
  ASSERT_GT(out.size(), 10u);
  // Away from 0 truncation rounds back, so the bars stand still until the speed reaches 1.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(out[std::size_t(i)], std::make_pair(0, 800)) << "step " << i + 1;
  EXPECT_NE(out[10], std::make_pair(0, 800));
  EXPECT_EQ(out.back(), std::make_pair(-128, 928));
  EXPECT_GT(out.size(), stepsIn) << "sliding out takes longer";
  // Single-precision speeds: 46 steps in, 55 out.
  EXPECT_EQ(stepsIn, 46u);
  EXPECT_EQ(out.size(), 55u);
}

TEST_F(SidebarTest, SpeedIsLimitedToTwentyPixelsAStep) {
  bar->xLeft = -100000;
  bar->moveIn();
  for (int i = 0; i < 400; ++i) bar->Update();
  EXPECT_FLOAT_EQ(bar->moveSpeedLeft, 20);
  const int before = bar->xLeft;
  bar->Update();
  EXPECT_EQ(bar->xLeft - before, 20);
}

TEST_F(SidebarTest, TimeTextCountsFromTheFirstRemovalInWholeSeconds) {
  struct {
    int startTime, ticks;
    const char* expected;
  } steps[] = {
      {-1, 35, "0:00"},   // no removal yet: the created text stays
      {12, 35, "0:02"},   // (35 - 12) / 10
      {12, 39, "0:02"},   // the same second: not recomputed
      {12, 40, "0:02"},   // a new second: (40 - 12) / 10 = 2
      {12, 52, "0:04"},
      {12, 6212, "10:20"},
  };
  for (const auto& s : steps) {
    stats()._startTime = s.startTime;
    tickCount = s.ticks;
    bar->Update();
    EXPECT_EQ(bar->time, s.expected) << s.startTime << " at " << s.ticks;
  }
}

TEST_F(SidebarTest, TimeTextWaitsForTheFirstNewSecond) {
  stats()._startTime = 0;
  tickCount = 9;
  bar->Update();
  EXPECT_EQ(bar->time, "0:00");
  EXPECT_EQ(bar->lastTime, 0);
  stats().timeTaken = 75;
  auto again = tSidebar::Create(450, table.get());
  EXPECT_EQ(again->time, "1:15") << "a new bar starts from the statistics' time taken";
}

TEST_F(SidebarTest, TheFlashFadesFromTwoToNothing) {
  stats().addCardToMap([] {
    tCard c;
    c.setFace(2, 7);
    return c;
  }());
  ASSERT_EQ(log.sidebarValues, std::vector<int>{7});
  bar->noteCardAdded(7);
  EXPECT_EQ(bar->lastCardAdded, 7);
  EXPECT_EQ(bar->cardMapHighlightAlpha, 2.0f);
  bar->Update();
  EXPECT_FLOAT_EQ(bar->cardMapHighlightAlpha, 1.95f);
  for (int i = 0; i < 60; ++i) bar->Update();
  EXPECT_EQ(bar->cardMapHighlightAlpha, 0.0f);
}

// Small cards drawn headless from pictures made here: each small card a colour of its value,
// the blank slot grey, the king's blank slot blue.
class SidebarDrawing : public SidebarTest {
 protected:
  TBitmapFontPtr savedFont = uiFont;

  static tPixel valueColour(int value) { return makePixel(255, value * 18, 200, 0); }

  void SetUp() override {
    ASSERT_TRUE(OpenDisplay({800, 600, false, 60}));
    SidebarTest::SetUp();
    uiFont.reset();
    std::vector<TPixmap> cards, blanks;
    for (int f = 0; f < 52; ++f) cards.push_back(TPixmap(32, 32, valueColour(f % 13 + 1)));
    blanks.push_back(TPixmap(32, 32, makePixel(255, 90, 90, 90)));
    blanks.push_back(TPixmap(32, 32, makePixel(255, 0, 0, 200)));
    bar->imgSmallcards = CreateImageFromFrames(cards, 0);
    bar->imgSmallCardBlank = CreateImageFromFrames(blanks, 0);
    bar->imgLeft = bar->imgRight = bar->imgHighlight = nullptr;
    bar->xLeft = 0;
    bar->y = 100;
  }
  void TearDown() override { uiFont = savedFont; }

  TPixmap drawn() {
    SetClsColour(0, 0, 0);
    Cls();
    bar->drawSmallCards();
    return GrabBackBuffer(0, 0, 800, 600);
  }
};

TEST_F(SidebarDrawing, CollectedValuesCoverTheirBlankSlotsHigherOnTop) {
  stats().cardMap = {{"09", "1"}, {"10", "3"}};
  const TPixmap shot = drawn();
  // Slots are 7 apart from x 4 at y 120: the 10's slot starts at 67, over the 9's (60 to 91).
  EXPECT_EQ(shot.ReadPixel(70, 130), valueColour(10) | 0xFF000000u);
  EXPECT_EQ(shot.ReadPixel(62, 130), valueColour(9) | 0xFF000000u);
  EXPECT_EQ(shot.ReadPixel(5, 130), makePixel(255, 90, 90, 90)) << "the ace's slot is blank";
  // The king's blank slot (frame 1) shows past the queen's.
  EXPECT_EQ(shot.ReadPixel(118, 130), makePixel(255, 0, 0, 200));
  EXPECT_EQ(shot.ReadPixel(70, 160), makePixel(255, 0, 0, 0)) << "slots are 32 high";
}

TEST_F(SidebarDrawing, OddEntriesOfTheCardMapDrawNothingOfTheirOwn) {
  stats().cardMap = {{"00", "1"}, {"14", "0"}, {"05", "9"}, {"07", "-1"}};
  const TPixmap shot = drawn();
  // "00" would land left of the ace's slot (which starts at 4) and "14" past the king's (which
  // ends at 119).
  EXPECT_EQ(shot.ReadPixel(1, 130), makePixel(255, 0, 0, 0));
  EXPECT_EQ(shot.ReadPixel(125, 130), makePixel(255, 0, 0, 0));
}

}  // namespace

namespace {

// The bars' own pictures, written small: both bars 128 by 128, the small cards and blanks in
// strips of 32 by 32.
class SidebarPictures : public CardTableTest {
 protected:
  TBitmapFontPtr savedFont = uiFont;
  void TearDown() override { uiFont = savedFont; }
};

TEST_F(SidebarPictures, BarsHangFromTheirHandlesAtTheScreenEdges) {
  tPictureFolder folder;
  folder.write("graphics/hud/sidebar_left.png", TPixmap(128, 128, makePixel(255, 200, 0, 0)));
  folder.write("graphics/hud/sidebar_right.png", TPixmap(128, 128, makePixel(255, 0, 200, 0)));
  folder.write("graphics/hud/cardsmall.png", TPixmap(32 * 13, 32 * 4, makePixel(255, 0, 0, 200)));
  folder.write("graphics/hud/cardsmallhighlight.png", TPixmap(16, 16, makePixel(255, 255, 255, 255)));
  folder.write("graphics/hud/cardsmallblank.png", TPixmap(64, 32, makePixel(255, 90, 90, 90)));
  ASSERT_TRUE(OpenDisplay({800, 600, false, 60}));
  SetVirtualResolution(800, 600);
  uiFont.reset();
  auto bar = tSidebar::Create(450, table.get());
  ASSERT_NE(bar->imgSmallcards, nullptr);
  EXPECT_EQ(bar->imgSmallcards->frameCount(), 52);
  ASSERT_NE(bar->imgSmallCardBlank, nullptr);
  EXPECT_EQ(bar->imgSmallCardBlank->frameCount(), 2);
  ASSERT_NE(bar->imgHighlight, nullptr);
  EXPECT_EQ(bar->imgHighlight->handleX(), 8);
  bar->moveIn();
  for (int i = 0; i < 100; ++i) bar->Update();
  SetClsColour(0, 0, 0);
  Cls();
  bar->Draw();
  const TPixmap shot = GrabBackBuffer(0, 0, 800, 600);
  // The left bar from x 0, the right bar up to 800, both 64 above and below y 450.
  EXPECT_EQ(shot.ReadPixel(100, 390), makePixel(255, 200, 0, 0));
  EXPECT_EQ(shot.ReadPixel(100, 380), makePixel(255, 0, 0, 0));
  EXPECT_EQ(shot.ReadPixel(700, 510), makePixel(255, 0, 200, 0));
  EXPECT_EQ(shot.ReadPixel(700, 520), makePixel(255, 0, 0, 0));
  EXPECT_EQ(shot.ReadPixel(660, 450), makePixel(255, 0, 0, 0));
  // The blank slots over the left bar, from (4, 470).
  EXPECT_EQ(shot.ReadPixel(5, 471), makePixel(255, 90, 90, 90));
}

// The game's own font and texts, drawn at the bars' one text scale: the right bar's labels end
// before the counters' boxes, which start 44 left of the bar's edge, and reach as far as that
// scale takes them (a label squeezed to fit would stop short).
TEST_F(SidebarPictures, TheRightBarsLabelsEndBeforeTheCounterBoxesAtTheFixedScale) {
  tGeneratedDrawing drawing;
  if (!tGeneratedDrawing::folderHolds({"graphics/fonts/uifont.fmf", "data/data.bin"})) {
    GTEST_SKIP() << "the game folder has not been generated";
  }
  ASSERT_TRUE(drawing.open());
  drawing.loadTexts();
  auto bar = tSidebar::Create(300, table.get());
  bar->imgLeft = bar->imgRight = bar->imgSmallcards = bar->imgSmallCardBlank = bar->imgHighlight = nullptr;
  bar->xLeft = -400;
  bar->xRight = 700;
  stats().longestRun = 0;
  stats().lastRun = 0;
  SetClsColour(0, 0, 0);
  Cls();
  bar->Draw();
  drawing.grab();
  const tPixel black = makePixel(255, 0, 0, 0);
  const struct {
    float y;
    int textId;
  } labels[] = {{309.0f, 2101}, {336.0f, 2102}};
  for (const auto& label : labels) {
    SCOPED_TRACE(label.textId);
    EXPECT_EQ(drawing.pixelsOtherThan(black, 656, label.y, 667, label.y + 20), 0) << "past the label";
    float right = 0;
    for (float x = 598; x < 656; x += 0.5f)
      if (drawing.pixelsOtherThan(black, x, label.y, x + 0.5f, label.y + 20) > 0) right = x;
    const float expected = 598 + 0.4f * float(uiFont->GetTxtWidth(fetchText(label.textId)));
    EXPECT_NEAR(right, expected, 4) << "the label's ink ends where its width at scale 0.4 does";
  }
}

}  // namespace
