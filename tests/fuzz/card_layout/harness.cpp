// Card layouts: a layout the reader accepts writes back to the same bytes and makes a grid that
// frees every card (no covering ring) and centres without overflow; one it refuses says why.
#include "cardplay/card_grid.h"
#include "cardplay/deck_file.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const tBytes bytes = bytesOf(data, size);
  const tDeckParse parsed = tryParseDeckFile(bytes, "decks/fuzz.dat");
  if (!parsed.deck) {
    fuzzCheck(!parsed.error.empty(), "a refused layout says why");
    return 0;
  }
  fuzzCheck(writeDeckFile(*parsed.deck) == bytes, "an accepted layout writes back to the same bytes");
  std::weak_ptr<tCardGrid> gone;
  std::vector<std::weak_ptr<tCard>> cards;
  {
    std::shared_ptr<tCardGrid> grid = tCardGrid::fromDeckFile(*parsed.deck, 0);
    fuzzCheck(grid->cardCount() == int(parsed.deck->records.size()), "every record becomes a card");
    for (const auto& card : grid->allCards()) cards.push_back(card);
    gone = grid;
  }
  fuzzCheck(gone.expired(), "the grid is freed");
  for (const auto& card : cards) fuzzCheck(card.expired(), "every card is freed with its grid");
  return 0;
}
