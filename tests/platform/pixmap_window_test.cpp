// Cutting a rectangle out of a pixmap, clipped to the pixmap.
#include <gtest/gtest.h>

#include "platform/pixmap.h"

namespace {

TPixmap numbered(int w, int h) {
  TPixmap p(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p.WritePixel(x, y, tPixel(y * 100 + x));
  return p;
}

TEST(PixmapWindow, CutsAndClipsToThePixmap) {
  const TPixmap source = numbered(7, 5);
  struct tCase {
    int x, y, w, h;
    int wantW, wantH, firstX, firstY;
  };
  const tCase cases[] = {
      {2, 1, 3, 2, 3, 2, 2, 1},    // inside
      {-2, -1, 4, 3, 2, 2, 0, 0},  // over the top-left corner
      {5, 3, 9, 9, 2, 2, 5, 3},    // past the bottom-right corner
      {0, 0, 7, 5, 7, 5, 0, 0},    // whole
      {8, 0, 2, 2, 0, 2, 0, 0},    // right of it: no columns
      {2, 1, -3, 2, 0, 2, 0, 0},   // negative width
  };
  for (const tCase& c : cases) {
    const TPixmap cut = source.Window(c.x, c.y, c.w, c.h);
    ASSERT_EQ(cut.width(), c.wantW) << c.x << "," << c.y;
    ASSERT_EQ(cut.height(), c.wantH) << c.x << "," << c.y;
    for (int y = 0; y < cut.height(); ++y)
      for (int x = 0; x < cut.width(); ++x)
        EXPECT_EQ(cut.ReadPixel(x, y), source.ReadPixel(c.firstX + x, c.firstY + y)) << x << "," << y;
  }
}

}  // namespace
