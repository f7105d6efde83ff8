// The 90 sound effects, loaded once at start-up; a sound that failed to load stays empty until a
// screen that needs it asks for it.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/audio.h"

class tAudioCache {
 public:
  // Loads every sound of the game from dataPath + "sound/".
  tAudioCache();
  // For tests: a cache holding exactly these (file name with ".ogg" -> sound, null = failed).
  explicit tAudioCache(std::map<std::string, TSoundPtr> cache) : cache(std::move(cache)) {}

  std::map<std::string, TSoundPtr> cache;
};

extern std::shared_ptr<tAudioCache> audioCache;
