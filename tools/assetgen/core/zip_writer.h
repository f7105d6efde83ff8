// Writes ZIP archives through libzip, byte for byte the same for the same content: the game's data
// archives, whose entries are deflated and encrypted with the traditional PKWARE stream cipher,
// and plain archives (effects libraries) whose entries are only deflated.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/assetgen/core/generator.h"

// The whole archive in memory. `headerSeed` seeds the bytes that open each entry's encryption
// header, so the same content, password and seed always give the same archive.
std::vector<std::uint8_t> buildEncryptedZip(const tArchiveContent& content, const std::string& password,
                                            std::uint64_t headerSeed);

// Writes the archive to `path` (its folder is created); throws std::runtime_error on failure.
void writeEncryptedZip(const std::filesystem::path& path, const tArchiveContent& content,
                       const std::string& password, std::uint64_t headerSeed);

// The same without a password: entries deflated, no encryption.
std::vector<std::uint8_t> buildPlainZip(const tArchiveContent& content);
void writePlainZip(const std::filesystem::path& path, const tArchiveContent& content);
