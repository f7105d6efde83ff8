// The pool of generated people of a run: the name lists from the locale, and the seeded
// drawing of each person's names, age, height and face. Every case adds its people to it.
#pragma once

#include <string>
#include <vector>

#include "profiles/character_profile.h"

class TXmlDocument;

class tCharacterPool {
 public:
  // With the name lists of the running game's locale document.
  tCharacterPool();
  explicit tCharacterPool(const TXmlDocument* document);

  void loadCharacterData(const TXmlDocument* document);
  // Appends count people drawn from the player's seed, then draws everybody's trait anew.
  void createCharacters(int count);
  int _charAlreadyExists(const std::u16string& firstname, const std::u16string& surname) const;
  // "1." and two digits: 1.70 to 1.95 for men, 1.55 to 1.80 for women; one draw.
  static std::u16string getHeightString(int gender);
  // Age, height and face of the person at this index, from the player's seed alone.
  tCharacterProfilePtr _createCharacter(tCharacterProfilePtr person, int index);
  // The draws of _createCharacter between its two reseeds: eleven for a woman, twelve for a man.
  static void drawAgeHeightAndFace(tCharacterProfile& person);
  // Draws a trait and a side for every person, in list order.
  void drawTraits(int traitCount);

  // The name behind an index of the lists; empty for an index outside them.
  std::u16string firstnameAt(int gender, int index) const;
  std::u16string surnameAt(int index) const;
  // Fills the names from the person's indices.
  void nameFromIndices(tCharacterProfile& person) const;

  std::vector<tCharacterProfilePtr> List;
  std::vector<std::u16string> surnames;
  std::vector<std::u16string> firstnamesMale;
  std::vector<std::u16string> firstnamesFemale;

 private:
  void drawNames(tCharacterProfile& person) const;
};
