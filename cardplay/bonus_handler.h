// Prizes of the bonus wheel and their payment once the wheel has closed: cash at once, cards
// moved between the piles one every three ticks of the level clock.
#pragma once

#include <memory>
#include <vector>

struct tCardTable;

enum { BONUS_CARDS = 1, BONUS_CASH = 2 };

struct tBonus {
  int bonusType = 0;
  // Still to pay: cards back to the stack when positive, drawn from it when negative; cash.
  int bonusValue = 0;
  int nextAt = 0;
};

class tBonusHandler {
 public:
  std::vector<std::shared_ptr<tBonus>> List;
  std::shared_ptr<tBonus> currentBonus;

  tCardTable* table = nullptr;

  static std::shared_ptr<tBonusHandler> Create(tCardTable& table);
  void add(int type, int value);
  void Update();
  void _processBonus();
  // The retry: nothing waits and nothing is paid.
  void clear();
};
