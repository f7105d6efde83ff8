// Recording stand-ins for the running level and the investigation, as the profile sees them.
#pragma once

#include <array>
#include <utility>

#include "profiles/profile_links.h"

// Counts every promotion and cash-goal display, and keeps the last count and value sent to each of
// the five power-up gauges, so tests can check what the profile told the level.
class tRecordingLevel : public tRunningLevelLink {
 public:
  void showPromotion() override { ++promotionsShown; }
  void showCashGoalReached() override { ++cashGoalsShown; }
  // at() throws std::out_of_range for an index outside 0 to 4 instead of writing past the array.
  void setPowerUpGauge(int index, int num, float val) override { gauges.at(std::size_t(index)) = {num, val}; }

  int promotionsShown = 0;
  int cashGoalsShown = 0;
  std::array<std::pair<int, float>, 5> gauges{};
};

class tFixedCampaign : public tCampaignLink {
 public:
  void rebuildCaseStructure() override { ++caseStructuresBuilt; }
  int crimeNameCount() const override { return crimeNames; }
  // Records the level it was asked about, which is why askedForLevel is mutable in a const method,
  // and returns whatever open holds.
  tOpenCaseState openCase(int level) const override {
    askedForLevel = level;
    return open;
  }

  int crimeNames = 12;
  tOpenCaseState open;
  int caseStructuresBuilt = 0;
  int cardBacksLoaded = 0;
  mutable int askedForLevel = 0;
};
