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

// A day passes with every card level and a crime id steps up by at most ten per case: far below
// these bounds, which keep every step clear of the integer limit.
inline constexpr int kLastDay = 99999999;
inline constexpr int kLastCrimeID = 99999999;

// The day after a card level; the count stops at the last day rather than overflow.
inline constexpr int dayAfter(int day) { return day < kLastDay ? day + 1 : kLastDay; }
