// The generator step for card play: faces, backs, special cards, wheel and award pictures, and
// the library of card layouts written into the data archive as "decks/<id>.dat".
#include <set>
#include <stdexcept>

#include "tools/assetgen/cards/card_backs.h"
#include "tools/assetgen/cards/card_faces.h"
#include "tools/assetgen/cards/card_painter.h"
#include "tools/assetgen/cards/layout_library.h"
#include "tools/assetgen/cards/level_extras_art.h"
#include "tools/assetgen/core/generator.h"

namespace {

// Face frame f is suit f / 13 and value f % 13 + 1, so frame 14 is the 2 of clubs and each suit
// fills one row. A back strip's frame index is its lock kind, from 0 (plain) to 5.
void writeFacesAndBacks(tGenContext& ctx) {
  using namespace cardart;
  writeStrip(ctx, "graphics/cards/cards.png", kFrameW, kFrameH, 52,
             [](cairo_t* cr, int frame) { paintCardFace(cr, frame / 13, frame % 13 + 1); }, 13);
  for (int colour = 1; colour <= kBackColours; ++colour) {
    writeStrip(ctx, "graphics/cards/card_back" + std::to_string(colour) + ".png", kFrameW, kFrameH, 6,
               [colour](cairo_t* cr, int lock) { paintCardBack(cr, colour, lock); });
  }
}

void writeLayouts(tGenContext& ctx) {
  std::set<int> ids;
  for (const auto& file : layouts::layoutFiles(ctx.sourceDir / "cards" / "layouts")) {
    const int id = layouts::deckIdOf(file);
    // The deck id is the number leading the file name, so "07_x.txt" gives 7. A name without a
    // leading number gives 0 and fails here, as does an id already used.
    if (id <= 0 || !ids.insert(id).second) throw std::runtime_error("layout file " + file.string() + " has no unique deck id");
    const layouts::tLayout layout = layouts::readLayoutFile(file);
    layouts::validateLayout(layout);
    ctx.dataArchive.add("decks/" + std::to_string(id) + ".dat", layouts::layoutBytes(layout));
  }
  if (ids.empty()) throw std::runtime_error("no card layouts found");
}

void runCardsStep(tGenContext& ctx) {
  // Layouts go first, so a failing layout stops the step before any card image is written.
  writeLayouts(ctx);
  writeFacesAndBacks(ctx);
  cardart::writeSpecialCards(ctx);
  cardart::writeWheelArt(ctx);
  cardart::writeAwardArt(ctx);
}

}  // namespace

ASSETGEN_STEP(cards, "cards", 600, runCardsStep);
