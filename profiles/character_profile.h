// A generated person of the investigation. The record part holds what the saved campaign stores
// (name indices, gender, trait, face, age, height, status) and compares on its own; names,
// and portrait are rebuilt from it whenever a case is set up or resumed.
#pragma once

#include <memory>
#include <string>

#include "platform/image.h"

struct tCharacterFeatures {
  int skinColor = 0;       // 0 to 2
  int eyeStyle = 0;        // 0 to 5
  int eyeColor = 0;        // 0 to 2
  int hairColor = 0;       // 0 to 3
  int hairStyle = 0;       // 0 to 6
  int headShape = 0;       // 0 to 2
  int noseSize = 0;        // 0 to 1; always 0 for women
  int earSize = 0;         // 0 to 2
  int earsVisible = 0;     // 0 or 1
  int earsBehindHair = 0;  // 0 or 1
  int mouthSize = 0;       // 0 to 2

  bool operator==(const tCharacterFeatures&) const = default;
};

// The stored fields of a person: equal records mean the same person to the saved campaign.
struct tCharacterRecord {
  int _idxSurname = 0;
  int _idxFirstname = 0;  // in the female (gender 0) or the male (gender 1) first-name list
  int gender = 0;         // 0 female, 1 male
  int traitID = 0;
  int traitSide = 0;  // 1 or 2
  tCharacterFeatures features;
  int age = 0;
  std::u16string Height;
  int Status = 0;  // 0 in the pool, 1 suspect in the running, 2 ruled out

  bool operator==(const tCharacterRecord&) const = default;
};

struct tCharacterProfile : tCharacterRecord {
  std::u16string surname;
  std::u16string firstname;
  TImagePtr image;  // the portrait; null until the person is shown
};

using tCharacterProfilePtr = std::shared_ptr<tCharacterProfile>;
