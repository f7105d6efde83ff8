// A generated person of the investigation as the saved campaign stores it: name indices, age,
// height, gender, status, trait and face. Names, portrait and description are rebuilt on resume.
#pragma once

#include <string>

struct tCharacterFeatures {
  int skinColor = 0;       // 0 to 2
  int eyeStyle = 0;        // 0 to 5
  int eyeColor = 0;        // 0 to 2
  int hairColor = 0;       // 0 to 3
  int hairStyle = 0;       // 0 to 6
  int headShape = 0;       // 0 to 2
  int noseSize = 0;        // 0 to 1
  int earSize = 0;         // 0 to 2
  int earsVisible = 0;     // 0 or 1
  int earsBehindHair = 0;  // 0 or 1
  int mouthSize = 0;       // 0 to 2

  bool operator==(const tCharacterFeatures&) const = default;
};

struct tCharacterProfile {
  int _idxSurname = 0;
  int _idxFirstname = 0;
  int gender = 0;  // 0 female, 1 male
  int traitID = 0;
  int traitSide = 0;  // 1 or 2
  tCharacterFeatures features;
  int age = 0;
  std::u16string Height;
  int Status = 0;  // 0 in the pool, 1 suspect in the running, 2 ruled out

  bool operator==(const tCharacterProfile&) const = default;
};
