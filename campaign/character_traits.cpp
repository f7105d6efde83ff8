/*
 * Fills the trait table with one trait for each element child of the locale's "clues" sections, in
 * document order; find checks the index before returning a pointer into the table.
 */
#include "campaign/character_traits.h"

#include <algorithm>
#include <cctype>

#include "campaign/character_locale.h"
#include "fonts/utf8_text.h"

namespace {

std::string lowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

}  // namespace

tCharacterTraits::tCharacterTraits() : tCharacterTraits(gameLocaleDocument()) {}

tCharacterTraits::tCharacterTraits(const TXmlDocument* document) {
  for (const TXmlNode& section : localeSections(document, "clues")) {
    for (const TXmlNode& entry : section.children()) {
      tTrait trait;
      for (const TXmlNode& side : entry.children()) {
        // Side names are compared without case, so "CLUE1" counts too. A repeated side keeps the
        // later text, and a missing one stays empty.
        const std::string name = lowerCase(side.name());
        if (name == "clue1") trait.clue1 = Utf8ToCharCodes(side.text());
        if (name == "clue2") trait.clue2 = Utf8ToCharCodes(side.text());
      }
      array.push_back(std::move(trait));
    }
  }
}

const tTrait* tCharacterTraits::find(int traitID) const {
  if (traitID < 0 || traitID >= count()) return nullptr;
  return &array[std::size_t(traitID)];
}
