// The text encoding of the player index file: Latin-1, or UTF-16 little-endian after the bytes
// FF FE when some character does not fit in 8 bits or the Latin-1 bytes would open like a mark. Reading honours UTF-16 and UTF-8 byte-order
// marks and otherwise takes the bytes as Latin-1.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

std::vector<std::uint8_t> encodeIndexText(const std::u16string& text);
std::u16string decodeIndexText(const std::vector<std::uint8_t>& bytes);
