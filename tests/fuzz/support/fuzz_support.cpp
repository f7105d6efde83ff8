// Shared helpers of the fuzz harnesses.
#include "fuzz_support.h"

#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

// Writes through the C stream stderr, which the harnesses' swap of std::cerr's buffer does not
// silence, so the broken property's text still reaches the crash report.
void fuzzCheck(bool holds, const std::string& property) {
  if (holds) return;
  std::fprintf(stderr, "PROPERTY BROKEN: %s\n", property.c_str());
  std::abort();
}

namespace {

// The game flushes every save to disk; on a disk that costs milliseconds per input. A folder in
// memory keeps the readers' runs at thousands of inputs a second.
fs::path scratchParent() {
  std::error_code error;
  // /dev/shm is chosen only when it is a directory this process may write to and enter; the
  // error_code overload keeps a missing one from throwing.
  if (fs::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK | X_OK) == 0) return "/dev/shm";
  return fs::temp_directory_path();
}

const fs::path& scratchPath() {
  // Built once per process; the process ID in the name keeps parallel fuzzing processes from
  // sharing or deleting each other's folder.
  static const fs::path path = scratchParent() / ("quarrendel_fuzz_" + std::to_string(::getpid()));
  return path;
}

void removeScratchFolder() {
  // Runs from atexit, where an exception must not escape, so any error is ignored.
  std::error_code ignored;
  fs::remove_all(scratchPath(), ignored);
}

}  // namespace

const fs::path& scratchFolder() {
  // The static initialiser runs once, on the first call: a leftover folder of the same name is
  // removed, the folder made again, and its removal registered.
  static const bool made = [] {
    fs::remove_all(scratchPath());
    fs::create_directories(scratchPath());
    // A folder in memory holds on to its memory after the process, as one on disk to its space.
    std::atexit(removeScratchFolder);
    return true;
  }();
  (void)made;
  return scratchPath();
}

void writeWholeFile(const fs::path& path, const tBytes& bytes) {
  // Parent folders are made first, so writing into a folder that was just emptied still works.
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

tBytes readWholeFileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives an empty vector rather than an error.
  return tBytes(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::pair<std::string, tBytes>> snapshotOf(const fs::path& folder) {
  std::vector<std::pair<std::string, tBytes>> files;
  for (const auto& item : fs::recursive_directory_iterator(folder))
    if (item.is_regular_file()) files.emplace_back(fs::relative(item.path(), folder).string(), readWholeFileBytes(item.path()));
  // Sorted by path, so two snapshots of the same files compare equal whatever order the directory
  // walk gave.
  std::sort(files.begin(), files.end());
  return files;
}

namespace {

// Little-endian, as ZIP fields are: 0x1234 goes out as 0x34 then 0x12.
void put16(tBytes& out, std::uint32_t v) {
  out.push_back(std::uint8_t(v));
  out.push_back(std::uint8_t(v >> 8));
}
void put32(tBytes& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

}  // namespace

tBytes storedZip(const std::vector<std::pair<std::string, tBytes>>& entries) {
  tBytes zip, directory;
  for (const auto& entry : entries) {
    const std::string& name = entry.first;
    const tBytes& content = entry.second;
    // zlib's crc32 started from 0 gives the CRC that both headers record for the entry.
    const auto crc = std::uint32_t(crc32(0, content.data(), uInt(content.size())));
    const auto offset = std::uint32_t(zip.size());
    auto common = [&](tBytes& out) {
      // Version needed 20, no flags, method 0 (stored), then a fixed time and date; from here to
      // the name length the local header and the directory entry agree, so one lambda writes both.
      put16(out, 20), put16(out, 0), put16(out, 0), put16(out, 0), put16(out, 0x5C21);
      put32(out, crc), put32(out, std::uint32_t(content.size())), put32(out, std::uint32_t(content.size()));
      put16(out, std::uint32_t(name.size())), put16(out, 0);
    };
    // The offset was taken before this signature, so the directory entry points at the start of
    // the local header.
    put32(zip, 0x04034B50);
    common(zip);
    zip.insert(zip.end(), name.begin(), name.end());
    zip.insert(zip.end(), content.begin(), content.end());
    put32(directory, 0x02014B50);
    // Only the directory entry has a "version made by" field, and it comes ahead of the shared
    // part.
    put16(directory, 20);
    common(directory);
    // Comment length, disk number, internal and external attributes are all zero, then the local
    // header offset taken above.
    put16(directory, 0), put16(directory, 0), put16(directory, 0), put32(directory, 0), put32(directory, offset);
    directory.insert(directory.end(), name.begin(), name.end());
  }
  // The central directory follows the last entry's data; the end record then gives the entry count
  // twice, the directory's size and its offset.
  const auto directoryOffset = std::uint32_t(zip.size());
  zip.insert(zip.end(), directory.begin(), directory.end());
  put32(zip, 0x06054B50);
  put16(zip, 0), put16(zip, 0), put16(zip, std::uint32_t(entries.size())), put16(zip, std::uint32_t(entries.size()));
  put32(zip, std::uint32_t(directory.size())), put32(zip, directoryOffset), put16(zip, 0);
  return zip;
}

std::vector<std::string> centralDirectoryNames(const tBytes& zip) {
  std::vector<std::string> names;
  // Scans every byte for the directory signature "PK" 1 2 instead of following the end record, so
  // a damaged archive still yields names; 46 is the fixed entry header size, and at most 64 names
  // are kept.
  for (std::size_t i = 0; i + 46 <= zip.size() && names.size() < 64; ++i) {
    if (zip[i] != 'P' || zip[i + 1] != 'K' || zip[i + 2] != 1 || zip[i + 3] != 2) continue;
    // Name length at offsets 28 and 29, low byte first: bytes 0x05 0x00 give 5.
    const std::size_t length = zip[i + 28] | (zip[i + 29] << 8);
    // A name that would run past the end is skipped, not cut short.
    if (i + 46 + length <= zip.size()) names.emplace_back(zip.begin() + std::ptrdiff_t(i + 46), zip.begin() + std::ptrdiff_t(i + 46 + length));
  }
  return names;
}
