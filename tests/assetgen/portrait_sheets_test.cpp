// The portrait sheets as the game cuts them: the cell layout, and where each part is opaque,
// so that the face stays open under every hair style and the ears read under or over the hair
// as the characters' rules draw them.
#include <gtest/gtest.h>

#include <algorithm>

#include "tools/assetgen/portraits/portrait_art.h"
#include "tools/assetgen/portraits/portrait_colours.h"

namespace {

using portraits::tGender;

constexpr int kCell = portraits::kCell;

struct tSheet {
  explicit tSheet(tGender g) : gender(g), canvas(portraits::drawPortraitSheet(g)) {}
  int alphaAt(int cell, double x, double y) const {
    const int left = (cell % portraits::kSheetColumns) * kCell, top = (cell / portraits::kSheetColumns) * kCell;
    return int(canvas.pixel(left + int(x), top + int(y)) >> 24);
  }
  tGender gender;
  art::tCanvas canvas;
};

const tSheet& sheet(tGender g) {
  static const tSheet women(tGender::woman), men(tGender::man);
  return g == tGender::man ? men : women;
}

// First cells of the parts, by gender (women, men).
constexpr int kHair = 9, kEyes = 37, kNose = 55;
int earsCell(tGender g) { return g == tGender::man ? 57 : 56; }
int mouthCell(tGender g) { return g == tGender::man ? 66 : 65; }

bool hidesEars(tGender g, int style) {
  if (g == tGender::man) return style == 2 || style == 3 || style == 4 || style == 6;
  return style == 0 || style == 3 || style == 5;
}

constexpr double kLeftEarX = portraits::kFaceX - portraits::kEarSpread;

}  // namespace

TEST(PortraitSheets, TenCellsARowWithEveryPartInItsPlace) {
  EXPECT_EQ(portraits::sheetCellCount(tGender::woman), 68);
  EXPECT_EQ(portraits::sheetCellCount(tGender::man), 69);
  for (tGender g : {tGender::woman, tGender::man}) {
    const tSheet& s = sheet(g);
    EXPECT_EQ(s.canvas.width(), 1280);
    EXPECT_EQ(s.canvas.height(), 896);
    const int cells = portraits::sheetCellCount(g);
    for (int cell = 0; cell < 9; ++cell) EXPECT_EQ(s.alphaAt(cell, 64, 64), 255) << "head " << cell;
    for (int cell = kEyes; cell < kNose; ++cell) {
      EXPECT_GT(s.alphaAt(cell, 64 - 10.5, 57), 200) << "eyes " << cell;
      EXPECT_EQ(s.alphaAt(cell, 64, 80), 0) << "eyes " << cell;
    }
    for (int cell = earsCell(g); cell < earsCell(g) + 9; ++cell) {
      EXPECT_GT(s.alphaAt(cell, kLeftEarX, portraits::kEarY), 200) << "ears " << cell;
      EXPECT_EQ(s.alphaAt(cell, 64, 64), 0) << "ears " << cell;
    }
    for (int cell = mouthCell(g); cell < mouthCell(g) + 3; ++cell)
      EXPECT_GT(s.alphaAt(cell, 64 - 4, portraits::kMouthY + 1), 60) << "mouth " << cell;
    // Unused cells at the end of the sheet stay empty.
    for (int cell = cells; cell < 70; ++cell) EXPECT_EQ(s.alphaAt(cell, 64, 64), 0);
  }
}

TEST(PortraitSheets, HairLeavesTheFaceOpenAndCoversOrFreesTheEarsByStyle) {
  for (tGender g : {tGender::woman, tGender::man}) {
    const tSheet& s = sheet(g);
    for (int style = 0; style < portraits::kHairStyles; ++style) {
      for (int colour = 0; colour < portraits::kHairColours; ++colour) {
        const int cell = kHair + style * 4 + colour;
        SCOPED_TRACE(testing::Message() << (g == tGender::man ? "men" : "women") << " style " << style);
        // Eyes, nose and mouth show through every style.
        for (double x : {64 - 10.5, 64.0, 64 + 10.5}) EXPECT_EQ(s.alphaAt(cell, x, 57), 0);
        EXPECT_EQ(s.alphaAt(cell, 64, portraits::kMouthY), 0);
        // Some hair on every head.
        int covered = 0;
        for (int y = 0; y < kCell; y += 4)
          for (int x = 0; x < kCell; x += 4) covered += s.alphaAt(cell, x, y) > 128;
        EXPECT_GT(covered, 25);
        const int atEar = s.alphaAt(cell, kLeftEarX, portraits::kEarY);
        if (hidesEars(g, style)) {
          EXPECT_EQ(atEar, 255);
        } else if (g == tGender::man && style <= 1) {
          EXPECT_EQ(atEar, 0);  // short hair stops above the ears drawn under it
        }
      }
    }
  }
}

// Every person is 18 to 28 years old: each hair colour is near black or clearly coloured, never
// the washed-out grey of age.
TEST(PortraitSheets, HairColoursFitPeopleAged18To28) {
  for (const auto* colours : {&portraits::kWomenHair, &portraits::kMenHair})
    for (std::size_t i = 0; i < colours->size(); ++i) {
      const tColour c = (*colours)[i];
      const double high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
      const bool nearBlack = high <= 0.2;
      EXPECT_TRUE(nearBlack || (high - low) / high >= 0.3) << (colours == &portraits::kMenHair ? "men's" : "women's") << " colour " << i;
    }
}
