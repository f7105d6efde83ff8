// The music player: one streamed track at a time, cross-fading from the old track to the new.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"

struct tMusicBank {
  std::string filename;
  TMusicChannelPtr chan;
  std::shared_ptr<const std::vector<std::uint8_t>> bank;
  float volume = 0.0f;
  int fadeStatus = 0;  // 0 steady, 1 fading in, 2 fading out
  std::uint8_t Loop = 0;
};

// Module-level state with type functions only, as every screen shares one music.
class musicHandler {
 public:
  static void initialise();
  static void updateVolumeFromSliders();
  static void cacheTrack(const std::string& name, bool fadeIn, bool loop);
  static void SetPaused(int paused);
  static void Update();
  static void checkSuspended();
  static int getNumChannels();
  static void stopAll(int immediately);

  // Read-only views for the tests and the options page.
  static const std::list<std::shared_ptr<tMusicBank>>& banks();
  static const std::string& currentTrack();
};
