/*
 * Fills the shared sound map once at construction, keying each entry by its sound-set name plus
 * ".ogg".
 */
#include "shell/audio_cache.h"

#include "shell/game_paths.h"
#include "shell/sound_sets.h"

std::shared_ptr<tAudioCache> audioCache;

tAudioCache::tAudioCache() {
  for (const tSoundSetEntry& s : allSounds()) {
    const std::string file = std::string(s.name) + ".ogg";
    cache[file] = LoadSound(dataPath + "sound/" + file, s.looping);
  }
}
