// What the player profile asks of the running card level and of the investigation. The level
// and the case handler install their implementations; while none is installed the profile's
// rules still hold and these effects are simply not shown.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "profiles/character_profile.h"
#include "profiles/clue.h"
#include "profiles/saved_records.h"

class tRunningLevelLink {
 public:
  virtual ~tRunningLevelLink() = default;
  // The "rank_increase" sound and the rank meter's flasher.
  virtual void showPromotion() = 0;
  // The "cashregister" sound and the "gotmoney" effect beside the top bar.
  virtual void showCashGoalReached() = 0;
  virtual void setPowerUpGauge(int index, int num, float val) = 0;
};

// The open case as the saved campaign stores it, taken from the case structure and the case
// handler when the player is saved.
struct tOpenCaseState {
  // Clickable scenes of the current case, in save order (see sortScenesForSaving).
  std::vector<tSavedNode> clickableScenes;
  std::vector<std::shared_ptr<tCharacterProfile>> suspects;
  std::vector<std::shared_ptr<tClue>> clueCache;
  std::shared_ptr<tCharacterProfile> killer;        // null when the case has no culprit yet
  std::map<std::string, std::string> killerTraits;  // trait id text -> culprit's side text
};

class tCampaignLink {
 public:
  virtual ~tCampaignLink() = default;
  // Replaces the case structure with a fresh one built from the case text.
  virtual void rebuildCaseStructure() = 0;
  virtual int crimeNameCount() const = 0;
  virtual tOpenCaseState openCase(int level) const = 0;
};
