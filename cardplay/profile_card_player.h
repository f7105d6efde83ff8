// The current player's profile as the card rules see it.
#pragma once

#include "cardplay/level_links.h"

class tPlayerProfile;

class tProfileCardPlayer : public iCardPlayer {
 public:
  // The profile must outlive this object; the level holds both for its run.
  explicit tProfileCardPlayer(tPlayerProfile& profile) : p(profile) {}

  int difficultyLevel() const override;
  bool showHelp() const override;
  int currentDay() const override;
  bool hasGun() const override;
  bool hasAward(std::uint64_t mask) const override;
  int cash() const override;
  void increaseCash(int amount) override;
  bool increaseRankValue(int points) override;
  bool powerUpActive(int index) const override;
  int powerUpNum(int index) const override;
  void setPowerUpNum(int index, int count) override;
  float powerUpProgress(int index) const override;
  void setPowerUpProgress(int index, float progress) override;
  void copyGaugeValsToHUD() override;
  int rank() const override;
  float rankProgress() const override;
  void setRank(int rank, float rankProgress) override;
  void setCash(int cash) override;
  std::map<std::string, std::string>* bullets() override;

 private:
  tPlayerProfile& p;
};
