/*
 * Builds the pool of clues a player can be given: one per killer trait and one per suspect, each
 * with its text composed from the trait table when cached. awardClueToPlayer clears the new marks
 * of the player's earlier clues, then moves a random cached clue to the current player, marked
 * new.
 */
#include "campaign/clue_cache.h"

#include "campaign/character_traits.h"
#include "campaign/crime_handler.h"
#include "campaign/killer_profile.h"
#include "campaign/lineup.h"
#include "platform/random.h"
#include "platform/text_number.h"
#include "profiles/player_profile.h"
#include "shell/locale.h"

namespace {

constexpr int kCulpritClueLead = 2001;  // "The felon"

const tCharacterTraits& handlerTraits() {
  // Without a handler or its traits the empty table is used; every find then returns null, and
  // each clue's trait text is empty.
  static const tCharacterTraits none(nullptr);
  return crimeHandler && crimeHandler->traits ? *crimeHandler->traits : none;
}

}  // namespace

void tClueCache::cacheClues() {
  // With no killer or no suspects, these empty objects add no clues for that part.
  static const tSuspects noSuspects;
  static const tKillerProfile noKiller;
  if (!crimeHandler) return;
  cacheClues(crimeHandler->killer ? *crimeHandler->killer : noKiller,
             crimeHandler->suspects ? *crimeHandler->suspects : noSuspects, handlerTraits());
}

void tClueCache::cacheClues(const tKillerProfile& killer, const tSuspects& suspects, const tCharacterTraits& traits) {
  // Killer traits are held as text pairs and turned into numbers here; about 1 marks a clue on the
  // felon.
  for (const auto& [trait, side] : killer.traits) {
    auto clue = std::make_shared<tClue>();
    clue->about = 1;
    clue->traitID = textToInt(trait);
    clue->traitSide = textToInt(side);
    clue->txt = getClueString(*clue, nullptr, traits);
    cache.push_back(clue);
  }
  for (const tCharacterProfilePtr& suspect : suspects.List) {
    auto clue = std::make_shared<tClue>();
    // about 2 marks a clue on a suspect and keeps the suspect's name indices.
    clue->about = 2;
    clue->traitID = suspect->traitID;
    clue->traitSide = suspect->traitSide;
    clue->_idxFirstname = suspect->_idxFirstname;
    clue->_idxSurname = suspect->_idxSurname;
    clue->txt = getClueString(*clue, suspect.get(), traits);
    cache.push_back(clue);
  }
  clueCount = static_cast<int>(cache.size());
}

std::u16string tClueCache::getClueString(const tClue& clue, const tCharacterProfile* person) {
  return getClueString(clue, person, handlerTraits());
}

std::u16string tClueCache::getClueString(const tClue& clue, const tCharacterProfile* person,
                                         const tCharacterTraits& traits) {
  const tTrait* trait = traits.find(clue.traitID);
  const std::u16string side = trait ? trait->side(clue.traitSide) : std::u16string();
  // Felon clues ignore person and lead with locale text 2001.
  if (clue.about == 1) return (locale ? locale->fetch(kCulpritClueLead) : std::u16string()) + u" " + side;
  if (clue.about == 2) {
    // Without a person the name is left out, and two spaces take its place.
    if (!person) return u"  " + side;
    return person->firstname + u" " + person->surname + u" " + side;
  }
  // Any other about value gives empty text.
  return {};
}

void tClueCache::awardClueToPlayer() {
  if (!currentPlayer) return;
  // Earlier clues lose their new mark even when the cache is empty and no clue is given.
  currentPlayer->unmarkNewClues();
  if (cache.empty()) return;
  const int pick = RandomInt(0, static_cast<int>(cache.size()) - 1);
  std::shared_ptr<tClue> clue = cache[std::size_t(pick)];
  clue->isNew = 1;
  currentPlayer->clues.push_back(clue);
  currentPlayer->clueCount = static_cast<int>(currentPlayer->clues.size());
  // Each clue is given once: it leaves the cache, and clueCount follows the new size.
  cache.erase(cache.begin() + pick);
  clueCount = static_cast<int>(cache.size());
}
