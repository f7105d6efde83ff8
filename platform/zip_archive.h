// One entry of a ZIP archive, read whole: minizip finds it, and the decryption, inflation and CRC
// check happen here (the system's minizip is built without decryption).
#pragma once

#include <optional>
#include <string>

#include "platform/stream.h"

// The error text of a failure names url, the address the caller asked for.
tStreamResult readZipEntry(const std::string& url, const std::string& archivePath, const std::string& entryPath,
                           const std::optional<std::string>& password);
bool zipEntryExists(const std::string& archivePath, const std::string& entryPath);
