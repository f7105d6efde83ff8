// The shipped layout library: every layout passes the generator's checks and reads back in the
// game as written; the checks reject each kind of broken layout.
#include <gtest/gtest.h>

#include <set>

#include "cardplay/card_grid.h"
#include "cardplay/deck_file.h"
#include "tools/assetgen/cards/layout_library.h"

namespace {

// Layouts are read from the source tree through the QUARRENDEL_SOURCE_DIR define, so the checks
// run on the text files themselves.
const std::filesystem::path kLayoutFolder = std::filesystem::path(QUARRENDEL_SOURCE_DIR) / "tools/assetgen/cards/layouts";

TEST(LayoutText, CellsBecomeCardsWithCoverLinksFromOverlap) {
  // Each line gives a layer, then a row in steps of 30, then cells 40 apart: 'o' is a card, 'u'
  // one dealt face up, '1' a lock of kind 1 and 'A' its key. So '.1' on layer 1, row 2 puts the
  // locked card at x 40, y 60.
  const auto layout = layouts::parseLayoutText("run 4\n0 0 | o.u\n1 2 | .1\n2 4 | .A\n", "t");
  EXPECT_EQ(layout.runLength, 4);
  ASSERT_EQ(layout.cards.size(), 4u);
  const auto& left = layout.cards[0];
  const auto& faceUp = layout.cards[1];
  const auto& locked = layout.cards[2];
  const auto& key = layout.cards[3];
  // Cards are numbered in reading order, line by line and left to right, which fixes these four
  // indices.
  EXPECT_EQ(std::vector<int>({left.x, left.y, left.layer}), std::vector<int>({0, 0, 0}));
  EXPECT_EQ(std::vector<int>({faceUp.x, faceUp.startFaceUp}), std::vector<int>({80, 1}));
  EXPECT_EQ(std::vector<int>({locked.x, locked.y, locked.layer, locked.lock}), std::vector<int>({40, 60, 1, 1}));
  EXPECT_EQ(key.key, 1);
  // The key lies 120 below the left card: touching edges do not cover.
  EXPECT_EQ(left.coveredBy, std::vector<int>{locked.id});
  // The key on layer 2 sits 60 below the locked card on layer 1, half a card's height, so it
  // covers it.
  EXPECT_EQ(locked.coveredBy, std::vector<int>{key.id});
  EXPECT_TRUE(key.coveredBy.empty());
}

TEST(LayoutText, BadLinesNameTheirPlace) {
  EXPECT_THROW(layouts::parseLayoutText("0 0 | o#o\n", "t"), std::runtime_error);
  EXPECT_THROW(layouts::parseLayoutText("zero | o\n", "t"), std::runtime_error);
  try {
    layouts::parseLayoutText("run 5\n0 0 | oX\n", "bad.txt");
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("bad.txt line 2"), std::string::npos) << e.what();
  }
}

// fault names the case and its test, breakIt spoils the valid layout in place, and message is a
// piece the validator's error must contain.
struct tBrokenLayout {
  const char* fault;
  std::function<void(layouts::tLayout&)> breakIt;
  const char* message;
};

// A fuse lock at the back whose emblem the row three rows down leaves in sight, and its key in
// that row under one card of the front layer.
layouts::tLayout goodLayout() { return layouts::parseLayoutText("0 0 | 2.o.o\n1 3 | .o.B\n2 6 | ....o\n", "good"); }

class BrokenLayout : public ::testing::TestWithParam<tBrokenLayout> {};

TEST_P(BrokenLayout, IsRejectedWithAClearMessage) {
  layouts::tLayout layout = goodLayout();
  // The unbroken layout must pass first, so a rejection can only come from the edit.
  ASSERT_NO_THROW(layouts::validateLayout(layout));
  GetParam().breakIt(layout);
  try {
    layouts::validateLayout(layout);
    FAIL() << GetParam().fault << " was accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenLayout,
    ::testing::Values(
        tBrokenLayout{"duplicate id", [](layouts::tLayout& l) { l.cards[1].id = l.cards[0].id; }, "used twice"},
        tBrokenLayout{"covering id of no card", [](layouts::tLayout& l) { l.cards[0].coveredBy.push_back(77); },
                      "covered by card 77, which does not exist"},
        tBrokenLayout{"lock without its key", [](layouts::tLayout& l) { l.cards[0].lock = 4; }, "lock kind 4 has no key"},
        tBrokenLayout{"key directly under its lock",
                      [](layouts::tLayout& l) {
                        // Lock and key swap places: card 1 becomes the key of kind 2, and card 4,
                        // on layer 1 at x 40 and y 90, becomes its lock and covers it directly.
                        l.cards[0].lock = 0, l.cards[0].key = 2;
                        l.cards[4].key = 0, l.cards[3].lock = 2;
                        layouts::linkCovering(l);
                      },
                      "lies under card"},
        tBrokenLayout{"key under its lock through another card",
                      [](layouts::tLayout& l) {
                        // card 1 (key) lies under card 4 (plain), which lies under a new top card locked 2.
                        l.cards[0].lock = 0, l.cards[0].key = 2;
                        l.cards[4].key = 0;
                        // Fields run id, x, y, layer, lock, key, face-up, covered-by. At x 80 the
                        // new card only touches card 1's edge, so it covers card 1 only through
                        // card 4.
                        l.cards.push_back({9, 80, 90, 5, 2, 0, 0, {}});
                        layouts::linkCovering(l);
                      },
                      "locked by its own kind 2"},
        tBrokenLayout{"more than 50 cards",
                      [](layouts::tLayout& l) {
                        // Fifty more cards bring the six to 56; their layers, 10 + i % 20, stay
                        // inside 0 to 31.
                        for (int i = 0; i < 50; ++i) l.cards.push_back({100 + i, 0, 0, 10 + i % 20, 0, 0, 0, {}});
                      },
                      "more than 50"},
        tBrokenLayout{"layer 32", [](layouts::tLayout& l) { l.cards[3].layer = 32; }, "outside 0 to 31"},
        tBrokenLayout{"negative layer", [](layouts::tLayout& l) { l.cards[0].layer = -1; }, "outside 0 to 31"},
        tBrokenLayout{"overlap on one layer", [](layouts::tLayout& l) { l.cards[1].x = 40; }, "overlap on one layer"},
        tBrokenLayout{"too wide for the table", [](layouts::tLayout& l) { l.cards[2].x = 700; }, "larger than the table"},
        tBrokenLayout{"a card two rows down over the lock's emblem",
                      [](layouts::tLayout& l) {
                        // At y 90 card 4 overlaps only the lowest 30 units of the locked card; at
                        // y 60 it reaches 60 units up, over the emblem.
                        l.cards[3].y = 60;
                        layouts::linkCovering(l);
                      },
                      "the lock of card 1 is hidden at the deal: card 4 lies over its emblem"},
        tBrokenLayout{"a card beside the lock over the emblem's edge",
                      [](layouts::tLayout& l) {
                        // On layer 5 at x 60 the new card overlaps the locked card's right 20
                        // units from top to bottom, so it reaches the emblem from the side.
                        l.cards.push_back({9, 60, 0, 5, 0, 0, 0, {}});
                        layouts::linkCovering(l);
                      },
                      "card 9 lies over its emblem"},
        tBrokenLayout{"a key on top, played before its lock is seen",
                      [](layouts::tLayout& l) {
                        // The last card, on layer 2 at x 160 and y 180, is the only one over the
                        // key, so removing it leaves the key uncovered.
                        l.cards.pop_back();
                        layouts::linkCovering(l);
                      },
                      "key card 5 lies under 0 layers of cards"},
        tBrokenLayout{"a key three layers down",
                      [](layouts::tLayout& l) {
                        // Two cards at that same spot on layers 3 and 4 stack three layers on the
                        // key; with the case above, both zero and three are refused.
                        l.cards.push_back({9, 160, 180, 3, 0, 0, 0, {}});
                        l.cards.push_back({10, 160, 180, 4, 0, 0, 0, {}});
                        layouts::linkCovering(l);
                      },
                      "key card 5 lies under 3 layers of cards"}),
    [](const auto& info) {
      std::string name = info.param.fault;
      // Parameter names may hold only letters, digits and underscores; the cast keeps std::isalnum
      // defined for negative char values.
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

// Cards that touch the locked card only below its emblem (the padlock strip) or lie on a lower
// layer leave the lock in sight.
TEST(LockInSight, CardsClearOfTheEmblemPass) {
  // The lock card, kind 3 on layer 1 at x 160, has the layer-0 card at x 120 under it, and both
  // layer-2 cards at y 90 reach only its lowest 30 units. Its key C is covered once, by the
  // layer-3 card.
  EXPECT_NO_THROW(layouts::validateLayout(layouts::parseLayoutText("0 0 | o..o\n1 0 | ....3\n2 3 | ...o.C\n3 6 | ....o\n", "clear")));
}

// The helicopter layout as first shipped: both locked cards wholly under the ring and the key
// a top card.
TEST(LockInSight, TheFirstHelipadIsRefused) {
  const auto layout = layouts::parseLayoutText(
      "run 5\n0 1 | ......5.5\n1 0 | ....o.....o\n1 4 | ..o.........o\n2 2 | ....o.o.o.o.o\n"
      "3 5 | o.....o.o.....o\n4 6 | ...o.o.E.o.o\n",
      "helipad");
  try {
    layouts::validateLayout(layout);
    FAIL() << "a layout with hidden locks was accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("layout helipad: the lock of card 1 is hidden at the deal"), std::string::npos)
        << e.what();
  }
}

TEST(LayoutLibrary, EveryShippedLayoutValidatesAndReadsBackInTheGame) {
  const auto files = layouts::layoutFiles(kLayoutFolder);
  ASSERT_GE(files.size(), 20u);
  std::set<int> ids;
  std::set<std::vector<std::uint8_t>> distinct;
  int withLocks = 0;
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    // Inserting into the set and comparing the id with the set's size requires the files to come
    // listed in id order from 1, with no gap or repeat.
    const int id = layouts::deckIdOf(file);
    EXPECT_TRUE(ids.insert(id).second);
    EXPECT_EQ(id, int(ids.size())) << "deck ids run 1..N";
    const auto layout = layouts::readLayoutFile(file);
    ASSERT_NO_THROW(layouts::validateLayout(layout));
    // layoutBytes builds the deck data and parseDeckFile is the game's own reader, so each field
    // compared below has made the round trip.
    const auto bytes = layouts::layoutBytes(layout);
    distinct.insert(bytes);
    const tDeckFile deck = parseDeckFile(bytes, file.string());
    ASSERT_EQ(deck.records.size(), layout.cards.size());
    EXPECT_EQ(deck.runLength, layout.runLength);
    for (std::size_t i = 0; i < deck.records.size(); ++i) {
      const auto& r = deck.records[i];
      const auto& c = layout.cards[i];
      EXPECT_EQ(std::vector<int>({r.x, r.y, r.layer, r.uniqueID, r.cardLock, r.cardKey, int(r.startState)}),
                std::vector<int>({c.x, c.y, c.layer, c.id, c.lock, c.key, c.startFaceUp}));
      EXPECT_EQ(std::vector<int>(r.coveredBy.begin(), r.coveredBy.end()), c.coveredBy);
    }
    bool locked = false;
    for (const auto& c : layout.cards) locked |= c.lock > 0;
    withLocks += locked;
    // Centred on the table, every card stays between the top bar and the piles.
    auto grid = tCardGrid::fromDeckFile(deck, 0);
    for (const auto& card : grid->allCards()) {
      // A card extends 40 either side of its x, 57.5 above its y and 62.5 below it; these bounds
      // hold that whole area.
      EXPECT_GE(card->x - 40, 20);
      EXPECT_LE(card->x + 40, 780);
      EXPECT_GE(card->y - 57.5, 60);
      EXPECT_LE(card->y + 62.5, 380);
    }
  }
  // No two files may produce the same bytes, and at least four must use a lock.
  EXPECT_EQ(distinct.size(), files.size());
  EXPECT_GE(withLocks, 4);
}

}  // namespace
