// Draw stack and base pile: the pack, the shuffle, drawing with its turn, the exit card, the
// wild and bullet cards, flights to and from the piles and the fall table.
#include <gtest/gtest.h>

#include <set>

#include "cardplay/award_bits.h"
#include "card_table_fixture.h"
#include "platform/random.h"

namespace {

// Builds on the shared table fixture, adding a fixed random seed and a two-card grid so each stack
// test starts from the same deal-free state.
class CardStackTest : public CardTableTest {
 protected:
  void SetUp() override {
    CardTableTest::SetUp();
    // Seeding first makes every shuffle, bullet hole and spin below repeat from run to run.
    SeedRandom(9);
    // Two cards on layer 0, 200 apart, with a run length of 5; nothing is dealt, so the stack
    // keeps all 52 cards.
    useLayout(deckOf(5, {rec(1, 0, 0, 0), rec(2, 200, 0, 0)}));
    // Sets both counts by hand, since no deal runs to set them.
    grid().cardsOut = grid().cardsAtStart = 2;
  }
  void runTurn() {
    for (int i = 0; i < 25 && stack().flippingCard; ++i) stack().updateFlippingCard();
  }
};

// The fresh pack is ordered by image: imageID i has suit i / 13 and value i % 13 + 1, so for
// example image 14 is suit 1, value 2.
TEST_F(CardStackTest, StartsWithTheFullPackInOrder) {
  ASSERT_EQ(stack().List.size(), 52u);
  EXPECT_EQ(stack().numberLeft, 52);
  for (int i = 0; i < 52; ++i) {
    EXPECT_EQ(stack().List[std::size_t(i)]->imageID, i);
    EXPECT_EQ(stack().List[std::size_t(i)]->cardSuit, i / 13);
    EXPECT_EQ(stack().List[std::size_t(i)]->cardValue, i % 13 + 1);
  }
  // The base pile sits at (400, 450), with the stack's top card 14 to its left.
  EXPECT_EQ(stack().basecard->x, 400);
  EXPECT_EQ(stack().basecard->y, 450);
}

TEST_F(CardStackTest, ShuffleMixesWithoutLosingCards) {
  stack().shuffle();
  std::set<int> faces;
  int inPlace = 0;
  for (std::size_t i = 0; i < stack().List.size(); ++i) {
    faces.insert(stack().List[i]->imageID);
    // Counts cards whose image still matches their index; fewer than ten such cards is taken as
    // proof that the order was mixed.
    inPlace += stack().List[i]->imageID == int(i);
  }
  EXPECT_EQ(faces.size(), 52u);
  EXPECT_LT(inPlace, 10);
}

// Guards the shuffle against looping forever on a pack of only two cards.
TEST_F(CardStackTest, ShuffleOfTwoCardsEnds) {
  stack().List.resize(2);
  stack().numberLeft = 2;
  stack().shuffle();
  EXPECT_EQ(stack().List.size(), 2u);
}

// An instant draw moves the front card straight onto the base pile, adds no undo item, and shows
// the new front card as the peek card at (386, 450).
TEST_F(CardStackTest, InstantDrawPutsTheTopCardOnTheBasePile) {
  const tCardPtr top = stack().List.front();
  stack().newBaseCard(true, false);
  EXPECT_EQ(stack().basecard->baseCard(), top);
  EXPECT_EQ(stack().numberLeft, 51);
  EXPECT_TRUE(log.undoKinds.empty());
  ASSERT_TRUE(stack().nextCard);
  EXPECT_EQ(stack().nextCard->card, stack().List.front());
  EXPECT_EQ(stack().nextCard->x, 386);
  EXPECT_EQ(stack().nextCard->y, 450);
}

// Draw is called first so that the turn's start x (386) is set, as it would be in a running frame.
TEST_F(CardStackTest, AnimatedDrawTurnsOverInTwentyTicks) {
  stack().Draw();  // places startX as every frame does; without graphics it draws nothing
  const tCardPtr top = stack().List.front();
  stack().newBaseCard(false, true);
  // Only the animated draw records an undo item, of kind 2.
  EXPECT_EQ(log.undoKinds, std::vector<int>{2});
  EXPECT_EQ(stack().flippingCard, top);
  EXPECT_EQ(stack().flippingCardData.startX, 386);
  // The turning card travels from x 386 to 410 over the counted ticks.
  EXPECT_EQ(stack().flippingCardData.endX, 410);
  EXPECT_EQ(stack().basecard->baseCard(), nullptr) << "the card lands only when the turn ends";
  int ticks = 0;
  while (stack().flippingCard && ticks < 50) {
    stack().updateFlippingCard();
    ++ticks;
  }
  // The turn takes exactly 20 updates, after which the card lands on the pile face up and both
  // turnover sounds have played.
  EXPECT_EQ(ticks, 20);
  EXPECT_EQ(stack().basecard->baseCard(), top);
  // A flipAngle of 1 is the same face-up value that turnAllFaceUp sets.
  EXPECT_EQ(top->flipAngle, 1);
  EXPECT_FLOAT_EQ(stack().flippingCardData.xPos, 410);
  EXPECT_TRUE(log.played("card_turnover_start"));
  EXPECT_TRUE(log.played("card_turnover_stop"));
}

// prepNextCard picks the peek card, and the next draw must put that same card on the pile.
TEST_F(CardStackTest, DrawingTakesThePeekCard) {
  stack().prepNextCard();
  const tCardPtr peek = stack().nextCard->card;
  stack().newBaseCard(true, false);
  EXPECT_EQ(stack().basecard->baseCard(), peek);
}

// A draw copies the current run (4) into lastRun, resets the run to 0 and clears the card map.
TEST_F(CardStackTest, DrawingEndsTheRun) {
  stats()._thisRun = 4;
  stats().cardMap["07"] = "1";
  stack().newBaseCard(true, false);
  EXPECT_EQ(stats()._thisRun, 0);
  EXPECT_EQ(stats().lastRun, 4);
  EXPECT_TRUE(stats().cardMap.empty());
}

TEST_F(CardStackTest, EmptyStackDrawsNothingAndShowsNoPeekCard) {
  while (!stack().List.empty()) stack().newBaseCard(true, false);
  EXPECT_EQ(stack().numberLeft, 0);
  EXPECT_EQ(stack().nextCard, nullptr);
  const auto pile = stack().basecard->List.size();
  // Drawing from an empty stack, even with the animated flag set, leaves the base pile as it was.
  stack().newBaseCard(true, true);
  EXPECT_EQ(stack().basecard->List.size(), pile);
}

// drawnBacks is min(numberLeft, 10), e.g. 30 left shows 10 backs and 3 left shows 3, while the
// topmost back stays at x 386 whatever the count.
TEST_F(CardStackTest, DrawnBacksAreCappedAtTenWithTheTopAlwaysAt386) {
  for (int left : {52, 30, 10, 3, 1}) {
    stack().numberLeft = left;
    stack().Draw();
    EXPECT_EQ(stack().drawnBacks(), std::min(left, 10));
    EXPECT_EQ(stack().topBackX(), 386) << left;
  }
}

// With no wild charge nothing happens; with a charge of 2, one charge is spent, undo kind 3 is
// recorded, the wild gauge flashes and the run resets.
TEST_F(CardStackTest, WildCardNeedsAChargeAndNeverLiesOnAnother) {
  putBase(5);
  stack().addWildcard();
  EXPECT_EQ(stack().basecard->baseCard()->cardValue, 5) << "no charge";
  player->num[POWERUP_WILDCARD] = 2;
  stats()._thisRun = 3;
  stack().addWildcard();
  EXPECT_EQ(stack().basecard->baseCard()->cardValue, CARD_VALUE_WILD);
  EXPECT_EQ(player->num[POWERUP_WILDCARD], 1);
  EXPECT_EQ(log.undoKinds, std::vector<int>{3});
  EXPECT_EQ(log.gaugeFlashes, std::vector<int>{POWERUP_WILDCARD});
  EXPECT_EQ(stats()._thisRun, 0) << "a wild card ends the run";
  // The base pile's undo highlight starts at 2.0, the same value the stack uses after a card goes
  // back.
  EXPECT_EQ(stack().basecard->undoAlpha, 2.0f);
  // A second wild with a wild already on top spends nothing, so the pile holds only the 5 and the
  // wild.
  stack().addWildcard();
  EXPECT_EQ(player->num[POWERUP_WILDCARD], 1) << "the second use keeps its charge";
  EXPECT_EQ(stack().basecard->List.size(), 2u);
}

// The first call has no charge and does nothing; after one charge is given the second call lays
// the wild, and grid card 1 then matches whatever its value is.
TEST_F(CardStackTest, WildCardTakesAnyGridCard) {
  stack().addWildcard();
  player->num[POWERUP_WILDCARD] = 1;
  stack().addWildcard();
  face(1, 2);
  for (int v : {1, 6, 13}) {
    card(1)->cardValue = v;
    EXPECT_TRUE(grid().isCardValid(*card(1)));
  }
}

TEST_F(CardStackTest, BulletCardWithAHole) {
  // setBaseCard with a true flag lays a card of value 6 marked with a bullet hole; its image
  // follows suit * 13 + value - 1.
  stack().setBaseCard(6, true);
  const tCardPtr bullet = stack().basecard->baseCard();
  EXPECT_EQ(bullet->cardValue, 6);
  EXPECT_EQ(bullet->imageID, bullet->cardSuit * 13 + 5);
  EXPECT_EQ(bullet->hasBullethole, 1);
  // The hole's distance is drawn from 0 to 25 and its size from 0.5 to 0.7, and one "bullethit"
  // effect is added.
  EXPECT_GE(bullet->bulletDist, 0);
  EXPECT_LE(bullet->bulletDist, 25);
  EXPECT_GE(bullet->bulletSize, 0.5f);
  EXPECT_LE(bullet->bulletSize, 0.7f);
  EXPECT_EQ(log.effects, std::vector<std::string>{"bullethit"});
  stack().setBaseCard(9, false);
  EXPECT_EQ(stack().basecard->baseCard()->hasBullethole, 0);
}

// The table for a start speed of -15 has 25 entries keyed by distance from 0 to 636; getXSteps
// grows by one step per band, e.g. 15 gives 30 and 16 gives 31.
TEST(ItemFall, TableForAStartSpeedOfMinusFifteen) {
  const tItemFall fall = tItemFall::Create(-15);
  EXPECT_EQ(fall.lookup.size(), 25u);
  EXPECT_EQ(fall.lookup.begin()->first, 0);
  EXPECT_EQ(fall.lookup.rbegin()->first, 636);
  struct {
    int distance, steps;
  } cases[] = {{0, 29}, {1, 30}, {15, 30}, {16, 31}, {31, 31}, {48, 32}, {561, 51}, {598, 52}, {600, 53}, {636, 53}, {700, 0}};
  for (const auto& c : cases) EXPECT_EQ(fall.getXSteps(c.distance), c.steps) << c.distance;
  // flightSteps still gives the table's last step count, 53, for the same distance.
  EXPECT_EQ(fall.flightSteps(700), 53) << "a flight past the table still takes whole ticks";
}

class FlightTest : public CardStackTest {
 protected:
  // Makes a card of suit 0, value 4 at the given point, puts it on the base pile and then throws
  // it from there, so that it lands on that pile.
  tCardPtr flyingCard(float x, float y) {
    auto c = std::make_shared<tCard>();
    c->setFace(0, 4);
    c->x = x;
    c->y = y;
    stack().basecard->setBaseCard(c);
    stack().setCardFalling(c);
    return c;
  }
  void flyUntilLanded() {
    // The 200-update cap stops a broken flight from hanging the test.
    for (int i = 0; i < 200 && !stack().fallingCards.empty(); ++i) stack().updateFallingCards();
  }
};

TEST_F(FlightTest, AGridCardFliesOntoTheBaseCardCentre) {
  const tCardPtr c = flyingCard(200, 150);
  EXPECT_EQ(c->isFalling, 1);
  // Each flight starts with an upward speed of -15 and a spin of at least 30 either way.
  EXPECT_EQ(c->ySpeed, -15);
  EXPECT_FLOAT_EQ(c->xSpeed, 250.0f / 43);  // 300 down takes 43 ticks
  EXPECT_GE(std::abs(c->spinSpeed), 30);
  EXPECT_EQ(stats()._maxCardsUp, 1);
  // The base pile hides a card while it is still in the air and shows it once it lands at (400,
  // 450).
  EXPECT_EQ(stack().basecard->shownCard(), nullptr) << "a flying card is not shown yet";
  flyUntilLanded();
  EXPECT_EQ(c->isFalling, 0);
  EXPECT_EQ(c->x, 400);
  EXPECT_EQ(c->y, 450);
  EXPECT_EQ(stack().basecard->shownCard(), c);
  EXPECT_EQ(stack().basecard->undoAlpha, 1.0f);
  EXPECT_TRUE(log.played("card_hitdeck"));
}

// Each case throws all its cards at once; 2 cards give no pop-up, 3 give the 3-up, 4 the 4-up, and
// 7 or more the 5-up, shown only once per burst.
TEST_F(FlightTest, CardsUpPopUpCountsCardsStillInFlightAtALanding) {
  struct {
    std::vector<float> heights;  // one card per height, all thrown together
    std::vector<std::uint64_t> popups;
  } cases[] = {
      {{100, 100}, {}},
      {{100, 100, 100}, {AWARD_3UP}},
      {{100, 100, 100, 100}, {AWARD_4UP}},
      {{100, 100, 100, 100, 100, 100, 100}, {AWARD_5UP}},
      {{100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}, {AWARD_5UP}},  // the second landing has 10
  };
  for (const auto& c : cases) {
    log.awardFx.clear();
    stats()._maxCardsUp = 0;
    for (float h : c.heights) flyingCard(300, h);
    EXPECT_EQ(stats()._maxCardsUp, int(c.heights.size()));
    flyUntilLanded();
    EXPECT_EQ(log.awardFx, c.popups) << c.heights.size() << " in flight";
    // One more update with nothing in flight rearms canWinAward for the next case.
    stack().updateFallingCards();
    EXPECT_EQ(stack().canWinAward, 1) << "rearmed once nothing flies";
  }
}

TEST_F(FlightTest, OnlyOneCardsUpPopUpUntilNothingFlies) {
  // Three land with a fourth still high in the air: the 4-up. Three more land alongside that
  // fourth later: no second pop-up, since something was flying all along.
  const tCardPtr high = flyingCard(300, -300);
  for (int i = 0; i < 3; ++i) flyingCard(300, 100);
  // Updates until only the card thrown from y -300 is still in the air.
  for (int i = 0; i < 100 && stack().fallingCards.size() > 1; ++i) stack().updateFallingCards();
  ASSERT_EQ(stack().fallingCards, std::vector<tCardPtr>{high});
  for (int i = 0; i < 3; ++i) flyingCard(300, 350);
  flyUntilLanded();
  EXPECT_EQ(log.awardFx, std::vector<std::uint64_t>{AWARD_4UP});
  stack().updateFallingCards();
  // Once a clear update has rearmed the award, a new burst of three earns its own 3-up.
  for (int i = 0; i < 3; ++i) flyingCard(300, 100);
  flyUntilLanded();
  EXPECT_EQ(log.awardFx, (std::vector<std::uint64_t>{AWARD_4UP, AWARD_3UP}));
}

// With _mapCount at 5 and a promotion this level, a single update with no flights fires help
// events 2003 and then 2020.
TEST_F(FlightTest, HelpAfterFlightsEnd) {
  stats()._mapCount = 5;
  table->flags.wasPromotedThisLevel = true;
  stack().updateFallingCards();
  EXPECT_EQ(log.helpEvents, (std::vector<int>{2003, 2020}));
}

// moveCardBackToStack does nothing for an empty pile or a pile of one; with two cards it sends the
// lower one back and leaves the top one.
TEST_F(CardStackTest, BackToTheStackSendsALowerCardUnderTheStack) {
  stack().moveCardBackToStack();
  EXPECT_TRUE(stack().backToStack.empty()) << "a pile of none stays";
  putBase(3);
  stack().moveCardBackToStack();
  EXPECT_TRUE(stack().backToStack.empty()) << "the base card itself never goes back";
  putBase(8);
  const tCardPtr lower = stack().basecard->List[1];
  stack().moveCardBackToStack();
  ASSERT_EQ(stack().backToStack, std::vector<tCardPtr>{lower});
  EXPECT_EQ(stack().basecard->List.size(), 1u);
  // A horizontal speed of -100/29 covers 100 pixels leftward in the 29 updates counted below.
  EXPECT_FLOAT_EQ(lower->xSpeed, -100.0f / 29);
  int ticks = 0;
  while (!stack().backToStack.empty() && ticks < 100) {
    stack().updateMovingBackCards();
    ++ticks;
  }
  EXPECT_EQ(ticks, 29);
  // The returned card goes to the back of the stack face down (flipAngle -1) at scale 0.625,
  // raising the count from 52 to 53.
  EXPECT_EQ(stack().List.back(), lower);
  EXPECT_EQ(stack().numberLeft, 53);
  EXPECT_EQ(lower->flipAngle, -1);
  EXPECT_EQ(lower->movingToStackScale, 0.625f);
  EXPECT_EQ(stack().undoAlpha, 2.0f);
}

TEST_F(CardStackTest, PilesDropAwayOnceTheLevelIsComplete) {
  // While the level runs, the stack stays at y 450; once it is complete, 400 updates carry both
  // the stack and the base pile down to y 1000.
  stack().Update();
  EXPECT_EQ(stack().y, 450);
  table->flags.LEVEL_STATUS = LEVEL_COMPLETE;
  for (int i = 0; i < 400; ++i) stack().Update();
  EXPECT_EQ(stack().y, 1000);
  EXPECT_EQ(stack().basecard->y, 1000);
}

// Alpha rises to 1 in about 200 updates, near 0.005 each, and falls to 0 in 10, 0.1 each.
TEST(NextCard, FadesDownQuicklyAndUpSlowly) {
  tNextCard next;
  next.targetAlpha = 1;
  int ticks = 0;
  while (next.Alpha < 1 && ticks < 500) next.updateAlpha(), ++ticks;
  EXPECT_NEAR(ticks, 200, 1);
  next.targetAlpha = 0;
  ticks = 0;
  while (next.Alpha > 0 && ticks < 500) next.updateAlpha(), ++ticks;
  EXPECT_EQ(ticks, 10);
  // A further update at 0 keeps the alpha at 0 rather than going below it.
  next.updateAlpha();
  EXPECT_EQ(next.Alpha, 0);
}

}  // namespace
