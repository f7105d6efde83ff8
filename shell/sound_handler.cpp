/*
 * Plays the effects of one sound set. Create finds every sample of the set in the shared audio
 * cache, files it by name without its extension, and fills a ring of one-shot channels. playSnd
 * either opens a new looping channel filed by name or takes the next free channel of the ring,
 * stopping one only when all are busy. kill, the stop calls and Pause act on both groups, and
 * Pause records which one-shot channels it paused so that resuming touches only those.
 */
#include "shell/sound_handler.h"

#include "platform/fatal.h"
#include "profiles/game_prefs.h"
#include "shell/audio_cache.h"
#include "shell/sound_sets.h"

namespace {

// The preference runs 0 to 10, so 7 gives 0.7; with no preferences loaded the level is 0.8.
float soundSetting() { return gamePrefs ? float(gamePrefs->system.soundVolume) / 10.0f : 0.8f; }

bool playing(const TSoundChannelPtr& c) { return c && c->isPlaying(); }

}  // namespace

std::shared_ptr<tSoundHandler> tSoundHandler::Create(int soundSet, int maxChannels) {
  auto h = std::make_shared<tSoundHandler>();
  // A set number outside 1 to 11 gives no sounds, so the map stays empty and every later playSnd
  // reaches FatalError.
  for (const tSoundSetEntry& s : ::soundSet(soundSet)) h->cacheSound(std::string(s.name) + ".ogg");
  h->maxChannels = maxChannels;
  h->chan.resize(std::size_t(std::max(0, maxChannels)));
  for (auto& c : h->chan) c = AllocateChannel();
  h->chanPtr = 0;
  return h;
}

void tSoundHandler::cacheSound(const std::string& fileName) {
  TSoundPtr sample;
  if (audioCache) {
    auto it = audioCache->cache.find(fileName);
    if (it != audioCache->cache.end()) sample = it->second;
  }
  if (!sample) FatalError(fileName + " not preloaded!");
  // The key is the name minus its last four characters, so "map_enterhq.ogg" is played as
  // "map_enterhq".
  map[fileName.substr(0, fileName.size() - 4)] = sample;
}

void tSoundHandler::startOn(const TSoundChannelPtr& channel, const TSoundPtr& sample, float volume, float rate,
                            float pan) {
  channel->cue(sample);
  channel->setRate(rate);
  // The heard volume is the setting times the caller's volume: a setting of 0.7 and a volume of
  // 0.5 give 0.35.
  channel->setVolume(soundSetting() * volume);
  channel->setPan(pan);
  channel->setPaused(false);
}

void tSoundHandler::playSnd(const std::string& name, float volume, float rate, int loop, float pan) {
  auto it = map.find(name);
  if (it == map.end()) FatalError("filename not cached; " + name);
  const TSoundPtr& sample = it->second;

  // Only 1 means looping; any other value plays once on the ring. A loop always gets a new
  // channel, outside the ring and its maxChannels limit.
  if (loop == 1) {
    auto channel = AllocateChannel();
    channel->setLoop(true);
    startOn(channel, sample, volume, rate, pan);
    // The replaced entry's channel is released, which ends its loop: one loop per name.
    loopedChan[name] = channel;
    return;
  }
  if (maxChannels <= 0) return;

  // Walks the ring from chanPtr past busy channels, creating any empty slot such as kill(1)
  // leaves; one full turn brings it back to start.
  const int start = chanPtr;
  if (!chan[chanPtr]) chan[chanPtr] = AllocateChannel();
  while (playing(chan[chanPtr])) {
    chanPtr = (chanPtr + 1) % maxChannels;
    if (!chan[chanPtr]) chan[chanPtr] = AllocateChannel();
    if (chanPtr == start) break;
  }
  if (playing(chan[chanPtr])) {
    chan[chanPtr]->stop();
    chan[chanPtr] = AllocateChannel();
  }
  chan[chanPtr]->setLoop(false);
  startOn(chan[chanPtr], sample, volume, rate, pan);
  // The pointer moves past the channel just used: with 4 channels, chanPtr 2 and slots 2 and 3
  // busy, slot 0 plays and chanPtr becomes 1.
  chanPtr = (chanPtr + 1) % maxChannels;
}

void tSoundHandler::kill(int release) {
  for (auto& c : chan)
    if (c) c->stop();
  for (auto& [name, c] : loopedChan)
    if (c) c->stop();
  if (release == 1) {
    for (auto& c : chan) c.reset();
    loopedChan.clear();
  }
}

void tSoundHandler::stopAllLoopingSounds() {
  for (auto& [name, c] : loopedChan)
    if (c) c->stop();
  loopedChan.clear();
}

void tSoundHandler::stopLoopedSound(const std::string& name) {
  if (auto it = loopedChan.find(name); it != loopedChan.end()) {
    if (it->second) it->second->stop();
    loopedChan.erase(it);
  }
  // Besides the named one, every loop entry whose channel is empty or no longer playing is
  // dropped, so finished loops do not pile up.
  for (auto it = loopedChan.begin(); it != loopedChan.end();) {
    if (!playing(it->second)) {
      if (it->second) it->second->stop();
      it = loopedChan.erase(it);
    } else {
      ++it;
    }
  }
}

void tSoundHandler::Pause(int paused, int allChannels) {
  if (paused == 1) {
    // A new, empty record on each pause; only one-shot channels that are playing and not yet
    // paused go in, so one paused elsewhere stays paused on resume.
    _pausedChans.emplace();
    if (allChannels == 1) {
      for (auto& c : chan) {
        if (playing(c) && !c->isPaused()) {
          c->setPaused(true);
          _pausedChans->push_back(c);
        }
      }
    }
    for (auto& [name, c] : loopedChan)
      if (c) c->setPaused(true);
  } else {
    if (_pausedChans)
      for (auto& c : *_pausedChans) c->setPaused(false);
    _pausedChans.reset();
    for (auto& [name, c] : loopedChan)
      if (c) c->setPaused(false);
  }
}
