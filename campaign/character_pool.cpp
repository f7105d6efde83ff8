/*
 * Builds the run's people from the player's seed. createCharacters draws each person's gender and
 * a name pair not yet in List, then passes the person to _createCharacter, which reseeds with seed
 * plus index before drawing age, height and face. Crime traits are added through crimeHandler
 * afterwards. The generator is reseeded from the clock after each seeded stretch, so later draws
 * do not follow the player's seed.
 */
#include "campaign/character_pool.h"

#include <cstdint>

#include "campaign/character_locale.h"
#include "campaign/crime_handler.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "profiles/player_profile.h"

namespace {

// Every person of a run needs its own name pair; with lists that can no longer offer a free
// pair the last drawn one is kept rather than drawing for ever.
constexpr int kMostNameDraws = 1000;

// One in eleven draws 0 to 4 makes a woman, 5 to 10 a man.
constexpr int kLastWomanDraw = 4;

// An empty list gives -1, which entryAt treats as out of range for every index.
int lastIndex(const std::vector<std::u16string>& list) { return static_cast<int>(list.size()) - 1; }

std::u16string entryAt(const std::vector<std::u16string>& list, int index) {
  if (index < 0 || index > lastIndex(list)) return {};
  return list[std::size_t(index)];
}

std::uint32_t playerSeed() { return currentPlayer ? std::uint32_t(currentPlayer->randomSeed) : 0u; }

void reseedFromClock() { SeedRandom(std::uint32_t(GetMillisecs())); }

// Draws 0 to 3 give skin colour 0, 4 gives 1 and 5 gives 2, so the first colour comes up four
// times in six.
int skinColorOf(int draw) { return draw <= 3 ? 0 : draw - 3; }

// Which hair styles hide or show the ears, and whether the ears are drawn under the hair.
void applyHairRules(tCharacterProfile& person) {
  tCharacterFeatures& f = person.features;
  if (person.gender == 1) {
    if (f.hairStyle == 0 || f.hairStyle == 1) {
      f.earsBehindHair = 1;
      f.earsVisible = 1;
    } else if (f.hairStyle == 5) {
      f.earsVisible = 1;
    } else {
      f.earsVisible = 0;
    }
  } else if (f.hairStyle == 0 || f.hairStyle == 3 || f.hairStyle == 5) {
    f.earsVisible = 0;
  }
}

}  // namespace

tCharacterPool::tCharacterPool() : tCharacterPool(gameLocaleDocument()) {}

tCharacterPool::tCharacterPool(const TXmlDocument* document) { loadCharacterData(document); }

void tCharacterPool::loadCharacterData(const TXmlDocument* document) {
  firstnamesMale = localeListSection(document, "firstnames_male");
  firstnamesFemale = localeListSection(document, "firstnames_female");
  surnames = localeListSection(document, "surnames");
}

void tCharacterPool::createCharacters(int count) {
  // Seeds with the player's seed before the first name draw; each _createCharacter call reseeds in
  // its turn.
  SeedRandom(playerSeed());
  for (int i = 0; i < count; ++i) {
    auto person = std::make_shared<tCharacterProfile>();
    drawNames(*person);
    List.push_back(_createCharacter(person, i));
  }
  // Skipped when there is no crime handler, leaving traitID and traitSide at their defaults.
  if (crimeHandler) crimeHandler->addTraitsToCharacters();
  reseedFromClock();
}

void tCharacterPool::drawNames(tCharacterProfile& person) const {
  // Retries until the pair is not yet in List. After kMostNameDraws attempts it gives up and keeps
  // the last pair, even if it is taken.
  for (int attempt = 0; attempt < kMostNameDraws; ++attempt) {
    // Gender is redrawn on every attempt, so a retry can also change the person's gender and
    // first-name list.
    if (RandomInt(0, 10) <= kLastWomanDraw) {
      person.gender = 0;
      person._idxFirstname = RandomInt(0, lastIndex(firstnamesFemale));
    } else {
      person.gender = 1;
      person._idxFirstname = RandomInt(0, lastIndex(firstnamesMale));
    }
    person._idxSurname = RandomInt(0, lastIndex(surnames));
    nameFromIndices(person);
    if (!_charAlreadyExists(person.firstname, person.surname)) return;
  }
}

// Returns 1 if someone in List has the same first name and surname, 0 otherwise; the person being
// drawn is not in List yet.
int tCharacterPool::_charAlreadyExists(const std::u16string& firstname, const std::u16string& surname) const {
  for (const tCharacterProfilePtr& p : List)
    if (p->firstname == firstname && p->surname == surname) return 1;
  return 0;
}

std::u16string tCharacterPool::getHeightString(int gender) {
  // Only the centimetres past one metre are drawn, always two digits: 72 for a man gives "1.72".
  const int centimetres = gender == 1 ? RandomInt(70, 95) : RandomInt(55, 80);
  const std::string text = "1." + std::to_string(centimetres);
  // The text holds ASCII digits and a dot only, so widening each char gives the same UTF-16 text.
  return std::u16string(text.begin(), text.end());
}

tCharacterProfilePtr tCharacterPool::_createCharacter(tCharacterProfilePtr person, int index) {
  // Seed plus index makes each person's looks depend only on the player's seed and the person's
  // place, not on how many name draws came before.
  SeedRandom(playerSeed() + std::uint32_t(index));
  drawAgeHeightAndFace(*person);
  reseedFromClock();
  return person;
}

void tCharacterPool::drawAgeHeightAndFace(tCharacterProfile& person) {
  person.age = RandomInt(18, 28);
  person.Height = getHeightString(person.gender);
  tCharacterFeatures& f = person.features;
  // Resets every feature, including earsBehindHair, which applyHairRules only ever sets to 1.
  f = tCharacterFeatures();
  f.skinColor = skinColorOf(RandomInt(0, 5));
  f.eyeStyle = RandomInt(0, 5);
  f.eyeColor = RandomInt(0, 2);
  f.hairColor = RandomInt(0, 3);
  // The hair colour draw is still made before the override, so the number of draws stays the same.
  if (f.skinColor == 2) f.hairColor = 1;
  f.hairStyle = RandomInt(0, 6);
  f.headShape = RandomInt(0, 2);
  // Women skip the nose draw, which is why a woman's face takes one draw fewer than a man's.
  f.noseSize = person.gender == 1 ? RandomInt(0, 1) : 0;
  f.earSize = RandomInt(0, 2);
  f.earsVisible = RandomInt(0, 1);
  // Must follow the earsVisible draw, which it overrides for some hair styles.
  applyHairRules(person);
  f.mouthSize = RandomInt(0, 2);
}

void tCharacterPool::drawTraits(int traitCount) {
  for (const tCharacterProfilePtr& person : List) {
    // Ids range over 0 to traitCount - 1 and the side is 1 or 2, the two sides tTrait::side tells
    // apart.
    person->traitID = RandomInt(0, traitCount - 1);
    person->traitSide = RandomInt(1, 2);
  }
}

std::u16string tCharacterPool::firstnameAt(int gender, int index) const {
  return entryAt(gender == 1 ? firstnamesMale : firstnamesFemale, index);
}

std::u16string tCharacterPool::surnameAt(int index) const { return entryAt(surnames, index); }

void tCharacterPool::nameFromIndices(tCharacterProfile& person) const {
  person.firstname = firstnameAt(person.gender, person._idxFirstname);
  person.surname = surnameAt(person._idxSurname);
}
