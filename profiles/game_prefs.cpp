// Reading and writing "prefs.dat" and remembering the last player used.
#include "profiles/game_prefs.h"

#include "platform/binary_io.h"
#include "profiles/data_folder.h"
#include "profiles/file_store.h"
#include "profiles/player_code.h"
#include "profiles/player_index.h"
#include "profiles/player_profile.h"

std::shared_ptr<tGamePrefs> gamePrefs;

namespace {

// These limits match the ranges noted on tSystemPrefs; decodePrefsFile refuses any value outside
// them.
constexpr int kMaxVolume = 10;
constexpr int kMaxPointerType = 2;

bool inRange(int value, int lo, int hi) { return value >= lo && value <= hi; }

}  // namespace

std::string prefsFilePath() { return userDataPath + "prefs.dat"; }

// The field order must match decodePrefsFile exactly. The display width and height are not stored,
// so they always load as their defaults.
std::vector<std::uint8_t> encodePrefsFile(const std::string& lastUsedPlayerID, const tSystemPrefs& system) {
  tByteWriter out;
  out.writeText(lastUsedPlayerID);
  out.writeInt(system.soundVolume);
  out.writeInt(system.musicVolume);
  out.writeByte(system.fullscreen);
  out.writeInt(system.pointerType);
  out.writeByte(system.mapScrolling);
  return std::move(out.bytes());
}

std::optional<tPrefsFileContent> decodePrefsFile(const std::vector<std::uint8_t>& bytes) {
  tByteReader in(bytes);
  tPrefsFileContent content;
  std::u16string code = in.readText(std::int32_t(bytes.size()));
  content.system.soundVolume = in.readInt();
  content.system.musicVolume = in.readInt();
  content.system.fullscreen = in.readByte();
  content.system.pointerType = in.readInt();
  content.system.mapScrolling = in.readByte();
  // Only the volumes and the pointer type are range-checked; fullscreen and mapScrolling accept
  // any byte. A refused file yields nothing, so loadPrefs sets it aside and keeps the defaults.
  if (in.failed() || !inRange(content.system.soundVolume, 0, kMaxVolume) ||
      !inRange(content.system.musicVolume, 0, kMaxVolume) ||
      !inRange(content.system.pointerType, 0, kMaxPointerType))
    return std::nullopt;
  // Each UTF-16 unit is narrowed to one char. A code that fails the check only empties the player
  // ID; the settings are still used.
  std::string asciiCode(code.begin(), code.end());
  if (isValidPlayerCode(asciiCode)) content.lastUsedPlayerID = asciiCode;
  return content;
}

void tGamePrefs::loadPrefs() {
  const std::string path = prefsFilePath();
  tFileContent file = readWholeFile(path);
  std::optional<tPrefsFileContent> content;
  if (file.state == tFileContent::EState::READ) content = decodePrefsFile(file.bytes);
  // A file that was read but failed to decode, or could not be read, is renamed aside so the next
  // save writes a fresh one; a missing file is left alone.
  if (file.state != tFileContent::EState::MISSING && !content) setUnusableFileAside(path, file);
  if (content) {
    player.lastUsedPlayerID = content->lastUsedPlayerID;
    system = content->system;
  }
  // The player is selected even without a file, using whatever ID was already held.
  if (currentPlayer) currentPlayer->setCurrentPlayer(player.lastUsedPlayerID);
}

// A failed write is reported on standard error by writeFileAtomically and changes nothing in
// memory.
void tGamePrefs::savePrefs() const { writeFileAtomically(prefsFilePath(), encodePrefsFile(player.lastUsedPlayerID, system)); }

// The ID is stored even when no index entry matches; the name then keeps its earlier value, as it
// also does when there is no index.
void tGamePrefs::SetLastUsedPlayerID(const std::string& code) {
  player.lastUsedPlayerID = code;
  if (!playerIndex) return;
  for (const auto& [name, entryCode] : playerIndex->map) {
    if (entryCode == code) {
      player.lastUsedPlayerName = name;
      return;
    }
  }
}
