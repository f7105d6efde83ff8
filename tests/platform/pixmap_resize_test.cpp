// Resizing pixmaps: exact at the same size, smooth between, no colour from transparent pixels.
#include <gtest/gtest.h>

#include "platform/pixmap.h"

namespace {

// Pixel i sits at column i % 3 and row i / 3, so each of the six values is distinct and checked
// where it was written.
TEST(PixmapResize, SameSizeIsAnExactCopy) {
  TPixmap p(3, 2);
  for (int i = 0; i < 6; ++i) p.WritePixel(i % 3, i / 3, makePixel(40 * i, 255 - i, i * 7, 3));
  const TPixmap same = ResizePixmap(p, 3, 2);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(same.ReadPixel(i % 3, i / 3), p.ReadPixel(i % 3, i / 3)) << i;
}

// Going from 2 by 1 to 4 by 3, the corners keep the end colours. Pixel (1, 1) lies a quarter of
// the way from the first to the second, giving 200 / 4 = 50 and 100 / 4 = 25. A single pixel
// averages both: 100 and 50.
TEST(PixmapResize, SizesAndBlendsBetweenPixels) {
  TPixmap p(2, 1);
  p.WritePixel(0, 0, makePixel(255, 0, 0, 0));
  p.WritePixel(1, 0, makePixel(255, 200, 100, 0));
  const TPixmap wide = ResizePixmap(p, 4, 3);
  EXPECT_EQ(wide.width(), 4);
  EXPECT_EQ(wide.height(), 3);
  EXPECT_EQ(wide.ReadPixel(0, 0), makePixel(255, 0, 0, 0));
  EXPECT_EQ(wide.ReadPixel(3, 2), makePixel(255, 200, 100, 0));
  EXPECT_EQ(wide.ReadPixel(1, 1), makePixel(255, 50, 25, 0));
  const TPixmap one = ResizePixmap(p, 1, 1);
  EXPECT_EQ(one.ReadPixel(0, 0), makePixel(255, 100, 50, 0));
}

// Alpha averages 255 and 0 to about 128. The colour channels, compared with alpha masked off, stay
// those of the opaque pixel instead of being halved toward black.
TEST(PixmapResize, TransparentPixelsLendNoColour) {
  TPixmap p(2, 1);
  p.WritePixel(0, 0, makePixel(255, 200, 40, 20));
  p.WritePixel(1, 0, makePixel(0, 0, 0, 0));
  const tPixel half = ResizePixmap(p, 1, 1).ReadPixel(0, 0);
  EXPECT_NEAR(pixelAlpha(half), 128, 1);
  EXPECT_EQ(half & 0x00FFFFFFu, makePixel(0, 200, 40, 20));
}

// A zero or negative target width or height, or an empty source, each yield an empty pixmap.
TEST(PixmapResize, NothingToResizeGivesAnEmptyPixmap) {
  EXPECT_TRUE(ResizePixmap(TPixmap(2, 2, 0xFFFFFFFFu), 0, 3).empty());
  EXPECT_TRUE(ResizePixmap(TPixmap(2, 2, 0xFFFFFFFFu), 3, -1).empty());
  EXPECT_TRUE(ResizePixmap(TPixmap(), 3, 3).empty());
}

}  // namespace
