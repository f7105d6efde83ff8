// The deal: values drawn from the stack in runs of neighbouring values, then handed out so
// that the first dealt lie lowest and the player, working from the top, meets each run again.
#include <algorithm>

#include "cardplay/card_graphics.h"
#include "cardplay/card_grid.h"
#include "cardplay/card_stack.h"
#include "cardplay/level_links.h"
#include "platform/random.h"

namespace {

using tBuckets = std::array<std::vector<tCardPtr>, 13>;

// Value 1 uses bucket 0 and value 13 uses bucket 12.
int bucketOf(int value) { return value - 1; }

// Neighbouring values wrap: below the ace lies the king, above the king the ace.
int neighbourValue(int value, int direction) {
  // Direction 0 steps down and any other direction steps up.
  if (direction == 0) return value == 1 ? 13 : value - 1;
  return value == 13 ? 1 : value + 1;
}

// Leaves the card in its bucket; the take lambda of drawDealRuns erases it later, together with
// its place in the stack.
tCardPtr takeAt(std::vector<tCardPtr>& bucket, int index) { return bucket[std::size_t(index)]; }

void removeFromBucket(tBuckets& buckets, const tCardPtr& card) {
  auto& bucket = buckets[std::size_t(bucketOf(card->cardValue))];
  bucket.erase(std::find(bucket.begin(), bucket.end(), card));
}

// True when an open position on a lower layer overlaps the picked one, so the deal fills positions
// from the bottom up; the picked card never blocks itself, since its layer is not below its own.
bool blockedByLowerOpenCard(const tCardGrid& grid, const std::vector<tCardPtr>& open, const tCard& picked) {
  for (const auto& other : open) {
    if (other->layer < picked.layer && grid.cardsOverlap(*other, picked)) return true;
  }
  return false;
}

}  // namespace

// Redraws the value until its bucket holds a card, reports that value through the reference, and
// picks a random card of that bucket.
tCardPtr tCardGrid::_findRandomCard(int& value, tBuckets& buckets) {
  do {
    value = RandomInt(1, 13);
  } while (buckets[std::size_t(bucketOf(value))].empty());
  auto& bucket = buckets[std::size_t(bucketOf(value))];
  return takeAt(bucket, RandomInt(0, int(bucket.size()) - 1));
}

// Tries the current direction, then flips it and tries the other side; the flip persists through
// the reference. A king going up seeks an ace, and with no aces left it turns down to a queen.
// Null when both sides are empty.
tCardPtr tCardGrid::_findHigherLowerCard(const tCard& card, tBuckets& buckets, int& direction) {
  for (int side = 0; side < 2; ++side) {
    auto& bucket = buckets[std::size_t(bucketOf(neighbourValue(card.cardValue, direction)))];
    if (!bucket.empty()) return takeAt(bucket, RandomInt(0, int(bucket.size()) - 1));
    if (side == 0) direction = 1 - direction;
  }
  return nullptr;
}

void tCardGrid::populate(int runLengthToDeal) {
  const int n = cardCount();
  if (n == 0) {
    RandomInt(0, 1);  // the direction is drawn before the grid is counted
    return;
  }
  cardsOut = cardsAtStart = n;
  std::vector<tCardPtr> sequence;
  for (const auto& run : drawDealRuns(n, runLengthToDeal)) sequence.insert(sequence.end(), run.begin(), run.end());
  handOut(sequence);
  // Marks each lock kind present, so fireLevelHelpEvents can raise that kind's help event.
  for (const auto& card : allCards()) {
    if (card->cardLock > 0) cardLockType[std::size_t(card->cardLock)] = 1;
  }
}

std::vector<std::vector<tCardPtr>> tCardGrid::drawDealRuns(int count, int runLengthToDeal) {
  int direction = RandomInt(0, 1);
  tCardStack& stack = *table->stack;
  tBuckets buckets;
  for (const auto& card : stack.List) buckets[std::size_t(bucketOf(card->cardValue))].push_back(card);
  std::vector<std::vector<tCardPtr>> runs;
  auto take = [&](const tCardPtr& card) {
    stack.removeCard(card);
    removeFromBucket(buckets, card);
    runs.back().push_back(card);
  };

  int value = RandomInt(1, 13);
  runs.emplace_back();
  take(_findRandomCard(value, buckets));
  int runCounter = 1;
  for (int dealt = 1; dealt < count; ++dealt) {
    // Each draw has a one-in-ten chance of reversing the direction.
    if (RandomInt(1, 10) == 5) direction = 1 - direction;
    tCardPtr next = _findHigherLowerCard(*runs.back().back(), buckets, direction);
    // With runLengthToDeal 3, cards one to three form a run (counter 1, 2, 3), and the fourth
    // starts a new run even when a neighbour exists.
    if (!next || runCounter >= runLengthToDeal) {
      // The neighbour found stays in the stack: a new run starts at random.
      runCounter = 0;
      next = _findRandomCard(value, buckets);
      runs.emplace_back();
    }
    take(next);
    ++runCounter;
  }
  return runs;
}

void tCardGrid::handOut(const std::vector<tCardPtr>& sequence) {
  // An unset overlap test falls back to comparing card faces.
  if (!cardsOverlap) cardsOverlap = gridCardFacesOverlap;
  if (cardGraphics) cardGraphics->setCardHandleCentre();
  std::vector<tCardPtr> open = allCards();
  for (const auto& dealt : sequence) {
    std::size_t index;
    do {
      index = std::size_t(RandomInt(0, int(open.size()) - 1));
    } while (blockedByLowerOpenCard(*this, open, *open[index]));
    open[index]->setFace(dealt->cardSuit, dealt->cardValue);
    open.erase(open.begin() + std::ptrdiff_t(index));
  }
}
