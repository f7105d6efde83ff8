// Choosing the music stream driver and the sound-effect driver by the names the game asks for,
// mapped onto what this audio layer has.
#include <string>

#include "platform/audio.h"
#include "platform/audio_drivers.h"

namespace {

struct tSoundDriver {
  const char* name;
  RtAudio::Api api;
};

// "DirectSound" names the system's own mixer. Here that is the back end RtAudio takes when asked
// for none: a running JACK server, else PulseAudio, else ALSA, among those it was built with.
constexpr tSoundDriver kSoundDrivers[] = {{"DirectSound", RtAudio::UNSPECIFIED}};

// "MaxMod RTAudio" is the one music stream there is: OGG decoded from memory and mixed into the
// same RtAudio output as the sound effects.
constexpr const char* kMusicStreamDrivers[] = {"MaxMod RTAudio"};

struct tDriverSelection {
  std::string music;
  std::string sound;
  RtAudio::Api soundApi = RtAudio::UNSPECIFIED;
};

tDriverSelection& driverSelection() {
  static tDriverSelection selected;
  return selected;
}

}  // namespace

bool SelectMusicStreamDriver(const std::string& name) {
  for (const char* known : kMusicStreamDrivers) {
    if (name != known) continue;
    driverSelection().music = name;
    return true;
  }
  return false;
}

bool SelectSoundDriver(const std::string& name) {
  for (const tSoundDriver& driver : kSoundDrivers) {
    if (name != driver.name) continue;
    driverSelection().sound = name;
    driverSelection().soundApi = driver.api;
    return true;
  }
  return false;
}

const std::string& MusicStreamDriver() { return driverSelection().music; }

const std::string& SoundDriver() { return driverSelection().sound; }

RtAudio::Api SelectedSoundDriverApi() { return driverSelection().soundApi; }
