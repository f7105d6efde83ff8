// Reading and writing card layout files, with every count and range checked before use.
#include "cardplay/deck_file.h"

#include <cstring>
#include <map>
#include <set>

#include "platform/binary_io.h"
#include "platform/fatal.h"

namespace {

// Six 4-byte ints, the start-state byte and the 4-byte count of covering cards: 6 * 4 + 1 + 4 =
// 29.
constexpr std::size_t kRecordFixedBytes = 29;
// Layouts are a few hundred units across; far beyond that, centring the grid would overflow.
constexpr std::int32_t kMaxCoordinate = 1 << 20;

// Carries the text of the first fault out of the reading functions.
struct tDeckFault {
  std::string text;
};

// Throws, and tryParseDeckFile turns the fault into its error text naming the layout.
[[noreturn]] void damaged(const std::string& name, const std::string& what) {
  throw tDeckFault{"Damaged card layout " + name + ": " + what};
}

// index counts from 0, but the texts count from 1.
tDeckRecord readRecord(tByteReader& in, const std::string& name, int index) {
  const std::string where = "card record " + std::to_string(index + 1);
  if (in.remaining() < kRecordFixedBytes) damaged(name, where + " is cut short");
  tDeckRecord r;
  r.x = in.readInt();
  r.y = in.readInt();
  r.layer = in.readInt();
  r.uniqueID = in.readInt();
  r.cardLock = in.readInt();
  r.cardKey = in.readInt();
  r.startState = in.readByte();
  const std::int32_t n = in.readInt();
  // Bounding n by the bytes left stops a damaged count from reserving huge memory. With 12 bytes
  // left, at most 3 ids fit.
  if (n < 0 || std::size_t(n) > in.remaining() / 4) damaged(name, where + " lists more covering cards than the file holds");
  r.coveredBy.reserve(std::size_t(n));
  for (std::int32_t i = 0; i < n; ++i) r.coveredBy.push_back(in.readInt());
  if (r.x < -kMaxCoordinate || r.x > kMaxCoordinate || r.y < -kMaxCoordinate || r.y > kMaxCoordinate) {
    damaged(name, where + " lies at (" + std::to_string(r.x) + ", " + std::to_string(r.y) + "), far off the table");
  }
  // Layers run from 0 to 31. Locks and keys run from 0 to 5, both ends included.
  if (r.layer < 0 || r.layer >= GRID_LAYERS) damaged(name, where + " lies on layer " + std::to_string(r.layer));
  if (r.cardLock < 0 || r.cardLock > LOCK_KINDS) damaged(name, where + " has lock kind " + std::to_string(r.cardLock));
  if (r.cardKey < 0 || r.cardKey > LOCK_KINDS) damaged(name, where + " has key kind " + std::to_string(r.cardKey));
  return r;
}

// The first pass refuses repeated ids. The second makes sure every covering id exists, which
// checkNoCoverCycle needs, since byId.at must find each one.
void checkIds(const tDeckFile& deck, const std::string& name) {
  std::set<std::int32_t> ids;
  for (const auto& r : deck.records) {
    if (!ids.insert(r.uniqueID).second) damaged(name, "card id " + std::to_string(r.uniqueID) + " is used twice");
  }
  for (const auto& r : deck.records) {
    for (std::int32_t id : r.coveredBy) {
      if (!ids.count(id)) {
        damaged(name, "card " + std::to_string(r.uniqueID) + " is covered by card " + std::to_string(id) +
                          ", which the layout does not hold");
      }
    }
  }
}

// A card that lies, through any chain of cards, on itself could never be uncovered, and the
// grid's links between the cards would hold each other alive for ever.
void checkNoCoverCycle(const tDeckFile& deck, const std::string& name) {
  // The pointers lead into deck.records and stay valid because the records are not changed during
  // the check.
  std::map<std::int32_t, const tDeckRecord*> byId;
  for (const auto& r : deck.records) byId[r.uniqueID] = &r;
  enum class eMark { UNSEEN, ON_PATH, DONE };
  // operator[] value-initialises an unseen id to the first enumerator, UNSEEN.
  std::map<std::int32_t, eMark> marks;
  // Depth-first walk without recursion: a pair of (card, next covering card to visit).
  for (const auto& start : deck.records) {
    if (marks[start.uniqueID] != eMark::UNSEEN) continue;
    std::vector<std::pair<const tDeckRecord*, std::size_t>> path{{&start, 0}};
    marks[start.uniqueID] = eMark::ON_PATH;
    while (!path.empty()) {
      auto& [card, next] = path.back();
      if (next == card->coveredBy.size()) {
        marks[card->uniqueID] = eMark::DONE;
        path.pop_back();
        continue;
      }
      // next is advanced before any push, since emplace_back can move the vector's elements and
      // leave card and next dangling.
      const std::int32_t above = card->coveredBy[next++];
      // A cover already on the current path closes a loop. If A is covered by B and B by A,
      // visiting A pushes B, and B's cover A is ON_PATH. A card covered by itself is caught the
      // same way.
      if (marks[above] == eMark::ON_PATH) {
        damaged(name, "card " + std::to_string(above) + " lies on itself through the cards covering it");
      }
      // DONE cards are skipped, since their covers were already walked.
      if (marks[above] == eMark::UNSEEN) {
        marks[above] = eMark::ON_PATH;
        path.emplace_back(byId.at(above), 0);
      }
    }
  }
}

}  // namespace

namespace {

tDeckFile readDeckFile(const std::vector<std::uint8_t>& bytes, const std::string& name) {
  // A wrong magic gets its own message, apart from the "Damaged card layout" texts.
  if (bytes.size() < std::size_t(DECK_MAGIC_LENGTH) || std::memcmp(bytes.data(), DECK_MAGIC, DECK_MAGIC_LENGTH) != 0) {
    throw tDeckFault{"Cannot load cached data!\nThe card layout " + name + " does not begin with " + DECK_MAGIC};
  }
  tByteReader in(bytes);
  in.seek(DECK_MAGIC_LENGTH);
  if (in.remaining() < 4) damaged(name, "the run length is missing");
  tDeckFile deck;
  deck.runLength = in.readInt();
  // Records are read until the bytes run out, so trailing bytes that are too short for a record
  // fail as a cut-short record.
  while (!in.atEnd()) {
    // Checked before reading, so a 51st record fails before it is parsed.
    if (int(deck.records.size()) == MAX_LAYOUT_CARDS) {
      damaged(name, "more than " + std::to_string(MAX_LAYOUT_CARDS) + " cards");
    }
    deck.records.push_back(readRecord(in, name, int(deck.records.size())));
  }
  if (deck.records.empty()) damaged(name, "no cards");
  checkIds(deck, name);
  checkNoCoverCycle(deck, name);
  return deck;
}

}  // namespace

tDeckParse tryParseDeckFile(const std::vector<std::uint8_t>& bytes, const std::string& name) {
  // Only tDeckFault is caught; other exceptions pass through to the caller.
  try {
    return {readDeckFile(bytes, name), {}};
  } catch (const tDeckFault& fault) {
    return {std::nullopt, fault.text};
  }
}

tDeckFile parseDeckFile(const std::vector<std::uint8_t>& bytes, const std::string& name) {
  tDeckParse parsed = tryParseDeckFile(bytes, name);
  if (!parsed.deck) FatalError(parsed.error);
  return std::move(*parsed.deck);
}

// Writes the fields in the order readRecord reads them, with no checks of its own.
std::vector<std::uint8_t> writeDeckFile(const tDeckFile& deck) {
  tByteWriter out;
  out.writeBytes(DECK_MAGIC, DECK_MAGIC_LENGTH);
  out.writeInt(deck.runLength);
  for (const auto& r : deck.records) {
    out.writeInt(r.x);
    out.writeInt(r.y);
    out.writeInt(r.layer);
    out.writeInt(r.uniqueID);
    out.writeInt(r.cardLock);
    out.writeInt(r.cardKey);
    out.writeByte(r.startState);
    out.writeInt(std::int32_t(r.coveredBy.size()));
    for (std::int32_t id : r.coveredBy) out.writeInt(id);
  }
  return out.bytes();
}

std::string deckEntryPath(int deckID) { return "decks/" + std::to_string(deckID) + ".dat"; }

// Deck 7 gives "zip::data/data.bin//decks/7.dat".
std::string deckURL(int deckID) { return "zip::data/data.bin//" + deckEntryPath(deckID); }
