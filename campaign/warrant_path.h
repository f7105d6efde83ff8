// Whether a case's people and clues can still lead the police computer to its warrant: the rule
// the computer plays by, checked before a saved case is continued.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "profiles/character_profile.h"
#include "profiles/clue.h"

// The rows of culprit clues on the police computer; a clue beyond them is never shown.
constexpr int kCulpritClueRows = 6;

// Why the computer can never issue the warrant of this case, or nothing when it can. The clues
// are every clue of the case, held or still to find. Each culprit clue must rule out its own
// suspect other than the culprit, once the player holds that suspect's clue, and those still in
// the running less the ones the culprit clues rule out must be the culprit alone.
std::optional<std::string> warrantPathMisfit(const std::vector<tCharacterProfilePtr>& suspects,
                                             const tCharacterProfile& culprit, const std::vector<const tClue*>& clues);
