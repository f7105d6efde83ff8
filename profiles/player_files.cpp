// Selecting a player and reading and writing the player's two files: the player record and
// the saved campaign. A file that cannot be used is kept aside and treated as missing.
#include <sys/random.h>

#include <algorithm>
#include <chrono>
#include <iostream>

#include "profiles/data_folder.h"
#include "profiles/file_store.h"
#include "profiles/game_prefs.h"
#include "platform/text_number.h"
#include "profiles/player_code.h"
#include "profiles/player_index.h"
#include "profiles/player_profile.h"
#include "profiles/player_record.h"
#include "profiles/saved_campaign.h"

namespace {

std::string markText(const std::optional<tSaveMark>& mark) {
  if (!mark) return "none";
  return (mark->game != 0 ? "game " + std::to_string(mark->game) + ", " : "") + "save " + std::to_string(mark->save);
}

// Not from the game's own generator: its draws are part of what a saved case replays.
std::uint32_t drawGameId() {
  std::uint32_t id = 0;
  if (::getrandom(&id, sizeof id, 0) != ssize_t(sizeof id))
    id = static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  return id != 0 ? id : 1;
}

tSaveMark markAfter(const std::optional<tSaveMark>& mark) {
  // A game saved before games had an id takes one at its first save from now on.
  const std::uint32_t game = mark && mark->game != 0 ? mark->game : drawGameId();
  return tSaveMark{game, (mark ? mark->save : 0) + 1};
}

std::vector<int> keysAsNumbers(const tTextSet& set) {
  std::vector<int> numbers;
  for (const auto& [key, value] : set) numbers.push_back(textToInt(key));
  return numbers;
}

tTextSet textSetOf(const std::vector<int>& numbers) {
  tTextSet set;
  for (int n : numbers) set[std::to_string(n)] = std::to_string(n);
  return set;
}

template <typename T>
std::vector<std::shared_ptr<T>> sharedCopies(const std::vector<T>& items) {
  std::vector<std::shared_ptr<T>> shared;
  for (const T& item : items) shared.push_back(std::make_shared<T>(item));
  return shared;
}

template <typename T>
std::vector<T> plainCopies(const std::vector<std::shared_ptr<T>>& items) {
  std::vector<T> plain;
  for (const auto& item : items)
    if (item) plain.push_back(*item);
  return plain;
}

// A record the game refuses no longer names the campaign beside it, and the next save would
// write over that campaign: a copy of every campaign of the player that holds anything is kept
// under the damaged naming first. What is no regular file holds no campaign; at the pending name
// it goes aside as what it is before the next save.
void keepCampaignsOfARefusedRecord(const tPlayerProfile& player) {
  for (const std::string& path : {player.savedCampaignPath(), player.pendingCampaignPath()}) {
    if (!isRegularFileAt(path)) continue;
    const tFileContent file = readWholeFileNotThroughLinks(path);
    if (file.state == tFileContent::EState::MISSING || (file.state == tFileContent::EState::READ && file.bytes.empty()))
      continue;
    setDamagedFileAside(path, "The saved game " + path + " cannot be continued without its player record");
  }
}

}  // namespace

std::string tPlayerProfile::playerRecordPath() const { return playersFolderPath() + filename + ".prefs"; }

std::string tPlayerProfile::savedCampaignPath() const { return playersFolderPath() + filename; }

std::string tPlayerProfile::pendingCampaignPath() const { return savedCampaignPath() + kPendingCampaignSuffix; }

void tPlayerProfile::setCurrentPlayer(const std::string& code) {
  filename = isValidPlayerCode(code) ? code : "";
  // A code the index does not hold selects nobody, whatever name was shown before.
  name.clear();
  if (playerIndex) {
    auto entry = std::find_if(playerIndex->map.begin(), playerIndex->map.end(),
                              [&](const auto& e) { return e.second == filename; });
    if (entry != playerIndex->map.end()) name = entry->first;
  }
  if (filename.empty() || name.empty()) {
    filename.clear();
    name.clear();
  }
  if (!gamePrefs) return;
  gamePrefs->SetLastUsedPlayerID(filename);
  if (!gamePrefs->player.lastUsedPlayerID.empty()) loadPlayer();
}

void tPlayerProfile::loadPlayer() {
  if (campaign) campaign->rebuildCaseStructure();
  loadPlayerPrefs();
  if (cardColor != kRandomCardBacks && loadChosenCardBacks) loadChosenCardBacks(cardColor);
  if (filename.empty()) return;
  finishCutShortSave();
  std::optional<tSavedCampaign> saved;
  if (namesSavedGame(hasSavedGame)) {
    saved = readSavedCampaign();
    // Without a usable saved campaign there is nothing to continue.
    if (!saved) {
      hasSavedGame = 0;
      return;
    }
  } else if (!pathExists(savedCampaignPath())) {
    return;
  }
  bullets.clear();
  if (saved) takeSavedCampaign(std::move(*saved));
  _requiredCashString = getCashString(requiredCash);
}

std::optional<tSavedCampaign> tPlayerProfile::readSavedCampaign() const {
  const std::string path = savedCampaignPath();
  const tFileContent file = readWholeFileNotThroughLinks(path);
  if (file.state == tFileContent::EState::MISSING) {
    std::cerr << "The player record of " << filename << " names a saved game, but there is none to continue\n";
    return std::nullopt;
  }
  std::optional<tSavedCampaign> saved = decodeFile(file, decodeSavedCampaign);
  if (!saved) {
    setUnusableFileAside(path, file);
    return std::nullopt;
  }
  // A campaign of another save or another game than the record (files put together by hand)
  // would continue a case from one save with the day, cash and case number of another.
  if (saved->saveMark != saveMark) {
    setDamagedFileAside(path, "The saved game of player " + filename + " was not written with its player record (" +
                                  markText(saved->saveMark) + " beside the record's " + markText(saveMark) + ")");
    return std::nullopt;
  }
  return saved;
}

// A save cut short after its record landed left the campaign that record names under the
// pending name: it takes the place of the older one now, before anything reads or replaces
// either. A pending campaign the record does not name was never committed and is left for the
// next save to replace. Anything but a regular file under the pending name (a link, perhaps to
// the campaign itself, a folder, a pipe) is no campaign at all: it goes aside, so the next save
// lands. False when a named one could not be moved.
bool tPlayerProfile::finishCutShortSave() const {
  const std::string pending = pendingCampaignPath();
  if (!pathExists(pending)) return true;
  if (!isRegularFileAt(pending)) {
    setAnythingAside(pending, pending + " is not a regular file and holds no saved game");
    return true;
  }
  const std::optional<tPlayerRecord> record =
      decodeFile(readWholeFileNotThroughLinks(playerRecordPath()), decodePlayerRecord);
  const tFileContent pendingFile = readWholeFileNotThroughLinks(pending);
  if (!record || pendingFile.state != tFileContent::EState::READ) return true;
  bool named = false;
  if (!namesSavedGame(record->hasSavedGame)) {
    named = pendingFile.bytes.empty();
  } else {
    const std::optional<tSavedCampaign> newer = decodeFile(pendingFile, decodeSavedCampaign);
    named = newer && newer->saveMark && newer->saveMark == record->saveMark;
  }
  return !named || replaceFile(pending, savedCampaignPath());
}

void tPlayerProfile::startNewGameMark() { saveMark = tSaveMark{drawGameId(), saveMark ? saveMark->save : 0}; }

void tPlayerProfile::loadPlayerPrefs() {
  if (filename.empty()) return;
  const tFileContent file = readWholeFileNotThroughLinks(playerRecordPath());
  if (file.state == tFileContent::EState::MISSING) return;
  const std::optional<tPlayerRecord> record = decodeFile(file, decodePlayerRecord);
  if (!record) {
    setUnusableFileAside(playerRecordPath(), file);
    keepCampaignsOfARefusedRecord(*this);
    return;
  }
  hasSavedGame = record->hasSavedGame;
  showHelp = record->showHelp;
  randomSeed = record->randomSeed;
  currentLevel = record->currentLevel;
  currentDay = record->currentDay;
  currentCrimeID = record->currentCrimeID;
  cash = record->cash;
  cardColor = record->cardColor;
  gameCompleted = record->gameCompleted;
  if (record->confirmContinue) confirmContinue = *record->confirmContinue;
  saveMark = record->saveMark;
}

void tPlayerProfile::savePlayerPrefs() const { writePlayerRecord(); }

bool tPlayerProfile::writePlayerRecord() const {
  if (filename.empty()) return false;
  return writeFileAtomically(playerRecordPath(), encodePlayerRecord(makePlayerRecord()));
}

// The record's rename commits a save: the newer campaign is written beside the older one under
// the pending name, the record naming it follows, and only then does the newer campaign take
// the older one's place. Cut short anywhere, the files hold the older record with the older
// campaign, or the newer record with the campaign it names (moved into place when the player
// is next loaded). When a step fails, the pair on disk stays the older one.
void tPlayerProfile::savePlayer() const {
  if (filename.empty()) return;
  // The pending name may still hold the campaign the record on disk names.
  if (!finishCutShortSave()) {
    std::cerr << "Could not save player " << filename << ": the last save could not be finished\n";
    return;
  }
  const std::optional<tSaveMark> previous = saveMark;
  saveMark = markAfter(saveMark);
  std::vector<std::uint8_t> campaignBytes;
  if (namesSavedGame(hasSavedGame)) {
    tSavedCampaign saved = makeSavedCampaign();
    saved.saveMark = saveMark;
    campaignBytes = encodeSavedCampaign(saved);
  }
  if (!writeFileAtomically(pendingCampaignPath(), campaignBytes) || !writePlayerRecord()) {
    saveMark = previous;
    return;
  }
  replaceFile(pendingCampaignPath(), savedCampaignPath());
}

tPlayerRecord tPlayerProfile::makePlayerRecord() const {
  tPlayerRecord record;
  record.hasSavedGame = hasSavedGame;
  record.showHelp = showHelp;
  record.randomSeed = randomSeed;
  record.currentLevel = currentLevel;
  record.currentDay = currentDay;
  record.currentCrimeID = currentCrimeID;
  record.cash = cash;
  record.cardColor = cardColor;
  record.gameCompleted = gameCompleted;
  record.confirmContinue = confirmContinue;
  record.saveMark = saveMark;
  return record;
}

tSavedCampaign tPlayerProfile::makeSavedCampaign() const {
  tSavedCampaign s;
  s.rank = rank;
  s.rankProgress = rankProgress;
  s.difficultyLevel = difficultyLevel;
  s.investigationStartDay = investigationStartDay;
  s.awards = awards;
  s.firedHelpEvents = keysAsNumbers(firedHelpEvents);
  s.powerUpActive = powerUpActive;
  s.powerUpProgress = powerUpProgress;
  s.powerUpNum = powerUpNum;
  s.hasGun = hasGun;
  s.bullets = keysAsNumbers(bullets);
  s.completedLevels = completedLevels;
  s.clues = plainCopies(clues);
  if (!campaign) return s;
  tOpenCaseState open = campaign->openCase(currentLevel);
  s.savedNodes = std::move(open.clickableScenes);
  s.suspects = plainCopies(open.suspects);
  s.clueCache = plainCopies(open.clueCache);
  if (open.killer) {
    s.killer = *open.killer;
    for (const auto& [trait, side] : open.killerTraits) s.killerTraits.emplace_back(textToInt(trait), textToInt(side));
  }
  return s;
}

void tPlayerProfile::takeSavedCampaign(tSavedCampaign&& s) {
  rank = s.rank;
  rankProgress = s.rankProgress;
  difficultyLevel = s.difficultyLevel;
  investigationStartDay = s.investigationStartDay;
  awards = s.awards;
  firedHelpEvents = textSetOf(s.firedHelpEvents);
  powerUpActive = s.powerUpActive;
  powerUpProgress = s.powerUpProgress;
  powerUpNum = s.powerUpNum;
  hasGun = s.hasGun;
  bullets = textSetOf(s.bullets);
  completedLevels = std::move(s.completedLevels);
  savedNodes = std::move(s.savedNodes);
  // No suspects and no culprit leave the staging fields as they were. An empty clue cache is
  // what a case with every clue handed out saves, so it must not bring back an older cache.
  if (!s.suspects.empty()) savedSuspects = sharedCopies(s.suspects);
  savedClueCache = sharedCopies(s.clueCache);
  clearClues();
  clues = sharedCopies(s.clues);
  clueCount = static_cast<int>(clues.size());
  if (s.killer) {
    savedKiller = std::make_shared<tCharacterProfile>(*s.killer);
    savedKillerTraits.emplace();
    for (const auto& [trait, side] : s.killerTraits) (*savedKillerTraits)[std::to_string(trait)] = std::to_string(side);
  }
}
