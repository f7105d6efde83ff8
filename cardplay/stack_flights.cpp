// Cards in the air: removed grid cards flying onto the base pile (with the cards-up awards when
// several land together) and base cards flying back under the stack.
#include <algorithm>
#include <cmath>

#include "cardplay/award_bits.h"
#include "cardplay/card_grid.h"
#include "cardplay/card_stack.h"
#include "cardplay/game_stats.h"
#include "cardplay/level_links.h"
#include "platform/random.h"

namespace {

// Cards-up pop-up for the number of cards in flight at a landing, or 0.
std::uint64_t cardsUpAward(std::size_t inFlight) {
  // Only 3, 4 or 5 to 10 cards count; for example, 11 cards in flight earn no award.
  if (inFlight == 3) return AWARD_3UP;
  if (inFlight == 4) return AWARD_4UP;
  if (inFlight >= 5 && inFlight <= 10) return AWARD_5UP;
  return 0;
}

void advanceFlight(tCard& card, const tItemFall& fall) {
  // Gravity speeds the fall before the move. fmod keeps the spin within one turn, with negative
  // spins staying negative. The face fades from 1 to 0 over 20 steps.
  card.ySpeed += float(fall._gravity);
  card.y += card.ySpeed;
  card.x += card.xSpeed;
  card.spinAngle = std::fmod(card.spinAngle + card.spinSpeed, 360.0f);
  card.spinAlpha = std::max(0.0f, card.spinAlpha - 0.05f);
}


}  // namespace

void tCardStack::giveRandomSpin(tCard& card) {
  // A spin of 30 to 60 in a random direction, from a random starting angle.
  card.spinSpeed = float(RandomInt(30, 60));
  if (RandomInt(0, 1) == 0) card.spinSpeed = -card.spinSpeed;
  card.spinAngle = float(RandomInt(0, 360));
  card.spinAlpha = 1;
}

void tCardStack::setCardFalling(const tCardPtr& card) {
  // Cards aim right of the stack at x plus half the mid gap plus 40. The lookup turns the vertical
  // distance into a step count; for example, a dx of 200 over 20 steps gives an xSpeed of 10. The
  // peak number of cards in flight is kept in the statistics.
  const int dx = int(float(x + midGap / 2 + 40) - card->x);
  const int steps = cardFallLookup.flightSteps(int(std::fabs(float(y) - card->y)));
  card->xSpeed = float(dx) / float(steps);
  card->ySpeed = float(cardFallLookup.startSpeed);
  card->isFalling = 1;
  giveRandomSpin(*card);
  fallingCards.push_back(card);
  if (table->stats) table->stats->_maxCardsUp = std::max(table->stats->_maxCardsUp, int(fallingCards.size()));
}

void tCardStack::updateFallingCards() {
  // With nothing in flight, the cards-up award is armed again and the help events may fire.
  if (fallingCards.empty()) {
    canWinAward = 1;
    if (table->stats && table->stats->_mapCount >= 5) table->fireHelpEvent(2003);
    if (table->flags.wasPromotedThisLevel) table->fireHelpEvent(2020);
    return;
  }
  // Iterates over a copy because landing erases from fallingCards.
  for (const tCardPtr& card : std::vector<tCardPtr>(fallingCards)) {
    advanceFlight(*card, cardFallLookup);
    if (card->y >= float(y)) landFallingCard(card);
  }
}

void tCardStack::landFallingCard(const tCardPtr& card) {
  card->x = float(x);
  card->y = float(y);
  card->xSpeed = card->ySpeed = 0;
  card->isFalling = 0;
  if (canWinAward) {
    // The landing card is still in the list, so the count includes it. If three are in flight, the
    // first landing sees 3 and shows the 3-up effect, and awards are then disarmed until the air
    // is empty. Only the effect is shown here; no award is added.
    if (const std::uint64_t award = cardsUpAward(fallingCards.size())) {
      table->addAwardFx(award, x, y);
      canWinAward = 0;
    }
  }
  fallingCards.erase(std::find(fallingCards.begin(), fallingCards.end(), card));
  table->playSndVaried("card_hitdeck", 0.8, 0.5);
  basecard->undoAlpha = 1.0f;
}

void tCardStack::moveCardBackToStack() {
  auto& pile = basecard->List;
  // The base pile's first card is never taken: the index starts at 1 and a pile of one or none is
  // left alone.
  if (pile.size() <= 1) return;
  table->playSnd("card_remove" + std::to_string(RandomInt(1, 3)), 1, 1);
  const std::size_t index = std::size_t(RandomInt(1, int(pile.size()) - 1));
  tCardPtr card = pile[index];
  // The card starts right of the stack and heads for the left offset that the scanner also uses,
  // over the step count for zero distance.
  card->x = float(x + midGap / 2 + 40);
  card->y = float(y);
  const float target = float(x - midGap / 2 - 40);
  card->xSpeed = (target - card->x) / float(cardFallLookup.flightSteps(0));
  card->ySpeed = float(cardFallLookup.startSpeed);
  giveRandomSpin(*card);
  card->movingToStackScale = 0;
  backToStack.push_back(card);
  pile.erase(pile.begin() + std::ptrdiff_t(index));
  basecard->undoAlpha = 1;
}

void tCardStack::updateMovingBackCards() {
  // Iterates over a copy because a landing erases from backToStack. A card lands once its y
  // reaches the stack's y. It then rejoins List face down, adds to numberLeft and lights the
  // stack's undo glow. The collision layer is rebuilt for the new top.
  for (const tCardPtr& card : std::vector<tCardPtr>(backToStack)) {
    advanceFlight(*card, cardFallLookup);
    card->movingToStackScale = std::min(0.625f, card->movingToStackScale + 0.05f);
    if (card->y < float(y)) continue;
    card->x = float(x);
    card->y = float(y);
    card->xSpeed = card->ySpeed = 0;
    card->flipAngle = -1;
    List.push_back(card);
    ++numberLeft;
    undoAlpha = 2.0f;
    table->playSndVaried("card_hitdeck", 0.8, 0.5);
    backToStack.erase(std::find(backToStack.begin(), backToStack.end(), card));
    refreshCollisionLayer();
  }
}
