// The card core's random draws pinned in order against a replay of the generator: where the
// shuffle moves each card, the rate-then-volume pair of the card sounds, a flying card's spin,
// a card sent back to the stack, and a whole removal with its cash text.
#include <gtest/gtest.h>

#include <algorithm>

#include "card_table_fixture.h"
#include "cardplay/cash_text.h"
#include "random_replay.h"

namespace {

const std::uint32_t kSeeds[] = {1, 17, 256, 9001, 4000000000u};

class CardDrawsTest : public CardTableTest {
 protected:
  void SetUp() override {
    CardTableTest::SetUp();
    useLayout(deckOf(5, {rec(1, 0, 0, 0), rec(2, 200, 0, 0), rec(3, 40, 60, 1)}));
    grid().cardsOut = grid().cardsAtStart = 3;
  }
  std::vector<int> stackIds() {
    std::vector<int> ids;
    for (const auto& c : stack().List) ids.push_back(c->imageID);
    return ids;
  }
  void useStackOf(int n) {
    stack().List.resize(std::size_t(n));
    stack().numberLeft = n;
  }
  tSound onlySound() {
    EXPECT_EQ(log.sounds.size(), 1u);
    return log.sounds.empty() ? tSound{} : log.sounds.back();
  }
};

// A thousand moves: a card at a random place goes just after another card at a random place,
// the second drawn again until it differs from the first.
std::vector<int> replayShuffle(std::vector<int> ids, tDrawReplay& r) {
  const int n = int(ids.size());
  for (int move = 0; move < 1000; ++move) {
    const int from = r.whole(0, n - 1);
    int after = r.whole(0, n - 1);
    while (after == from) after = r.whole(0, n - 1);
    const int moving = ids[std::size_t(from)], anchor = ids[std::size_t(after)];
    ids.erase(ids.begin() + from);
    ids.insert(std::find(ids.begin(), ids.end(), anchor) + 1, moving);
  }
  return ids;
}

TEST_F(CardDrawsTest, TheShuffleMovesEveryCardWhereTheReplaySays) {
  for (int n : {52, 20, 3, 2}) {
    for (std::uint32_t seed : kSeeds) {
      table->stack = tCardStack::Create(table.get());
      useStackOf(n);
      const std::vector<int> before = stackIds();
      SeedRandom(seed);
      stack().shuffle();
      tDrawReplay r(seed);
      EXPECT_EQ(stackIds(), replayShuffle(before, r)) << n << " cards, seed " << seed;
      EXPECT_EQ(RandomUnit(), r.unit()) << "no draw beyond the moves";
    }
  }
}

TEST_F(CardDrawsTest, AStackOfOneIsNotShuffledAndDrawsNothing) {
  useStackOf(1);
  SeedRandom(3);
  stack().shuffle();
  tDrawReplay r(3);
  EXPECT_EQ(RandomUnit(), r.unit());
}

// Each card sound draws its rate from [0.8, 1) and then its volume from [0.5, 1).
TEST_F(CardDrawsTest, CardSoundsDrawRateThenVolume) {
  struct {
    const char* sound;
    std::function<void()> act;
  } cases[] = {
      {"card_turnover_start", [&] { stack().newBaseCard(false, false); }},
      {"card_turnover_stop",
       [&] {
         stack().flippingCard = stack().List.front();
         stack().flippingCard->flipAngle = 0.95f;
         stack().updateFlippingCard();
       }},
      {"card_hitdeck",
       [&] {
         auto c = std::make_shared<tCard>();
         c->y = 449;
         stack().fallingCards.push_back(c);
         stack().updateFallingCards();
       }},
      {"card_hitdeck",
       [&] {
         auto c = std::make_shared<tCard>();
         c->y = 449;
         stack().backToStack.push_back(c);
         stack().updateMovingBackCards();
       }},
  };
  for (const auto& c : cases) {
    for (std::uint32_t seed : kSeeds) {
      SCOPED_TRACE(testing::Message() << c.sound << " seed " << seed);
      table->stack = tCardStack::Create(table.get());
      log = {};
      SeedRandom(seed);
      c.act();
      tDrawReplay r(seed);
      const double rate = r.real(0.8, 1.0);
      const double volume = r.real(0.5, 1.0);
      const tSound s = onlySound();
      EXPECT_EQ(s.name, c.sound);
      EXPECT_DOUBLE_EQ(s.rate, rate);
      EXPECT_DOUBLE_EQ(s.volume, volume);
      EXPECT_EQ(RandomUnit(), r.unit());
    }
  }
}

// A flying card's spin: the speed 30 to 60, its sign (negative on 0), then the angle 0 to 360.
TEST_F(CardDrawsTest, AFlyingCardDrawsSpinSpeedSignThenAngle) {
  bool sawSign[2] = {false, false};
  for (std::uint32_t seed : kSeeds) {
    SeedRandom(seed);
    auto c = std::make_shared<tCard>();
    c->x = 100;
    c->y = 100;
    stack().setCardFalling(c);
    tDrawReplay r(seed);
    const int speed = r.whole(30, 60);
    const int sign = r.whole(0, 1);
    const int angle = r.whole(0, 360);
    sawSign[sign] = true;
    EXPECT_EQ(c->spinSpeed, float(sign == 0 ? -speed : speed)) << "seed " << seed;
    EXPECT_EQ(c->spinAngle, float(angle)) << "seed " << seed;
    EXPECT_EQ(c->spinAlpha, 1.0f);
    EXPECT_EQ(RandomUnit(), r.unit());
  }
  EXPECT_TRUE(sawSign[0] && sawSign[1]) << "the seeds cover both directions";
}

// Back to the stack: the sound's number, the card's place in the pile (never the base card),
// then the spin.
TEST_F(CardDrawsTest, ACardSentBackDrawsSoundNumberPlaceThenSpin) {
  for (std::uint32_t seed : kSeeds) {
    SCOPED_TRACE(seed);
    table->stack = tCardStack::Create(table.get());
    log = {};
    for (int v = 1; v <= 9; ++v) putBase(v);
    const std::vector<tCardPtr> pile = stack().basecard->List;
    SeedRandom(seed);
    stack().moveCardBackToStack();
    tDrawReplay r(seed);
    const int sound = r.whole(1, 3);
    const int place = r.whole(1, int(pile.size()) - 1);
    const int speed = r.whole(30, 60);
    const int sign = r.whole(0, 1);
    const int angle = r.whole(0, 360);
    const tSound s = onlySound();
    EXPECT_EQ(s.name, "card_remove" + std::to_string(sound));
    EXPECT_EQ(s.volume, 1);
    EXPECT_EQ(s.rate, 1);
    ASSERT_EQ(stack().backToStack.size(), 1u);
    const tCardPtr sent = stack().backToStack.front();
    EXPECT_EQ(sent, pile[std::size_t(place)]);
    EXPECT_EQ(sent->spinSpeed, float(sign == 0 ? -speed : speed));
    EXPECT_EQ(sent->spinAngle, float(angle));
    EXPECT_EQ(RandomUnit(), r.unit());
  }
}

// A whole removal from the lowest layer, with the level's cash texts connected: the cash text's
// glows, the money sound, the flight's spin, then the removal sound's rate, volume and number.
TEST_F(CardDrawsTest, ARemovalDrawsCashTextMoneySpinThenRemovalSound) {
  tCashTextHandler cash;
  table->hooks.addCashText = [&](int x, int y, int amount, bool above) { cash.add(x, y, amount, above); };
  for (std::uint32_t seed : kSeeds) {
    SCOPED_TRACE(seed);
    table->stats = tGameStats::Create(table.get());  // a fresh run: no step of five pays instead
    useLayout(deckOf(5, {rec(1, 0, 0, 0), rec(2, 200, 0, 0), rec(3, 40, 60, 1)}));
    grid().cardsOut = grid().cardsAtStart = 3;
    face(2, 9);
    turnAllFaceUp();  // no card turns over after the removal
    putBase(8);
    const tCardPtr removed = card(2);
    log = {};
    cash.List.clear();
    SeedRandom(seed);
    grid().removeCard(removed);
    tDrawReplay r(seed);
    const float angle1 = float(r.real(0, 360)), angle2 = float(r.real(0, 360));
    r.real(0.2, 1.0);
    if (r.whole(0, 1) == 1) {
      r.real(0.2, 1.0);
    } else {
      r.real(-1.0, -0.2);
    }
    const double moneyRate = r.real(0.8, 1.0), moneyVolume = r.real(0.5, 1.0);
    const int speed = r.whole(30, 60), sign = r.whole(0, 1), angle = r.whole(0, 360);
    const double rate = r.real(0.75, 1.0), volume = r.real(0.4, 1.0);
    const int sound = r.whole(1, 3);
    ASSERT_EQ(cash.List.size(), 1u);
    EXPECT_EQ(cash.List.front()->txt, u"+5");
    EXPECT_EQ(cash.List.front()->starAngle1, angle1);
    EXPECT_EQ(cash.List.front()->starAngle2, angle2);
    ASSERT_EQ(log.sounds.size(), 2u);
    EXPECT_EQ(log.sounds[0].name, "money_big");
    EXPECT_DOUBLE_EQ(log.sounds[0].rate, moneyRate);
    EXPECT_DOUBLE_EQ(log.sounds[0].volume, moneyVolume);
    EXPECT_EQ(removed->spinSpeed, float(sign == 0 ? -speed : speed));
    EXPECT_EQ(removed->spinAngle, float(angle));
    EXPECT_EQ(log.sounds[1].name, "card_remove" + std::to_string(sound));
    EXPECT_DOUBLE_EQ(log.sounds[1].rate, rate);
    EXPECT_DOUBLE_EQ(log.sounds[1].volume, volume);
    EXPECT_EQ(RandomUnit(), r.unit());
  }
}

}  // namespace
