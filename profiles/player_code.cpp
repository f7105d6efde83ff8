// Checks a player code before any path is built from it.
#include "profiles/player_code.h"

#include <algorithm>

bool isValidPlayerCode(const std::string& code) {
  return code.size() == kPlayerCodeLength && std::all_of(code.begin(), code.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
         });
}
