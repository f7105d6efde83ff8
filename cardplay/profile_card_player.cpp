/*
 * Adapts the player profile to the iCardPlayer calls the card rules make: each method reads or
 * writes the matching profile field or forwards to the profile's own method. The power-up methods
 * check the index first: out of range reads as inactive, zero count and zero progress, and writes
 * to it are dropped, so no index reaches past the profile's power-up arrays.
 */
#include "cardplay/profile_card_player.h"

#include "profiles/player_profile.h"

namespace {
// A power-up index from the rules is always 0 to 4; anything else reads as nothing held.
bool profileCardPlayerValidIndex(int index) { return index >= 0 && index < kPowerUpCount; }
}  // namespace

int tProfileCardPlayer::difficultyLevel() const { return p.difficultyLevel; }
bool tProfileCardPlayer::showHelp() const { return p.showHelp != 0; }
int tProfileCardPlayer::currentDay() const { return p.currentDay; }
bool tProfileCardPlayer::hasGun() const { return p.hasGun != 0; }
bool tProfileCardPlayer::hasAward(std::uint64_t mask) const { return p.hasAward(std::int64_t(mask)); }
int tProfileCardPlayer::cash() const { return p.cash; }
void tProfileCardPlayer::increaseCash(int amount) { p.increaseCash(amount); }
bool tProfileCardPlayer::increaseRankValue(int points) { return p.increaseRankValue(points); }
bool tProfileCardPlayer::powerUpActive(int index) const { return profileCardPlayerValidIndex(index) && p.powerUpActive[std::size_t(index)]; }
int tProfileCardPlayer::powerUpNum(int index) const { return profileCardPlayerValidIndex(index) ? p.powerUpNum[std::size_t(index)] : 0; }
void tProfileCardPlayer::setPowerUpNum(int index, int count) {
  if (profileCardPlayerValidIndex(index)) p.powerUpNum[std::size_t(index)] = count;
}
float tProfileCardPlayer::powerUpProgress(int index) const {
  return profileCardPlayerValidIndex(index) ? p.powerUpProgress[std::size_t(index)] : 0.0f;
}
void tProfileCardPlayer::setPowerUpProgress(int index, float progress) {
  if (profileCardPlayerValidIndex(index)) p.powerUpProgress[std::size_t(index)] = progress;
}
void tProfileCardPlayer::copyGaugeValsToHUD() { p.copyGaugeValsToHUD(); }
int tProfileCardPlayer::rank() const { return p.rank; }
float tProfileCardPlayer::rankProgress() const { return p.rankProgress; }
// Rank and progress are written together as given; no promotion check runs here.
void tProfileCardPlayer::setRank(int rank, float rankProgress) {
  p.rank = rank;
  p.rankProgress = rankProgress;
}
// The cash text is rebuilt with the number so the shown amount never lags the value.
void tProfileCardPlayer::setCash(int cash) {
  p.cash = cash;
  p._cashString = tPlayerProfile::getCashString(cash);
}
// The profile's own map, not a copy: changes go straight into the profile and the pointer lasts as
// long as it does.
std::map<std::string, std::string>* tProfileCardPlayer::bullets() { return &p.bullets; }
