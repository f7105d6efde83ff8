// The mixer: every live channel summed into interleaved stereo float at AUDIO_OUTPUT_RATE.
// The output device's thread calls render(); the game's thread changes channels. Both meet
// under one short-held lock; the mixing itself runs on a snapshot taken under it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio.h"

class tMusicDecoder;

// One channel's state. Settings are written by the game's thread; playback fields by the mixer.
struct tVoice {
  TSoundPtr sound;                       // a sample channel's sound
  std::shared_ptr<tMusicDecoder> music;  // a music channel's stream
  float volume = 1;
  float pan = 0;
  float rate = 1;
  bool loop = false;
  bool paused = true;
  bool active = false;          // holds a sound that has not ended and was not stopped
  std::uint64_t generation = 0;  // changes whenever what the channel plays is replaced

  double position = 0;  // in frames of the source, counted on through loops for music
  float gainLeft = 0, gainRight = 0;
  float rampStepLeft = 0, rampStepRight = 0;
  int rampFramesLeft = 0;
  float rampTargetLeft = -1, rampTargetRight = -1;  // -1: no gain applied yet
  bool inMixer = false;
};

// Frames over which a change of volume or pan is spread, so it does not click.
constexpr int GAIN_RAMP_FRAMES = 256;

// Gains of the two sides for a volume and a pan: the centre plays both at full volume; moving
// to one side fades the other along a quarter cosine.
void PanGains(float volume, float pan, float& left, float& right);

class tMixer : public std::enable_shared_from_this<tMixer> {
 public:
  static std::shared_ptr<tMixer> create();

  TSoundChannelPtr allocateChannel();
  // Null when the bytes are not OGG Vorbis.
  TMusicChannelPtr openMusic(std::shared_ptr<const std::vector<std::uint8_t>> oggBytes, bool loop);

  // Writes frames of mixed, clipped stereo into out (2 * frames floats).
  void render(float* out, int frames);
  // Moves every playing channel on by frames as render would, without producing sound.
  void advance(std::int64_t frames);
  // Called before every channel operation of the game's thread: the silent output catches up
  // with the clock there.
  void setBeforeAccess(std::function<void()> hook) { beforeAccess_ = std::move(hook); }
  // Stops every channel.
  void stopAll();

  // For the channel classes: runs f on the voice's state under the lock. catchUp false skips
  // the silent output's catching up (for destructors, which may run while the program ends).
  template <class F>
  auto withVoice(tVoice& voice, F f, bool catchUp = true) {
    if (catchUp && beforeAccess_) beforeAccess_();
    std::lock_guard lock(stateMutex_);
    return f(voice);
  }
  // Puts the voice on the mixer's list (called under withVoice).
  void enlist(const std::shared_ptr<tVoice>& voice);

 private:
  struct tJob {
    std::shared_ptr<tVoice> voice;
    tVoice state;
    bool ended = false;
  };
  std::vector<tJob> takeJobs();
  void returnJobs(std::vector<tJob>& jobs);

  std::mutex renderMutex_;  // one render or advance at a time
  std::mutex stateMutex_;
  std::vector<std::shared_ptr<tVoice>> voices_;
  std::function<void()> beforeAccess_;
};
