// The check made before a saved case is continued, over the shipped case file and locale: a real
// save is made at start-up from a case of the shipped data, and each input is XORed onto its two
// files (player record, then saved campaign; bytes past their end are appended to the campaign),
// so the empty input is the real save and every flipped bit is one step away. A save the check
// lets through must name people and traits the lists hold, and its case must still be able to
// hand out every clue it has yet to give when its open scenes are played.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "build_settings.h"
#include "campaign/apply_level_result.h"
#include "campaign/crime_handler.h"
#include "campaign/crime_scenes.h"
#include "campaign/saved_case_fit.h"
#include "cardplay/level_links.h"
#include "platform/stream.h"
#include "platform/xml.h"
#include "profiles/data_folder.h"
#include "profiles/player_profile.h"
#include "shell/locale.h"
#include "support/fuzz_support.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSavedCase = 8;  // a case of several stages in the shipped case file
const std::string kCode(32, 'A');

std::ostringstream discarded;
std::shared_ptr<TXmlDocument> localeDocument;
tBytes realRecord, realCampaign;

std::string gameFolder() {
  const char* chosen = std::getenv("QUARRENDEL_GAME_DIR");
  return chosen != nullptr && *chosen != '\0' ? chosen : QUARRENDEL_GAME_DIR;
}

std::string archiveEntry(const std::string& archive, const std::string& entry) {
  const tStreamResult file = ReadWholeStream("zip::" + archive + "//" + entry);
  if (!file.ok()) {
    std::fprintf(stderr, "Cannot read %s from %s: %s\n", entry.c_str(), archive.c_str(), file.error.c_str());
    std::exit(1);
  }
  return std::string(file.bytes.begin(), file.bytes.end());
}

std::optional<tMapSpot> anySpot(int) { return tMapSpot{}; }

// One finished card level on the first open scene, as the screen loop hands it over.
bool playFirstOpenScene(const std::function<void()>& awardClue) {
  if (!crimeScenes->clickableScenes) return false;
  for (const tCrimeScenePtr& scene : *crimeScenes->clickableScenes) {
    if (scene->mapNodeID == tCrimeScene::hqNodeId) continue;
    tLevelResultInputs inputs;
    inputs.awardClueToPlayer = awardClue;
    inputs.mapSpots = anySpot;
    applyLevelResult(*scene, LEVEL_COMPLETE, inputs);
    return true;
  }
  return false;
}

void makeRealSave() {
  currentPlayer = std::make_shared<tPlayerProfile>();
  currentPlayer->filename = kCode;
  currentPlayer->Reset();
  currentPlayer->currentLevel = kSavedCase;
  currentPlayer->currentDay = 30;
  crimeHandler->startNewInvestigation(1);
  crimeScenes->populateMapNodes();
  crimeScenes->updateClickableScenes(anySpot);
  for (int played = 0; played < 3; ++played)
    playFirstOpenScene([] { crimeHandler->clueCache->awardClueToPlayer(); });
  realRecord = readWholeFileBytes(currentPlayer->playerRecordPath());
  realCampaign = readWholeFileBytes(currentPlayer->savedCampaignPath());
  if (realCampaign.empty()) {
    std::fprintf(stderr, "The real save holds no campaign\n");
    std::exit(1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ::setenv("XDG_DATA_HOME", scratchFolder().c_str(), 1);
  const std::string folder = gameFolder();
  const std::string archive = folder + "/data/data.bin";
  if (!fs::exists(archive)) {
    std::fprintf(stderr, "The saved case harness reads the generated game folder; %s is missing "
                         "(build the game, or set QUARRENDEL_GAME_DIR)\n", archive.c_str());
    std::exit(1);
  }
  RegisterArchivePassword(archive, QUARRENDEL_ARCHIVE_PASSWORD_SETTING);
  crimesText = archiveEntry(archive, "crimes/crimes.xml");
  localeText = archiveEntry(archive, "locale/locale.xml");
  localeDocument = TXmlDocument::parse(localeText);
  setupDataFolder();
  crimeHandler = std::make_shared<tCrimehandler>(localeDocument.get(), folder + "/");
  crimeHandler->characterPool = std::make_shared<tCharacterPool>(localeDocument.get());
  makeRealSave();
  std::cerr.rdbuf(discarded.rdbuf());  // "set aside" lines, one per refused save
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  discarded.str({});
  tBytes record = realRecord, campaign = realCampaign;
  for (std::size_t i = 0; i < size; ++i) {
    if (i < record.size()) {
      record[i] ^= data[i];
    } else if (i - record.size() < campaign.size()) {
      campaign[i - record.size()] ^= data[i];
    } else {
      campaign.push_back(data[i]);
    }
  }
  const std::string players = playersFolderPath();
  for (const auto& item : fs::directory_iterator(players)) fs::remove_all(item.path());
  writeWholeFile(players + kCode + ".prefs", record);
  writeWholeFile(players + kCode, campaign);

  currentPlayer = std::make_shared<tPlayerProfile>();
  currentPlayer->filename = kCode;
  crimeScenes = std::make_shared<tCrimeScenes>();
  currentPlayer->loadPlayer();
  if (currentPlayer->hasSavedGame != 1) return 0;
  const tCharacterPool& pool = *crimeHandler->characterPool;
  const tCharacterTraits& traits = *crimeHandler->traits;
  if (savedCaseMisfit(*currentPlayer, *crimeScenes, pool, traits)) return 0;

  tPlayerProfile& player = *currentPlayer;
  for (const auto& person : *player.savedSuspects) {
    fuzzCheck(!pool.firstnameAt(person->gender, person->_idxFirstname).empty() &&
                  !pool.surnameAt(person->_idxSurname).empty(),
              "a continued suspect has a name from the lists");
    fuzzCheck(traits.find(person->traitID) != nullptr, "a continued suspect has a trait of the table");
  }
  fuzzCheck(!pool.firstnameAt(player.savedKiller->gender, player.savedKiller->_idxFirstname).empty(),
            "the continued culprit has a name from the lists");
  for (const auto& clue : player.clues) fuzzCheck(traits.find(clue->traitID) != nullptr, "a held clue has a trait");

  // Played on as the map would: every clue still to be found comes out of some scene.
  std::size_t cluesLeft = player.savedClueCache ? player.savedClueCache->size() : 0;
  crimeScenes->populateMapNodes();
  crimeScenes->updateCompletedLevels();
  crimeScenes->updateClickableScenes(anySpot);
  const int scenes = crimeScenes->findLevel(player.currentLevel)->sceneCount();
  for (int played = 0; played <= scenes && cluesLeft > 0; ++played) {
    if (!playFirstOpenScene([&] { --cluesLeft; })) break;
  }
  fuzzCheck(cluesLeft == 0, "a continued case can still hand out every clue it has yet to give");
  return 0;
}
