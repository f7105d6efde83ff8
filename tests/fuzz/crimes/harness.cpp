// The case file: a text is either refused with one of the reader's own fatal texts, or gives
// cases the game can run: each under its own id, every scene knowing its case and stage, every
// case with as many clue scenes as its suspects need, and every scene found by its address.
// The start-up's campaign check then refuses it naming the file, or finds cases 1 to 52 each
// with an opening scene whose layout (below 1000 here) is in the archive.
#include "campaign/crime_scenes.h"
#include "platform/fatal.h"
#include "profiles/profile_limits.h"
#include "support/fuzz_support.h"

namespace {

bool startsWith(const std::string& text, const std::string& head) { return text.rfind(head, 0) == 0; }

bool namesTheCaseFile(const std::string& text) {
  return text.find("\nThe case file zip::data/data.bin//crimes/crimes.xml ") != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::shared_ptr<tCrimeScenes> scenes;
  try {
    scenes = std::make_shared<tCrimeScenes>(text);
  } catch (const tFatalError& refused) {
    fuzzCheck(startsWith(refused.text, "Could not open crimes file\n") ||
                  startsWith(refused.text, "Error validating data for level "),
              "a refused case file says so in the reader's own words");
    fuzzCheck(namesTheCaseFile(refused.text), "a refused case file is named");
    return 0;
  }
  for (const auto& [key, level] : scenes->levels) {
    fuzzCheck(key == std::to_string(level->id), "a case is filed under its own id");
    fuzzCheck(scenes->findLevel(level->id) == level, "a case is found by its id");
    fuzzCheck(level->numSuspects >= 1 && level->numSuspects <= tCrimeScenes::kMaxSuspects,
              "a case has suspects the game can draw");
    fuzzCheck(level->clueSceneCount() == 2 * level->numSuspects - 1, "a case hands out the clues its suspects need");
    for (std::size_t stage = 0; stage < level->stages.size(); ++stage) {
      if (!level->stages[stage]) continue;
      for (const auto& [deckKey, scene] : *level->stages[stage]) {
        fuzzCheck(scene->parentLevel == level->id && scene->parentStage == int(stage),
                  "a scene knows its case and stage");
        fuzzCheck(scenes->findScene(level->id, int(stage), scene->levelScene.deckID) == scene,
                  "a scene is found by its address");
      }
    }
  }
  try {
    scenes->checkCampaign();
  } catch (const tFatalError& refused) {
    fuzzCheck(startsWith(refused.text, "Could not open crimes file\n") ||
                  startsWith(refused.text, "The case file holds no case") ||
                  startsWith(refused.text, "Error validating data for level "),
              "a campaign that cannot be played says so in the game's own words");
    fuzzCheck(namesTheCaseFile(refused.text), "a campaign that cannot be played is named");
    return 0;
  }
  for (int id = 1; id <= kLastCase; ++id) {
    const tCrimeLevelPtr level = scenes->findLevel(id);
    fuzzCheck(level && level->stage(0) && !level->stage(0)->empty(), "every case of the campaign opens with a scene");
  }
  return 0;
}
