// Clicks on the grid and the stack, hit-tested pixel by pixel at the scale and handles the
// piles and the grid are drawn with.
#include <gtest/gtest.h>

#include "card_art_fixture.h"
#include "card_table_fixture.h"
#include "platform/collision.h"
#include "platform/input.h"
#include "platform/random.h"

namespace {

class PointerHitsTest : public CardTableTest {
 protected:
  tBodyCardGraphics art;

  void SetUp() override {
    CardTableTest::SetUp();
    SeedRandom(4);
    ClearCollisionLayers(~0u);
    // Card 2 (layer 1) lies half over card 1; card 3 lies alone.
    useLayout(deckOf(5, {rec(1, 0, 0, 0, {2}), rec(2, 40, 60, 1), rec(3, 300, 0, 0)}));
    face(1, 5);
    face(2, 7);
    face(3, 12);
    grid().cardsOut = grid().cardsAtStart = 3;
    grid()._startTime = 0;
    tickCount = 10;
    grid().updateFlippingCards();  // the opening turn: free cards face up, layer 2 built
    putBase(8);
    stack().Draw();
    stack().refreshCollisionLayer();
    click = true;
    log = tHookLog{};
  }

  bool clickGridAt(float x, float y) {
    ScriptMouseMove(x, y);
    return grid().clickCheck();
  }
  void clickStackAt(float x, float y) {
    ScriptMouseMove(x, y);
    stack().clickCheck();
  }
};

TEST_F(PointerHitsTest, AClickOnAPlayableCardRemovesIt) {
  const tCardPtr seven = card(2);
  clickGridAt(seven->x, seven->y);
  EXPECT_EQ(stack().basecard->baseCard(), seven);
  EXPECT_EQ(grid().cardsOut, 2);
  EXPECT_FALSE(card(1)->isCovered());
}

TEST_F(PointerHitsTest, HitsFollowTheCardBodyAtTheGridScale) {
  // The body reaches 38.75 either side of the card's position and from 56.25 above it to
  // 61.25 below it.
  const tCardPtr seven = card(2);
  struct {
    float dx, dy;
    bool hit;
  } cases[] = {{37, 0, true}, {40, 0, false}, {-38, 0, true}, {-41, 0, false},
               {0, -55, true}, {0, -58, false}, {0, 59, true}, {0, 63, false}};
  for (const auto& c : cases) {
    ScriptMouseMove(seven->x + c.dx, seven->y + c.dy);
    const auto hits = CollideRectWithLayers(float(int(GetVirtualMouseX())), float(int(GetVirtualMouseY())), 2, 2, 2, 0);
    EXPECT_EQ(!hits.empty(), c.hit) << c.dx << ", " << c.dy;
  }
}

TEST_F(PointerHitsTest, ACardThatDoesNotFitSaysNo) {
  clickGridAt(card(3)->x, card(3)->y);  // a queen on an 8
  EXPECT_TRUE(log.played("card_no"));
  EXPECT_EQ(grid().cardsOut, 3);
}

TEST_F(PointerHitsTest, CoveredCardsAndEmptyTableIgnoreClicks) {
  putBase(6);  // the covered 5 would fit
  clickGridAt(card(1)->x - 30, card(1)->y - 40);  // the part of card 1 that card 2 leaves bare
  clickGridAt(700, 100);
  EXPECT_TRUE(log.sounds.empty());
  EXPECT_EQ(grid().cardsOut, 3);
}

TEST_F(PointerHitsTest, NoClickNoWheelNoRunningLevelNoPlay) {
  // Each guard alone holds the click back; with all three lifted the same click plays the card.
  const struct {
    const char* guard;
    bool click, wheelResting;
    int status;
  } cases[] = {
      {"no click", false, true, LEVEL_RUNNING},
      {"the wheel is up", true, false, LEVEL_RUNNING},
      {"the level is decided", true, true, LEVEL_COMPLETE},
      {"the level was left", true, true, LEVEL_QUIT},
  };
  const float x = card(2)->x, y = card(2)->y;
  for (const auto& c : cases) {
    click = c.click;
    const bool resting = c.wheelResting;
    table->hooks.bonusWheelResting = [resting] { return resting; };
    table->flags.LEVEL_STATUS = c.status;
    EXPECT_FALSE(clickGridAt(x, y)) << c.guard;
    EXPECT_EQ(grid().cardsOut, 3) << c.guard;
    EXPECT_TRUE(log.sounds.empty()) << c.guard << ": not even the refusal sound";
  }
  click = true;
  table->hooks.bonusWheelResting = [] { return true; };
  table->flags.LEVEL_STATUS = LEVEL_RUNNING;
  clickGridAt(x, y);
  EXPECT_EQ(grid().cardsOut, 2) << "the same click, unguarded";
}

TEST_F(PointerHitsTest, AClickOnTheStackDrawsACard) {
  // The top back is drawn with its right edge at 386 and its handle 92 down.
  const tCardPtr top = stack().List.front();
  clickStackAt(350, 450);
  EXPECT_EQ(stack().flippingCard, top);
  EXPECT_EQ(log.undoKinds, std::vector<int>{2});
  EXPECT_TRUE(table->flags.onForCleanSweep) << "no grid card removed yet";
  clickStackAt(350, 450);
  EXPECT_EQ(log.undoKinds.size(), 1u) << "no draw while a card turns";
}

TEST_F(PointerHitsTest, ADrawAfterARemovalEndsTheCleanSweep) {
  clickGridAt(card(2)->x, card(2)->y);
  clickStackAt(380, 400);
  EXPECT_FALSE(table->flags.onForCleanSweep);
}

TEST_F(PointerHitsTest, ClicksBesideTheStackDoNothing) {
  clickStackAt(390, 450);
  clickStackAt(300, 450);
  clickStackAt(350, 385);
  EXPECT_EQ(stack().flippingCard, nullptr);
}

TEST_F(PointerHitsTest, StackIgnoresClicksBeforeTheOpeningTurnAndWhileCardsFlyBack) {
  grid()._initialFlipDone = 0;
  clickStackAt(350, 450);
  grid()._initialFlipDone = 1;
  stack().backToStack.push_back(std::make_shared<tCard>());
  clickStackAt(350, 450);
  EXPECT_EQ(stack().flippingCard, nullptr);
}

TEST_F(PointerHitsTest, TheEmptyStackShowsTheExitCardWhichEndsTheLevel) {
  while (!stack().List.empty()) stack().newBaseCard(true, false);
  stack().refreshCollisionLayer();
  // The exit card is hit-tested one step (4 pixels) left of where it is drawn.
  clickStackAt(float(stack().startX) - 82, 450);
  EXPECT_TRUE(table->flags.EXITCARDHIT);
  EXPECT_TRUE(log.played("door_slam"));
}

}  // namespace
