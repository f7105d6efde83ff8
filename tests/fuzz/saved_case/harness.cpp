// The check made before a saved case is continued, over the shipped case file and locale: a case
// of the shipped data is played at start-up scene by scene, saving after each, as the game does.
// An input's first byte picks one of those real saves and the rest flips bytes of its two files
// (player record, then saved campaign): every three bytes name an offset into the two (two bytes,
// little-endian) and the bits to flip there. So each real save is the input of one byte, and any
// flipped bit of it one short step away; the late saves, with one or two scenes left open, are
// those a single flip can leave without a scene to play. Each real save as written continues as it
// is. Whatever the check says, the game continued from the save keeps its case number, day, cash,
// rank and awards, names people and traits the lists hold, hands out every clue it has yet to give
// when its open scenes are played, and then brings the police computer to the culprit's warrant:
// the computer is played here visit after visit with its automatic button, as a player would.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "build_settings.h"
#include "campaign/apply_level_result.h"
#include "campaign/crime_handler.h"
#include "campaign/crime_handler_link.h"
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
std::shared_ptr<const tCrimeScenes> shippedCases;  // as read, before any case was played

// The case structure as the case file reads, without reading it again: scenes are plain data.
std::shared_ptr<tCrimeScenes> freshCases() {
  auto copy = std::make_shared<tCrimeScenes>(*shippedCases);
  for (auto& [key, level] : copy->levels) {
    level = std::make_shared<tCrimeLevel>(*level);
    for (auto& slot : level->stages)
      if (slot)
        for (auto& [deck, scene] : *slot) scene = std::make_shared<tCrimeScene>(*scene);
  }
  return copy;
}

struct tRealSave {
  tBytes record, campaign;
};
std::vector<tRealSave> realSaves;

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

// The game's people from the locale alone: each input starts from it, so a case started again
// does not grow the pool input after input.
std::shared_ptr<const tCharacterPool> namesOnly;

// What continuing must keep, whether the open case goes on or starts again.
struct tCareer {
  int level, day, cash, rank;
  std::int64_t awards;
  bool operator==(const tCareer&) const = default;
};
tCareer careerOf(const tPlayerProfile& p) { return {p.currentLevel, p.currentDay, p.cash, p.rank, p.awards}; }

bool sameAsCulprit(const tCharacterProfile& suspect, const tCharacterProfile& culprit) {
  return suspect._idxFirstname == culprit._idxFirstname && suspect._idxSurname == culprit._idxSurname &&
         suspect.gender == culprit.gender && suspect.features == culprit.features;
}

bool holdsClueOf(const tPlayerProfile& player, const tCharacterProfile& suspect) {
  for (const auto& clue : player.clues)
    if (clue->traitID == suspect.traitID && clue->traitSide == suspect.traitSide) return true;
  return false;
}

// The police computer opened again and again, each time listing the first six culprit clues held
// less those of suspects already ruled out, and its automatic button pressed, until a visit rules
// no one out; the one suspect then left in the running is charged, or nobody.
const tCharacterProfile* felonOnTheComputer(const std::vector<tCharacterProfilePtr>& suspects,
                                            const tPlayerProfile& player) {
  constexpr std::size_t kRows = 6;
  for (bool matched = true; matched;) {
    std::vector<int> rows;
    for (const auto& clue : player.clues)
      if (clue->about == 1 && rows.size() < kRows) rows.push_back(clue->traitID);
    std::erase_if(rows, [&](int trait) {
      return std::any_of(suspects.begin(), suspects.end(),
                         [trait](const auto& s) { return s->traitID == trait && s->Status == 2; });
    });
    matched = false;
    for (const auto& suspect : suspects) {
      auto row = std::find(rows.begin(), rows.end(), suspect->traitID);
      if (row == rows.end() || !holdsClueOf(player, *suspect)) continue;
      suspect->Status = 2;
      rows.erase(row);
      matched = true;
    }
  }
  const tCharacterProfile* left = nullptr;
  for (const auto& suspect : suspects) {
    if (suspect->Status != 1) continue;
    if (left) return nullptr;
    left = suspect.get();
  }
  return left;
}

std::optional<tMapSpot> anySpot(int) { return tMapSpot{}; }

// One finished card level on the first open scene, as the screen loop hands it over.
bool playFirstOpenScene(const std::function<void()>& awardClue) {
  if (!crimeScenes->clickableScenes) return false;
  for (const tCrimeScenePtr& scene : *crimeScenes->clickableScenes) {
    if (scene->levelScene.mapNodeID == tCrimeScene::hqNodeId) continue;
    tLevelResultInputs inputs;
    inputs.awardClueToPlayer = awardClue;
    inputs.mapSpots = anySpot;
    applyLevelResult(*scene, LEVEL_COMPLETE, inputs);
    return true;
  }
  return false;
}

void makeRealSaves() {
  // The open case's people, clues and scenes reach the saved campaign through the link.
  tPlayerProfile::campaign = std::make_shared<tInvestigationLink>();
  currentPlayer = std::make_shared<tPlayerProfile>();
  currentPlayer->filename = kCode;
  currentPlayer->Reset();
  currentPlayer->currentLevel = kSavedCase;
  currentPlayer->currentDay = 30;
  crimeHandler->startNewInvestigation(1);
  crimeScenes->populateMapNodes();
  crimeScenes->updateClickableScenes(anySpot);
  while (crimeHandler->clueCache->clueCount > 0 &&
         playFirstOpenScene([] { crimeHandler->clueCache->awardClueToPlayer(); })) {
    realSaves.push_back({readWholeFileBytes(currentPlayer->playerRecordPath()),
                         readWholeFileBytes(currentPlayer->savedCampaignPath())});
  }
  if (realSaves.empty() || crimeHandler->clueCache->clueCount > 0) {
    std::fprintf(stderr, "Case %d of the shipped case file did not play to its last clue\n", kSavedCase);
    std::exit(1);
  }
  // Loading through the link would read the case file again for every input; a copy of it as
  // read serves instead.
  tPlayerProfile::campaign.reset();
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
  shippedCases = std::make_shared<const tCrimeScenes>(crimesText);
  namesOnly = std::make_shared<const tCharacterPool>(*crimeHandler->characterPool);
  makeRealSaves();
  std::cerr.rdbuf(discarded.rdbuf());  // "set aside" lines, one per refused save
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  discarded.str({});
  const tRealSave& real = realSaves[size > 0 ? data[0] % realSaves.size() : 0];
  tBytes record = real.record, campaign = real.campaign;
  for (std::size_t i = 1; i + 3 <= size; i += 3) {
    const std::size_t offset = std::size_t(data[i]) | std::size_t(data[i + 1]) << 8;
    if (offset < record.size()) {
      record[offset] ^= data[i + 2];
    } else if (offset - record.size() < campaign.size()) {
      campaign[offset - record.size()] ^= data[i + 2];
    }
  }
  const std::string players = playersFolderPath();
  for (const auto& item : fs::directory_iterator(players)) fs::remove_all(item.path());
  writeWholeFile(players + kCode + ".prefs", record);
  writeWholeFile(players + kCode, campaign);

  currentPlayer = std::make_shared<tPlayerProfile>();
  currentPlayer->filename = kCode;
  crimeScenes = freshCases();
  crimeHandler->characterPool = std::make_shared<tCharacterPool>(*namesOnly);
  currentPlayer->loadPlayer();
  tPlayerProfile& player = *currentPlayer;
  const tCharacterPool& pool = *crimeHandler->characterPool;
  const tCharacterTraits& traits = *crimeHandler->traits;
  // The oracle's own reading of the saved-game byte: any value but 0 says a campaign is saved.
  const bool loaded = player.hasSavedGame != 0;
  const bool fits = loaded && !savedCaseMisfit(player, *crimeScenes, pool, traits);
  // An input of one byte flips nothing: a save as the game wrote it always continues as it is.
  if (size <= 1) fuzzCheck(fits, "a real save continues");
  const tCareer career = careerOf(player);
  const bool caseKnown = crimeScenes->findLevel(player.currentLevel) != nullptr;
  const bool continued = crimeHandler->resumeInvestigation();
  fuzzCheck(continued == (loaded && caseKnown), "a loaded save with a case of the case file continues");
  if (!continued) return 0;
  fuzzCheck(careerOf(player) == career, "continuing keeps case number, day, cash, rank and awards");

  const auto& suspects = crimeHandler->suspects->List;
  for (const auto& person : suspects) {
    fuzzCheck(!pool.firstnameAt(person->gender, person->_idxFirstname).empty() &&
                  !pool.surnameAt(person->_idxSurname).empty(),
              "a continued suspect has a name from the lists");
    fuzzCheck(traits.find(person->traitID) != nullptr, "a continued suspect has a trait of the table");
  }
  const tCharacterProfile& culprit = *crimeHandler->killer->killer;
  fuzzCheck(!pool.firstnameAt(culprit.gender, culprit._idxFirstname).empty(),
            "the continued culprit has a name from the lists");
  for (const auto& clue : player.clues) fuzzCheck(traits.find(clue->traitID) != nullptr, "a held clue has a trait");

  // Played on as the map would: every clue still to be found comes out of some scene.
  crimeScenes->populateMapNodes();
  crimeScenes->updateCompletedLevels();
  crimeScenes->updateClickableScenes(anySpot);
  const int scenes = crimeScenes->findLevel(player.currentLevel)->sceneCount();
  for (int played = 0; played <= scenes && crimeHandler->clueCache->clueCount > 0; ++played) {
    if (!playFirstOpenScene([] { crimeHandler->clueCache->awardClueToPlayer(); })) break;
  }
  fuzzCheck(crimeHandler->clueCache->clueCount == 0, "a continued case can still hand out every clue it has yet to give");
  const tCharacterProfile* felon = felonOnTheComputer(suspects, player);
  fuzzCheck(felon != nullptr, "the computer leaves one suspect of a continued case to charge");
  fuzzCheck(felon == nullptr || sameAsCulprit(*felon, culprit), "the suspect the computer charges is the culprit");
  return 0;
}
