// The deal: runs of neighbouring values drawn from the stack, handed out bottom first.
#include <gtest/gtest.h>

#include <set>

#include "card_art_fixture.h"
#include "card_table_fixture.h"
#include "platform/random.h"

namespace {

bool neighbours(int a, int b) { return std::abs(a - b) == 1 || (a == 1 && b == 13) || (a == 13 && b == 1); }

// A wall of 4 layers, 8 cards each, every card overlapping two on the layer below.
tDeckFile wall() {
  std::vector<tDeckRecord> records;
  int id = 1;
  for (int layer = 0; layer < 4; ++layer) {
    for (int i = 0; i < 8; ++i) records.push_back(rec(id++, i * 80 + (layer % 2) * 40, layer * 60, layer));
  }
  // Cover links as the layout generator makes them: any higher card that overlaps.
  for (auto& low : records) {
    for (const auto& high : records) {
      if (high.layer > low.layer && std::abs(high.x - low.x) < 80 && std::abs(high.y - low.y) < 120) {
        low.coveredBy.push_back(high.uniqueID);
      }
    }
  }
  return deckOf(4, records);
}

class DealTest : public CardTableTest {};

TEST_F(DealTest, RunsHoldNeighbouringValuesAndNeverExceedTheRunLength) {
  for (int runLength : {1, 3, 5}) {
    for (std::uint32_t seed : {1u, 2u, 3u, 99u}) {
      SeedRandom(seed);
      table->stack = tCardStack::Create(table.get());
      useLayout(wall());
      const auto runs = grid().drawDealRuns(32, runLength);
      int dealt = 0;
      std::set<int> faces;
      for (const auto& run : runs) {
        ASSERT_FALSE(run.empty());
        EXPECT_LE(int(run.size()), std::max(runLength, 1)) << "seed " << seed;
        for (std::size_t i = 1; i < run.size(); ++i) {
          EXPECT_TRUE(neighbours(run[i - 1]->cardValue, run[i]->cardValue))
              << run[i - 1]->cardValue << " then " << run[i]->cardValue;
        }
        for (const auto& c : run) faces.insert(c->imageID);
        dealt += int(run.size());
      }
      EXPECT_EQ(dealt, 32);
      EXPECT_EQ(faces.size(), 32u) << "a card was dealt twice";
      EXPECT_EQ(stack().numberLeft, 20);
      EXPECT_EQ(stack().List.size(), 20u);
      for (const auto& left : stack().List) EXPECT_EQ(faces.count(left->imageID), 0u);
    }
  }
}

TEST_F(DealTest, RunLengthOneStartsEveryCardAfresh) {
  SeedRandom(7);
  useLayout(wall());
  const auto runs = grid().drawDealRuns(20, 1);
  EXPECT_EQ(runs.size(), 20u);
}

TEST_F(DealTest, NeighbourSearchWrapsAndTurnsTheDirection) {
  std::array<std::vector<tCardPtr>, 13> buckets;
  auto cardOf = [](int value) {
    auto c = std::make_shared<tCard>();
    c->setFace(0, value);
    return c;
  };
  tCard king;
  king.setFace(0, 13);

  // Upwards from the king lies the ace.
  buckets[0] = {cardOf(1)};
  buckets[11] = {cardOf(12)};
  int direction = 1;
  SeedRandom(1);
  EXPECT_EQ(tCardGrid::_findHigherLowerCard(king, buckets, direction)->cardValue, 1);
  EXPECT_EQ(direction, 1);

  // No ace: the queen, and the direction stays turned.
  buckets[0].clear();
  EXPECT_EQ(tCardGrid::_findHigherLowerCard(king, buckets, direction)->cardValue, 12);
  EXPECT_EQ(direction, 0);

  // Neither side: nothing, and the direction has turned again.
  buckets[11].clear();
  EXPECT_EQ(tCardGrid::_findHigherLowerCard(king, buckets, direction), nullptr);
  EXPECT_EQ(direction, 1);

  // Downwards from the ace lies the king.
  tCard ace;
  ace.setFace(2, 1);
  buckets[12] = {cardOf(13)};
  direction = 0;
  EXPECT_EQ(tCardGrid::_findHigherLowerCard(ace, buckets, direction)->cardValue, 13);
}

TEST_F(DealTest, StackedCardsGetTheDealtSequenceBottomFirst) {
  // Three cards lying exactly on each other: whatever the picks, the first dealt lies lowest.
  for (std::uint32_t seed : {1u, 5u, 12u, 40u}) {
    SeedRandom(seed);
    table->stack = tCardStack::Create(table.get());
    useLayout(deckOf(5, {rec(3, 0, 0, 2), rec(1, 0, 0, 0, {2, 3}), rec(2, 0, 0, 1, {3})}));
    std::vector<tCardPtr> sequence;
    for (int value : {4, 9, 13}) {
      auto c = std::make_shared<tCard>();
      c->setFace(3, value);
      sequence.push_back(c);
    }
    grid().handOut(sequence);
    EXPECT_EQ(card(1)->cardValue, 4);
    EXPECT_EQ(card(2)->cardValue, 9);
    EXPECT_EQ(card(3)->cardValue, 13);
    EXPECT_EQ(card(3)->imageID, 3 * 13 + 12);
  }
}

TEST_F(DealTest, PopulateDealsEveryCardAndMarksTheLockKinds) {
  SeedRandom(11);
  tDeckFile deck = wall();
  deck.records[0].cardLock = 2;
  deck.records[30].cardKey = 2;
  deck.records[3].cardLock = 5;
  deck.records[31].cardKey = 5;
  useLayout(deck);
  grid().populate(grid().runLength);
  EXPECT_EQ(grid().cardsOut, 32);
  EXPECT_EQ(grid().cardsAtStart, 32);
  std::set<int> faces;
  for (const auto& c : grid().allCards()) {
    EXPECT_GE(c->cardValue, 1);
    EXPECT_LE(c->cardValue, 13);
    EXPECT_EQ(c->imageID, c->cardSuit * 13 + c->cardValue - 1);
    faces.insert(c->imageID);
  }
  EXPECT_EQ(faces.size(), 32u);
  EXPECT_EQ(stack().numberLeft, 20);
  EXPECT_EQ(std::vector<int>(grid().cardLockType.begin(), grid().cardLockType.end()),
            std::vector<int>({0, 0, 1, 0, 0, 1}));
}

TEST_F(DealTest, StackKeepsTheUndealtCardsInTheirOrder) {
  SeedRandom(3);
  useLayout(wall());
  grid().populate(4);
  for (std::size_t i = 1; i < stack().List.size(); ++i) {
    EXPECT_LT(stack().List[i - 1]->imageID, stack().List[i]->imageID);
  }
}

TEST_F(DealTest, EmptyLayoutDealsNothing) {
  SeedRandom(3);
  useLayout(deckOf(5, {}));
  grid().populate(5);
  EXPECT_EQ(grid().cardsOut, 0);
  EXPECT_EQ(grid().cardsAtStart, 0);
  EXPECT_EQ(stack().numberLeft, 52);
}

TEST_F(DealTest, SameSeedSameDeal) {
  auto dealWith = [this](std::uint32_t seed) {
    SeedRandom(seed);
    table->stack = tCardStack::Create(table.get());
    useLayout(wall());
    grid().populate(4);
    std::vector<int> faces;
    for (const auto& c : grid().allCards()) faces.push_back(c->imageID);
    return faces;
  };
  EXPECT_EQ(dealWith(21), dealWith(21));
  EXPECT_NE(dealWith(21), dealWith(22));
}

}  // namespace

namespace {

// Seeded deals pinned card by card. The expected values were replayed by hand from the draw
// order (direction, a discarded value, the first card, then per card the 1-in-10 turn, the
// neighbour, any fresh start, and the hand-out picks) over the generator's outputs.
class PinnedDealTest : public CardTableTest {
 protected:
  tBodyCardGraphics art;
};

TEST_F(PinnedDealTest, TwoSeedsDealTheseCards) {
  struct {
    std::uint32_t seed;
    std::vector<std::pair<int, int>> valueSuitById;  // ids 1..6
  } cases[] = {
      {1234, {{11, 1}, {12, 1}, {10, 0}, {3, 2}, {2, 3}, {3, 1}}},
      {2026, {{4, 0}, {3, 0}, {2, 3}, {7, 0}, {8, 2}, {9, 0}}},
  };
  for (const auto& c : cases) {
    SeedRandom(c.seed);
    table->stack = tCardStack::Create(table.get());
    // A small pyramid: three on layer 0, two on layer 1, one on top.
    table->grid = tCardGrid::fromDeckFile(deckOf(3, {rec(1, 0, 0, 0, {4}), rec(2, 80, 0, 0, {4, 5}),
                                                     rec(3, 160, 0, 0, {5}), rec(4, 40, 60, 1, {6}),
                                                     rec(5, 120, 60, 1, {6}), rec(6, 80, 120, 2)}),
                                          0);
    table->grid->table = table.get();  // the pixel test of the face images decides overlap
    grid().populate(grid().runLength);
    for (int id = 1; id <= 6; ++id) {
      EXPECT_EQ(card(id)->cardValue, c.valueSuitById[std::size_t(id - 1)].first) << "seed " << c.seed << " card " << id;
      EXPECT_EQ(card(id)->cardSuit, c.valueSuitById[std::size_t(id - 1)].second) << "seed " << c.seed << " card " << id;
    }
  }
}

}  // namespace
