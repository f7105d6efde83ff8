// The police computer matches a culprit clue to the suspect of the same trait, and only while the
// player holds a clue of that suspect's trait and side; a suspect with status 1 is in the
// running, and the one suspect left is charged. This is that rule run ahead on every clue.
#include "campaign/warrant_path.h"

#include <set>

namespace {

constexpr int kSuspectInTheRunning = 1;

// The culprit record holds names, gender and face only; the suspect it was copied from carries
// the same.
bool isCulprit(const tCharacterProfile& suspect, const tCharacterProfile& culprit) {
  return suspect._idxFirstname == culprit._idxFirstname && suspect._idxSurname == culprit._idxSurname &&
         suspect.gender == culprit.gender && suspect.features == culprit.features;
}

std::string traitText(int traitID) { return "trait " + std::to_string(traitID); }

const tCharacterProfile* suspectWithTrait(const std::vector<tCharacterProfilePtr>& suspects, int traitID) {
  for (const tCharacterProfilePtr& suspect : suspects)
    if (suspect && suspect->traitID == traitID) return suspect.get();
  return nullptr;
}

// As the computer's own test of whether the player holds a suspect's clue.
bool clueToBeHad(const std::vector<const tClue*>& clues, const tCharacterProfile& suspect) {
  for (const tClue* clue : clues)
    if (clue->traitID == suspect.traitID && clue->traitSide == suspect.traitSide) return true;
  return false;
}

std::optional<std::string> suspectsMisfit(const std::vector<tCharacterProfilePtr>& suspects) {
  std::set<int> traits;
  for (const tCharacterProfilePtr& suspect : suspects) {
    if (!suspect) return "a suspect is missing";
    // A culprit clue rules out the first suspect of its trait only; a second one stays for ever.
    if (!traits.insert(suspect->traitID).second) return "two suspects share " + traitText(suspect->traitID);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> warrantPathMisfit(const std::vector<tCharacterProfilePtr>& suspects,
                                             const tCharacterProfile& culprit, const std::vector<const tClue*>& clues) {
  if (auto misfit = suspectsMisfit(suspects)) return misfit;
  std::set<const tCharacterProfile*> ruledOutByClues;
  int culpritClues = 0;
  for (const tClue* clue : clues) {
    if (clue->about != 1) continue;
    if (++culpritClues > kCulpritClueRows)
      return "it holds more culprit clues than the " + std::to_string(kCulpritClueRows) + " rows of the computer";
    const tCharacterProfile* suspect = suspectWithTrait(suspects, clue->traitID);
    if (!suspect) return "a culprit clue about " + traitText(clue->traitID) + " names no suspect's trait";
    if (isCulprit(*suspect, culprit)) return "a culprit clue about " + traitText(clue->traitID) + " rules out the culprit";
    if (!ruledOutByClues.insert(suspect).second) return "two culprit clues are about " + traitText(clue->traitID);
    if (suspect->Status == kSuspectInTheRunning && !clueToBeHad(clues, *suspect))
      return "the suspect of " + traitText(clue->traitID) + " has no clue to match a culprit clue to";
  }
  const tCharacterProfile* left = nullptr;
  int leftCount = 0;
  for (const tCharacterProfilePtr& suspect : suspects) {
    if (suspect->Status != kSuspectInTheRunning || ruledOutByClues.count(suspect.get())) continue;
    left = suspect.get();
    ++leftCount;
  }
  if (leftCount == 0) return "its clues leave no suspect in the running";
  if (leftCount > 1) return "its clues leave " + std::to_string(leftCount) + " suspects in the running";
  if (!isCulprit(*left, culprit)) return "its clues leave a suspect who is not the culprit";
  return std::nullopt;
}
