// Continuing a saved case: the loaded case is checked against the case file, the name and trait
// tables and the police computer's rules first, so a damaged save, a later case file or a shorter
// locale never reaches the screens; such a case starts again and the career goes on.
#include <iostream>

#include "campaign/crime_handler.h"
#include "campaign/crime_scenes.h"
#include "campaign/saved_case_fit.h"
#include "profiles/file_store.h"
#include "profiles/player_profile.h"
#include "profiles/player_record.h"

std::optional<std::string> tCrimehandler::savedCaseMisfit() const {
  return ::savedCaseMisfit(*currentPlayer, *crimeScenes, *characterPool, *traits);
}

void tCrimehandler::dropSavedCase(const std::string& reason) {
  tPlayerProfile& player = *currentPlayer;
  const std::string why = "The saved game of player " + player.filename + " cannot be continued: " + reason;
  // Setting the file aside says why and where it went; without a file there is only the reason.
  if (!player.filename.empty() && pathExists(player.savedCampaignPath()))
    setDamagedFileAside(player.savedCampaignPath(), why);
  else
    std::cerr << why << "\n";
  player.hasSavedGame = 0;
  player.savedNodes.reset();
}

// Only the open case is lost, as when the player closes a case: the career it sits in goes on.
void tCrimehandler::restartSavedCase(const std::string& reason) {
  tPlayerProfile& player = *currentPlayer;
  std::cerr << "The saved case " << player.currentLevel << " of player " << player.filename
            << " cannot be played on (" << reason << "); it starts again with new people and clues, the career kept."
            << std::endl;
  restartCase();
  player.savePlayer();
}

void tCrimehandler::rebuildSuspect(tCharacterProfile& person) const {
  person.image = characterImageCreator->createCharacterImage(person);
  characterPool->nameFromIndices(person);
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
  // Nothing to continue when loading found no saved campaign or set a damaged one aside; loading
  // read the saved campaign under the same rule, so a case is never started again, and saved,
  // over a campaign that was not read.
  bool resumed = namesSavedGame(player.hasSavedGame);
  std::optional<std::string> misfit;
  if (resumed && !(crimeScenes && crimeScenes->findLevel(player.currentLevel))) {
    // No case to start again either: the case number itself is what cannot be used.
    dropSavedCase("its case number " + std::to_string(player.currentLevel) + " is not in the case file");
    resumed = false;
  } else if (resumed) {
    misfit = savedCaseMisfit();
  }
  if (resumed && !misfit)
    rebuildSavedCase();
  else
    player.clearClues();
  // The loaded copies are used up either way, so a later resume never brings them back.
  player.savedSuspects.reset();
  player.savedKiller.reset();
  player.savedClueCache.reset();
  player.savedKillerTraits.reset();
  if (resumed && misfit) restartSavedCase(*misfit);
  return resumed;
}
