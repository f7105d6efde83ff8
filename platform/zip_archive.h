// One entry of a ZIP archive, read whole through libzip, which finds it, decrypts it (traditional
// PKWARE encryption), inflates it and checks its CRC; the sizes are checked here first.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "platform/stream.h"

// The error text of a failure names url, the address the caller asked for. An entry larger than
// maxBytes is refused for its size.
tStreamResult readZipEntry(const std::string& url, const std::string& archivePath, const std::string& entryPath,
                           const std::optional<std::string>& password, std::uint64_t maxBytes);
// Every entry's name; none when the archive cannot be opened.
std::set<std::string> zipEntryNames(const std::string& archivePath);
bool zipEntryExists(const std::string& archivePath, const std::string& entryPath);
