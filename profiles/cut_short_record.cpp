// Finishing a save of the earlier kind that a kill cut short between its two renames.
#include "profiles/cut_short_record.h"

#include <iostream>

#include "profiles/file_store.h"
#include "profiles/player_code.h"
#include "profiles/player_record.h"
#include "profiles/saved_campaign.h"

namespace {

// Read without following links and decoded as a player record.
std::optional<tPlayerRecord> recordAt(const std::string& path) {
  return decodeFile(readWholeFileNotThroughLinks(path), decodePlayerRecord);
}

// No campaign there and a campaign without a mark both give nullopt.
std::optional<tSaveMark> campaignMarkAt(const std::string& path) {
  const std::optional<tSavedCampaign> campaign = decodeFile(readWholeFileNotThroughLinks(path), decodeSavedCampaign);
  return campaign ? campaign->saveMark : std::nullopt;
}

}  // namespace

bool finishCutShortRecord(const std::string& playersFolder, const std::string& temporaryName) {
  const std::string target = leftoverTemporaryTarget(temporaryName);
  const std::string suffix = kPlayerRecordSuffix;
  // The target must be a code followed by the record suffix, with at least one character of code.
  if (target.size() <= suffix.size() || !target.ends_with(suffix)) return false;
  const std::string code = target.substr(0, target.size() - suffix.size());
  if (!isValidPlayerCode(code)) return false;
  const std::optional<tPlayerRecord> newer = recordAt(playersFolder + temporaryName);
  // Only a record that carries a mark and names a saved game can be the newer half of such a save.
  if (!newer || !newer->saveMark || !namesSavedGame(newer->hasSavedGame)) return false;
  const std::optional<tSaveMark> campaign = campaignMarkAt(playersFolder + code);
  // The campaign on disk must carry this very mark.
  if (campaign != newer->saveMark) return false;
  const std::optional<tPlayerRecord> inPlace = recordAt(playersFolder + target);
  // A record in place that already names that campaign leaves nothing to finish.
  if (inPlace && inPlace->saveMark == campaign) return false;
  if (!replaceFile(playersFolder + temporaryName, playersFolder + target)) return false;
  std::cerr << "The last save of player " << code << " was cut short before its record landed; it is finished now\n";
  return true;
}
