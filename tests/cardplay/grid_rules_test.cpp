// Grid rules: which cards may be played, what a removal pays and changes, locks and keys,
// turning face up, the opening turn and the reveal power-up.
#include <gtest/gtest.h>

#include "cardplay/award_bits.h"
#include "card_table_fixture.h"
#include "platform/random.h"

namespace {

// Card 3 (layer 1) lies on card 1; card 2 lies alone on layer 0; card 4 (layer 2) lies on 3.
tDeckFile smallLayout(int lockOn2 = 0, int keyOn4 = 0) {
  // Card 1 lists 3 and 4 as covering it, and card 3 lists 4. lockOn2 puts a lock kind on card 2
  // and keyOn4 a key kind on card 4.
  return deckOf(5, {rec(1, 0, 0, 0, {3, 4}), rec(2, 200, 0, 0, {}, lockOn2), rec(3, 40, 60, 1, {4}),
                    rec(4, 80, 100, 2, {}, 0, keyOn4)});
}

class GridRulesTest : public CardTableTest {
 protected:
  void SetUp() override {
    CardTableTest::SetUp();
    SeedRandom(5);
  }
  void dealSmall(int lockOn2 = 0, int keyOn4 = 0) {
    useLayout(smallLayout(lockOn2, keyOn4));
    // The values are 7, 9, 8 and 6, and card 4 also gets suit 2.
    face(1, 7);
    face(2, 9);
    face(3, 8);
    face(4, 6, 2);
    // Both counts are 4, the number of cards in the layout.
    grid().cardsOut = grid().cardsAtStart = 4;
  }
};

TEST_F(GridRulesTest, PlayableValuesOnTheBaseCard) {
  dealSmall();
  struct {
    int base, card;
    bool valid;
  } cases[] = {{7, 6, true},  {7, 8, true},  {7, 7, false}, {7, 5, false}, {7, 9, false},
               {13, 1, true}, {13, 12, true}, {13, 2, false}, {1, 13, true}, {1, 2, true},
               {1, 12, false}, {999, 4, true}, {999, 13, true}};
  // A card fits when its value is one above or one below the base, with 13 and 1 counting as
  // neighbours. The wild base 999 takes any value.
  for (const auto& c : cases) {
    putBase(c.base);
    card(4)->cardValue = c.card;
    EXPECT_EQ(grid().isCardValid(*card(4)), c.valid) << c.card << " on " << c.base;
  }
}

TEST_F(GridRulesTest, CoveredCardsAreNeverValid) {
  dealSmall();
  putBase(8);
  EXPECT_FALSE(grid().isCardValid(*card(1)));  // a 7 under card 3
  EXPECT_TRUE(grid().isCardValid(*card(2)));   // a 9, free
}

TEST_F(GridRulesTest, HintFindsNothingOverTheWildCard) {
  dealSmall();
  putBase(999);
  // Over the wild base the hint reports nothing playable, although any value would fit, and
  // _anyCardsPlayable drops to 0.
  EXPECT_FALSE(grid().isCardPlayable(8));
  EXPECT_EQ(grid()._anyCardsPlayable, 0);
  putBase(9);
  EXPECT_TRUE(grid().isCardPlayable(8));
  EXPECT_EQ(grid()._anyCardsPlayable, 1);
  putBase(13);
  EXPECT_TRUE(grid().isCardPlayable(1));
  EXPECT_TRUE(grid().isCardPlayable(12));
}

TEST_F(GridRulesTest, RemovingAnUpperCardPaysOneWithoutSound) {
  dealSmall();
  putBase(7);
  const tCardPtr six = card(4);
  grid().removeCard(six);
  // Card 4 lies on layer 2, not the lowest layer, so it pays 1 on top of the starting 100 with no
  // big-money sound.
  EXPECT_EQ(player->cashHeld, 101);
  ASSERT_EQ(log.cashTexts.size(), 1u);
  EXPECT_EQ(log.cashTexts[0][2], 1);
  EXPECT_FALSE(log.played("money_big"));
  EXPECT_EQ(player->rankPoints, 1);
  EXPECT_EQ(grid().cardsOut, 3);
  EXPECT_EQ(stack().basecard->baseCard(), six);
  // The removed card becomes the base card and falls, and its layer is left empty.
  EXPECT_EQ(six->isFalling, 1);
  EXPECT_EQ(stack().fallingCards.size(), 1u);
  EXPECT_EQ(grid().cardLayer[2].size(), 0u);
  EXPECT_EQ(stats()._thisRun, 1);
  EXPECT_EQ(log.undoKinds, std::vector<int>{1});
  EXPECT_EQ(log.undoBullets, std::vector<std::string>{"0"});
  EXPECT_EQ(log.powerupUpdates, std::vector<int>{POWERUP_REVEAL});
  EXPECT_EQ(log.sidebarValues, std::vector<int>{6});
  const std::string last = log.sounds.back().name;
  EXPECT_TRUE(last == "card_remove1" || last == "card_remove2" || last == "card_remove3") << last;
}

TEST_F(GridRulesTest, RemovingALowestLayerCardPaysFiveWithItsSoundAndEffect) {
  dealSmall();
  putBase(8);
  grid().removeCard(card(2));
  // Card 2 lies on layer 0, the lowest, so it pays 5.
  EXPECT_EQ(player->cashHeld, 105);
  EXPECT_EQ(log.cashTexts.at(0)[2], 5);
  EXPECT_TRUE(log.played("money_big"));
  EXPECT_EQ(log.effects, std::vector<std::string>{"colclear"});
}

TEST_F(GridRulesTest, RemovalUncoversAndTurnsTheCardBelowFaceUp) {
  dealSmall();
  card(2)->Status = 1;  // the free cards are up since the opening turn
  grid().removeCard(card(4));
  // Card 4 was card 3's only cover, so card 3 turns: Status 1, and flipAngle reset to -1 as it
  // joins flippingCards. Card 1 still has card 3 on it.
  EXPECT_FALSE(card(3)->isCovered());
  EXPECT_EQ(card(3)->Status, 1);
  EXPECT_EQ(card(3)->flipAngle, -1);
  EXPECT_EQ(grid().flippingCards, std::vector<tCardPtr>{card(3)});
  EXPECT_TRUE(card(1)->isCovered());
  EXPECT_EQ(card(1)->Status, 0);
  EXPECT_TRUE(log.played("card_turnover_start"));
}

TEST_F(GridRulesTest, RunStepsPayThroughTheirAwardInsteadOfCash) {
  // The run stands at 4 and 39: the next card is the 5th and the 40th, then the 41st pays again.
  struct {
    int runBefore;
    std::uint64_t award;
  } steps[] = {{4, AWARD_CHAIN5}, {39, AWARD_CHAIN40}};
  for (const auto& step : steps) {
    dealSmall();
    log = tHookLog{};
    player->cashHeld = 100;
    // A run standing at 4 makes this removal the 5th card; one standing at 39 makes it the 40th.
    stats()._thisRun = step.runBefore;
    grid().removeCard(card(4));
    EXPECT_EQ(player->cashHeld, 100);
    EXPECT_TRUE(log.cashTexts.empty());
    EXPECT_EQ(log.awardFx, std::vector<std::uint64_t>{step.award});
    grid().removeCard(card(3));
    EXPECT_EQ(player->cashHeld, 101) << "the card after a step pays";
    EXPECT_EQ(log.awardFx.size(), 1u);
  }
}

TEST_F(GridRulesTest, RemovalReportsAPromotion) {
  dealSmall();
  // Each upper-layer removal adds one rank point. Only the removal that brings them to 2 reports a
  // promotion, and later ones do not.
  player->promoteAt = 2;
  EXPECT_FALSE(grid().removeCard(card(4)));
  EXPECT_TRUE(grid().removeCard(card(3)));
  EXPECT_FALSE(grid().removeCard(card(2)));
}

TEST_F(GridRulesTest, ChainStepFillsTheWildCardGauge) {
  struct {
    float progress;
    int held;
    float progressAfter;
    int heldAfter;
    bool effect;
  } cases[] = {{10, 0, 12, 0, false}, {98, 1, 0, 2, true}, {50, 3, 50, 3, false}};
  for (const auto& c : cases) {
    dealSmall();
    log = tHookLog{};
    std::vector<std::array<float, 3>> gauge;
    // Records every gauge update as (index, progress, held).
    table->hooks.setGaugeValues = [&](int i, float p, int n) { gauge.push_back({float(i), p, float(n)}); };
    player->active[POWERUP_WILDCARD] = true;
    player->progress[POWERUP_WILDCARD] = c.progress;
    player->num[POWERUP_WILDCARD] = c.held;
    stats()._thisRun = 9;
    grid().removeCard(card(4));
    EXPECT_EQ(player->progress[POWERUP_WILDCARD], c.progressAfter);
    EXPECT_EQ(player->num[POWERUP_WILDCARD], c.heldAfter);
    EXPECT_EQ(log.powerupEffects == std::vector<int>{POWERUP_WILDCARD}, c.effect);
    ASSERT_EQ(gauge.size(), 1u) << "the gauge shows its values even when full";
    EXPECT_EQ(gauge[0][1], c.progressAfter);
  }
}

TEST_F(GridRulesTest, AKeyOpensEveryLockOfItsKindAndStripsOtherKeys) {
  // Cards 1 and 2 carry lock kind 2, cards 3 and 5 carry key kind 2, and card 6 carries lock kind
  // 3.
  useLayout(deckOf(5, {rec(1, 0, 0, 0, {3}, 2), rec(2, 200, 0, 0, {}, 2), rec(3, 40, 60, 1, {}, 0, 2),
                       rec(5, 400, 0, 0, {}, 0, 2), rec(6, 600, 0, 0, {}, 3)}));
  for (int id : {1, 2, 3, 5, 6}) face(id, 4);
  grid().cardsOut = grid().cardsAtStart = 5;
  // Removing card 3 spends its key of kind 2.
  grid().removeCard(card(3));
  for (int id : {1, 2}) {
    EXPECT_EQ(card(id)->cardLock, 0);
    EXPECT_EQ(card(id)->Status, 1) << "unlocked cards turn face up, covered or not";
  }
  EXPECT_EQ(card(6)->cardLock, 3);
  EXPECT_EQ(card(6)->Status, 0);
  EXPECT_EQ(card(5)->cardKey, 0);
  const auto names = log.soundNames();
  const auto fuse = std::find(names.begin(), names.end(), "lock_fuse");
  const auto pop = std::find(names.begin(), names.end(), "lock_pop");
  ASSERT_NE(fuse, names.end());
  ASSERT_NE(pop, names.end());
  EXPECT_LT(fuse, pop);
  EXPECT_EQ(std::count(log.effects.begin(), log.effects.end(), "unlock"), 2);
  EXPECT_EQ(log.effects.back(), "keyfound");
}

TEST_F(GridRulesTest, AKeyWithNoLockLeftOpensNothing) {
  // A key of kind 2 on card 4, with no lock of that kind anywhere in the layout.
  dealSmall(0, 2);
  grid().removeCard(card(4));
  EXPECT_TRUE(log.played("lock_fuse"));
  EXPECT_FALSE(log.played("lock_pop"));
  EXPECT_EQ(log.effects.back(), "keyfound");
}

TEST_F(GridRulesTest, LockedCardsStayFaceDownWhenUncovered) {
  // Lock kind 4 on card 2 keeps it face down although it is free; card 4 is free and unlocked, so
  // it turns.
  dealSmall(4);
  grid().updateFaceUpCards();
  EXPECT_EQ(card(2)->Status, 0);
  EXPECT_EQ(card(4)->Status, 1);
}

TEST_F(GridRulesTest, OpeningTurnAfterOneSecond) {
  // Card 1 starts face up and lies under card 2. Card 3 also lists card 2 over it, so it stays
  // down.
  useLayout(deckOf(5, {rec(1, 0, 0, 0, {2}, 0, 0, 1), rec(2, 40, 60, 1), rec(3, 300, 0, 0, {2})}));
  grid()._startTime = 0;
  // Nine ticks after the start nothing turns; the opening turn comes at ten.
  tickCount = 9;
  grid().updateFlippingCards();
  EXPECT_EQ(grid()._initialFlipDone, 0);
  EXPECT_EQ(card(2)->Status, 0);
  tickCount = 10;
  grid().updateFlippingCards();
  EXPECT_EQ(grid()._initialFlipDone, 1);
  EXPECT_EQ(log.sidebarMoveIns, 1);
  EXPECT_TRUE(log.played("card_revealall"));
  EXPECT_EQ(card(2)->Status, 1);
  EXPECT_EQ(card(1)->Status, 1) << "a start-face-up card turns although covered";
  EXPECT_EQ(card(3)->Status, 0);
  EXPECT_TRUE(card(1)->isCovered());
}

TEST_F(GridRulesTest, ATurnTakesTwentyTicksAndHelpWaitsForIt) {
  useLayout(deckOf(5, {rec(1, 0, 0, 0, {}, 1), rec(2, 200, 0, 0, {}, 0, 1)}));
  grid().populate(5);
  player->active[POWERUP_UNDO] = true;
  player->gun = true;
  tickCount = 10;
  int ticks = 0;
  // Each update advances the turning cards. The loop counts updates until none are left turning,
  // capped at 100.
  do {
    log.helpEvents.clear();
    grid().updateFlippingCards();
    ++ticks;
  } while (!grid().flippingCards.empty() && ticks < 100);
  EXPECT_EQ(ticks, 20);
  EXPECT_EQ(card(2)->flipAngle, 1);
  EXPECT_TRUE(log.helpEvents.empty()) << "no help while cards turn";
  grid().updateFlippingCards();
  // The help events come only on the update after the last card has turned.
  EXPECT_EQ(log.helpEvents, (std::vector<int>{2001, 2022, 2002, 2014, 2015, 2009}));
}

TEST_F(GridRulesTest, RevealTurnsEveryUnlockedCardAndSpendsACharge) {
  dealSmall(1);
  // No reveal charge is held yet.
  grid().revealCards();
  EXPECT_TRUE(log.undoKinds.empty()) << "no charge, no reveal";
  EXPECT_EQ(card(1)->Status, 0);
  player->num[POWERUP_REVEAL] = 2;
  grid().revealCards();
  EXPECT_EQ(card(1)->Status, 1);
  EXPECT_EQ(card(3)->Status, 1);
  EXPECT_EQ(card(2)->Status, 0) << "a locked card stays down";
  EXPECT_EQ(player->num[POWERUP_REVEAL], 1);
  // Undo kind 4 records the reveal.
  EXPECT_EQ(log.undoKinds, std::vector<int>{4});
  EXPECT_EQ(log.gaugeFlashes, std::vector<int>{POWERUP_REVEAL});
  EXPECT_FALSE(grid().anyCardsToBeRevealed());
  grid().revealCards();
  EXPECT_EQ(player->num[POWERUP_REVEAL], 1) << "nothing left to reveal keeps the charge";
}

TEST_F(GridRulesTest, BonusTokenFallsOnlyInsideItsWindow) {
  // 8 cards; the token may fall while more than 1 and fewer than 6 are out.
  struct {
    int cardsOut;
    bool undoActive, given;
    int stackCards, pileCards;
    bool may;
  } cases[] = {{5, true, false, 20, 6, true},  {6, true, false, 20, 6, false}, {1, true, false, 20, 6, false},
               {5, false, false, 20, 6, false}, {5, true, true, 20, 6, false},  {5, true, false, 4, 6, false},
               {5, true, false, 20, 4, false}};
  for (const auto& c : cases) {
    int tokens = 0;
    // 200 seeds per case. The stack is rebuilt for each seed, so the pile of 3s starts empty every
    // time.
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
      SeedRandom(seed);
      table->stack = tCardStack::Create(table.get());
      dealSmall();
      grid().cardsAtStart = 8;
      grid().cardsOut = c.cardsOut;
      player->active[POWERUP_UNDO] = c.undoActive;
      table->flags.bonusGiven = c.given;
      stack().numberLeft = c.stackCards;
      for (int i = 0; i < c.pileCards; ++i) putBase(3);
      log.bonusTokens = 0;
      grid().removeCard(card(4));
      tokens += log.bonusTokens;
      if (log.bonusTokens) {
        EXPECT_TRUE(table->flags.bonusGiven);
      }
    }
    // One chance in 25 per removal: 200 tries find it when it may fall.
    EXPECT_EQ(tokens > 0, c.may) << "cards out " << c.cardsOut;
    if (c.may) {
      // At one in 25, about 8 of 200 tries are expected; 40 or more would mean a far larger
      // chance.
      EXPECT_LT(tokens, 40);
    }
  }
}

TEST_F(GridRulesTest, UndoHighlightFadesToZero) {
  dealSmall();
  card(2)->undoAlpha = 0.25f;
  // 0.25 fades to exactly 0 within five updates and does not go below zero.
  for (int i = 0; i < 5; ++i) grid().updateUndoAlpha();
  EXPECT_EQ(card(2)->undoAlpha, 0);
}

}  // namespace
