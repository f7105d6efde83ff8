// The award mask's bits as every card-play rule names them (one 64-bit set shared by the game).
#pragma once

#include <cstdint>

constexpr std::uint64_t AWARD_3UP = 1ull << 0;
constexpr std::uint64_t AWARD_4UP = 1ull << 1;
constexpr std::uint64_t AWARD_5UP = 1ull << 2;
constexpr std::uint64_t AWARD_CHAIN5 = 1ull << 3;
constexpr std::uint64_t AWARD_CHAIN10 = 1ull << 4;
constexpr std::uint64_t AWARD_CHAIN15 = 1ull << 5;
constexpr std::uint64_t AWARD_CHAIN20 = 1ull << 6;
constexpr std::uint64_t AWARD_CHAIN25 = 1ull << 7;
constexpr std::uint64_t AWARD_CHAIN30 = 1ull << 8;
constexpr std::uint64_t AWARD_CHAIN35 = 1ull << 9;
constexpr std::uint64_t AWARD_CHAIN40 = 1ull << 10;
constexpr std::uint64_t AWARD_SPEEDPLAY = 1ull << 17;
constexpr std::uint64_t AWARD_FULLHOUSE = 1ull << 18;
constexpr std::uint64_t AWARD_CLEANSWEEP = 1ull << 19;
constexpr std::uint64_t AWARD_PERFECT = 1ull << 20;

// Run lengths that earn a chain award: 5, 10, ... 40.
constexpr int CHAIN_STEP = 5;
constexpr int CHAIN_STEPS = 8;

// The chain award of a run that stands exactly on a step, or 0.
constexpr std::uint64_t chainAwardForRun(int run) {
  if (run <= 0 || run % CHAIN_STEP != 0 || run / CHAIN_STEP > CHAIN_STEPS) return 0;
  return AWARD_CHAIN5 << (run / CHAIN_STEP - 1);
}
