// Sound effects and music: OGG samples decoded into memory and played on channels, OGG music
// streamed from a memory block, all mixed into one stereo output (silent when there is no device).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The mixer's output rate; sounds recorded at other rates are resampled as they play.
constexpr int AUDIO_OUTPUT_RATE = 44100;

// A decoded sound: interleaved float PCM in memory, shared by every channel that plays it.
class TSound {
 public:
  TSound(std::vector<float> samples, int channels, int sampleRate, bool looping);

  int channels() const { return channels_; }  // 1 or 2
  int sampleRate() const { return sampleRate_; }
  std::int64_t frameCount() const { return frameCount_; }
  // Channels cued with this sound loop unless told otherwise.
  bool looping() const { return looping_; }
  const float* data() const { return samples_.data(); }
  // Memory the samples take.
  std::size_t bytesHeld() const { return samples_.capacity() * sizeof(float); }

 private:
  std::vector<float> samples_;
  int channels_;
  int sampleRate_;
  std::int64_t frameCount_;
  bool looping_;
};

using TSoundPtr = std::shared_ptr<const TSound>;

// Decodes a whole OGG Vorbis file held in memory. Null when the bytes are not OGG Vorbis.
TSoundPtr DecodeSound(const std::vector<std::uint8_t>& oggBytes, bool looping = false);
// Reads a file or "zip::" entry and decodes it. Null when either step fails.
TSoundPtr LoadSound(const std::string& url, bool looping = false);

class tMixer;
struct tVoice;

// What sample and music channels share: volume, pause, stop and the playing test.
class TChannel {
 public:
  TChannel(std::shared_ptr<tMixer> mixer, std::shared_ptr<tVoice> voice);
  TChannel(const TChannel&) = delete;
  TChannel& operator=(const TChannel&) = delete;

  void setVolume(float volume);  // 0 to 1
  void setPaused(bool paused);
  // Ends the sound at once.
  void stop();
  // Holds a sound that has neither ended nor been stopped (paused or not); a sound that does
  // not loop ends after its last frame.
  bool isPlaying() const;
  bool isPaused() const;
  float volume() const;

 protected:
  ~TChannel() = default;
  std::shared_ptr<tMixer> mixer_;
  std::shared_ptr<tVoice> voice_;
};

// A sample channel. A cued sound waits paused at its start: set rate, volume and pan, then
// setPaused(false) starts it. Every setting can be changed while it plays. Letting go of the
// channel stops a looping sound; a one-shot plays to its end.
class TSoundChannel : public TChannel {
 public:
  using TChannel::TChannel;
  ~TSoundChannel();

  // From the start, paused; loops when the sound was loaded as looping. The channel can be
  // cued again at any time, also after stop().
  void cue(const TSoundPtr& sound);
  void setPan(float pan);    // -1 left, 0 centre (both sides at full volume), 1 right
  void setRate(float rate);  // playback speed factor: 2 plays twice as fast and an octave up
  void setLoop(bool loop);
};

using TSoundChannelPtr = std::shared_ptr<TSoundChannel>;

// A new, empty channel on the game's audio output (opened on first use).
TSoundChannelPtr AllocateChannel();

// A music channel streaming one OGG file from memory; several can play at once (cross-fades).
// It opens paused at volume 1: set the volume, then setPaused(false) starts it. Letting go of
// the channel stops it.
class TMusicChannel : public TChannel {
 public:
  using TChannel::TChannel;
  ~TMusicChannel();
};

using TMusicChannelPtr = std::shared_ptr<TMusicChannel>;

// Streams the OGG file in oggBytes (kept alive by the channel) on the game's audio output.
// Null when the bytes are not OGG Vorbis.
TMusicChannelPtr OpenMusicChannel(std::shared_ptr<const std::vector<std::uint8_t>> oggBytes, bool loop);

// Drivers chosen by name before any sound plays. "MaxMod RTAudio" is the music stream driver
// (OGG decoded from memory into the RtAudio output); "DirectSound" is the sound-effect driver,
// the output through whichever of JACK, PulseAudio and ALSA RtAudio finds first. A name that
// matches nothing changes nothing and gives false. The output, opened for the first channel
// asked for, uses the driver selected by then; without one it opens the same way: the default
// device, else silence.
bool SelectMusicStreamDriver(const std::string& name);
bool SelectSoundDriver(const std::string& name);
// The name of the driver selected; empty while none is.
const std::string& MusicStreamDriver();
const std::string& SoundDriver();

// True when no output device could be opened (or SDL_AUDIODRIVER=dummy asked for none): channels
// then play silently, following the millisecond clock, so "is playing" still holds as long as
// the sound would be heard.
bool IsAudioSilent();
// Stops the output and drops every channel's sound (before the process ends).
void ShutdownAudio();
