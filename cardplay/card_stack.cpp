// The stack's cards and rules: the full pack, the shuffle, drawing onto the base pile, the wild
// card, the bullet card, the peek card and the click on the stack or the exit card.
#include "cardplay/card_stack.h"

#include <algorithm>
#include <cmath>

#include "cardplay/card_graphics.h"
#include "cardplay/card_grid.h"
#include "cardplay/game_stats.h"
#include "cardplay/level_links.h"
#include "platform/collision.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/random.h"

namespace {
// Each move takes one card out and puts it back right after another card chosen at random.
constexpr int kShuffleMoves = 1000;
// Caps the backs drawn and the hit shape's reach: a stack of 30 cards shows 10 backs, a stack of 3
// shows 3.
constexpr int kMaxDrawnBacks = 10;
constexpr std::uint32_t kStackCollisionLayer = 1;
// Each update adds this to the flipping card's flipAngle; the flip ends once the angle reaches 1.
constexpr float kCardTurnStep = 0.1f;
}  // namespace

// Builds the 52 cards unshuffled in suit-major order, values 1 to 13 for each suit. The base pile
// is placed from the stack's default x, y and midGap (400, 450, 20), since Create moves none of
// them.
std::shared_ptr<tCardStack> tCardStack::Create(tCardTable* table) {
  auto stack = std::make_shared<tCardStack>();
  stack->table = table;
  for (int suit = 0; suit < 4; ++suit) {
    for (int value = 1; value <= 13; ++value) {
      auto card = std::make_shared<tCard>();
      card->setFace(suit, value);
      stack->List.push_back(card);
    }
  }
  stack->numberLeft = int(stack->List.size());
  stack->basecard = tBaseCard::Create(stack->x, stack->y, stack->midGap);
  stack->cardFallLookup = tItemFall::Create(-15);
  return stack;
}

int tCardStack::drawnBacks() const { return std::min(numberLeft, kMaxDrawnBacks); }

// With the default startX 350 and xOffset 4, ten backs give 350 + 4 * 9 = 386. An empty stack
// draws no backs and gives startX - xOffset, where the exit card lies.
int tCardStack::topBackX() const { return startX + xOffset * (drawnBacks() - 1); }

// Only the first match is removed, and a card not in List changes nothing. Resetting the stats'
// card map also ends the current run, so every draw breaks it.
void tCardStack::removeCard(const tCardPtr& card) {
  auto it = std::find(List.begin(), List.end(), card);
  if (it == List.end()) return;
  List.erase(it);
  --numberLeft;
  if (table && table->stats) table->stats->resetCardMap();
}

void tCardStack::shuffle() {
  const int n = int(List.size());
  // A single card would make the do-while below loop for ever, since every pick would equal from.
  if (n < 2) return;
  for (int move = 0; move < kShuffleMoves; ++move) {
    const int from = RandomInt(0, n - 1);
    int after;
    do {
      after = RandomInt(0, n - 1);
    } while (after == from);
    tCardPtr moving = List[std::size_t(from)];
    tCardPtr anchor = List[std::size_t(after)];
    // The anchor is found again by pointer because the erase shifts every later index. Example:
    // [A,B,C,D] with from 0 and after 2 erases A to [B,C,D], then inserts it after C: [B,C,A,D].
    List.erase(List.begin() + from);
    auto anchorAt = std::find(List.begin(), List.end(), anchor);
    List.insert(anchorAt + 1, moving);
  }
}

void tCardStack::newBaseCard(bool instant, bool withUndo) {
  if (List.empty()) return;
  if (withUndo) table->addUndoItem(2, nullptr, "");
  // prepNextCard fills the preview from List.front(), so both sources normally name the same card.
  tCardPtr card = nextCard ? nextCard->card : List.front();
  if (instant) {
    basecard->setBaseCard(card);
  } else {
    table->playSndVaried("card_turnover_start", 0.8, 0.5);
    flippingCard = card;
    // Resetting the data sets stepSize to 0, which makes updateFlippingCard work out a fresh step
    // for this slide.
    flippingCardData = tFlippingCardData{};
    flippingCardData.startX = float(topBackX());
    flippingCardData.endX = float(x + midGap / 2);
    flippingCardData.xPos = flippingCardData.startX;
  }
  // The card leaves List before prepNextCard runs, so the preview then shows the new top card.
  removeCard(card);
  prepNextCard();
  // The hit shape follows the pile, whoever draws: a click, a prize or the deal.
  refreshCollisionLayer();
}

void tCardStack::updateFlippingCard() {
  if (!flippingCard) return;
  tFlippingCardData& d = flippingCardData;
  // The step is a twentieth of the slide: from 386 to 410 it is 24 / 20 = 1.2. xPos is then
  // clamped at endX.
  if (d.stepSize == 0) d.stepSize = std::fabs(d.endX - d.startX) / 20;
  d.xPos = std::min(d.xPos + d.stepSize, d.endX);
  flippingCard->flipAngle += kCardTurnStep;
  if (flippingCard->flipAngle >= 1) {
    table->playSndVaried("card_turnover_stop", 0.8, 0.5);
    flippingCard->flipAngle = 1;
    // Landing the card and clearing flippingCard lets clickCheck accept clicks on the stack again.
    basecard->setBaseCard(flippingCard);
    flippingCard = nullptr;
  }
}

void tCardStack::prepNextCard() {
  if (List.empty()) {
    nextCard = nullptr;
    return;
  }
  // A fresh preview is made on every call, at x - midGap - xOffset + 10 (386 with the defaults).
  nextCard = tNextCard::Create(x - midGap - xOffset + 10, y);
  nextCard->card = List.front();
}

void tCardStack::addWildcard() {
  iCardPlayer& player = *table->player;
  const tCardPtr top = basecard->baseCard();
  // Needs at least one wildcard power-up, and refuses when the top base card is already wild.
  if (player.powerUpNum(POWERUP_WILDCARD) < 1 || (top && top->cardValue == CARD_VALUE_WILD)) return;
  auto wild = std::make_shared<tCard>();
  wild->cardValue = CARD_VALUE_WILD;
  basecard->setBaseCard(wild);
  table->playSnd("powerup_wildcard", 1, 1);
  basecard->undoAlpha = 2.0f;
  table->addUndoItem(3, nullptr, "");
  player.setPowerUpNum(POWERUP_WILDCARD, player.powerUpNum(POWERUP_WILDCARD) - 1);
  player.copyGaugeValsToHUD();
  // Resetting the card map ends the current run, as a draw from the stack does.
  if (table->stats) table->stats->resetCardMap();
  table->setGaugeUndoAlpha(POWERUP_WILDCARD);
}

// The suit is random and the value is the one given. With a hole, the hit effect lies 40 right of
// the pile's centre, offset by the bullet's polar position: angle 90 and distance 20 give (450,
// 470) with the defaults.
void tCardStack::setBaseCard(int value, bool withHole) {
  auto card = std::make_shared<tCard>();
  card->setFace(RandomInt(0, 3), value);
  if (withHole) {
    card->hasBullethole = 1;
    card->bulletAngle = float(RandomDouble(0, 360));
    card->bulletDist = float(RandomDouble(0, 25));
    card->bulletSize = float(RandomDouble(0.5, 0.7));
    const double radians = card->bulletAngle * M_PI / 180.0;
    table->addEffect("bullethit", float(x + midGap / 2 + 40 + std::cos(radians) * card->bulletDist),
                     float(y + std::sin(radians) * card->bulletDist));
  }
  basecard->setBaseCard(card);
}

void tCardStack::updateUndoAlpha() { undoAlpha = std::max(0.0f, undoAlpha - 0.1f); }

void tCardStack::Update() {
  updateFlippingCard();
  updateFallingCards();
  if (nextCard) nextCard->updateAlpha();
  if (table->flags.LEVEL_STATUS == LEVEL_COMPLETE) {
    // The piles drop off the screen once the level is decided.
    ySpeed = std::min(10.0f, ySpeed + 0.2f);
    y = std::min(1000, int(float(y) + ySpeed));
    basecard->y = y;
  }
  updateUndoAlpha();
}

void tCardStack::placeBacks() {
  // Ten or more cards give 400 - 10 - 40 = 350; three cards give 400 - 10 - 12 = 378.
  if (!List.empty()) startX = x - midGap / 2 - drawnBacks() * xOffset;
}

void tCardStack::refreshCollisionLayer() {
  // Rebuilt between frames too, when the pile's size has changed since it was last drawn.
  placeBacks();
  // The layer is cleared first, so missing graphics leave no hit shape at all.
  ClearCollisionLayers(kStackCollisionLayer);
  if (!cardGraphics) return;
  SetDrawScale(CARD_SCALE, CARD_SCALE);
  SetDrawAlpha(1);
  SetDrawRotation(0);
  cardGraphics->setCardHandle(128, CARD_HANDLE_Y);
  if (List.empty()) {
    if (cardGraphics->exitcard) {
      // The exit card sits at startX - xOffset, the x topBackX gives for zero backs.
      CollideImageWithLayers(cardGraphics->exitcard, float(startX - xOffset), float(y), 0, 0, kStackCollisionLayer, 1);
    }
  } else if (cardGraphics->back) {
    CollideImageWithLayers(cardGraphics->back, float(topBackX()), float(y), 0, 0, kStackCollisionLayer, 1);
  }
}

void tCardStack::clickCheck() {
  const tCardGrid& grid = *table->grid;
  // Nothing happens before the grid's first flip, with no cards out, or without a left click.
  if (grid.cardsOut == 0 || !grid._initialFlipDone || !table->leftClick()) return;
  if (table->flags.LEVEL_STATUS != LEVEL_RUNNING || !table->bonusWheelResting() || !backToStack.empty()) return;
  SetDrawScale(1, 1);
  SetDrawRotation(0);
  SetDrawAlpha(1);
  // A 2 by 2 rectangle at the mouse, in whole pixels, is tested against the stack's layer.
  const auto hits = CollideRectWithLayers(float(int(GetVirtualMouseX())), float(int(GetVirtualMouseY())), 2, 2,
                                          kStackCollisionLayer, 0);
  if (hits.empty()) return;
  // Once the stack is empty, its hit shape is the exit card, so a hit means the player is leaving.
  if (List.empty()) {
    table->flags.EXITCARDHIT = true;
    table->playSnd("door_slam", 1, 1);
    return;
  }
  // Draws wait for the flip in progress and for any running bonus prize.
  if (flippingCard || table->bonusPrizeRunning()) return;
  newBaseCard(false, true);
  // Drawing after any grid card has left the grid gives up the clean sweep.
  if (grid.cardsOut < grid.cardsAtStart) table->flags.onForCleanSweep = false;
}
