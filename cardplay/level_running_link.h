// What the player's profile shows on the running level: the promotion's sound and rank flash,
// the cash goal's sound and sparkle beside the top bar, and the power-up gauges.
#pragma once

#include "profiles/profile_links.h"

class tSolitaire;

class tLevelRunningLink : public tRunningLevelLink {
 public:
  explicit tLevelRunningLink(tSolitaire& level) : level_(level) {}
  void showPromotion() override;
  void showCashGoalReached() override;
  void setPowerUpGauge(int index, int num, float val) override;

 private:
  tSolitaire& level_;
};
