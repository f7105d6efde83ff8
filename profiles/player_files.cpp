// Selecting a player and reading and writing the player's two files: the player record and
// the saved campaign. A file that cannot be read is kept aside and treated as missing.
#include <algorithm>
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

std::string markText(const std::optional<std::uint32_t>& mark) { return mark ? std::to_string(*mark) : "none"; }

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

// Reads a player file; a damaged one is moved aside and reported as missing.
template <typename Decoded>
std::optional<Decoded> readPlayerFile(const std::string& path,
                                      std::optional<Decoded> (*decode)(const std::vector<std::uint8_t>&)) {
  tFileContent file = readWholeFile(path);
  if (file.state == tFileContent::EState::MISSING) return std::nullopt;
  std::optional<Decoded> decoded;
  if (file.state == tFileContent::EState::READ) decoded = decode(file.bytes);
  if (!decoded) setDamagedFileAside(path);
  return decoded;
}

}  // namespace

std::string tPlayerProfile::playerRecordPath() const { return playersFolderPath() + filename + ".prefs"; }

std::string tPlayerProfile::savedCampaignPath() const { return playersFolderPath() + filename; }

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
  std::optional<tSavedCampaign> saved;
  if (hasSavedGame == 1) {
    saved = readPlayerFile(savedCampaignPath(), decodeSavedCampaign);
    // Without a readable saved campaign there is nothing to continue.
    if (!saved) {
      hasSavedGame = 0;
      return;
    }
    // A campaign of another save than the record (a save cut short between the two files, or
    // files put together by hand) would continue a case from one save with the day, cash and
    // case number of another.
    if (saved->saveMark != saveMark) {
      std::cerr << "The saved game of player " << filename << " was not written with its player record (save "
                << markText(saved->saveMark) << " beside record " << markText(saveMark) << "); it is set aside.\n";
      setDamagedFileAside(savedCampaignPath());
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

void tPlayerProfile::loadPlayerPrefs() {
  if (filename.empty()) return;
  std::optional<tPlayerRecord> record = readPlayerFile(playerRecordPath(), decodePlayerRecord);
  if (!record) return;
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

void tPlayerProfile::savePlayerPrefs() const {
  if (filename.empty()) return;
  writeFileAtomically(playerRecordPath(), encodePlayerRecord(makePlayerRecord()));
}

// The campaign goes first and the record, which says whether there is a campaign to continue,
// after it: a save cut short between the two leaves the older record, and its mark tells the
// newer campaign apart. When the campaign cannot be written the record is not either, so the
// pair on disk stays the older one.
void tPlayerProfile::savePlayer() const {
  if (filename.empty()) return;
  const std::optional<std::uint32_t> previous = saveMark;
  saveMark = saveMark.value_or(0) + 1;
  std::vector<std::uint8_t> campaignBytes;
  if (hasSavedGame != 0) {
    tSavedCampaign saved = makeSavedCampaign();
    saved.saveMark = saveMark;
    campaignBytes = encodeSavedCampaign(saved);
  }
  if (!writeFileAtomically(savedCampaignPath(), campaignBytes)) {
    saveMark = previous;
    return;
  }
  savePlayerPrefs();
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
