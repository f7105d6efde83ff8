// Whole-file reads and crash-safe whole-file writes for the player files and preferences.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct tFileContent {
  enum class EState { MISSING, READ, UNREADABLE };
  EState state = EState::MISSING;
  std::vector<std::uint8_t> bytes;
};

// UNREADABLE covers anything at the path that is not a regular file of at most maxBytes; a
// named pipe or a device is never opened for reading, so it cannot hold the game up.
tFileContent readWholeFile(const std::string& path, std::size_t maxBytes = 1 << 20);

// Writes a temporary file beside the target, flushes it to disk and renames it over the
// target, so a crash or a full disk never leaves half a file. On failure the old file stays
// as it was, the reason goes to standard error and the result is false.
bool writeFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes);

// Renames a file the game cannot read to "<path>.damaged-<n>" with the first free n, so the
// player can still recover it. Returns the new path, or "" when it could not be moved. Anything
// that is not a regular file (a pipe, a device) is left where it is.
std::string setDamagedFileAside(const std::string& path);

// Removes the file at the path when there is one; folders are left alone.
void removeFileIfPresent(const std::string& path);

bool pathExists(const std::string& path);

// The file a temporary name of writeFileAtomically was to replace ("prefs.dat" for
// "prefs.dat.tmp-a1B2c3"), or "" when the name does not have that shape.
std::string leftoverTemporaryTarget(const std::string& name);
