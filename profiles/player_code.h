// Player codes name a player's files, so nothing else may ever reach a path.
#pragma once

#include <string>

inline constexpr std::size_t kPlayerCodeLength = 32;

// Exactly 32 characters, each 0-9 or A-F.
bool isValidPlayerCode(const std::string& code);
