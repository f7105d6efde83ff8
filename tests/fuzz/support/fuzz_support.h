// Helpers shared by the fuzz harnesses: checked properties that stop the run with a message,
// a scratch folder per process, and small file and archive writers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

using tBytes = std::vector<std::uint8_t>;

inline tBytes bytesOf(const std::uint8_t* data, std::size_t size) { return tBytes(data, data + size); }

// A property the reader must keep; a broken one aborts, which libFuzzer reports with the input.
void fuzzCheck(bool holds, const std::string& property);

// A folder of this process's own in memory (/dev/shm) or else under the temporary folder, made
// on first use and removed when the process ends normally.
const std::filesystem::path& scratchFolder();
void writeWholeFile(const std::filesystem::path& path, const tBytes& bytes);
tBytes readWholeFileBytes(const std::filesystem::path& path);
// Every file under the folder with its bytes, for checking that nothing changed.
std::vector<std::pair<std::string, tBytes>> snapshotOf(const std::filesystem::path& folder);

// A ZIP archive of stored, unencrypted entries.
tBytes storedZip(const std::vector<std::pair<std::string, tBytes>>& entries);
// The entry names in an archive's central directory, read loosely: only to choose what to open.
std::vector<std::string> centralDirectoryNames(const tBytes& zip);
