// The mark that ties a player record to the saved campaign written with it: both files of one
// save end in the same tag and counter, so a record and a campaign of different saves are told
// apart when they are read. Files without it, from before, carry no mark and still load.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/binary_io.h"

inline constexpr std::uint8_t kSaveMarkTag[4] = {'Q', 'S', 'M', 'K'};
inline constexpr std::size_t kSaveMarkBytes = sizeof kSaveMarkTag + 4;

inline void writeSaveMark(tByteWriter& out, const std::optional<std::uint32_t>& mark) {
  if (!mark) return;
  out.writeBytes(kSaveMarkTag, sizeof kSaveMarkTag);
  out.writeInt(static_cast<std::int32_t>(*mark));
}

// Reads the mark when exactly its bytes are left; anything else after the last field is read
// as before the mark existed: ignored.
inline std::optional<std::uint32_t> readSaveMark(tByteReader& in) {
  if (in.remaining() != kSaveMarkBytes) return std::nullopt;
  std::uint8_t tag[sizeof kSaveMarkTag] = {};
  const std::size_t start = in.position();
  if (!in.readBytes(tag, sizeof tag) || !std::equal(tag, tag + sizeof tag, kSaveMarkTag)) {
    in.seek(start);
    return std::nullopt;
  }
  return static_cast<std::uint32_t>(in.readInt());
}
