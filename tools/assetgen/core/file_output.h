// Writing whole files into the game folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// Creates the parent folders; throws std::runtime_error when the file cannot be written.
void writeFileBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
