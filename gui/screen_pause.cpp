#include "gui/screen_pause.h"

#include "gui/gui.h"
#include "platform/input.h"
#include "shell/game_clock.h"
#include "shell/game_timing.h"
#include "shell/sound_handler.h"

void tScreenPause::pause(int paused, int allChannels, tGameTiming& timing, tSoundHandler* audio) {
  isPaused = std::uint8_t(paused != 0);
  if (paused) {
    if (tickClock) _timerPausedAt = tickClock->Ticks();
  } else {
    if (tickClock) tickClock->SetTicks(_timerPausedAt);
    // The paused time must not be caught up as a burst of steps.
    timing.resetTiming();
  }
  if (audio) audio->Pause(paused, allChannels);
  ClearKeyboardState();
  ClearMouseState();
  if (gui) gui->mouseClick.btnReset();
}
