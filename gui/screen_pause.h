// The pause every screen with a pause shares: the game clock stands still while paused and
// picks up where it stopped, the screen's sounds pause, and the click that paused or resumed
// it is forgotten so the screen never sees it.
#pragma once

#include <cstdint>

class tGameTiming;
class tSoundHandler;

struct tScreenPause {
  std::uint8_t isPaused = 0;
  int _timerPausedAt = 0;

  // audio may be null (a screen that has no sounds yet); allChannels is passed to its Pause.
  void pause(int paused, int allChannels, tGameTiming& timing, tSoundHandler* audio);
};
