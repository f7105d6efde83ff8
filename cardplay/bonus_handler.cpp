// Paying the wheel's prizes one at a time, only once the wheel has closed again.
#include "cardplay/bonus_handler.h"

#include "cardplay/card_stack.h"
#include "cardplay/level_links.h"

namespace {
constexpr int kTicksBetweenUnits = 3;
}

std::shared_ptr<tBonusHandler> tBonusHandler::Create(tCardTable& table) {
  auto handler = std::make_shared<tBonusHandler>();
  handler->table = &table;
  return handler;
}

void tBonusHandler::add(int type, int value) {
  auto bonus = std::make_shared<tBonus>();
  bonus->bonusType = type;
  bonus->bonusValue = value;
  List.push_back(bonus);
}

void tBonusHandler::clear() {
  List.clear();
  currentBonus = nullptr;
}

void tBonusHandler::Update() {
  if (!currentBonus && !List.empty()) {
    currentBonus = List.front();
    List.erase(List.begin());
  }
  _processBonus();
}

void tBonusHandler::_processBonus() {
  if (!currentBonus || !table->bonusWheelResting() || table->ticks() < currentBonus->nextAt) return;
  tBonus& bonus = *currentBonus;
  if (bonus.bonusType == BONUS_CARDS) {
    tCardStack& stack = *table->stack;
    if (bonus.bonusValue > 0) {
      stack.moveCardBackToStack();
      --bonus.bonusValue;
    } else if (bonus.bonusValue < 0) {
      // A card still turning over would be overtaken by the next one: wait for it.
      if (stack.flippingCard) return;
      stack.newBaseCard(false, false);
      ++bonus.bonusValue;
    }
  } else if (bonus.bonusType == BONUS_CASH) {
    table->player->increaseCash(bonus.bonusValue);
    if (bonus.bonusValue > 0) table->playSnd("money_big", 1, 1);
    if (bonus.bonusValue < 0) table->playSnd("money_med", 1, 1);
    bonus.bonusValue = 0;
  }
  // The click that closed the prize box must not also play a card.
  table->btnReset();
  bonus.nextAt = table->ticks() + kTicksBetweenUnits;
  if (bonus.bonusValue == 0) currentBonus = nullptr;
}
