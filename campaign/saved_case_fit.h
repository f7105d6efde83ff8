// The check made before a saved case is continued: its people and clues against the name and
// trait lists and the police computer's rules, its open and completed scenes against the case file.
#pragma once

#include <optional>
#include <string>

#include "campaign/character_pool.h"
#include "campaign/character_traits.h"
#include "campaign/crime_scenes.h"
#include "profiles/player_profile.h"

// Why the loaded saved case of the player cannot be played on with these tables; nothing when
// it fits. A save that fits can still hand out every clue it has yet to give, and those clues
// with the ones held can bring the police computer to the case's warrant.
std::optional<std::string> savedCaseMisfit(const tPlayerProfile& player, const tCrimeScenes& scenes,
                                           const tCharacterPool& pool, const tCharacterTraits& traits);
