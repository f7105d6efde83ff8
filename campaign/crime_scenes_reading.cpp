// Reading the case file into cases, stages and scenes, and the check that every case can be
// played: a case the game cannot run ends it before any map is shown.
#include <algorithm>
#include <cctype>

#include "campaign/crime_scenes.h"
#include "platform/fatal.h"
#include "platform/text_number.h"
#include "platform/xml.h"
#include "profiles/profile_limits.h"
#include "shell/locale.h"

namespace {

std::string lowerCased(std::string text) {
  // Bytes go through unsigned char so std::tolower never sees a negative value; only the children
  // of a deck are lowercased, so "Clue" and "UNLOCK" are both matched.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

tCrimeScenePtr readDeck(const TXmlNode& deck, int levelId, int stageIndex) {
  auto scene = std::make_shared<tCrimeScene>();
  scene->levelScene.deckID = textToInt(deck.attribute("id"));
  // Only scenes of stage 0 start clickable; later stages wait for openStages.
  scene->isClickable = stageIndex == 0;
  for (const TXmlNode& child : deck.children()) {
    const std::string name = lowerCased(child.name());
    if (name == "clue") {
      // The text is read as a number; clueSceneCount counts any non-zero value as a clue.
      scene->levelScene.hasClue = std::uint8_t(textToInt(child.text()));
    } else if (name == "unlock") {
      // The unlock list is created at the first unlock child, so a deck with no unlock children
      // has no list at all.
      if (!scene->levelScene.stageUnlock) scene->levelScene.stageUnlock.emplace();
      scene->levelScene.stageUnlock->push_back(child.text());
    }
  }
  scene->parentLevel = levelId;
  scene->parentStage = stageIndex;
  return scene;
}

void readStage(const TXmlNode& stage, tCrimeLevel& level) {
  const int index = textToInt(stage.attribute("id"));
  // A stage id out of range is counted and not stored, so validateData refuses the case and the
  // eight-slot array is never indexed outside its bounds.
  if (index < 0 || index >= tCrimeLevel::kStageSlots) {
    ++level.strayStages;
    return;
  }
  auto& slot = level.stages[std::size_t(index)];
  // Two stage elements with the same id share one slot, and their decks merge.
  if (!slot) slot.emplace();
  for (const TXmlNode& deck : stage.children()) {
    // Deck names are compared exactly, unlike the children inside a deck.
    if (deck.name() != "deck") continue;
    // A later deck with the same id replaces the earlier one under its key.
    tCrimeScenePtr scene = readDeck(deck, level.id, index);
    (*slot)[std::to_string(scene->levelScene.deckID)] = scene;
  }
}

tCrimeLevelPtr readLevel(const TXmlNode& element) {
  auto level = std::make_shared<tCrimeLevel>();
  level->id = textToInt(element.attribute("id"));
  level->numSuspects = textToInt(element.attribute("suspects"));
  level->goalMoney = textToInt(element.attribute("goal"));
  for (const TXmlNode& stage : element.children()) {
    if (stage.name() == "stage") readStage(stage, *level);
  }
  return level;
}

// Each fault would have the game draw suspects it cannot draw, place scenes on spots that do
// not exist or hand out clues that do not add up. Empty when the case can be run.
std::string whyNotPlayable(const tCrimeLevel& level) {
  // Stray stages are checked first, so a case with several faults reports this one.
  if (level.strayStages > 0) return "a stage id lies outside 0 to 7";
  if (level.numSuspects < 1 || level.numSuspects > tCrimeScenes::kMaxSuspects)
    return std::to_string(level.numSuspects) + " suspects, where a case has 1 to " +
           std::to_string(tCrimeScenes::kMaxSuspects);
  if (level.sceneCount() > tCrimeScenes::kMapSpots)
    return std::to_string(level.sceneCount()) + " scenes, more than the " + std::to_string(tCrimeScenes::kMapSpots) +
           " map spots";
  // Clue scenes must number exactly twice the suspects less one: 4 suspects need 7, and 1 suspect
  // needs 1.
  if (level.clueSceneCount() != 2 * level.numSuspects - 1)
    return std::to_string(level.clueSceneCount()) + " scenes hold a clue where " +
           std::to_string(level.numSuspects) + " suspects need " + std::to_string(2 * level.numSuspects - 1);
  return {};
}

std::string levelFault(int id) { return "Error validating data for level " + std::to_string(id); }
std::string cannotRun(int id) { return "cannot run case " + std::to_string(id) + ": "; }

}  // namespace

tCrimeScenes::tCrimeScenes() { reloadData(); }

tCrimeScenes::tCrimeScenes(const std::string& text) { reloadData(text); }

void tCrimeScenes::reloadData() { reloadData(crimesText); }

void tCrimeScenes::reloadData(const std::string& text) {
  const auto document = TXmlDocument::parse(text);
  // caseFileFault ends the game, so the cases of an earlier read are only cleared once the new
  // text parses.
  if (!document) caseFileFault("Could not open crimes file", "does not parse as XML");
  levels.clear();
  const TXmlNode root = document->root();
  rootName = root.valid() ? root.name() : std::string();
  // A root other than crimes leaves levels empty without a fault here; checkCampaign is what
  // refuses it.
  if (rootName == "crimes") {
    for (const TXmlNode& element : root.children()) {
      if (element.name() != "level") continue;
      tCrimeLevelPtr level = readLevel(element);
      // A later case with the same id replaces the earlier one.
      levels[std::to_string(level->id)] = level;
    }
  }
  validateData();
}

void tCrimeScenes::validateData() const {
  for (const auto& [key, level] : levels) {
    const std::string why = whyNotPlayable(*level);
    if (!why.empty()) caseFileFault(levelFault(level->id), cannotRun(level->id) + why);
  }
}

void caseFileFault(const std::string& message, const std::string& detail) {
  FatalError(message + "\nThe case file " + kCaseFileUrl + " " + detail);
}

void tCrimeScenes::checkCampaign() const {
  if (rootName != "crimes")
    caseFileFault("Could not open crimes file", "has the root element \"" + rootName + "\", not \"crimes\"");
  if (levels.empty()) caseFileFault("The case file holds no case", "has no \"level\" element in its root");
  // Cases above kLastCase may exist; they are not required here.
  for (int id = 1; id <= kLastCase; ++id) {
    const tCrimeLevelPtr level = findLevel(id);
    if (!level)
      caseFileFault("The case file holds no case " + std::to_string(id),
                    "must hold every case from 1 to " + std::to_string(kLastCase));
    const tCrimeLevel::tStage* opening = level->stage(0);
    // A stage 0 slot that exists but holds no deck fails too, since readStage creates the slot
    // before it reads any deck.
    if (!opening || opening->empty())
      caseFileFault(levelFault(id), cannotRun(id) + "no scene in stage 0, so none opens");
  }
}
