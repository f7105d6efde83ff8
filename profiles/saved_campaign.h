// The saved campaign "players/<code>": career, equipment, help events, completed and open
// scenes, and the open case's suspects, clues and culprit, in sixteen sections.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "profiles/character_profile.h"
#include "profiles/clue.h"
#include "profiles/profile_limits.h"
#include "profiles/save_mark.h"
#include "profiles/saved_records.h"

struct tSavedCampaign {
  int rank = 0;  // stored as one byte
  float rankProgress = 0;
  int difficultyLevel = 0;
  int investigationStartDay = 0;
  std::int64_t awards = 0;
  std::vector<int> firedHelpEvents;
  std::array<std::uint8_t, kPowerUpCount> powerUpActive{};
  std::array<float, kPowerUpCount> powerUpProgress{};
  std::array<int, kPowerUpCount> powerUpNum{};
  std::uint8_t hasGun = 0;
  std::vector<int> bullets;
  std::vector<tCompletedLevel> completedLevels;
  std::vector<tSavedNode> savedNodes;
  std::vector<tCharacterProfile> suspects;
  std::vector<tClue> clueCache;
  std::vector<tClue> clues;
  // The culprit record keeps only the name indices, gender and face.
  std::optional<tCharacterProfile> killer;
  std::vector<std::pair<int, int>> killerTraits;  // trait id, culprit's side
  // The save this campaign was written with (profiles/save_mark.h); none in older files.
  std::optional<tSaveMark> saveMark;

  bool operator==(const tSavedCampaign&) const = default;
};

std::vector<std::uint8_t> encodeSavedCampaign(const tSavedCampaign& saved);
// Nothing when the bytes end early, a count runs past the end, or a value lies outside what
// the game can hold (ranks, power-up charges, card values, stage slots, face parts...).
std::optional<tSavedCampaign> decodeSavedCampaign(const std::vector<std::uint8_t>& bytes);
