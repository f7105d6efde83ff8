// Continuing a saved case: the loaded people and clues are checked against the name and trait
// tables first, so a damaged save or a shorter locale never reaches the screens.
#include <iostream>

#include "campaign/crime_handler.h"
#include "campaign/crime_scenes.h"
#include "platform/text_number.h"
#include "profiles/file_store.h"
#include "profiles/player_profile.h"

namespace {

bool validIndex(int index, std::size_t size) { return index >= 0 && std::size_t(index) < size; }

bool validSide(int side) { return side == 1 || side == 2; }

// The gender and name indices of a saved person name entries of the loaded lists.
bool namesFit(const tCharacterRecord& person, const tCharacterPool& pool) {
  const auto& firstnames = person.gender == 1 ? pool.firstnamesMale : pool.firstnamesFemale;
  return (person.gender == 0 || person.gender == 1) && validIndex(person._idxFirstname, firstnames.size()) &&
         validIndex(person._idxSurname, pool.surnames.size());
}

bool traitFits(int traitID, int side, const tCharacterTraits& traits) {
  return traits.find(traitID) != nullptr && validSide(side);
}

// The first saved suspect a suspect clue names, matched as findSuspect matches.
bool clueHasSuspect(const tClue& clue, const std::vector<tCharacterProfilePtr>& people) {
  for (const tCharacterProfilePtr& p : people)
    if (p->_idxFirstname == clue._idxFirstname && p->_idxSurname == clue._idxSurname && p->traitID == clue.traitID)
      return true;
  return false;
}

std::optional<std::string> cluesMisfit(const std::vector<std::shared_ptr<tClue>>& clues,
                                       const std::vector<tCharacterProfilePtr>& people,
                                       const tCharacterTraits& traits, int& culpritClues) {
  for (const auto& clue : clues) {
    if (!clue || !traitFits(clue->traitID, clue->traitSide, traits)) return "a clue names no trait of the game";
    if (clue->about == 1) {
      ++culpritClues;
    } else if (clue->about != 2 || !clueHasSuspect(*clue, people)) {
      return "a suspect clue names no suspect of the case";
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> tCrimehandler::savedCaseMisfit() const {
  const tPlayerProfile& player = *currentPlayer;
  if (!crimeScenes || !crimeScenes->findLevel(player.currentLevel)) return "its case is not in the case file";
  if (!player.savedSuspects || player.savedSuspects->empty()) return "it holds no suspects";
  if (!player.savedKiller) return "it holds no culprit";
  const std::vector<tCharacterProfilePtr>& people = *player.savedSuspects;
  for (const tCharacterProfilePtr& person : people) {
    if (!person || !namesFit(*person, *characterPool)) return "a suspect's name is not in the name lists";
    if (!traitFits(person->traitID, person->traitSide, *traits)) return "a suspect's trait is not in the trait table";
  }
  if (!namesFit(*player.savedKiller, *characterPool)) return "the culprit's name is not in the name lists";
  if (player.savedKillerTraits) {
    for (const auto& [trait, side] : *player.savedKillerTraits)
      if (!traitFits(textToInt(trait), textToInt(side), *traits)) return "a culprit trait is not in the trait table";
  }
  int culpritClues = 0;
  if (auto misfit = cluesMisfit(player.clues, people, *traits, culpritClues)) return misfit;
  if (player.savedClueCache)
    if (auto misfit = cluesMisfit(*player.savedClueCache, people, *traits, culpritClues)) return misfit;
  // Each culprit clue rules out one other suspect; more would not fit on the computer.
  if (culpritClues > int(people.size()) - 1) return "it holds more culprit clues than other suspects";
  return std::nullopt;
}

void tCrimehandler::dropSavedCase(const std::string& reason) {
  tPlayerProfile& player = *currentPlayer;
  std::cerr << "The saved game of player " << player.filename << " does not fit the game's data (" << reason
            << "); it is set aside." << std::endl;
  if (!player.filename.empty() && pathExists(player.savedCampaignPath()))
    setDamagedFileAside(player.savedCampaignPath());
  player.hasSavedGame = 0;
  player.savedNodes.reset();
}

void tCrimehandler::rebuildSuspect(tCharacterProfile& person) const {
  person.image = characterImageCreator->createCharacterImage(person);
  characterPool->nameFromIndices(person);
  setSuspectText(person, *traits);
}

void tCrimehandler::rebuildSavedCase() {
  tPlayerProfile& player = *currentPlayer;
  for (const tCharacterProfilePtr& person : *player.savedSuspects) {
    rebuildSuspect(*person);
    suspects->List.push_back(person);
  }
  for (const auto& clue : player.clues) clue->txt = clueText(*clue);
  killer = std::make_shared<tKillerProfile>();
  killer->killer = player.savedKiller;
  killer->killer->image = characterImageCreator->createCharacterImage(*killer->killer);
  if (player.savedClueCache) {
    for (const auto& clue : *player.savedClueCache) {
      clue->txt = clueText(*clue);
      clueCache->cache.push_back(clue);
    }
    clueCache->clueCount = static_cast<int>(clueCache->cache.size());
  }
  const tCrimeLevelPtr level = crimeScenes->findLevel(player.currentLevel);
  player.requiredCash = requiredCashFor(level->goalMoney, player.currentLevel, player.difficultyLevel);
  player._requiredCashString = tPlayerProfile::getCashString(player.requiredCash);
  player._cashString = tPlayerProfile::getCashString(player.cash);
}

std::u16string tCrimehandler::clueText(const tClue& clue) const {
  return tClueCache::getClueString(clue, suspects->findSuspect(clue._idxFirstname, clue._idxSurname, clue.traitID).get(),
                                   *traits);
}

bool tCrimehandler::resumeInvestigation() {
  tPlayerProfile& player = *currentPlayer;
  forgetCurrentMapNode();
  clueCache = std::make_shared<tClueCache>();
  suspects = std::make_shared<tSuspects>();
  killer.reset();
  // Nothing to continue when loading found no saved campaign or set a damaged one aside.
  bool resumed = player.hasSavedGame != 0;
  if (resumed) {
    if (const std::optional<std::string> misfit = savedCaseMisfit()) {
      dropSavedCase(*misfit);
      resumed = false;
    }
  }
  if (resumed)
    rebuildSavedCase();
  else
    player.clearClues();
  // The loaded copies are used up either way, so a later resume never brings them back.
  player.savedSuspects.reset();
  player.savedKiller.reset();
  player.savedClueCache.reset();
  player.savedKillerTraits.reset();
  return resumed;
}
