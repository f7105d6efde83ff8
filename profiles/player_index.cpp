// Loading, saving and editing the player index. Entries whose code could not have come from
// getUniqueCode are never used, since a code becomes a file name; an index holding any is kept
// aside and written again without them.
#include "profiles/player_index.h"

#include <cstdio>
#include <vector>

#include "platform/random.h"
#include "profiles/data_folder.h"
#include "profiles/file_store.h"
#include "profiles/index_text.h"
#include "profiles/player_code.h"

// Starts null; the profile code tests it before each use.
std::shared_ptr<tPlayerIndex> playerIndex;

namespace {

constexpr char16_t kTab = u'\t';

// Code units up to 32, space and controls alike, are cut from both ends, then inner controls
// become spaces: u"\tAnn\nLee " gives "Ann Lee".
std::u16string playerIndexTrimmedName(const std::u16string& name) {
  std::size_t first = 0, last = name.size();
  while (first < last && name[first] <= 32) ++first;
  while (last > first && name[last - 1] <= 32) --last;
  std::u16string trimmed = name.substr(first, last - first);
  // A TAB or line break inside a name would split the index file's entries apart.
  for (char16_t& c : trimmed)
    if (c < 32) c = u' ';
  return trimmed;
}

// Only A to Z and the Latin-1 capitals C0 to DE, less the multiplication sign D7, move up by 32,
// so C9 becomes E9; every other unit stays as it is.
char16_t playerIndexLowerCased(char16_t c) {
  bool latinCapital = (c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
  return latinCapital ? char16_t(c + 32) : c;
}

std::u16string playerIndexLowerCased(const std::u16string& text) {
  std::u16string lower = text;
  for (char16_t& c : lower) c = playerIndexLowerCased(c);
  return lower;
}

// N tabs give N+1 pieces, and empty text gives one empty piece, which is why loadIndex does not
// split empty text.
std::vector<std::u16string> splitAtTabs(const std::u16string& text) {
  std::vector<std::u16string> pieces;
  std::size_t start = 0;
  for (std::size_t tab = text.find(kTab); tab != std::u16string::npos; tab = text.find(kTab, start)) {
    pieces.push_back(text.substr(start, tab - start));
    start = tab + 1;
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

// A unit above 7F gives an empty code, which isValidPlayerCode refuses, rather than a byte cut
// down from it.
std::string asciiCode(const std::u16string& piece) {
  std::string code;
  for (char16_t c : piece) {
    if (c > 0x7F) return "";
    code += char(c);
  }
  return code;
}

}  // namespace

std::string playerIndexPath() { return playersFolderPath() + "index.idx"; }

// Draws again while any entry holds the code, then keys the entry by the trimmed name.
std::string tPlayerIndex::addPlayerToIndex(const std::u16string& name) {
  std::string code;
  do {
    code = getUniqueCode();
  } while (codeExists(code));
  map[playerIndexTrimmedName(name)] = code;
  countNames();
  saveIndex();
  return code;
}

// The name must match a key exactly; files are removed only for a code that passes
// isValidPlayerCode.
void tPlayerIndex::deletePlayerFromIndex(const std::u16string& name) {
  auto entry = map.find(name);
  if (entry == map.end()) return;
  if (isValidPlayerCode(entry->second)) {
    for (const char* suffix : {"", kPlayerRecordSuffix, kPendingCampaignSuffix})
      removeFileIfPresent(playersFolderPath() + entry->second + suffix);
  }
  map.erase(entry);
  countNames();
  saveIndex();
}

int tPlayerIndex::codeExists(const std::string& code) const {
  for (const auto& [name, entryCode] : map)
    if (entryCode == code) return 1;
  return 0;
}

// Sixteen draws, each printed as two upper-case hex digits, give the 32 characters
// isValidPlayerCode demands; every pair lies between 20 and FF.
std::string tPlayerIndex::getUniqueCode() {
  std::string code;
  for (int i = 0; i < 16; ++i) {
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02X", unsigned(RandomInt(32, 255)) & 0xFF);
    code += pair;
  }
  return code;
}

bool tPlayerIndex::isNameValid(const std::u16string& name) const {
  std::u16string lower = playerIndexLowerCased(name);
  for (const auto& [entryName, code] : map)
    if (playerIndexLowerCased(entryName) == lower) return false;
  return true;
}

// The map is cleared first, so an unreadable or missing file leaves an empty index.
// "Ann\t<code>\tBob" splits into three pieces: Ann is kept and the unpaired Bob marks the file.
void tPlayerIndex::loadIndex() {
  map.clear();
  const std::string path = playerIndexPath();
  tFileContent file = readWholeFile(path);
  if (file.state == tFileContent::EState::UNREADABLE) setUnusableFileAside(path, file);
  bool skippedEntries = false;
  if (file.state == tFileContent::EState::READ) {
    std::u16string text = decodeIndexText(file.bytes);
    std::vector<std::u16string> pieces = text.empty() ? std::vector<std::u16string>{} : splitAtTabs(text);
    // Nothing this game writes leaves a piece unpaired.
    skippedEntries = pieces.size() % 2 != 0;
    for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
      std::string code = asciiCode(pieces[i + 1]);
      if (isValidPlayerCode(code))
        map[pieces[i]] = code;
      else
        skippedEntries = true;
    }
  }
  countNames();
  // The index is rewritten without the dropped entries only when setting the file aside gives back
  // a non-empty result.
  if (skippedEntries && !setDamagedFileAside(path, path + " holds entries the game never writes").empty()) saveIndex();
}

void tPlayerIndex::saveIndex() const { writeFileAtomically(playerIndexPath(), encodeIndexText(buildIndexString())); }

// Each entry adds name, TAB, code, TAB in key order, and the last TAB is dropped: one entry gives
// "Ann\t<code>", and an empty map gives empty text.
std::u16string tPlayerIndex::buildIndexString() const {
  std::u16string text;
  for (const auto& [name, code] : map) {
    text += name + kTab;
    text += std::u16string(code.begin(), code.end()) + kTab;
  }
  if (!text.empty()) text.pop_back();
  return text;
}
