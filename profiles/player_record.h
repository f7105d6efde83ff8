// The player record "players/<code>.prefs": 28 bytes of settings and campaign position.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "profiles/save_mark.h"

// The one rule for the saved-game byte, for the loader, the save and the continue alike: any value
// but 0 says a campaign is saved (a flag kept in a whole byte may come back with other bits set).
inline bool namesSavedGame(std::uint8_t hasSavedGame) { return hasSavedGame != 0; }

struct tPlayerRecord {
  std::uint8_t hasSavedGame = 0;
  std::uint8_t showHelp = 0;
  int randomSeed = 0;
  int currentLevel = 0;
  int currentDay = 0;
  int currentCrimeID = 0;
  int cash = 0;
  int cardColor = 0;
  std::uint8_t gameCompleted = 0;
  // Files of 27 bytes predate this flag; reading them keeps the profile's own value.
  std::optional<std::uint8_t> confirmContinue;
  // The save this record was written with (profiles/save_mark.h); none in older files.
  std::optional<tSaveMark> saveMark;

  bool operator==(const tPlayerRecord&) const = default;
};

std::vector<std::uint8_t> encodePlayerRecord(const tPlayerRecord& record);
// Nothing when the bytes end early or hold values no game could have written.
std::optional<tPlayerRecord> decodePlayerRecord(const std::vector<std::uint8_t>& bytes);
