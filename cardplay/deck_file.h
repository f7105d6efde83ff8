// The card layout file ("MV_CARDDATA"): where each card lies, its layer, locks, keys and the
// cards lying on it. Read checked: damage ends the program with a text naming the layout.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

constexpr char DECK_MAGIC[] = "MV_CARDDATA";
constexpr int DECK_MAGIC_LENGTH = 11;
constexpr int GRID_LAYERS = 32;
constexpr int MAX_LAYOUT_CARDS = 50;
constexpr int LOCK_KINDS = 5;

struct tDeckRecord {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t layer = 0;
  std::int32_t uniqueID = 0;
  std::int32_t cardLock = 0;
  std::int32_t cardKey = 0;
  std::uint8_t startState = 0;
  std::vector<std::int32_t> coveredBy;  // uniqueIDs of the cards lying on this one
};

struct tDeckFile {
  std::int32_t runLength = 0;
  std::vector<tDeckRecord> records;
};

struct tDeckParse {
  std::optional<tDeckFile> deck;
  std::string error;  // names the layout and the fault when there is no deck
};

// Parses a layout; name is used in the error texts. A wrong magic gives "Cannot load cached data!"
// with a second line naming the layout.
// Refuses layouts whose cards cover themselves through any chain of cards, and positions far off
// the table.
tDeckParse tryParseDeckFile(const std::vector<std::uint8_t>& bytes, const std::string& name);
// The same, ending the program with the error text.
tDeckFile parseDeckFile(const std::vector<std::uint8_t>& bytes, const std::string& name);

// Writes the same layout back as bytes (tests and tools build layouts with it).
std::vector<std::uint8_t> writeDeckFile(const tDeckFile& deck);

// The entry path of a deck in the data archive, and the URL the level opens it by.
std::string deckEntryPath(int deckID);
std::string deckURL(int deckID);
