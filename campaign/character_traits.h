// The trait table: each trait gives two opposite descriptions of a person, and every suspect
// carries one of them. Read from the locale's "clues" sections.
#pragma once

#include <string>
#include <vector>

class TXmlDocument;

struct tTrait {
  std::u16string clue1;
  std::u16string clue2;
  // clue1 for side 1, clue2 for any other side.
  const std::u16string& side(int traitSide) const { return traitSide == 1 ? clue1 : clue2; }
};

class tCharacterTraits {
 public:
  // From the running game's locale document.
  tCharacterTraits();
  explicit tCharacterTraits(const TXmlDocument* document);

  int count() const { return static_cast<int>(array.size()); }
  // Null for a trait id outside the table.
  const tTrait* find(int traitID) const;

  std::vector<tTrait> array;
};
