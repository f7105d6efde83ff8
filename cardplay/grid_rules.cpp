// The rules of the grid: which card may be played, what removing one does (cash, rank, runs,
// chain awards, gauges, locks and keys), turning cards face up and the reveal power-up.
#include <algorithm>
#include <cstdlib>

#include "cardplay/award_bits.h"
#include "cardplay/card_grid.h"
#include "cardplay/card_stack.h"
#include "cardplay/game_stats.h"
#include "cardplay/level_links.h"
#include "platform/collision.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/random.h"

namespace {

// Indexed by lock kind from 1; entry 0 is never played, because removeLocks rejects kinds below 1.
constexpr const char* kLockSounds[LOCK_KINDS + 1] = {"", "lock_door", "lock_fuse", "lock_car", "lock_money", "lock_heli"};
constexpr int kLowestLayerPay = 5;
constexpr int kUpperLayerPay = 1;
// At the clock's 10 ticks per second, this is one second before the opening turn.
constexpr int kOpeningTurnTicks = 10;
// A turn runs flipAngle from -1 to 1, so it takes 20 ticks at this step.
constexpr float kTurnStep = 0.1f;
// Two per chain award, so 50 awards fill the gauge to kGaugeFull.
constexpr float kWildGaugeGain = 2.0f;
constexpr float kGaugeFull = 100.0f;

// Values one apart adjoin, and so do ace and king: 12 and 13 adjoin, as do 1 and 13, but 5 and 7
// do not.
bool valuesAdjoin(int a, int b) { return std::abs(a - b) == 1 || (a == 1 && b == 13) || (a == 13 && b == 1); }

}  // namespace

// Needs an uncovered card and a base card; a wild base card accepts any value.
bool tCardGrid::isCardValid(const tCard& card) const {
  if (card.isCovered()) return false;
  const tCardPtr base = table->stack->basecard->baseCard();
  if (!base) return false;
  return base->cardValue == CARD_VALUE_WILD || valuesAdjoin(card.cardValue, base->cardValue);
}

bool tCardGrid::isCardPlayable(int value) {
  const tCardPtr base = table->stack->basecard->baseCard();
  // The hint has no wild-card rule: over the wild card it finds nothing to light.
  if (!base || !valuesAdjoin(value, base->cardValue)) return false;
  // The flag is set only on a match; nothing here clears it.
  _anyCardsPlayable = 1;
  return true;
}

bool tCardGrid::clickCheck() {
  // No click is taken while the grid is empty, the level is not running, or the prize wheel is not
  // resting.
  if (cardsOut == 0 || table->flags.LEVEL_STATUS != LEVEL_RUNNING || !table->bonusWheelResting()) return false;
  if (!table->leftClick()) return false;
  SetBlendMode(EBlend::ALPHA);
  SetDrawColour(255, 255, 255);
  SetDrawRotation(0);
  SetDrawScale(1, 1);
  SetDrawAlpha(1);
  // Tests a 2 by 2 rectangle at the truncated pointer position against the cards' collision
  // layers, and maps the first hit back to a card.
  const auto hits = CollideRectWithLayers(float(int(GetVirtualMouseX())), float(int(GetVirtualMouseY())), 2, 2, 2, 0);
  if (hits.empty()) return false;
  const tCardPtr card = cardForCollisionId(hits.front());
  if (!card) return false;
  // The result says whether the removal promoted the player, not whether a card was removed.
  if (isCardValid(*card)) return removeCard(card);
  table->playSnd("card_no", 1, 1);
  return false;
}

void tCardGrid::maybeDropBonusToken(const tCardPtr& card) {
  // At most one token per level, and only while the undo power-up is active.
  if (table->flags.bonusGiven || !table->player->powerUpActive(POWERUP_UNDO)) return;
  // With 40 cards at the start, cardsOut must be 2 to 29; cardsOut still counts the card being
  // removed.
  if (!(cardsOut > 1 && cardsOut < 0.75 * cardsAtStart)) return;
  if (RandomInt(1, 25) != 10) return;
  const tCardStack& stack = *table->stack;
  if (stack.numberLeft > 4 && stack.basecard->List.size() > 4) {
    table->setBonusFalling(card);
    table->flags.bonusGiven = true;
  }
}

void tCardGrid::payForCard(const tCard& card) {
  if (chainAwardForRun(table->stats->_thisRun)) return;  // a run step pays through its award
  const int x = int(card.x);
  const int y = int(card.y);
  // A card on the lowest layer pays 5, with a sound and an effect; a card on any other layer pays
  // 1.
  if (card.layer == lowestLayer) {
    table->addCashText(x, y, kLowestLayerPay, false);
    table->player->increaseCash(kLowestLayerPay);
    table->playSndVaried("money_big", 0.8, 0.5);
    table->addEffect("colclear", card.x, card.y);
  } else {
    table->addCashText(x, y, kUpperLayerPay, false);
    table->player->increaseCash(kUpperLayerPay);
  }
}

void tCardGrid::takeOffLayer(const tCardPtr& card) {
  auto& layer = cardLayer[std::size_t(card->layer)];
  auto it = std::find(layer.begin(), layer.end(), card);
  if (it != layer.end()) layer.erase(it);
}

bool tCardGrid::removeCard(const tCardPtr& card) {
  // The bullet value is recorded with the undo item as text, and is 0 when no bullet dropped.
  const int bullet = table->addFallingBullet(int(card->x), int(card->y));
  maybeDropBonusToken(card);
  table->addUndoItem(1, card, std::to_string(bullet));
  tGameStats& stats = *table->stats;
  // The statistics are updated before payForCard, which reads the run length that already includes
  // this card.
  stats.logStartTime();
  stats.updateRunCounter();
  payForCard(*card);
  addChainAwardEffect(card);
  stats.addCardToMap(*card);
  --cardsOut;
  const bool promoted = table->player->increaseRankValue(1);
  table->updatePowerups(POWERUP_REVEAL);
  table->stack->basecard->setBaseCard(card);
  table->stack->setCardFalling(card);
  // The card leaves its layer and the locks open before updateFaceUpCards, so cards it covered or
  // its key unlocked start turning in this step; the collision layer is rebuilt after that for the
  // next click.
  takeOffLayer(card);
  updateIndices(card->uniqueID);
  removeLocks(card);
  updateFaceUpCards(false);
  refreshCollisionLayer();
  const double rate = RandomDouble(0.75, 1);
  const double volume = RandomDouble(0.4, 1);
  const int sound = RandomInt(1, 3);
  table->playSnd("card_remove" + std::to_string(sound), volume, rate);
  return promoted;
}

void tCardGrid::addChainAwardEffect(const tCardPtr& card) {
  const std::uint64_t award = chainAwardForRun(table->stats->_thisRun);
  // No award for this run length means no effect and no gauge change.
  if (!award) return;
  table->addAwardFx(award, int(card->x), int(card->y));
  iCardPlayer& player = *table->player;
  if (!player.powerUpActive(POWERUP_WILDCARD)) return;
  const int maxNum = table->gaugeMaxNum(POWERUP_WILDCARD);
  // The gauge fills only while the count is below its maximum. At progress 98, a gain reaches 100,
  // which resets progress to 0 and adds one wild card, clamped to the maximum.
  if (player.powerUpNum(POWERUP_WILDCARD) < maxNum) {
    float progress = player.powerUpProgress(POWERUP_WILDCARD) + kWildGaugeGain;
    if (progress >= kGaugeFull) {
      progress = 0;
      player.setPowerUpNum(POWERUP_WILDCARD, player.powerUpNum(POWERUP_WILDCARD) + 1);
      table->doPowerUpEffect(POWERUP_WILDCARD);
      player.setPowerUpNum(POWERUP_WILDCARD, std::min(player.powerUpNum(POWERUP_WILDCARD), maxNum));
    }
    player.setPowerUpProgress(POWERUP_WILDCARD, progress);
  }
  // Sent even when the gauge is full, so the HUD shows the current values.
  table->setGaugeValues(POWERUP_WILDCARD, player.powerUpProgress(POWERUP_WILDCARD), player.powerUpNum(POWERUP_WILDCARD));
}

void tCardGrid::removeLocks(const tCardPtr& card) {
  const int kind = card->cardKey;
  if (kind < 1 || kind > LOCK_KINDS) return;
  table->playSnd(kLockSounds[kind], 1, 1);
  bool opened = false;
  for (const auto& other : allCards()) {
    if (other->cardLock == kind) {
      other->cardLock = 0;
      other->flipAngle = -1;
      other->Status = 1;
      setCardFlipping(other);
      addLockEffect(other);
      opened = true;
    }
    // One key opens every lock of its kind: other keys of that kind become plain cards.
    if (other->cardKey == kind) other->cardKey = 0;
  }
  if (opened) table->playSnd("lock_pop", 1, 1);
  table->addEffect("keyfound", card->x, card->y);
}

void tCardGrid::addLockEffect(const tCardPtr& card) { table->addEffect("unlock", card->x, card->y); }

void tCardGrid::updateFaceUpCards(bool) {
  bool anyStarted = false;
  for (const auto& card : allCards()) {
    // Covered cards stay face down unless they start face up, and locked cards stay down until
    // removeLocks opens them.
    if ((card->isCovered() && !card->startState) || card->cardLock != 0) continue;
    if (card->Status == 0) {
      card->Status = 1;
      card->flipAngle = -1;
      setCardFlipping(card);
      anyStarted = true;
    }
  }
  if (anyStarted) {
    table->playSndVaried("card_turnover_start", 0.8, 0.5);
  }
}

// Help event ids: scanner 2016, search 2017, wild card 2018, reveal 2019, and lock kind k gives
// 2008 plus k.
void tCardGrid::fireLevelHelpEvents() {
  const iCardPlayer& player = *table->player;
  for (int id : {2001, 2022, 2002}) table->fireHelpEvent(id);
  if (player.currentDay() == 2) table->fireHelpEvent(2008);
  if (player.powerUpActive(POWERUP_UNDO)) table->fireHelpEvent(2014);
  if (player.hasGun()) table->fireHelpEvent(2015);
  for (int index = POWERUP_SCANNER; index <= POWERUP_REVEAL; ++index) {
    if (player.powerUpActive(index)) table->fireHelpEvent(2016 + index - POWERUP_SCANNER);
  }
  for (int kind = 1; kind <= LOCK_KINDS; ++kind) {
    if (cardLockType[std::size_t(kind)]) table->fireHelpEvent(2008 + kind);
  }
}

void tCardGrid::updateFlippingCards() {
  // The opening turn waits kOpeningTurnTicks after _startTime and runs once, guarded by
  // _initialFlipDone.
  if (!_initialFlipDone && table->ticks() - _startTime >= kOpeningTurnTicks) {
    table->sidebarMoveIn();
    table->playSndVaried("card_revealall", 0.8, 0.5);
    updateFaceUpCards(false);
    refreshCollisionLayer();
    _initialFlipDone = 1;
  }
  if (_initialFlipDone && flippingCards.empty()) fireLevelHelpEvents();
  // Iterates over a copy, because cards that finish turning are erased from flippingCards during
  // the loop.
  for (const auto& card : std::vector<tCardPtr>(flippingCards)) {
    card->flipAngle += kTurnStep;
    if (card->flipAngle >= 1) {
      card->flipAngle = 1;
      flippingCards.erase(std::find(flippingCards.begin(), flippingCards.end(), card));
    }
  }
}

bool tCardGrid::anyCardsToBeRevealed() const {
  for (const auto& card : allCards()) {
    // Covered cards count here, unlike in updateFaceUpCards.
    if (card->Status == 0 && card->cardLock == 0) return true;
  }
  return false;
}

void tCardGrid::revealCards() {
  iCardPlayer& player = *table->player;
  // No charge is spent when nothing is left to reveal; the undo item is recorded before any card
  // changes.
  if (player.powerUpNum(POWERUP_REVEAL) < 1 || !anyCardsToBeRevealed()) return;
  table->addUndoItem(4, nullptr, "");
  for (const auto& card : allCards()) {
    if (card->Status == 0 && card->cardLock == 0) {
      card->Status = 1;
      card->flipAngle = -1;
      setCardFlipping(card);
    }
  }
  player.setPowerUpNum(POWERUP_REVEAL, player.powerUpNum(POWERUP_REVEAL) - 1);
  player.copyGaugeValsToHUD();
  table->playSndVaried("card_revealall", 0.8, 0.5);
  table->setGaugeUndoAlpha(POWERUP_REVEAL);
}
