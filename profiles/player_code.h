// Player codes name a player's files, so nothing else may ever reach a path.
#pragma once

#include <string>

inline constexpr std::size_t kPlayerCodeLength = 32;

// Exactly 32 characters, each 0-9 or A-F.
bool isValidPlayerCode(const std::string& code);

// A player's files are "<code>" (the saved campaign), "<code>.prefs" (the record) and, while a
// save is being written, "<code>.next" (the newer campaign, until the record names it).
inline constexpr const char* kPlayerRecordSuffix = ".prefs";
inline constexpr const char* kPendingCampaignSuffix = ".next";

// Whether a name in the players folder is one of a player's files.
bool isPlayerFileName(const std::string& name);
