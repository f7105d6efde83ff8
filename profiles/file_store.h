// Whole-file reads and crash-safe whole-file writes for the player files and preferences, through
// the game's folders as they were opened at start.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct tFileContent {
  enum class EState { MISSING, READ, UNREADABLE };
  EState state = EState::MISSING;
  std::vector<std::uint8_t> bytes;
  // Why an UNREADABLE file could not be read, for the player's eyes.
  std::string problem;
};

// UNREADABLE covers anything at the path that is not a regular file of at most maxBytes; a
// named pipe or a device is never opened for reading, so it cannot hold the game up.
tFileContent readWholeFile(const std::string& path, std::size_t maxBytes = 1 << 20);
// As readWholeFile, but a symbolic link at the path is never followed: it reads as UNREADABLE,
// not a regular file, whatever it points at.
tFileContent readWholeFileNotThroughLinks(const std::string& path, std::size_t maxBytes = 1 << 20);

// Writes a temporary file beside the target, flushes it to disk and renames it over the
// target, so a crash or a full disk never leaves half a file. On failure the old file stays
// as it was, the reason goes to standard error and the result is false.
bool writeFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes);

// What a decoder makes of a file that was read whole; nothing for a file missing or unreadable.
template <typename Decoded>
std::optional<Decoded> decodeFile(const tFileContent& file,
                                  std::optional<Decoded> (*decode)(const std::vector<std::uint8_t>&)) {
  if (file.state != tFileContent::EState::READ) return std::nullopt;
  return decode(file.bytes);
}

// Renames a file over another in the same folder and flushes the folder; false, said on
// standard error, when it could not be done or when the source is not a regular file (a link
// is never moved into a file's place).
bool replaceFile(const std::string& from, const std::string& to);

// Renames a file the game cannot use to "<path>.damaged-<n>" with the first free n, so the
// player can still recover it, and says so on standard error after `why` (what was wrong with
// it). Returns the new path, or "" when it could not be moved. Anything that is not a regular
// file (a pipe, a device) is left where it is.
std::string setDamagedFileAside(const std::string& path, const std::string& why = "");

// As setDamagedFileAside, but whatever is at the path goes, a link, a folder or a pipe too (a
// link itself, never what it points at), for a name the game must be free to write.
std::string setAnythingAside(const std::string& path, const std::string& why);

// Sets aside a file whose content could not be used, saying why: it could not be read at all,
// or its bytes are none the game writes.
std::string setUnusableFileAside(const std::string& path, const tFileContent& content);

// Removes the file at the path when there is one; folders are left alone.
void removeFileIfPresent(const std::string& path);

bool pathExists(const std::string& path);
// A regular file at the path itself, not through a link.
bool isRegularFileAt(const std::string& path);

// The file a temporary name of writeFileAtomically was to replace ("prefs.dat" for
// "prefs.dat.tmp-a1B2c3"), or "" when the name does not have that shape.
std::string leftoverTemporaryTarget(const std::string& name);

// The game's folders ("…/" paths) are opened once at start and kept: every file directly inside
// one of them is read, written and renamed through the opened folder, so a path swapped for a
// link while the game runs cannot send a save anywhere else. Files elsewhere go by their path.
void keepFolderOpen(const std::string& folderPath, int openedFolder);
void closeKeptFolders();

// The steps of a write that reach the disk, each announced before it is taken, with the name
// of the file it is for: a test ends the process there to see what a kill leaves behind.
enum class ESaveStep { SYNC_FILE, RENAME, SYNC_FOLDER };
using tSaveStepHook = std::function<void(ESaveStep step, const std::string& fileName)>;
void setSaveStepHook(tSaveStepHook hook);
