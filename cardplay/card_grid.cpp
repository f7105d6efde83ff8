// The grid as a data structure: building it from a layout, the cover links, centring on the
// screen, its collision layer and its drawing.
#include "cardplay/card_grid.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "cardplay/card_graphics.h"
#include "cardplay/card_stack.h"
#include "shell/draw_routines.h"
#include "cardplay/level_links.h"
#include "platform/collision.h"
#include "platform/graphics.h"
#include "platform/stream.h"

namespace {

// The centre point on the screen that every layout is centred on.
constexpr int kGridCentreX = 400;
constexpr int kGridCentreY = 216;
// One card's extent in layout units, and the depth of its handle at the grid's scale.
constexpr int kCardExtentX = 80;
constexpr int kCardExtentY = 120;
// Added after centring because a card is drawn at its handle: 40 across and 57.5 down from the
// card's corner at the grid's scale.
constexpr double kHandleOffsetX = 40.0;
constexpr double kHandleOffsetY = 57.5;
// The one collision layer for grid cards; refreshCollisionLayer clears and refills it.
constexpr std::uint32_t kGridCollisionLayer = 2;

tCardPtr cardFromRecord(const tDeckRecord& r) {
  auto card = std::make_shared<tCard>();
  card->x = float(r.x);
  card->y = float(r.y);
  card->layer = r.layer;
  card->uniqueID = r.uniqueID;
  card->cardLock = r.cardLock;
  card->cardKey = r.cardKey;
  card->startState = r.startState;
  // Cover ids become keys with null cards; buildCardIndices links them once every card exists.
  for (std::int32_t id : r.coveredBy) card->indices.emplace(idKey(id), nullptr);
  // Suit and value stay -1 until the deal gives the card a face.
  card->cardSuit = CARD_UNDEALT;
  card->cardValue = CARD_UNDEALT;
  return card;
}

}  // namespace

std::shared_ptr<tCardGrid> tCardGrid::loadDeck(const std::string& path, int difficultyLevel) {
  const tStreamResult read = ReadWholeStream(path);
  // A layout that cannot be read is played as an empty deck, not treated as a fatal error.
  if (!read.ok()) {
    // The level is still played, on an empty table that counts as cleared at once.
    std::fprintf(stderr, "The card layout %s cannot be opened, so its level has no cards (%s)\n", path.c_str(),
                 read.error.c_str());
    return fromDeckFile(tDeckFile{}, difficultyLevel);
  }
  return fromDeckFile(parseDeckFile(read.bytes, path), difficultyLevel);
}

std::shared_ptr<tCardGrid> tCardGrid::fromDeckFile(const tDeckFile& deck, int difficultyLevel) {
  auto grid = std::make_shared<tCardGrid>();
  grid->runLength = deck.runLength;
  // At difficulty 1, the run length is halved and rounded up: 5 becomes 3.
  if (difficultyLevel == 1) grid->runLength = int(std::ceil(deck.runLength / 2.0));
  // Cards are grouped by their record's layer, keeping file order within each layer.
  for (const auto& r : deck.records) grid->cardLayer[r.layer].push_back(cardFromRecord(r));
  grid->lowestLayer = 0;
  // lowestLayer is the first non-empty layer, or 0 for an empty grid.
  for (int layer = 0; layer < GRID_LAYERS; ++layer) {
    if (!grid->cardLayer[layer].empty()) {
      grid->lowestLayer = layer;
      break;
    }
  }
  grid->flippingCards.clear();
  // Linking must wait until every layer is filled, since a record may name a cover that appears
  // later in the file.
  grid->buildCardIndices();
  grid->centreDeck(kGridCentreX, kGridCentreY, true, true);
  return grid;
}

std::vector<tCardPtr> tCardGrid::allCards() const {
  std::vector<tCardPtr> cards;
  for (const auto& layer : cardLayer) cards.insert(cards.end(), layer.begin(), layer.end());
  return cards;
}

int tCardGrid::cardCount() const {
  int n = 0;
  for (const auto& layer : cardLayer) n += int(layer.size());
  return n;
}

// Each key is parsed back to an id. An id matching no grid card leaves its entry null, and the
// entry still counts as covering.
void tCardGrid::buildCardIndices() {
  for (const auto& card : allCards()) {
    for (auto& [key, coveringCard] : card->indices) {
      coveringCard = _getCardWithUniqueID(std::stoi(key), false);
    }
  }
}

tCardPtr tCardGrid::_getCardWithUniqueID(int id, bool includeBasePile) const {
  for (const auto& layer : cardLayer) {
    for (const auto& card : layer) {
      if (card->uniqueID == id) return card;
    }
  }
  // The grid is searched first; base-pile cards are searched only when asked for and when a table
  // with a stack is linked.
  if (includeBasePile && table && table->stack) {
    for (const auto& card : table->stack->basecard->List) {
      if (card->uniqueID == id) return card;
    }
  }
  return nullptr;
}

// Removes a taken card's id from every cover map, so the cards it lay on may become uncovered.
void tCardGrid::updateIndices(int uniqueID) {
  const std::string key = idKey(uniqueID);
  for (const auto& card : allCards()) card->indices.erase(key);
}

// The bounds use truncated positions, with -1 marking no card seen yet. For cards spanning x 100
// to 300, the span is 380 - 100 = 280, and dx = 400 - 140 - 100 + 40 = 200.
void tCardGrid::centreDeck(int cx, int cy, bool moveX, bool moveY) {
  int minX = -1, maxX = -1, minY = -1, maxY = -1;
  float minXCardX = 0, minYCardY = 0;
  for (const auto& card : allCards()) {
    const int x = int(card->x);
    const int y = int(card->y);
    if (minX == -1 || x < minX) {
      minX = x;
      minXCardX = card->x;
    }
    if (minY == -1 || y < minY) {
      minY = y;
      minYCardY = card->y;
    }
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
  }
  centreX = cx;
  centreY = cy;
  // An empty grid only records the centre point.
  if (minX == -1) return;
  maxX += kCardExtentX;
  maxY += kCardExtentY;
  int dx = int(cx - (maxX - minX) / 2 - minXCardX);
  int dy = int(cy - (maxY - minY) / 2 - minYCardY);
  dx = int(dx + kHandleOffsetX);
  dy = int(dy + kHandleOffsetY);
  for (const auto& card : allCards()) {
    if (moveX) card->x += float(dx);
    if (moveY) card->y += float(dy);
  }
}

// The layer is rebuilt from scratch. Only face-up, uncovered cards are registered, with the same
// handle, scale, rotation and alpha that Draw uses.
void tCardGrid::refreshCollisionLayer() {
  ClearCollisionLayers(kGridCollisionLayer);
  if (!cardGraphics || !cardGraphics->face) return;
  cardGraphics->setCardHandleCentre();
  SetDrawScale(scale, scale);
  SetDrawRotation(0);
  SetDrawAlpha(1);
  for (const auto& card : allCards()) {
    if (card->Status == 1 && !card->isCovered()) {
      // Each card registers under its own address, which cardForCollisionId maps back to the card.
      CollideImageWithLayers(cardGraphics->face, float(int(card->x)), float(int(card->y)), 0, 0,
                             kGridCollisionLayer, reinterpret_cast<std::intptr_t>(card.get()));
    }
  }
}

tCardPtr tCardGrid::cardForCollisionId(std::intptr_t id) const {
  for (const auto& card : allCards()) {
    // This is a linear search, returning null once the card has left the grid.
    if (reinterpret_cast<std::intptr_t>(card.get()) == id) return card;
  }
  return nullptr;
}

void tCardGrid::setCardFlipping(const tCardPtr& card) { flippingCards.push_back(card); }

void tCardGrid::updateUndoAlpha() {
  for (const auto& card : allCards()) {
    // The undo glow fades by 0.1 per call and is clamped at 0, so it goes from 1 to 0 in ten
    // calls.
    if (card->undoAlpha > 0) card->undoAlpha = std::max(0.0f, card->undoAlpha - 0.1f);
  }
}

void tCardGrid::updateHighlightAlpha() { cardHighlightAlpha = pulseValue(0.6f, 0.7f); }

bool gridCardFacesOverlap(const tCard& a, const tCard& b) {
  const TImagePtr& face = cardGraphics->face;
  // This test uses truncated positions and CARD_SCALE rather than the grid's scale member, and it
  // needs cardGraphics loaded.
  return TransformedImagesOverlap(face, float(int(a.x)), float(int(a.y)), 0, 0, CARD_SCALE, CARD_SCALE, face,
                                  float(int(b.x)), float(int(b.y)), 0, 0, CARD_SCALE, CARD_SCALE);
}

void tCardGrid::Draw() {
  if (!cardGraphics) return;
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, scale, scale, 1);
  cardGraphics->setCardHandleCentre();
  _anyCardsPlayable = 0;
  // Layer 0 is drawn first, so higher layers cover lower ones.
  for (const auto& layer : cardLayer) {
    for (const auto& card : layer) drawCard(*card);
  }
}

void tCardGrid::drawCard(const tCard& card) {
  const tCardGraphics& g = *cardGraphics;
  const bool uncovered = !card.isCovered();
  // Covered cards are shaded to 180 of 255.
  const int shade = uncovered ? 255 : 180;
  // A flipAngle of 1 or more marks a finished flip, drawn at full size.
  if (card.Status == 1 && card.flipAngle >= 1) {
    SetDrawScale(scale, scale);
    SetDrawColour(shade, shade, shade);
    drawIfLoaded(g.face, card.x, card.y, card.imageID);
    SetDrawColour(255, 255, 255);
    // The playable hint shows only with help on and on the player's first day.
    const bool hintOn = table && table->player && table->player->showHelp() && table->player->currentDay() == 1;
    if (hintOn && uncovered && card.flipAngle > 0 && isCardPlayable(card.cardValue)) {
      SetBlendMode(EBlend::LIGHT);
      SetDrawAlpha(cardHighlightAlpha + 0.3f);
      drawIfLoaded(g.highlight, card.x, card.y);
      SetBlendMode(EBlend::ALPHA);
      SetDrawAlpha(1);
    }
  } else if (card.Status == 1) {
    // Mid-flip, the width scales with |flipAngle| while the card swells up to 1.25 when edge-on.
    // At flipAngle -0.5, the back is drawn 0.5 wide at a swell of 1.125.
    const float turn = std::fabs(card.flipAngle);
    const float swell = 1 + (1 - turn) * 0.25f;
    SetDrawScale(turn * scale * swell, scale * swell);
    if (card.flipAngle >= 0) {
      SetDrawColour(shade, shade, shade);
      drawIfLoaded(g.face, card.x, card.y, card.imageID);
    } else {
      SetDrawColour(255, 255, 255);
      drawIfLoaded(g.back, card.x, card.y, 0);
    }
    SetDrawColour(255, 255, 255);
    SetDrawScale(scale, scale);
  } else {
    SetDrawColour(255, 255, 255);
    SetDrawScale(scale, scale);
    // A face-down card shows the back frame numbered by its lock.
    drawIfLoaded(g.back, card.x, card.y, card.cardLock);
  }
  // The undo glow is drawn over every card state.
  if (card.undoAlpha > 0) {
    SetBlendMode(EBlend::LIGHT);
    SetDrawAlpha(card.undoAlpha);
    drawIfLoaded(g.undoHighlight, card.x, card.y);
    SetBlendMode(EBlend::ALPHA);
    SetDrawAlpha(1);
  }
}
