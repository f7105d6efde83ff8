// The profile's rules: rank and promotion, cash and its goal, power-ups and the gun by rank,
// awards, clues, completed scenes and the start of a new campaign.
#include "profiles/player_profile.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/clock.h"
#include "platform/random.h"
#include "profiles/player_index.h"

std::shared_ptr<tPlayerProfile> currentPlayer;

namespace {

// Mask bits past 19 never become new awards.
constexpr int kAwardBitsRecorded = 20;
constexpr float kFullProgress = 100;
constexpr int kGunRank = 2;

// Highest power-up index available at ranks 0 to 6 (-1 for none): undo from rank 1, then
// scanner, search, wild card and reveal one rank apart.
constexpr std::array<int, kTopRank + 1> kHighestPowerUpByRank = {-1, 0, 0, 1, 2, 3, 4};

// A rank outside 0 to kTopRank gives 0, the undo alone, not -1.
int highestPowerUpForRank(int rank) {
  return rank >= 0 && rank <= kTopRank ? kHighestPowerUpByRank[std::size_t(rank)] : 0;
}

// Zero without a campaign, which getNewCrime and Reset treat as no crime to choose.
int crimeNameCount() { return tPlayerProfile::campaign ? tPlayerProfile::campaign->crimeNameCount() : 0; }

}  // namespace

// Replaces the set with the decimal indexes of the set bits: mask 5 gives "0" and "2".
void tPlayerProfile::storeNewAwards(std::int64_t mask) {
  newAwards.clear();
  for (int bit = 0; bit < kAwardBitsRecorded; ++bit) {
    if (mask & (std::int64_t(1) << bit)) newAwards[std::to_string(bit)] = std::to_string(bit);
  }
}

void tPlayerProfile::storeRank() {
  _lastRank = rank;
  _lastRankProgress = rankProgress;
}

// Restores what storeRank last took; before any store that is rank 0 with no progress.
void tPlayerProfile::revertRank() {
  rank = _lastRank;
  rankProgress = _lastRankProgress;
}

void tPlayerProfile::storePowerups() {
  copy_hasgun = hasGun;
  copy_powerUpActive = powerUpActive;
  copy_powerUpProgress = powerUpProgress;
  copy_powerUpNum = powerUpNum;
}

void tPlayerProfile::revertPowerups() {
  hasGun = copy_hasgun;
  powerUpActive = copy_powerUpActive;
  powerUpProgress = copy_powerUpProgress;
  powerUpNum = copy_powerUpNum;
  // The restored gauges also reach the running level, if there is one.
  copyGaugeValsToHUD();
}

void tPlayerProfile::getNewCrime() {
  int names = crimeNameCount();
  // Without crime names there is nothing to choose; a modulo by zero must not happen.
  if (names <= 0) return;
  // Steps forward by 1 to 10 and wraps: id 7, draw 5 and ten names give 2. The sum is widened so a
  // large id cannot overflow.
  currentCrimeID = static_cast<int>((std::int64_t(currentCrimeID) + RandomInt(1, 10)) % names);
}

void tPlayerProfile::refreshAvailablePowerups() {
  const bool hadGun = hasGun != 0;
  const int highest = highestPowerUpForRank(rank);
  // Power-ups up to the rank's highest are switched on, a newly opened one with a single use and
  // an already active one keeping its count; those above are emptied. At rank 3 indices 0 and 1
  // are on.
  for (int i = 0; i < kPowerUpCount; ++i) {
    if (i <= highest) {
      if (powerUpActive[i] == 0) {
        powerUpActive[i] = 1;
        powerUpNum[i] = 1;
      }
    } else {
      powerUpActive[i] = 0;
      powerUpNum[i] = 0;
      powerUpProgress[i] = 0;
    }
  }
  // The gun and one free bullet come once on reaching rank 2; falling below takes the gun but
  // leaves the bullets.
  if (rank >= kGunRank && !hadGun) {
    hasGun = 1;
    giveFreeRandomBullet();
  } else if (rank < kGunRank) {
    hasGun = 0;
  }
}

void tPlayerProfile::giveFreeRandomBullet() {
  // A value already held is overwritten, so the set may not grow.
  std::string value = std::to_string(RandomInt(2, 9));
  bullets[value] = value;
}

void tPlayerProfile::Reset() {
  hasSavedGame = 0;
  // The generator is reseeded before the crime id below is drawn from it.
  getNewRandomSeed();
  clearClues();
  currentDay = 1;
  currentLevel = 1;
  int names = crimeNameCount();
  currentCrimeID = names > 0 ? RandomInt(0, names - 1) : 0;
  completedLevels.clear();
  savedNodes.reset();
  awards = 0;
  rank = 0;
  rankProgress = 0;
  firedHelpEvents.clear();
  powerUpActive.fill(0);
  powerUpProgress.fill(0);
  powerUpNum.fill(0);
  hasGun = 0;
  bullets.clear();
  cash = 0;
  _cashString = getCashString(0);
  confirmContinue = 1;
  // The new game's id is drawn before saving, so the files written carry it and no earlier game's
  // campaign matches them.
  startNewGameMark();
  savePlayer();
}

void tPlayerProfile::getNewRandomSeed() {
  SeedRandom(static_cast<std::uint32_t>(GetMillisecs()));
  randomSeed = RandomInt(1, 999999);
}

void tPlayerProfile::clearClues() {
  clues.clear();
  clueCount = 0;
}

void tPlayerProfile::unmarkNewClues() {
  for (auto& clue : clues) clue->isNew = 0;
}

void tPlayerProfile::addCompletedLevel(int level, int stage, int scene) {
  completedLevels.push_back(tCompletedLevel{level, stage, scene});
}

void tPlayerProfile::resetLevel(int level) {
  std::erase_if(completedLevels, [level](const tCompletedLevel& c) { return c.level == level; });
}

// Exact name match, without trimming or case folding; empty when there is no index or no such
// name.
std::string tPlayerProfile::getCodeForName(const std::u16string& playerName) const {
  if (!playerIndex) return "";
  auto entry = playerIndex->map.find(playerName);
  return entry == playerIndex->map.end() ? "" : entry->second;
}

void tPlayerProfile::copyGaugeValsToHUD() const {
  if (!runningLevel) return;
  for (int i = 0; i < kPowerUpCount; ++i) runningLevel->setPowerUpGauge(i, powerUpNum[i], powerUpProgress[i]);
}

void tPlayerProfile::increaseCash(int amount) {
  const int old = cash;
  // Widened so that no amount can wrap the sum around.
  std::int64_t sum = std::int64_t(old) + amount;
  // Kept within 0 to the int maximum: 100 cash and -250 give 0. The goal notice shows only when
  // this call crosses the required cash.
  cash = int(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
  _cashString = getCashString(cash);
  if (old < requiredCash && cash >= requiredCash && runningLevel) runningLevel->showCashGoalReached();
}

std::string tPlayerProfile::getCashString(int amount) {
  // The magnitude is taken in 64 bits so the int minimum has one; 1234567 groups from the right
  // into "1,234,567".
  std::string digits = std::to_string(std::int64_t(amount) < 0 ? -std::int64_t(amount) : std::int64_t(amount));
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return amount < 0 ? "-" + grouped : grouped;
}

bool tPlayerProfile::increaseRankValue(int points) {
  // Nothing is added once the top rank is full.
  if (rank == kTopRank && rankProgress == kFullProgress) return false;
  // Worth 0.48 a point at rank 0 down to nothing at the top; the constants are single
  // precision and the sum is taken in double before it is stored back as a float.
  const double worth = double(points) * ((kTopRank - rank) * double(0.2f)) * double(0.4f);
  rankProgress = float(double(rankProgress) + worth);
  // Promotion drops any excess progress, so at most one rank per call; rank 5 with 10 points adds
  // about 0.8.
  if (rankProgress >= kFullProgress && rank < kTopRank) {
    rankProgress = 0;
    ++rank;
    if (runningLevel) runningLevel->showPromotion();
    return true;
  }
  // At the top the worth is zero, and progress is pinned to full so the early return applies next
  // time.
  if (rank == kTopRank) rankProgress = kFullProgress;
  return false;
}

// The first clue with both ids wins; the pointer is owned through clues and is no longer valid
// once clearClues runs.
const tClue* tPlayerProfile::findClue(int traitID, int traitSide) const {
  for (const auto& clue : clues)
    if (clue->traitID == traitID && clue->traitSide == traitSide) return clue.get();
  return nullptr;
}

bool tPlayerProfile::hasClue(int traitID, int traitSide) const { return findClue(traitID, traitSide) != nullptr; }

bool tPlayerProfile::isClueNew(int traitID, int traitSide) const {
  const tClue* clue = findClue(traitID, traitSide);
  return clue != nullptr && clue->isNew != 0;
}
