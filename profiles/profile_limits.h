// Limits of a player's career and equipment, shared by the profile's rules and its file readers.
#pragma once

#include <array>

// Power-ups by index: 0 undo, 1 scanner, 2 search, 3 wild card, 4 reveal.
inline constexpr int kPowerUpCount = 5;
// The most charges of each power-up a player can hold, by power-up index.
inline constexpr std::array<int, kPowerUpCount> kMostCharges = {5, 1, 1, 3, 3};

inline constexpr int kTopRank = 6;
inline constexpr int kLastCase = 52;
inline constexpr int kLastStageSlot = 7;
inline constexpr int kRandomCardBacks = 9;  // a random card-back design per level
