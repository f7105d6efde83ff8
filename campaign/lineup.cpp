#include "campaign/lineup.h"

#include "campaign/character_image_creator.h"
#include "campaign/character_pool.h"
#include "campaign/character_traits.h"
#include "campaign/crime_handler.h"
#include "platform/fatal.h"
#include "platform/random.h"
#include "profiles/player_profile.h"
#include "shell/body_text.h"

namespace {

constexpr float kSuspectTextWidth = 275;
constexpr float kSuspectTextScale = 0.3f;
// A pool of some ten thousand people with one person left who fits misses that person in this
// many draws with a chance of about e^-96.
constexpr int kMostSuspectDraws = 1000000;

bool fits(const tSuspects& suspects, const tCharacterProfile& person) {
  return !suspects._doesThisTraitExist(person.traitID) && !suspects._doesThisComboExist(person);
}

bool anyoneFits(const tSuspects& suspects, const tCharacterPool& pool) {
  for (const tCharacterProfilePtr& person : pool.List)
    if (fits(suspects, *person)) return true;
  return false;
}

// Suspects must differ in trait and look, or the clues could not tell them apart. Drawing goes
// on until a person fits; someone in the pool does, so the drawing ends long before the bound,
// which only keeps a broken generator from holding the game for ever.
tCharacterProfilePtr drawFitting(const tSuspects& suspects, const tCharacterPool& pool) {
  if (!anyoneFits(suspects, pool)) return nullptr;
  const int last = static_cast<int>(pool.List.size()) - 1;
  for (int draw = 0; draw < kMostSuspectDraws; ++draw) {
    const tCharacterProfilePtr& person = pool.List[std::size_t(RandomInt(0, last))];
    if (fits(suspects, *person)) return person;
  }
  return nullptr;
}

tSuspectSources handlerSources() {
  tSuspectSources sources;
  if (!crimeHandler) return sources;
  sources.pool = crimeHandler->characterPool.get();
  sources.traits = crimeHandler->traits.get();
  sources.imageCreator = crimeHandler->characterImageCreator.get();
  if (currentPlayer) sources.caseId = currentPlayer->currentLevel;
  return sources;
}

}  // namespace

std::shared_ptr<tSuspects> tSuspects::Create(int count) { return Create(count, handlerSources()); }

std::shared_ptr<tSuspects> tSuspects::Create(int count, const tSuspectSources& sources) {
  auto suspects = std::make_shared<tSuspects>();
  if (!sources.pool || !sources.traits || !sources.imageCreator) return suspects;
  while (static_cast<int>(suspects->List.size()) < count) {
    tCharacterProfilePtr person = drawFitting(*suspects, *sources.pool);
    if (!person) {
      FatalError("Case " + std::to_string(sources.caseId) + ": not enough people with distinct traits and looks for " +
                 std::to_string(count) + " suspects");
    }
    person->image = sources.imageCreator->createCharacterImage(*person);
    person->Status = 1;
    suspects->List.push_back(person);
  }
  return suspects;
}

tCharacterProfilePtr tSuspects::findSuspect(int idxFirstname, int idxSurname, int traitID) const {
  for (const tCharacterProfilePtr& p : List)
    if (p->_idxFirstname == idxFirstname && p->_idxSurname == idxSurname && p->traitID == traitID) return p;
  return nullptr;
}

int tSuspects::_doesThisComboExist(const tCharacterProfile& person) const {
  for (const tCharacterProfilePtr& p : List) {
    if (p->gender == person.gender && p->features.hairStyle == person.features.hairStyle &&
        p->features.headShape == person.features.headShape && p->features.skinColor == person.features.skinColor)
      return 1;
  }
  return 0;
}

std::uint8_t tSuspects::_doesThisTraitExist(int traitID) const {
  for (const tCharacterProfilePtr& p : List)
    if (p->traitID == traitID) return 1;
  return 0;
}

std::shared_ptr<tBodyText> describeSuspect(const tCharacterProfile& person, const tCharacterTraits& traits) {
  const tTrait* trait = traits.find(person.traitID);
  const std::u16string side = trait ? trait->side(person.traitSide) : std::u16string();
  auto description = std::make_shared<tBodyText>();
  description->Set(person.firstname + u" " + person.surname + u" " + side + u".", kSuspectTextWidth, kSuspectTextScale);
  return description;
}
