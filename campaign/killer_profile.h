// The culprit of the open case: one of the suspects, and for every other suspect's trait the
// opposite side, which the culprit clues name.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "profiles/character_profile.h"

class tSuspects;

class tKillerProfile {
 public:
  // Picks the culprit among the case handler's suspects.
  static std::shared_ptr<tKillerProfile> Create();
  static std::shared_ptr<tKillerProfile> Create(const tSuspects& suspects);

  // Trait id as decimal text -> the culprit's side, "1" or "2"; in text order ("10" < "2").
  std::map<std::string, std::string> traits;
  tCharacterProfilePtr killer = std::make_shared<tCharacterProfile>();
};
