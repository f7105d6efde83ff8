// Reading the case file into cases, stages and scenes, and the check that every case can be
// played: a case the game cannot run ends it before any map is shown.
#include <algorithm>
#include <cctype>

#include "campaign/crime_scenes.h"
#include "platform/fatal.h"
#include "platform/text_number.h"
#include "platform/xml.h"
#include "shell/locale.h"

namespace {

std::string lowerCased(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

tCrimeScenePtr readDeck(const TXmlNode& deck, int levelId, int stageIndex) {
  auto scene = std::make_shared<tCrimeScene>();
  scene->deckID = textToInt(deck.attribute("id"));
  scene->isClickable = stageIndex == 0;
  for (const TXmlNode& child : deck.children()) {
    const std::string name = lowerCased(child.name());
    if (name == "clue") {
      scene->hasClue = std::uint8_t(textToInt(child.text()));
    } else if (name == "unlock") {
      if (!scene->stageUnlock) scene->stageUnlock.emplace();
      scene->stageUnlock->push_back(child.text());
    }
  }
  scene->parentLevel = levelId;
  scene->parentStage = stageIndex;
  return scene;
}

void readStage(const TXmlNode& stage, tCrimeLevel& level) {
  const int index = textToInt(stage.attribute("id"));
  if (index < 0 || index >= tCrimeLevel::kStageSlots) {
    ++level.strayStages;
    return;
  }
  auto& slot = level.stages[std::size_t(index)];
  if (!slot) slot.emplace();
  for (const TXmlNode& deck : stage.children()) {
    if (deck.name() != "deck") continue;
    tCrimeScenePtr scene = readDeck(deck, level.id, index);
    (*slot)[std::to_string(scene->deckID)] = scene;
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
// not exist or hand out clues that do not add up.
bool isPlayable(const tCrimeLevel& level) {
  if (level.strayStages > 0) return false;
  if (level.numSuspects < 1 || level.numSuspects > tCrimeScenes::kMaxSuspects) return false;
  if (level.sceneCount() > tCrimeScenes::kMapSpots) return false;
  return level.clueSceneCount() == 2 * level.numSuspects - 1;
}

}  // namespace

tCrimeScenes::tCrimeScenes() { reloadData(); }

tCrimeScenes::tCrimeScenes(const std::string& text) { reloadData(text); }

void tCrimeScenes::reloadData() { reloadData(crimesText); }

void tCrimeScenes::reloadData(const std::string& text) {
  const auto document = TXmlDocument::parse(text);
  if (!document) FatalError("Could not open crimes file");
  levels.clear();
  const TXmlNode root = document->root();
  if (root.valid() && root.name() == "crimes") {
    for (const TXmlNode& element : root.children()) {
      if (element.name() != "level") continue;
      tCrimeLevelPtr level = readLevel(element);
      levels[std::to_string(level->id)] = level;
    }
  }
  validateData();
}

void tCrimeScenes::validateData() const {
  for (const auto& [key, level] : levels) {
    if (!isPlayable(*level)) FatalError("Error validating data for level " + std::to_string(level->id));
  }
}
