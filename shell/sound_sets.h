// The game's 90 sound effects and the eleven sound sets that take them from the cache.
#pragma once

#include <span>
#include <string_view>

struct tSoundSetEntry {
  std::string_view name;  // file name without ".ogg"
  bool looping;
};

// Every sound of the cache, in loading order.
std::span<const tSoundSetEntry> allSounds();
// The sounds of set 1 to 11, in the order a handler takes them; empty for any other set.
std::span<const tSoundSetEntry> soundSet(int set);
