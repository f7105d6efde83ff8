// A screen's sound-effect player: the samples of one sound set on a small ring of one-shot
// channels, with looping sounds kept apart by name.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio.h"

class tSoundHandler {
 public:
  static std::shared_ptr<tSoundHandler> Create(int soundSet, int maxChannels);

  // Fatal when the cache has no loaded sound of that name.
  void cacheSound(const std::string& fileName);
  // name without ".ogg"; volume is scaled by the sound setting. Fatal for a name not in the set.
  void playSnd(const std::string& name, float volume = 1.0f, float rate = 1.0f, int loop = 0, float pan = 0.0f);
  void kill(int release);
  void stopAllLoopingSounds();
  void stopLoopedSound(const std::string& name);
  void Pause(int paused, int allChannels);

  std::map<std::string, TSoundChannelPtr> loopedChan;
  std::vector<TSoundChannelPtr> chan;
  int chanPtr = 0;
  int maxChannels = 0;
  std::optional<std::vector<TSoundChannelPtr>> _pausedChans;
  std::map<std::string, TSoundPtr> map;

 private:
  void startOn(const TSoundChannelPtr& channel, const TSoundPtr& sample, float volume, float rate, float pan);
};

using tSoundHandlerPtr = std::shared_ptr<tSoundHandler>;
