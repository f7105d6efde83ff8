// The case handler: opens a case (suspects, culprit, clues, cash goal), rebuilds a saved one,
// and keeps the pool of people, the trait and crime-name tables and the last verdict.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "campaign/character_image_creator.h"
#include "campaign/character_pool.h"
#include "campaign/character_traits.h"
#include "campaign/clue_cache.h"
#include "campaign/killer_profile.h"
#include "campaign/stupid_crimes.h"
#include "campaign/lineup.h"
#include "profiles/profile_links.h"

class TXmlDocument;
class tCrimeScenes;

class tCrimehandler {
 public:
  // People every new case adds to the pool.
  static constexpr int kPeoplePerCase = 200;

  // Tables from the running game's locale, portraits from the game folder.
  tCrimehandler();
  tCrimehandler(const TXmlDocument* document, const std::string& portraitPathPrefix);

  // A new case for the player's currentLevel; resetCash 1 starts it with no cash.
  void startNewInvestigation(std::uint8_t resetCash);
  // The open case from its start with new people, clues, scenes and map spots; case number,
  // day, cash, rank and awards stay. Closing a case without a warrant and continuing a saved
  // case that cannot be played on both come here.
  void restartCase();
  // Rebuilds the case of a loaded profile; a saved case that cannot be played on is restarted
  // and saved. False when there is no case to continue: no saved game was loaded, or its case
  // number is not in the case file (the saved campaign is then set aside).
  bool resumeInvestigation();
  void addTraitsToCharacters();

  // Ends the game with a text naming the locale section when a list the cases rely on is
  // empty, or when the traits are fewer than a case's suspects.
  void checkListsFitCases(const tCrimeScenes& cases) const;
  // The open case's people and clues as the saved campaign stores them.
  void fillOpenCase(tOpenCaseState& open) const;
  // The crime of the open case; empty when the player's crime id lies outside the table.
  std::u16string currentCrimeName() const;

  std::shared_ptr<tClueCache> clueCache;
  std::shared_ptr<tKillerProfile> killer;
  std::shared_ptr<tSuspects> suspects;
  std::shared_ptr<tCharacterImageCreator> characterImageCreator;
  std::shared_ptr<tCharacterPool> characterPool;
  std::shared_ptr<tCharacterTraits> traits;
  std::shared_ptr<tStupidCrimes> crimenames;
  tCharacterProfilePtr lastFelon;
  std::u16string lastCrimeString;
  std::uint8_t wasLastFelonConvicted = 0;

  // Installed by the screen loop, which owns the map node of the scene being played: a case
  // opened or resumed forgets it.
  inline static std::function<void()> clearCurrentMapNode;

 private:
  static void forgetCurrentMapNode();
  // Why the loaded saved case cannot be played on with the loaded tables; nothing when it fits.
  std::optional<std::string> savedCaseMisfit() const;
  void dropSavedCase(const std::string& reason);
  void restartSavedCase(const std::string& reason);
  void rebuildSuspect(tCharacterProfile& person) const;
  void rebuildSavedCase();
  // A clue's text for the resumed suspects.
  std::u16string clueText(const tClue& clue) const;
};

// The cash goal: at difficulty 1 the level's goal times the larger of 1 and
// ceil((20 - level) / 5), so 4 up to case 4, 3 up to 9, 2 up to 14.
int requiredCashFor(int goalMoney, int level, int difficultyLevel);

extern std::shared_ptr<tCrimehandler> crimeHandler;
