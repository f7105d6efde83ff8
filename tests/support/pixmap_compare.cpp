/*
 * Compares two pixmaps in tests: sizes must match, then pixels are scanned row by row and only the
 * first difference is reported.
 */
#include "support/pixmap_compare.h"

#include <gtest/gtest.h>

void expectSamePixmap(const TPixmap& got, const TPixmap& want) {
  // ASSERT leaves the function on a size mismatch, so the loop never reads outside either pixmap.
  ASSERT_EQ(got.width(), want.width());
  ASSERT_EQ(got.height(), want.height());
  for (int y = 0; y < want.height(); ++y)
    for (int x = 0; x < want.width(); ++x)
      if (got.ReadPixel(x, y) != want.ReadPixel(x, y)) {
        // Stops after the first difference.
        ADD_FAILURE() << "first difference at " << x << "," << y;
        return;
      }
}
