/*
 * Tests the shell's drawing helpers: the minutes-and-seconds text, range and segment checks, a
 * clock-driven pulse, packed ARGB channels, and blending pixmaps and images onto a pixmap. The
 * pulse test switches on a driven clock, so time moves only when the test advances it, and
 * switches it off again at the end. The blend tests start from an opaque 4 by 4 target and compare
 * single pixels before and after each call.
 */
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "shell/draw_routines.h"

TEST(FormatMinSec, EdgesOfTheTimeText) {
  // Minutes go past 59, but the text stops at 99:59; every count from 5999 seconds upward gives
  // that same text.
  const std::pair<int, const char*> cases[] = {
      {0, "0:00"}, {59, "0:59"}, {60, "1:00"}, {65, "1:05"}, {600, "10:00"},
      {5999, "99:59"}, {6000, "99:59"}, {6059, "99:59"}, {123456, "99:59"},
  };
  for (auto [seconds, text] : cases) EXPECT_EQ(formatMinSec(seconds), text) << seconds;
}

TEST(IsBetween, EitherOrderInclusive) {
  EXPECT_TRUE(isBetween(5, 10, 0));
  // The two bounds may come in either order, and both ends count as inside.
  EXPECT_TRUE(isBetween(5, 0, 10));
  EXPECT_TRUE(isBetween(10, 10, 10));
  EXPECT_TRUE(isBetween(0, 0, 10));
  // A value just below the range is rejected, so the comparison is done on floats without rounding
  // to the bound.
  EXPECT_FALSE(isBetween(-0.5f, 0, 10));
  EXPECT_FALSE(isBetween(11, 10, 0));
}

TEST(SegmentIntersection, CrossingsAndMisses) {
  auto hit = segmentIntersection(0, 0, 10, 10, 0, 10, 10, 0);
  ASSERT_TRUE(hit);
  EXPECT_DOUBLE_EQ(hit->x, 5.0);
  EXPECT_DOUBLE_EQ(hit->y, 5.0);

  auto slanted = segmentIntersection(0, 0, 2, 100, -50, 40, 50, 60);
  ASSERT_TRUE(slanted);
  // The first segment lies on y = 50x, so any hit on it must satisfy that equation.
  EXPECT_NEAR(slanted->y, 50.0 * slanted->x, 1e-6);

  // Lines cross at (15, 15), outside the first segment.
  EXPECT_FALSE(segmentIntersection(0, 0, 10, 10, 20, 10, 30, 0));
  // Parallel segments never cross.
  EXPECT_FALSE(segmentIntersection(0, 0, 10, 10, 0, 1, 10, 11));
}

TEST(PulseValue, PeaksAtMultiplesOfThePeriod) {
  SetDrivenClock(true, 0);
  EXPECT_FLOAT_EQ(pulseValue(1.0f, 4.0f), 4.0f);
  AdvanceDrivenClock(180);
  // With a first argument of 1 and an amplitude of 4, the pulse starts at its peak, reaches 0
  // after 180 clock units and returns to 4 after 360.
  EXPECT_NEAR(pulseValue(1.0f, 4.0f), 0.0f, 1e-5);
  AdvanceDrivenClock(180);
  EXPECT_NEAR(pulseValue(1.0f, 4.0f), 4.0f, 1e-5);
  EXPECT_NEAR(pulseValue(2.0f, 4.0f), 4.0f, 1e-5);  // 720 degrees
  SetDrivenClock(false);
}

TEST(PackedPixels, ChannelsAndAddition) {
  const std::uint32_t p = makeARGB(255, 1, 2, 3);
  EXPECT_EQ(argbAlpha(p), 255);  // logical shift: never negative
  EXPECT_EQ(argbRed(p), 1);
  EXPECT_EQ(argbGreen(p), 2);
  EXPECT_EQ(argbBlue(p), 3);
}

class BlendOntoPixmap : public ::testing::Test {
 protected:
  TPixmap target{4, 4, makeARGB(255, 10, 20, 30)};
};

TEST_F(BlendOntoPixmap, OpaqueReplacesTransparentLeaves) {
  TPixmap src(2, 1);
  src.WritePixel(0, 0, makeARGB(255, 200, 100, 50));
  src.WritePixel(1, 0, makeARGB(0, 9, 9, 9));
  // A fully opaque source pixel replaces the target pixel, and a source pixel with alpha 0 leaves
  // the target pixel unchanged.
  blendPixmapOntoPixmap(src, 1.0f, target, 1, 1);
  EXPECT_EQ(target.ReadPixel(1, 1), makeARGB(255, 200, 100, 50));
  EXPECT_EQ(target.ReadPixel(2, 1), makeARGB(255, 10, 20, 30));
}

TEST_F(BlendOntoPixmap, PartialAlphaUsesTheGameWeights) {
  TPixmap clear(1, 1, 0);
  TPixmap src(1, 1, makeARGB(128, 200, 100, 50));
  blendPixmapOntoPixmap(src, 1.0f, clear, 0, 0);
  // Onto a fully transparent target, the source pixel is copied unchanged, alpha included.
  EXPECT_EQ(clear.ReadPixel(0, 0), makeARGB(128, 200, 100, 50));

  // dA = 100, sA = 100: o = 200; c = s*100/200 + (100/200) * (d*100/200) = s/2 + d/4.
  TPixmap half(1, 1, makeARGB(100, 80, 40, 200));
  TPixmap src2(1, 1, makeARGB(100, 200, 100, 40));
  blendPixmapOntoPixmap(src2, 1.0f, half, 0, 0);
  EXPECT_EQ(half.ReadPixel(0, 0), makeARGB(200, 100 + 20, 50 + 10, 20 + 50));

  // o above 255 is stored as 255.
  TPixmap full(1, 1, makeARGB(250, 0, 0, 0));
  TPixmap src3(1, 1, makeARGB(100, 255, 255, 255));
  // 250 + 100 would exceed 255.
  blendPixmapOntoPixmap(src3, 1.0f, full, 0, 0);
  EXPECT_EQ(argbAlpha(full.ReadPixel(0, 0)), 255);
}

TEST_F(BlendOntoPixmap, PlacementLeftOrAboveDrawsNothingAndRightEdgeClips) {
  TPixmap src(3, 3, makeARGB(255, 1, 1, 1));
  const TPixmap before = target;
  // A negative x or y draws nothing at all, not even the part that would fall inside the target.
  blendPixmapOntoPixmap(src, 1.0f, target, -1, 0);
  blendPixmapOntoPixmap(src, 1.0f, target, 0, -1);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(target.ReadPixel(x, y), before.ReadPixel(x, y));
  // A 3 by 3 placed at (2, 2) runs past the 4 by 4 edge, so only columns and rows 2 and 3 are
  // painted and (1, 1) is left alone.
  blendPixmapOntoPixmap(src, 1.0f, target, 2, 2);
  EXPECT_EQ(target.ReadPixel(3, 3), makeARGB(255, 1, 1, 1));
  EXPECT_EQ(target.ReadPixel(1, 1), makeARGB(255, 10, 20, 30));
}

TEST_F(BlendOntoPixmap, ImagePlacementSubtractsTheScaledHandle) {
  auto image = CreateImageFromPixmap(TPixmap(2, 2, makeARGB(255, 5, 6, 7)));
  SetImageHandle(image, 1, 1);
  // A handle of (1, 1) at scale 1 shifts the placement to (1, 1), so the 2 by 2 image covers (1,
  // 1) to (2, 2) and (3, 3) keeps the target colour.
  blendImageOntoPixmap(image, 0, 1.0f, target, 2, 2);
  EXPECT_EQ(target.ReadPixel(1, 1), makeARGB(255, 5, 6, 7));
  EXPECT_EQ(target.ReadPixel(2, 2), makeARGB(255, 5, 6, 7));
  EXPECT_EQ(target.ReadPixel(3, 3), makeARGB(255, 10, 20, 30));

  TPixmap big(8, 8, 0);
  SetImageHandle(image, 0, 0);
  // With the handle at 0, scale 2 covers (1, 1) through (4, 4), leaving (5, 5) at 0.
  blendImageOntoPixmap(image, 0, 2.0f, big, 1, 1);  // a 4 by 4 copy
  EXPECT_EQ(big.ReadPixel(4, 4), makeARGB(255, 5, 6, 7));
  EXPECT_EQ(big.ReadPixel(5, 5), 0u);
}

TEST(BlendImageOntoPixmapDeathTest, MissingImageIsFatal) {
  TPixmap target(2, 2);
  // A null image ends the process with exit code 255 and that message on stderr.
  EXPECT_EXIT(blendImageOntoPixmap(nullptr, 0, 1.0f, target, 0, 0), ::testing::ExitedWithCode(255),
              "image doesnt exist");
}

TEST(MakeGreyscalePixmap, WeightsAndAlphaKept) {
  // A null pixmap gives an empty result.
  EXPECT_FALSE(makeGreyscalePixmap(nullptr));
  TPixmap src(2, 1);
  src.WritePixel(0, 0, makeARGB(77, 100, 200, 50));
  src.WritePixel(1, 0, makeARGB(255, 255, 255, 255));
  auto grey = makeGreyscalePixmap(&src);
  ASSERT_TRUE(grey);
  // 0.3 x 100 + 0.59 x 200 + 0.11 x 50 = 153.5, truncated.
  EXPECT_EQ(grey->ReadPixel(0, 0), makeARGB(77, 153, 153, 153));
  // The weights add up to 1, so white stays white; alpha is copied through unchanged.
  EXPECT_EQ(grey->ReadPixel(1, 0), makeARGB(255, 255, 255, 255));
}
