// Taking snapshots of the table before a move and restoring the newest one.
#include "cardplay/undo.h"

#include <algorithm>

#include "cardplay/bonus_handler.h"
#include "cardplay/card_grid.h"
#include "cardplay/card_stack.h"
#include "cardplay/game_stats.h"
#include "cardplay/level_links.h"

namespace {

// Makes a fresh card for each entry, in the same order, through copyOf, so a snapshot holds its
// own card objects and later moves leave it unchanged.
std::vector<tCardPtr> copiesOf(const std::vector<tCardPtr>& cards) {
  std::vector<tCardPtr> copies;
  copies.reserve(cards.size());
  for (const auto& card : cards) copies.push_back(tUndoItem::copyOf(*card));
  return copies;
}

// Removes only the first element equal to item and reports whether one was found; for card
// pointers, equal means the same object.
template <typename T>
bool eraseFrom(std::vector<T>& list, const T& item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

// The top card of the base pile, taken off it; null when the pile is empty.
tCardPtr takeBaseCard(tCardStack& stack) {
  auto& pile = stack.basecard->List;
  if (pile.empty()) return nullptr;
  tCardPtr top = pile.front();
  pile.erase(pile.begin());
  return top;
}

}  // namespace

// Copies field by field; undoAlpha is not among the fields, so a restored card keeps its fade
// unless revertCardGrid sets it.
void tUndoItem::cloneCard(const tCard& from, tCard& to) {
  to.cardKey = from.cardKey;
  to.cardLock = from.cardLock;
  to.cardSuit = from.cardSuit;
  to.cardValue = from.cardValue;
  to.flipAngle = from.flipAngle;
  to.imageID = from.imageID;
  to.indices = from.indices;
  to.isFalling = from.isFalling;
  to.layer = from.layer;
  to.spinAlpha = from.spinAlpha;
  to.spinAngle = from.spinAngle;
  to.spinSpeed = from.spinSpeed;
  to.startState = from.startState;
  to.Status = from.Status;
  to.uniqueID = from.uniqueID;
  to.x = from.x;
  to.xSpeed = from.xSpeed;
  to.y = from.y;
  to.ySpeed = from.ySpeed;
}

tCardPtr tUndoItem::copyOf(const tCard& card) {
  auto copy = std::make_shared<tCard>();
  cloneCard(card, *copy);
  return copy;
}

// addItem records these counters and the card map for every kind of move, and Undo writes them
// back after each undo.
void tUndoItem::copyStats() {
  const tGameStats& stats = *table->stats;
  stats_thisRun = stats._thisRun;
  stats_lastRun = stats.lastRun;
  stats_biggestMapCount = stats.biggestMapCount;
  stats_longestRun = stats.longestRun;
  stats_mapCount = stats._mapCount;
  copyCardMap();
}

// The map is copied into a new one the snapshot owns, so the live map can change freely
// afterwards.
void tUndoItem::copyCardMap() { stats_map = std::make_shared<std::map<std::string, std::string>>(table->stats->cardMap); }

void tUndoItem::revertCardMap() {
  if (!stats_map) return;
  table->stats->cardMap = *stats_map;
}

void tUndoItem::revertStats() {
  tGameStats& stats = *table->stats;
  revertCardMap();
  stats._thisRun = stats_thisRun;
  stats.lastRun = stats_lastRun;
  stats.biggestMapCount = stats_biggestMapCount;
  stats.longestRun = stats_longestRun;
  stats._mapCount = stats_mapCount;
}

void tUndoItem::copyCardGrid() {
  const tCardGrid& grid = *table->grid;
  // One copied list per layer, indexed alike in the snapshot and the grid, so revertCardGrid can
  // return each card to its own layer.
  for (std::size_t layer = 0; layer < cardLayer.size(); ++layer) cardLayer[layer] = copiesOf(grid.cardLayer[layer]);
  cardsOut = grid.cardsOut;
}

void tUndoItem::copyStack() {
  const tCardStack& s = *table->stack;
  // Only a prize move takes these copies; for other kinds both pointers stay unset and revertStack
  // leaves the piles alone.
  stack = std::make_shared<std::vector<tCardPtr>>(copiesOf(s.List));
  basecard = std::make_shared<std::vector<tCardPtr>>(copiesOf(s.basecard->List));
}

void tUndoItem::revertStack() {
  tCardStack& s = *table->stack;
  if (stack) {
    // The snapshot's cards are copied again, and the count of cards left is rebuilt from the
    // restored pile's size.
    s.List = copiesOf(*stack);
    s.numberLeft = int(s.List.size());
  }
  if (basecard) s.basecard->List = copiesOf(*basecard);
}

void tUndoItem::revertCardGrid() {
  tCardGrid& grid = *table->grid;
  auto& pile = table->stack->basecard->List;
  for (std::size_t layer = 0; layer < cardLayer.size(); ++layer) {
    for (const auto& copy : cardLayer[layer]) {
      // Restores into the live card with the same uniqueID instead of replacing it, so every other
      // holder of that card pointer sees the restored state.
      const tCardPtr live = grid._getCardWithUniqueID(copy->uniqueID, true);
      // A card that left both the grid and the base pile has nothing to write back into.
      if (!live) continue;
      cloneCard(*copy, *live);
      auto& list = grid.cardLayer[layer];
      // A card missing from its layer goes back into it, with flipAngle 1 when its Status is 1 and
      // -1 otherwise; undoAlpha becomes undoMaxAlpha only when its indices list is empty,
      // otherwise 0.
      if (std::find(list.begin(), list.end(), live) == list.end()) {
        list.push_back(live);
        live->flipAngle = live->Status == 1 ? 1.0f : -1.0f;
        live->undoAlpha = live->indices.empty() ? undoMaxAlpha : 0.0f;
      }
      // Taken off the base pile if it lies there; when it does not, eraseFrom finds nothing and
      // nothing changes.
      eraseFrom(pile, live);
    }
  }
  grid.cardsOut = cardsOut;
}

std::shared_ptr<tUndo> tUndo::Create(tCardTable& table) {
  // The table is only pointed to; the undo stack and every snapshot copy the pointer and
  // dereference it later.
  auto undo = std::make_shared<tUndo>();
  undo->table = &table;
  return undo;
}

// The card argument is ignored. Draw and wildcard moves fall to default and keep only stats, cash
// and the clean-sweep flag, because their undo works on the piles directly.
void tUndo::addItem(int kind, const tCardPtr&, const std::string& bullet, const std::shared_ptr<tBonus>& bonus) {
  auto item = std::make_shared<tUndoItem>();
  item->table = table;
  item->undoType = kind;
  item->copyStats();
  iCardPlayer& player = *table->player;
  switch (kind) {
    case UNDO_REMOVAL:
      item->rank = player.rank();
      item->rankProgress = player.rankProgress();
      item->copyCardGrid();
      item->bulletAdded = bullet;
      break;
    case UNDO_REVEAL:
      item->copyCardGrid();
      break;
    case UNDO_BULLET:
      item->bulletUsed = bullet;
      break;
    case UNDO_PRIZE:
      item->copyStack();
      item->bonus = bonus;
      break;
    default:
      break;
  }
  item->cash = player.cash();
  item->onForCleanSweep = table->flags.onForCleanSweep ? 1 : 0;
  List.push_back(item);
}

bool tUndo::canUndo() const {
  if (List.empty() || table->player->powerUpNum(POWERUP_UNDO) < 1) return false;
  // A prize still paying or a card still flying back would land on piles the undo has rebuilt.
  if (table->bonusPrizeRunning()) return false;
  return !table->stack || table->stack->backToStack.empty();
}

void tUndo::Undo() {
  if (!canUndo()) return;
  const std::shared_ptr<tUndoItem> item = List.back();
  iCardPlayer& player = *table->player;
  tCardStack& stack = *table->stack;
  tLevelFlags& flags = table->flags;
  const bool cleanSweep = item->onForCleanSweep != 0;
  switch (item->undoType) {
    case UNDO_REMOVAL: {
      const int rankBefore = player.rank();
      player.setRank(item->rank, item->rankProgress);
      // Clears the promotion flag only if the restored rank is lower: rank 5 now and 4 in the
      // snapshot clears it, while equal ranks keep it.
      if (player.rank() < rankBefore) flags.wasPromotedThisLevel = false;
      // The grid and base pile are rebuilt first so that prepNextCard and the collision refresh
      // work on the restored cards.
      item->revertCardGrid();
      table->removeBullet(item->bulletAdded);
      stack.prepNextCard();
      table->grid->refreshCollisionLayer();
      flags.onForCleanSweep = cleanSweep;
      stack.basecard->undoAlpha = item->undoMaxAlpha;
      break;
    }
    case UNDO_DRAW: {
      // Moves the base pile's top card back to the front of the draw pile, with flipAngle -1, and
      // counts it as left again; an empty base pile skips everything but the refresh.
      if (const tCardPtr card = takeBaseCard(stack)) {
        stack.List.insert(stack.List.begin(), card);
        card->flipAngle = -1;
        ++stack.numberLeft;
        if (stack.nextCard) {
          stack.nextCard->card = card;
        } else {
          stack.prepNextCard();
        }
      }
      stack.refreshCollisionLayer();
      flags.onForCleanSweep = cleanSweep;
      stack.basecard->undoAlpha = item->undoMaxAlpha;
      break;
    }
    case UNDO_WILDCARD:
      takeBaseCard(stack);
      player.setPowerUpNum(POWERUP_WILDCARD, player.powerUpNum(POWERUP_WILDCARD) + 1);
      flags.onForCleanSweep = cleanSweep;
      table->setGaugeUndoAlpha(POWERUP_WILDCARD);
      stack.basecard->undoAlpha = item->undoMaxAlpha;
      break;
    case UNDO_REVEAL:
      item->revertCardGrid();
      player.setPowerUpNum(POWERUP_REVEAL, player.powerUpNum(POWERUP_REVEAL) + 1);
      flags.onForCleanSweep = cleanSweep;
      table->setGaugeUndoAlpha(POWERUP_REVEAL);
      break;
    case UNDO_BULLET:
      takeBaseCard(stack);
      table->returnBullet(item->bulletUsed);
      stack.basecard->undoAlpha = item->undoMaxAlpha;
      flags.onForCleanSweep = cleanSweep;
      break;
    case UNDO_PRIZE:
      item->revertStack();
      flags.onForCleanSweep = cleanSweep;
      if (item->bonus && item->bonus->bonusType == BONUS_CARDS) stack.undoAlpha = item->undoMaxAlpha;
      stack.prepNextCard();
      // The draw pile's size may differ from before: its hit shape follows it.
      stack.refreshCollisionLayer();
      break;
    default:
      break;
  }
  table->playSnd("powerup_undo", 1, 1);
  // Every kind ends the same way: one undo charge is spent, the gauges and HUD are refreshed,
  // statistics and cash are restored, and only then is the snapshot popped; item keeps it alive
  // until the function returns.
  player.setPowerUpNum(POWERUP_UNDO, player.powerUpNum(POWERUP_UNDO) - 1);
  table->setGaugeUndoAlpha(POWERUP_UNDO);
  player.copyGaugeValsToHUD();
  item->revertStats();
  player.setCash(item->cash);
  List.pop_back();
}
