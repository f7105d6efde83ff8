// A saved case is only continued when the running game's data can carry it to its end: a flipped
// bit or a later case file must never leave a case with clues that no scene can hand out, or
// with clues that cannot bring the police computer to a warrant.
#include "campaign/saved_case_fit.h"

#include <set>
#include <vector>

#include "campaign/warrant_path.h"
#include "platform/text_number.h"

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
                                       const tCharacterTraits& traits, std::vector<const tClue*>& caseClues) {
  for (const auto& clue : clues) {
    if (!clue || !traitFits(clue->traitID, clue->traitSide, traits)) return "a clue names no trait of the game";
    if (clue->about != 1 && (clue->about != 2 || !clueHasSuspect(*clue, people)))
      return "a suspect clue names no suspect of the case";
    caseClues.push_back(clue.get());
  }
  return std::nullopt;
}

std::optional<std::string> peopleMisfit(const tPlayerProfile& player, const tCharacterPool& pool,
                                        const tCharacterTraits& traits) {
  if (!player.savedSuspects || player.savedSuspects->empty()) return "it holds no suspects";
  if (!player.savedKiller) return "it holds no culprit";
  const std::vector<tCharacterProfilePtr>& people = *player.savedSuspects;
  for (const tCharacterProfilePtr& person : people) {
    if (!person || !namesFit(*person, pool)) return "a suspect's name is not in the name lists";
    if (!traitFits(person->traitID, person->traitSide, traits)) return "a suspect's trait is not in the trait table";
  }
  if (!namesFit(*player.savedKiller, pool)) return "the culprit's name is not in the name lists";
  if (player.savedKillerTraits) {
    for (const auto& [trait, side] : *player.savedKillerTraits)
      if (!traitFits(textToInt(trait), textToInt(side), traits)) return "a culprit trait is not in the trait table";
  }
  // Held and still to find alike: the computer needs them all before it can charge anyone.
  std::vector<const tClue*> caseClues;
  if (auto misfit = cluesMisfit(player.clues, people, traits, caseClues)) return misfit;
  if (player.savedClueCache)
    if (auto misfit = cluesMisfit(*player.savedClueCache, people, traits, caseClues)) return misfit;
  return warrantPathMisfit(people, *player.savedKiller, caseClues);
}

// Scenes of other cases in the completed list are history and may have been renumbered since;
// those of the open case decide what is left to play. The first map after continuing shows only
// the saved open scenes; once one of them is played the map shows every open scene of the case:
// stage 0, the stages completed scenes unlocked, and what the scenes played meanwhile unlock.
// Every clue still to be found needs a scene among those that hands it out.
std::optional<std::string> scenesMisfit(const tPlayerProfile& player, const tCrimeLevel& level) {
  std::set<const tCrimeScene*> completed;
  std::vector<const tCrimeScene*> completedScenes;
  for (const tCompletedLevel& record : player.completedLevels) {
    if (record.level != player.currentLevel) continue;
    const tCrimeScenePtr scene = level.findScene(record.stage, record.scene);
    if (!scene) return "a completed scene is not in its case in the case file";
    if (completed.insert(scene.get()).second) completedScenes.push_back(scene.get());
  }
  if (!player.savedNodes) return std::nullopt;
  std::vector<const tCrimeScene*> todo;
  std::set<const tCrimeScene*> reached;
  auto reach = [&](const tCrimeScene* scene) {
    if (!completed.count(scene) && reached.insert(scene).second) todo.push_back(scene);
  };
  auto reachStages = [&](const tCrimeScene& scene) {
    if (!scene.levelScene.unlocksStages()) return;
    for (const std::string& text : *scene.levelScene.stageUnlock)
      if (const tCrimeLevel::tStage* stage = level.stage(textToInt(text)))
        for (const auto& [key, next] : *stage) reach(next.get());
  };
  for (const tSavedNode& record : *player.savedNodes) {
    const tCrimeScenePtr scene = record.level == player.currentLevel ? level.findScene(record.stage, record.deckID)
                                                                     : nullptr;
    if (!scene) return "an open scene is not in its case in the case file";
    reach(scene.get());
  }
  const std::size_t cluesToFind = player.savedClueCache ? player.savedClueCache->size() : 0;
  if (reached.empty()) {
    if (cluesToFind > 0) return "no scene is open while clues are still to be found";
    return std::nullopt;
  }
  if (const tCrimeLevel::tStage* first = level.stage(0))
    for (const auto& [key, scene] : *first) reach(scene.get());
  for (const tCrimeScene* scene : completedScenes) reachStages(*scene);
  std::size_t clueScenes = 0;
  while (!todo.empty()) {
    const tCrimeScene* scene = todo.back();
    todo.pop_back();
    if (scene->levelScene.hasClue) ++clueScenes;
    reachStages(*scene);
  }
  if (clueScenes < cluesToFind) return "its scenes cannot hand out the clues still to be found";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> savedCaseMisfit(const tPlayerProfile& player, const tCrimeScenes& scenes,
                                           const tCharacterPool& pool, const tCharacterTraits& traits) {
  const tCrimeLevelPtr level = scenes.findLevel(player.currentLevel);
  if (!level) return "its case is not in the case file";
  if (auto misfit = peopleMisfit(player, pool, traits)) return misfit;
  return scenesMisfit(player, *level);
}
