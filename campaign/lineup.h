// The suspects of the open case, drawn from the pool so that no two share a trait or a look.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "profiles/character_profile.h"
#include "shell/body_text.h"

class tCharacterPool;
class tCharacterTraits;
class tCharacterImageCreator;

// What drawing suspects needs from the case handler.
struct tSuspectSources {
  const tCharacterPool* pool = nullptr;
  const tCharacterTraits* traits = nullptr;
  const tCharacterImageCreator* imageCreator = nullptr;
  int caseId = 0;  // named when the pool cannot give the suspects
};

class tSuspects {
 public:
  // From the case handler's pool, traits and portrait maker.
  static std::shared_ptr<tSuspects> Create(int count);
  static std::shared_ptr<tSuspects> Create(int count, const tSuspectSources& sources);

  // The first suspect with these name indices and this trait: a man and a woman may share
  // both indices, never a trait.
  tCharacterProfilePtr findSuspect(int idxFirstname, int idxSurname, int traitID) const;
  // 1 when a suspect has the same gender, hair style, head shape and skin colour.
  int _doesThisComboExist(const tCharacterProfile& person) const;
  std::uint8_t _doesThisTraitExist(int traitID) const;

  std::vector<tCharacterProfilePtr> List;
};

// "<first name> <surname> <the side's trait text>." wrapped for the computer's panels.
std::shared_ptr<tBodyText> describeSuspect(const tCharacterProfile& person, const tCharacterTraits& traits);
