// The mark that ties a player record to the saved campaign written with it: both files of one
// save end in the same game id and save counter, so a record and a campaign of different saves,
// or of different games of the player, are told apart when they are read. Files without it, from
// before, carry no mark and still load; marks of the earlier kind carry a counter only.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/binary_io.h"

struct tSaveMark {
  // Drawn when a new game starts; 0 in marks written before games had one.
  std::uint32_t game = 0;
  std::uint32_t save = 0;

  bool operator==(const tSaveMark&) const = default;
};

inline constexpr std::uint8_t kCounterOnlyMarkTag[4] = {'Q', 'S', 'M', 'K'};
inline constexpr std::uint8_t kGameMarkTag[4] = {'Q', 'S', 'M', 'G'};
inline constexpr std::size_t kCounterOnlyMarkBytes = sizeof kCounterOnlyMarkTag + 4;
inline constexpr std::size_t kGameMarkBytes = sizeof kGameMarkTag + 8;

inline void writeSaveMark(tByteWriter& out, const std::optional<tSaveMark>& mark) {
  if (!mark) return;
  if (mark->game == 0) {
    out.writeBytes(kCounterOnlyMarkTag, sizeof kCounterOnlyMarkTag);
  } else {
    out.writeBytes(kGameMarkTag, sizeof kGameMarkTag);
    out.writeInt(static_cast<std::int32_t>(mark->game));
  }
  out.writeInt(static_cast<std::int32_t>(mark->save));
}

// Reads the mark when exactly its bytes are left; anything else after the last field is read
// as before the mark existed: ignored.
inline std::optional<tSaveMark> readSaveMark(tByteReader& in) {
  const std::size_t start = in.position();
  const bool withGame = in.remaining() == kGameMarkBytes;
  if (!withGame && in.remaining() != kCounterOnlyMarkBytes) return std::nullopt;
  std::uint8_t tag[sizeof kGameMarkTag] = {};
  const std::uint8_t* expected = withGame ? kGameMarkTag : kCounterOnlyMarkTag;
  if (!in.readBytes(tag, sizeof tag) || !std::equal(tag, tag + sizeof tag, expected)) {
    in.seek(start);
    return std::nullopt;
  }
  tSaveMark mark;
  if (withGame) mark.game = static_cast<std::uint32_t>(in.readInt());
  mark.save = static_cast<std::uint32_t>(in.readInt());
  return mark;
}
