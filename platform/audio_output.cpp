// The game's one audio output: the mixer played through RtAudio, or silently when there is no
// device, and the global functions that hand out its channels.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include <rtaudio/RtAudio.h>

#include "platform/audio.h"
#include "platform/audio_drivers.h"
#include "platform/audio_mixer.h"
#include "platform/audio_silent.h"
#include "platform/clock.h"

namespace {

// About 12 ms at 44.1 kHz: short enough for card clicks to land on time.
constexpr unsigned int DEVICE_BUFFER_FRAMES = 512;

int renderToDevice(void* output, void*, unsigned int frames, double, RtAudioStreamStatus, void* mixer) {
  static_cast<tMixer*>(mixer)->render(static_cast<float*>(output), int(frames));
  return 0;
}

// The sound libraries print their probing complaints straight to standard error. While the
// device is probed those go nowhere, so that a machine without sound says so once, in one line.
class tStandardErrorMuted {
 public:
  tStandardErrorMuted() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) {
      dup2(null, STDERR_FILENO);
      close(null);
    }
  }
  ~tStandardErrorMuted() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  tStandardErrorMuted(const tStandardErrorMuted&) = delete;
  tStandardErrorMuted& operator=(const tStandardErrorMuted&) = delete;

 private:
  int saved_ = -1;
};

bool dummyDriverRequested() {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  return driver != nullptr && std::string(driver) == "dummy";
}

class tAudioOutput {
 public:
  tAudioOutput() : mixer_(tMixer::create()) {
    if (dummyDriverRequested()) {
      goSilent();
      return;
    }
    std::string reason = openDevice();
    if (!reason.empty()) {
      std::fprintf(stderr, "Audio: no output device (%s); playing silently.\n", reason.c_str());
      goSilent();
    }
  }

  ~tAudioOutput() { closeDevice(); }

  const std::shared_ptr<tMixer>& mixer() const { return mixer_; }
  bool silent() const { return device_ == nullptr; }

  void shutdown() {
    closeDevice();
    mixer_->stopAll();
    if (!timeline_) goSilent();
  }

 private:
  // Empty on success, else why the device could not be used.
  std::string openDevice() {
    tStandardErrorMuted muted;
    try {
      auto device = std::make_unique<RtAudio>(SelectedSoundDriverApi());
      device->showWarnings(false);
      if (device->getDeviceCount() == 0) return "none found";
      RtAudio::StreamParameters parameters;
      parameters.deviceId = device->getDefaultOutputDevice();
      parameters.nChannels = 2;
      unsigned int frames = DEVICE_BUFFER_FRAMES;
      device->openStream(&parameters, nullptr, RTAUDIO_FLOAT32, AUDIO_OUTPUT_RATE, &frames, renderToDevice,
                         mixer_.get());
      device->startStream();
      device_ = std::move(device);
      return "";
    } catch (const std::exception& e) {
      return e.what();
    }
  }

  void closeDevice() {
    if (!device_) return;
    try {
      if (device_->isStreamRunning()) device_->stopStream();
      if (device_->isStreamOpen()) device_->closeStream();
    } catch (const std::exception&) {
      // The device is going away either way.
    }
    device_.reset();
  }

  void goSilent() {
    timeline_ = std::make_unique<tSilentTimeline>(GetMillisecs);
    mixer_->setBeforeAccess([this] { mixer_->advance(timeline_->framesDue()); });
  }

  std::shared_ptr<tMixer> mixer_;
  std::unique_ptr<tSilentTimeline> timeline_;
  std::unique_ptr<RtAudio> device_;  // last: the stream stops before the mixer goes
};

tAudioOutput& output() {
  static tAudioOutput audio;
  return audio;
}

}  // namespace

TSoundChannelPtr AllocateChannel() { return output().mixer()->allocateChannel(); }

TMusicChannelPtr OpenMusicChannel(std::shared_ptr<const std::vector<std::uint8_t>> oggBytes, bool loop) {
  return output().mixer()->openMusic(std::move(oggBytes), loop);
}

bool IsAudioSilent() { return output().silent(); }

void ShutdownAudio() { output().shutdown(); }
