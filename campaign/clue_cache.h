// The clues of the open case that the card levels have not handed out yet: one per other
// suspect about the culprit's side of that suspect's trait, and one per suspect.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "profiles/character_profile.h"
#include "profiles/clue.h"

class tKillerProfile;
class tSuspects;
class tCharacterTraits;

class tClueCache {
 public:
  // For the case handler's culprit and suspects.
  void cacheClues();
  void cacheClues(const tKillerProfile& killer, const tSuspects& suspects, const tCharacterTraits& traits);
  // Hands one cached clue, drawn at random, to the current player.
  void awardClueToPlayer();

  // The case handler's trait table.
  static std::u16string getClueString(const tClue& clue, const tCharacterProfile* person);
  static std::u16string getClueString(const tClue& clue, const tCharacterProfile* person,
                                      const tCharacterTraits& traits);

  std::vector<std::shared_ptr<tClue>> cache;
  int clueCount = 0;
};
