// A level's grid and piles drawn headless from the generated art and read back; the picture is
// kept as cardplay_level.png in the build folder.
#include <gtest/gtest.h>

#include "card_table_fixture.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "support/generated_drawing.h"

namespace {

class LevelDrawingTest : public CardTableTest {
 protected:
  std::shared_ptr<tCardGraphics> savedGraphics = cardGraphics;
  tGeneratedDrawing drawing;
  const TPixmap& screen = drawing.screen;

  void SetUp() override {
    if (!tGeneratedDrawing::folderHolds({"graphics/cards/cards.png", "data/data.bin"})) {
      GTEST_SKIP() << "the game folder has not been generated";
    }
    CardTableTest::SetUp();
    ASSERT_TRUE(drawing.open());
    cardGraphics = tCardGraphics::Create();
    cardGraphics->loadCardBacks(2);
  }
  void TearDown() override { cardGraphics = savedGraphics; }

  // Deals the layout as a level starts and lets the opening turn finish.
  void dealLevel(int deckID, std::uint32_t seed) {
    SeedRandom(seed);
    table->grid = tCardGrid::loadDeck(deckURL(deckID), 0);
    grid().table = table.get();
    grid().populate(grid().runLength);
    stack().shuffle();
    stack().newBaseCard(true, false);
    tickCount = 10;
    for (int i = 0; i < 25; ++i) grid().updateFlippingCards();
  }

  void drawTable() {
    SetClsColour(128, 0, 0);
    Cls();
    grid().Draw();
    stack().drawDeckFrame();
    stack().Draw();
    drawing.grab();
  }

  // The pixel at a virtual point.
  tPixel at(float x, float y) const { return drawing.at(x, y); }
  static bool whiteish(tPixel p) { return pixelRed(p) > 235 && pixelGreen(p) > 235 && pixelBlue(p) > 235; }
  static bool backBlue(tPixel p) { return pixelBlue(p) > pixelRed(p) + 30; }
};

TEST_F(LevelDrawingTest, GridAndPilesShowFacesBacksAndLocks) {
  dealLevel(7, 77);  // the locked vault: door locks under a wall of cards
  drawTable();
  ASSERT_TRUE(SaveScreenshot(std::string(QUARRENDEL_TEST_BINARY_DIR) + "/cardplay_level.png"));

  EXPECT_EQ(at(10, 10), makePixel(255, 128, 0, 0)) << "the table's clear colour";
  int faceUp = 0, faceDown = 0;
  for (const auto& c : grid().allCards()) {
    // The top-right of the body: blank card on a face, the coloured field on a back.
    const tPixel p = at(c->x + 28, c->y - 48);
    if (c->Status == 1 && !c->isCovered()) {
      EXPECT_TRUE(whiteish(p)) << "face-up card " << c->uniqueID << std::hex << " " << p;
      ++faceUp;
    } else if (c->Status == 0) {
      EXPECT_TRUE(backBlue(p)) << "face-down card " << c->uniqueID << std::hex << " " << p;
      ++faceDown;
    }
  }
  EXPECT_GT(faceUp, 3);
  EXPECT_GT(faceDown, 3);
  EXPECT_TRUE(backBlue(at(386 - 65, 450 - 45))) << "the stack's top back";
  EXPECT_TRUE(whiteish(at(410 + 68, 450 - 48))) << "the base card";
}

// The frame's nine stretched slices meet on fractional pixels at 1024 by 768; inside its rounded
// corners no pixel of the table may show between them.
TEST_F(LevelDrawingTest, DeckFrameSlicesMeetWithoutShowingTheTable) {
  SetClsColour(128, 0, 0);
  Cls();
  stack().drawDeckFrame();
  drawing.grab();
  const tPixel table = makePixel(255, 128, 0, 0);
  const float inset = 12;  // clear of the rounded corners, well short of the 32-unit slices
  const float left = stack().x - 160 + inset, right = stack().x + 132 - inset;
  const float top = stack().y - 82 + inset, bottom = stack().y + 82 - inset;
  const float perUnit = GetDisplayWidth() / 800.0f;
  int tableShows = 0;
  for (int py = int(top * perUnit); py < int(bottom * perUnit); ++py)
    for (int px = int(left * perUnit); px < int(right * perUnit); ++px) tableShows += screen.ReadPixel(px, py) == table;
  EXPECT_EQ(tableShows, 0);
  EXPECT_EQ(at(stack().x - 170, stack().y), table) << "the table around the frame";
}

TEST_F(LevelDrawingTest, CoveredFaceUpCardsAreDimmed) {
  dealLevel(18, 5);  // the tall peak has cards face up from the start under others
  drawTable();
  int dimmed = 0;
  for (const auto& c : grid().allCards()) {
    if (c->Status != 1 || !c->isCovered() || !c->startState) continue;
    const tPixel p = at(c->x + 28, c->y - 48);
    EXPECT_NEAR(pixelRed(p), 180, 8) << c->uniqueID;
    ++dimmed;
  }
  EXPECT_GT(dimmed, 0);
}

TEST_F(LevelDrawingTest, RandomBacksAvoidTheDesignShownBefore) {
  for (int i = 0; i < 30; ++i) EXPECT_NE(cardGraphics->loadCardBacks(CARD_COLOUR_RANDOM, 4), 4);
  EXPECT_EQ(cardGraphics->loadCardBacks(6), 6);
  EXPECT_EQ(cardGraphics->back->frameCount(), CARD_BACK_FRAMES);
}

}  // namespace
