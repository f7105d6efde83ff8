// Reading card layouts: the byte layout, the grid it builds, centring, and damaged files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "card_table_fixture.h"

namespace {

// Bytes written field by field from the file's table, independent of writeDeckFile.
struct tRawDeck {
  // The record bytes in write order. The parse tests hand them to parseDeckFile directly, and the
  // round trip compares writeDeckFile's output against them.
  std::vector<std::uint8_t> bytes;
  // Copies the characters without the terminating zero, so "MV_CARDDATA" adds exactly 11 bytes.
  void text(const char* s) { bytes.insert(bytes.end(), s, s + std::strlen(s)); }
  void i32(std::int32_t v) {
    // Little-endian: byte i holds bits 8i to 8i+7, so 5 becomes 05 00 00 00. Converting to
    // uint32_t first keeps the shift defined for negative values, which come out in two's
    // complement.
    for (int i = 0; i < 4; ++i) bytes.push_back(std::uint8_t(std::uint32_t(v) >> (8 * i)));
  }
  void u8(std::uint8_t v) { bytes.push_back(v); }
  // One record is x, y, layer, id, lock and key as 32-bit values at offsets 0 to 23, then the
  // face-up flag as one byte at 24, the covering count at 25, and one 32-bit id per covering card.
  // A record with one cover is 33 bytes; one with none is 29.
  void card(int x, int y, int layer, int id, int lock, int key, int up, std::vector<int> covers) {
    for (int v : {x, y, layer, id, lock, key}) i32(v);
    u8(std::uint8_t(up));
    i32(int(covers.size()));
    for (int c : covers) i32(c);
  }
};

// Card 7 on layer 0 lies under card 9 on layer 1. Card 7 carries lock kind 3 and card 9 the key of
// kind 3. After the 15 header bytes come 33 bytes for card 7 and 29 for card 9, the offsets the
// damage cases count from.
tRawDeck twoCardDeck() {
  tRawDeck raw;
  raw.text("MV_CARDDATA");
  raw.i32(5);
  raw.card(100, 50, 0, 7, 3, 0, 1, {9});
  raw.card(140, 80, 1, 9, 0, 3, 0, {});
  return raw;
}

TEST(DeckFile, ReadsRecordsInFileOrderWithCoveringIds) {
  const tDeckFile deck = parseDeckFile(twoCardDeck().bytes, "fixture");
  EXPECT_EQ(deck.runLength, 5);
  ASSERT_EQ(deck.records.size(), 2u);
  const tDeckRecord& a = deck.records[0];
  EXPECT_EQ(std::vector<int>({a.x, a.y, a.layer, a.uniqueID, a.cardLock, a.cardKey, int(a.startState)}),
            std::vector<int>({100, 50, 0, 7, 3, 0, 1}));
  EXPECT_EQ(a.coveredBy, std::vector<std::int32_t>{9});
  EXPECT_EQ(deck.records[1].cardKey, 3);
  EXPECT_TRUE(deck.records[1].coveredBy.empty());
  // Writing the parsed deck back must give the same bytes, so the reader and the writer agree on
  // every field and on their order.
  EXPECT_EQ(writeDeckFile(deck), twoCardDeck().bytes);
}

TEST(DeckFile, GridHoldsCardsByLayerWithResolvedCoverLinks) {
  auto grid = tCardGrid::fromDeckFile(parseDeckFile(twoCardDeck().bytes, "fixture"), 0);
  ASSERT_EQ(grid->cardLayer[0].size(), 1u);
  ASSERT_EQ(grid->cardLayer[1].size(), 1u);
  const tCardPtr low = grid->cardLayer[0][0];
  const tCardPtr high = grid->cardLayer[1][0];
  EXPECT_EQ(low->uniqueID, 7);
  // A card read from a layout has no face yet: value, suit and turn angle are -1, and Status 0
  // means it lies face down.
  EXPECT_EQ(low->cardValue, -1);
  EXPECT_EQ(low->cardSuit, -1);
  EXPECT_EQ(low->flipAngle, -1);
  EXPECT_EQ(low->Status, 0);
  // Covering cards are indexed by their id as decimal text, and each entry points at the covering
  // card object itself.
  ASSERT_EQ(low->indices.count("9"), 1u);
  EXPECT_EQ(low->indices.at("9"), high);
  EXPECT_TRUE(low->isCovered());
  EXPECT_FALSE(high->isCovered());
  EXPECT_EQ(grid->lowestLayer, 0);
  EXPECT_EQ(grid->runLength, 5);
}

TEST(DeckFile, CentresTheLayoutOnTheGridCentre) {
  // Cards spanning x 100..300 and y 50..250 move by (200, 63).
  auto grid = tCardGrid::fromDeckFile(deckOf(5, {rec(1, 100, 50, 0), rec(2, 300, 250, 0), rec(3, 200, 150, 1)}), 0);
  // Card 1 moves from (100, 50) by (200, 63) to (300, 113); card 2 moves from (300, 250) to (500,
  // 313).
  const tCardPtr first = grid->cardLayer[0][0];
  EXPECT_EQ(first->x, 300);
  EXPECT_EQ(first->y, 113);
  EXPECT_EQ(grid->cardLayer[0][1]->x, 500);
  EXPECT_EQ(grid->cardLayer[0][1]->y, 313);
  EXPECT_EQ(grid->centreX, 400);
  EXPECT_EQ(grid->centreY, 216);
}

TEST(DeckFile, CentringMovesOnlyTheAxesAsked) {
  auto grid = tCardGrid::fromDeckFile(deckOf(5, {rec(1, 100, 50, 0), rec(2, 300, 250, 0)}), 0);
  const float x = grid->cardLayer[0][0]->x;
  const float y = grid->cardLayer[0][0]->y;
  // Only the y axis is asked for. Moving the target centre from 216 to 316 shifts y by the
  // difference of 100 and leaves x where the first centring put it.
  grid->centreDeck(500, 316, false, true);
  EXPECT_EQ(grid->cardLayer[0][0]->x, x);
  EXPECT_EQ(grid->cardLayer[0][0]->y, y + 100);
}

TEST(DeckFile, LowestLayerIsTheFirstLayerHoldingCards) {
  auto grid = tCardGrid::fromDeckFile(deckOf(5, {rec(1, 0, 0, 5), rec(2, 80, 0, 7)}), 0);
  EXPECT_EQ(grid->lowestLayer, 5);
  // The empty layers below 5 still exist, so cardLayer is indexed by layer number rather than
  // packed.
  for (int layer = 0; layer < 5; ++layer) EXPECT_TRUE(grid->cardLayer[std::size_t(layer)].empty());
}

TEST(DeckFile, RunLengthIsHalvedUpwardsAtDifficultyOne) {
  struct {
    int inFile, difficulty, expected;
  } cases[] = {{5, 1, 3}, {6, 1, 3}, {5, 0, 5}, {5, 2, 5}, {0, 1, 0}, {1, 1, 1}};
  for (const auto& c : cases) {
    auto grid = tCardGrid::fromDeckFile(deckOf(c.inFile, {rec(1, 0, 0, 0)}), c.difficulty);
    EXPECT_EQ(grid->runLength, c.expected) << c.inFile << " at difficulty " << c.difficulty;
  }
}

TEST(DeckFile, RemovingTheOnlyCoveringCardUncovers) {
  // Card 1 lies under both 2 and 3, so removing only one of them must leave it covered.
  auto grid = tCardGrid::fromDeckFile(deckOf(5, {rec(1, 0, 0, 0, {2, 3}), rec(2, 0, 30, 1), rec(3, 40, 30, 1)}), 0);
  // With false, only the layers are searched.
  const tCardPtr low = grid->_getCardWithUniqueID(1, false);
  grid->updateIndices(2);
  EXPECT_TRUE(low->isCovered());
  grid->updateIndices(3);
  EXPECT_FALSE(low->isCovered());
}

TEST(DeckFile, FindsCardsByIdInLayersThenOnTheBasePile) {
  tCardTable table;
  table.stack = tCardStack::Create(&table);
  auto grid = tCardGrid::fromDeckFile(deckOf(5, {rec(4, 0, 0, 2), rec(8, 80, 0, 0)}), 0);
  grid->table = &table;
  auto onPile = std::make_shared<tCard>();
  onPile->uniqueID = 12;
  table.stack->basecard->setBaseCard(onPile);
  EXPECT_EQ(grid->_getCardWithUniqueID(8, false)->layer, 0);
  EXPECT_EQ(grid->_getCardWithUniqueID(12, false), nullptr);
  // The card on the base pile is found only when the second argument asks for the pile as well.
  EXPECT_EQ(grid->_getCardWithUniqueID(12, true), onPile);
}

// Damaged files end the program with a text that says what is wrong.
struct tDamage {
  const char* what;
  std::function<void(tRawDeck&)> damage;
  const char* message;
};

class DamagedDeckFile : public ::testing::TestWithParam<tDamage> {};

TEST_P(DamagedDeckFile, EndsTheProgramWithItsText) {
  tRawDeck raw = twoCardDeck();
  GetParam().damage(raw);
  // Each damaged file must end the process with exit status 255, and its standard error must match
  // the case's regular expression, which names the path passed here.
  EXPECT_EXIT(parseDeckFile(raw.bytes, "decks/3.dat"), ::testing::ExitedWithCode(255), GetParam().message);
}

// Just the 15-byte header (magic and run length) with no records.
tRawDeck headerOnly() {
  tRawDeck raw;
  raw.text("MV_CARDDATA");
  raw.i32(5);
  return raw;
}

// Offsets count from the 15-byte header into card 7's record: +8 is its layer, +16 its lock, +20
// its key, +25 and +28 the low and high bytes of its covering count, and +29 its one covering id.
// 15 + 33 + 12 is the id field of card 9. Resizing to 13 leaves two bytes of run length, and
// cutting 20 bytes leaves 9 of card 9's 29.
INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedDeckFile,
    ::testing::Values(
        tDamage{"wrong magic", [](tRawDeck& r) { r.bytes[3] = 'X'; },
                "^Cannot load cached data!\nThe card layout decks/3.dat does not begin with MV_CARDDATA\n$"},
        tDamage{"shorter than the magic", [](tRawDeck& r) { r.bytes.resize(6); },
                "^Cannot load cached data!\nThe card layout decks/3.dat does not begin with MV_CARDDATA\n$"},
        tDamage{"no run length", [](tRawDeck& r) { r.bytes.resize(13); }, "decks/3.dat.*run length"},
        tDamage{"no cards", [](tRawDeck& r) { r = headerOnly(); }, "decks/3.dat.*no cards"},
        tDamage{"cut inside a record", [](tRawDeck& r) { r.bytes.resize(r.bytes.size() - 20); }, "record 2 is cut short"},
        tDamage{"covering count past the end", [](tRawDeck& r) { r.bytes[15 + 25] = 200; }, "more covering cards"},
        tDamage{"negative covering count", [](tRawDeck& r) { r.bytes[15 + 28] = 0x80; }, "more covering cards"},
        tDamage{"layer 32", [](tRawDeck& r) { r.bytes[15 + 8] = 32; }, "layer 32"},
        tDamage{"negative layer", [](tRawDeck& r) { std::memset(&r.bytes[15 + 8], 0xFF, 4); }, "layer -1"},
        tDamage{"lock kind 6", [](tRawDeck& r) { r.bytes[15 + 16] = 6; }, "lock kind 6"},
        tDamage{"key kind 9", [](tRawDeck& r) { r.bytes[15 + 20] = 9; }, "key kind 9"},
        tDamage{"covered by a missing card", [](tRawDeck& r) { r.bytes[15 + 29] = 44; }, "covered by card 44"},
        tDamage{"id used twice", [](tRawDeck& r) { r.bytes[15 + 33 + 12] = 7; }, "card id 7 is used twice"},
        tDamage{"card covering itself",
                [](tRawDeck& r) {
                  // A single card that lists itself among the cards covering it.
                  r = headerOnly();
                  r.card(100, 50, 0, 7, 0, 0, 1, {7});
                },
                "decks/3.dat.*card 7 lies on itself"},
        tDamage{"two cards covering each other",
                [](tRawDeck& r) {
                  r = headerOnly();
                  // Cards 7 and 9 each list the other as covering them, a ring of two.
                  r.card(100, 50, 0, 7, 0, 0, 1, {9});
                  r.card(140, 80, 1, 9, 0, 0, 0, {7});
                },
                "decks/3.dat.*lies on itself"},
        tDamage{"a longer ring beside a sound card",
                [](tRawDeck& r) {
                  r = headerOnly();
                  // Card 1 is not in the ring 2, 3, 4, 2, so the check must find a cycle that does
                  // not pass through the first card it visits.
                  r.card(0, 0, 0, 1, 0, 0, 1, {2, 4});
                  r.card(10, 0, 1, 2, 0, 0, 0, {3});
                  r.card(20, 0, 2, 3, 0, 0, 0, {4});
                  r.card(30, 0, 3, 4, 0, 0, 0, {2});
                },
                "decks/3.dat.*lies on itself"},
        tDamage{"x near the 32-bit limit",
                [](tRawDeck& r) { std::memcpy(&r.bytes[15], "\xF0\xFF\xFF\x7F", 4); },
                "decks/3.dat.*far off the table"},
        tDamage{"y near the negative 32-bit limit",
                [](tRawDeck& r) { std::memcpy(&r.bytes[15 + 4], "\x05\x00\x00\x80", 4); },
                "decks/3.dat.*far off the table"},
        tDamage{"51 cards",
                [](tRawDeck& r) {
                  r = headerOnly();
                  // 51 records with distinct ids 1 to 51 and no covers, one more than the limit
                  // the message names.
                  for (int i = 0; i < 51; ++i) r.card(i * 10, 0, 0, i + 1, 0, 0, 0, {});
                },
                "more than 50 cards"}),
    [](const auto& info) {
      std::string name = info.param.what;
      // Test parameter names may hold only letters, digits and underscores, so any other character
      // becomes '_': "id used twice" becomes "id_used_twice". The cast keeps isalnum defined for
      // negative char values.
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

// A layout that cannot be opened is no reason to end the game: its level is played on an empty
// table, and one line says which layout and why.
TEST(DeckFile, ALayoutThatCannotBeOpenedGivesAnEmptyGridAndSaysWhich) {
  // A path into an archive that does not exist, a missing folder, and the test build directory,
  // which exists but is a directory rather than a layout file.
  const char* const unopenable[] = {"zip::no/such/archive.bin//decks/77.dat", "no/such/folder/77.dat",
                                    QUARRENDEL_TEST_BINARY_DIR};
  for (const std::string path : unopenable) {
    ::testing::internal::CaptureStderr();
    const auto grid = tCardGrid::loadDeck(path, 0);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(grid->cardCount(), 0) << path;
    EXPECT_EQ(grid->lowestLayer, 0) << path;
    // rfind from position 0 matches only at the start, so the message must begin with this text
    // while the reason in brackets is free.
    EXPECT_EQ(said.rfind("The card layout " + path + " cannot be opened, so its level has no cards (", 0), 0u) << said;
    // Exactly one newline: the whole report is a single line.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  }
}

TEST(DeckFile, ACoveredCardWithSeveralPathsUpIsNoRing) {
  // Card 1 lies under 2 and 3, both of which lie under 4: a diamond, not a cycle.
  const tDeckFile deck = deckOf(5, {rec(1, 0, 0, 0, {2, 3}), rec(2, 0, 30, 1, {4}), rec(3, 40, 30, 1, {4}),
                                    rec(4, 20, 60, 2)});
  // The diamond is written and parsed again. If a card reached by two paths counted as a ring,
  // parseDeckFile would end the process here.
  EXPECT_EQ(parseDeckFile(writeDeckFile(deck), "diamond").records.size(), 4u);
}

TEST(DeckFile, LoadsALayoutFileFromDisk) {
  const std::string path = std::string(QUARRENDEL_TEST_BINARY_DIR) + "/cardplay_fixture_deck.dat";
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  const auto bytes = twoCardDeck().bytes;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  auto grid = tCardGrid::loadDeck(path, 1);
  EXPECT_EQ(grid->cardCount(), 2);
  // Difficulty 1 halves the file's run length of 5 up to 3.
  EXPECT_EQ(grid->runLength, 3);
}

}  // namespace
