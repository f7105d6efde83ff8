// Checks a player code before any path is built from it.
#include "profiles/player_code.h"

#include <algorithm>
#include <cstring>

// Only upper-case hex digits pass, so a lower-case spelling of a code is refused; any other
// length, the empty string included, fails.
bool isValidPlayerCode(const std::string& code) {
  return code.size() == kPlayerCodeLength && std::all_of(code.begin(), code.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
         });
}

bool isPlayerFileName(const std::string& name) {
  for (const char* suffix : {kPlayerRecordSuffix, kPendingCampaignSuffix}) {
    const std::size_t length = std::strlen(suffix);
    // What precedes the suffix must itself be a whole code, so a bare ".prefs" or ".next" never
    // matches.
    if (name.size() > length && name.ends_with(suffix) && isValidPlayerCode(name.substr(0, name.size() - length)))
      return true;
  }
  return isValidPlayerCode(name);
}
