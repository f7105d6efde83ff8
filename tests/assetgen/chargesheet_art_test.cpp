// The charge sheet's pictures as the game loads them: the form's paper fills exactly the columns
// the screen keeps and holds every place the screen writes on, the stamp is centred on its
// handle, and the desk covers the whole screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/image.h"
#include "tools/assetgen/chargesheet/chargesheet_art.h"

// In the namespace under test rather than a using-directive, which would reach the files
// batched after this one.
namespace chargesheetart {
namespace {

// The picture as the game would decode it from the written file.
TPixmap decoded(const std::string& path) {
  for (const art::tInterfaceImage& image : chargeSheetImages())
    if (image.path == path) {
      std::optional<TPixmap> pixmap = DecodePicture(art::encodePng(image.draw(), image.black));
      EXPECT_TRUE(pixmap) << path << " does not decode";
      return pixmap ? *pixmap : TPixmap();
    }
  ADD_FAILURE() << path << " is not in the catalogue";
  return {};
}

struct tOpaqueBox {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;  // inclusive
};

tOpaqueBox opaqueBox(const TPixmap& p) {
  tOpaqueBox box;
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x)
      if (pixelAlpha(p.ReadPixel(x, y)) > 0) {
        box.left = std::min(box.left, x), box.right = std::max(box.right, x);
        box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
      }
  return box;
}

}  // namespace

TEST(ChargeSheetArt, TheGeneratorWritesTheThreePicturesTheScreenLoads) {
  std::vector<std::string> paths;
  for (const art::tInterfaceImage& image : chargeSheetImages()) paths.push_back(image.path);
  EXPECT_EQ(paths, (std::vector<std::string>{"graphics/chargesheet/chargesheet.png",
                                             "graphics/chargesheet/background.png",
                                             "graphics/chargesheet/stamp.png"}));
}

// The screen cuts 64 columns away at each side of the grabbed sheet: paper outside them would be
// lost, and a hole inside them would let the desk behind the composing area show through.
TEST(ChargeSheetArt, ThePaperFillsExactlyTheColumnsTheScreenKeeps) {
  const TPixmap sheet = decoded("graphics/chargesheet/chargesheet.png");
  ASSERT_EQ(sheet.width(), kSheetSize);
  ASSERT_EQ(sheet.height(), kSheetSize);
  for (int y = 0; y < kSheetSize; ++y)
    for (int x = 0; x < kSheetSize; ++x) {
      const int alpha = pixelAlpha(sheet.ReadPixel(x, y));
      if (x < kPaperLeft || x >= kPaperRight) {
        ASSERT_EQ(alpha, 0) << "outside the paper at " << x << "," << y;
      } else {
        ASSERT_EQ(alpha, 255) << "a hole in the paper at " << x << "," << y;
      }
    }
}

TEST(ChargeSheetArt, EveryPlaceTheScreenWritesOnLiesOnThePaper) {
  EXPECT_GE(kPortrait.x - 4, kPaperLeft) << "the portrait's frame";
  EXPECT_LE(kPortrait.x + kPortrait.w + 4, kFieldLeft - 4) << "the portrait clears the name, address and age";
  EXPECT_GE(kPortrait.y - 4, kHeadingTops[0] + 21) << "the portrait sits below the first heading";
  EXPECT_LE(kPortrait.y + kPortrait.h + 4, kHeadingTops[1] - 5) << "and above the second";
  EXPECT_GE(kTextLeft, kPaperLeft + 8);
  EXPECT_LE(kTextLeft + kTextWidth, kPaperRight - 8) << "the charge and the remark wrap inside the paper";
  EXPECT_LT(kSignatureTop + 16, kSheetSize - 1) << "the signature line above the cut bottom row";
}

// The portrait's frame shows the height chart where the portrait is see-through.
TEST(ChargeSheetArt, ThePortraitFrameHoldsTheHeightChart) {
  const TPixmap sheet = decoded("graphics/chargesheet/chargesheet.png");
  const tPixel paper = sheet.ReadPixel(kPaperLeft + 20, 270);
  const tPixel chart = sheet.ReadPixel(int(kPortrait.x + kPortrait.w / 2), int(kPortrait.y + 3));
  EXPECT_GT(pixelBlue(chart), pixelRed(chart)) << "the chart is blue-grey";
  EXPECT_GT(pixelRed(paper), pixelBlue(paper)) << "the paper is cream";
}

TEST(ChargeSheetArt, TheStampIsCentredOnItsPictureWithRoomAroundIt) {
  const TPixmap stamp = decoded("graphics/chargesheet/stamp.png");
  ASSERT_EQ(stamp.width(), kStampWidth);
  ASSERT_EQ(stamp.height(), kStampHeight);
  const tOpaqueBox box = opaqueBox(stamp);
  ASSERT_GE(box.right, 0) << "the stamp is drawn";
  EXPECT_NEAR((box.left + box.right + 1) / 2.0, kStampWidth / 2.0, 1.0);
  EXPECT_NEAR((box.top + box.bottom + 1) / 2.0, kStampHeight / 2.0, 1.0);
  EXPECT_GT(box.left, 0);
  EXPECT_GT(box.top, 0);
  EXPECT_LT(box.right, kStampWidth - 1);
  EXPECT_LT(box.bottom, kStampHeight - 1);
  // Pressed at 0.5 the block is wider than the 220 pixels of the verdict it hides.
  EXPECT_GT((box.right - box.left + 1) * 0.5, 220);
}

TEST(ChargeSheetArt, TheDeskCoversTheWholeScreen) {
  const TPixmap desk = decoded("graphics/chargesheet/background.png");
  ASSERT_EQ(desk.width(), kDeskWidth);
  ASSERT_EQ(desk.height(), kDeskHeight);
  for (int y = 0; y < desk.height(); ++y)
    for (int x = 0; x < desk.width(); ++x) ASSERT_EQ(pixelAlpha(desk.ReadPixel(x, y)), 255) << x << "," << y;
}

}  // namespace chargesheetart
