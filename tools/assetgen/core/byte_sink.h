// Little-endian byte output for the binary formats the generator writes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct tByteSink {
  std::vector<std::uint8_t> bytes;
  // This writes the low 16 bits, least significant byte first. Higher bits are dropped, so 0x12345
  // writes 45 23.
  void u16(std::uint32_t v) {
    bytes.push_back(static_cast<std::uint8_t>(v));
    bytes.push_back(static_cast<std::uint8_t>(v >> 8));
  }
  // The low half goes before the high half, so 0x11223344 becomes 44 33 22 11.
  void u32(std::uint32_t v) {
    u16(v & 0xFFFFu);
    u16(v >> 16);
  }
  void append(const std::vector<std::uint8_t>& more) { bytes.insert(bytes.end(), more.begin(), more.end()); }
  void append(const std::string& text) { bytes.insert(bytes.end(), text.begin(), text.end()); }
};
