// A clue of the open case: about the culprit (about 1) or about one suspect (about 2).
#pragma once

#include <cstdint>
#include <string>

struct tClue {
  std::u16string txt;  // rebuilt from the other fields when a case is resumed, never stored
  int about = 0;
  int traitID = 0;
  int traitSide = 0;
  std::uint8_t isNew = 0;
  int _idxFirstname = 0;
  int _idxSurname = 0;

  bool operator==(const tClue&) const = default;
};
