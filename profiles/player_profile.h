// The current player: identity, campaign position, career (rank, cash, awards), equipment
// carried between levels, clues of the open case, help events shown, and the player's settings.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "profiles/character_profile.h"
#include "profiles/clue.h"
#include "profiles/profile_limits.h"
#include "profiles/profile_links.h"
#include "profiles/save_mark.h"
#include "profiles/saved_records.h"

// Maps of decimal texts to themselves (help events, bullets, new awards), in text key order.
using tTextSet = std::map<std::string, std::string>;

struct tSavedCampaign;
struct tPlayerRecord;

class tPlayerProfile {
 public:
  std::string filename;  // the player code naming the player's files; empty = no player
  std::u16string name;
  int _lastRank = 0;
  float _lastRankProgress = 0;
  int rank = 0;             // 0 to 6
  float rankProgress = 0;   // 0 to 100
  int difficultyLevel = 0;  // 0 or 1
  tTextSet firedHelpEvents;
  std::int64_t awards = 0;
  tTextSet newAwards;
  std::array<std::uint8_t, kPowerUpCount> powerUpActive{};
  std::array<float, kPowerUpCount> powerUpProgress{};
  std::array<int, kPowerUpCount> powerUpNum{};
  std::uint8_t hasGun = 0;
  tTextSet bullets;  // card values
  std::array<std::uint8_t, kPowerUpCount> copy_powerUpActive{};
  std::array<float, kPowerUpCount> copy_powerUpProgress{};
  std::array<int, kPowerUpCount> copy_powerUpNum{};
  std::uint8_t copy_hasgun = 0;
  int randomSeed = 0;
  int currentLevel = 0;  // the current case 1 to 52; 53 once the last one is closed
  int currentDay = 0;
  int cash = 0;
  int cardColor = 0;  // card-back design 1 to 8, 9 = a random one per level
  int lastCardColor = 0;
  std::string _cashString;
  int requiredCash = 0;
  std::string _requiredCashString;
  std::vector<std::shared_ptr<tClue>> clues;
  int clueCount = 0;
  std::vector<tCompletedLevel> completedLevels;
  // Staging fields of a loaded saved campaign, consumed when the case is resumed; nullopt and
  // null mean none.
  std::optional<std::vector<tSavedNode>> savedNodes;
  std::optional<std::vector<std::shared_ptr<tCharacterProfile>>> savedSuspects;
  std::optional<std::vector<std::shared_ptr<tClue>>> savedClueCache;
  std::shared_ptr<tCharacterProfile> savedKiller;
  std::optional<std::map<std::string, std::string>> savedKillerTraits;
  std::uint8_t hasSavedGame = 0;
  std::uint8_t showHelp = 0;
  std::uint8_t confirmContinue = 1;
  int currentCrimeID = 0;
  int investigationStartDay = 0;
  std::uint8_t gameCompleted = 0;
  // The save the player's two files were last written with, read back from the record; every
  // savePlayer takes the next one. Bookkeeping of the files, so saving changes it.
  mutable std::optional<tSaveMark> saveMark;

  // Installed by the running card level for its lifetime, and by the investigation.
  inline static tRunningLevelLink* runningLevel = nullptr;
  inline static std::shared_ptr<tCampaignLink> campaign;
  // Loads the card backs of the player's chosen design (the card graphics, from the start-up).
  inline static std::function<void(int cardColor)> loadChosenCardBacks;

  // Rules
  void storeNewAwards(std::int64_t mask);
  void storeRank();
  void revertRank();
  void storePowerups();
  void revertPowerups();
  void getNewCrime();
  int countFiredEvents() const { return static_cast<int>(firedHelpEvents.size()); }
  void refreshAvailablePowerups();
  void giveFreeRandomBullet();
  void Reset();
  void getNewRandomSeed();
  void clearClues();
  void unmarkNewClues();
  void addCompletedLevel(int level, int stage, int scene);
  void resetLevel(int level);
  std::string getCodeForName(const std::u16string& playerName) const;
  void copyGaugeValsToHUD() const;
  void increaseCash(int amount);
  static std::string getCashString(int amount);
  // True when this call promoted the player; at most one rank per call.
  bool increaseRankValue(int points);
  bool hasClue(int traitID, int traitSide) const;
  bool isClueNew(int traitID, int traitSide) const;
  bool hasAward(std::int64_t mask) const { return (awards & mask) != 0; }

  // Player files
  void setCurrentPlayer(const std::string& code);
  void loadPlayer();
  void savePlayerPrefs() const;
  void loadPlayerPrefs();
  void savePlayer() const;

  std::string playerRecordPath() const;
  std::string savedCampaignPath() const;
  std::string pendingCampaignPath() const;

 private:
  bool writePlayerRecord() const;
  std::optional<tSavedCampaign> readSavedCampaign() const;
  bool finishCutShortSave() const;
  // A new game's saves carry an id of their own, so no file of an earlier game passes for one.
  void startNewGameMark();
  const tClue* findClue(int traitID, int traitSide) const;
  tPlayerRecord makePlayerRecord() const;
  tSavedCampaign makeSavedCampaign() const;
  void takeSavedCampaign(tSavedCampaign&& saved);
};

extern std::shared_ptr<tPlayerProfile> currentPlayer;
