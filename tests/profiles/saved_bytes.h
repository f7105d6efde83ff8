// Spells out expected file bytes field by field, little-endian, for layout tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

struct tBytes {
  std::vector<std::uint8_t> b;
  tBytes& u8(int v) {
    b.push_back(std::uint8_t(v));
    return *this;
  }
  tBytes& i32(std::int32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(std::uint32_t(v) >> (8 * i)));
    return *this;
  }
  tBytes& i64(std::int64_t v) {
    for (int i = 0; i < 8; ++i) b.push_back(std::uint8_t(std::uint64_t(v) >> (8 * i)));
    return *this;
  }
  tBytes& f32(float v) {
    std::uint32_t u;
    std::memcpy(&u, &v, 4);
    return i32(std::int32_t(u));
  }
  tBytes& text(const std::string& s) {
    i32(std::int32_t(s.size()));
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
  // The mark that ends both files of a game's n-th save.
  tBytes& gameMark(std::uint32_t game, std::int32_t n) { return u8('Q').u8('S').u8('M').u8('G').i32(std::int32_t(game)).i32(n); }
  // The mark of files saved before games had an id: the counter alone.
  tBytes& counterMark(std::int32_t n) { return u8('Q').u8('S').u8('M').u8('K').i32(n); }
  tBytes& ints(std::initializer_list<std::int32_t> values) {
    for (std::int32_t v : values) i32(v);
    return *this;
  }
};
