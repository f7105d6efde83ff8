// One entry of a ZIP archive, read whole through libzip, which finds it, decrypts it (traditional
// PKWARE encryption), inflates it and checks its CRC; the sizes are checked here first.
#pragma once

#include <optional>
#include <string>

#include "platform/stream.h"

// The error text of a failure names url, the address the caller asked for.
tStreamResult readZipEntry(const std::string& url, const std::string& archivePath, const std::string& entryPath,
                           const std::optional<std::string>& password);
bool zipEntryExists(const std::string& archivePath, const std::string& entryPath);
