#include "shell/game_timing.h"

#include "platform/clock.h"

void tGameTiming::resetTiming() {
  SUperiod = 1000 / ReqFPS;
  SUtime = GetMillisecs() - SUperiod;
  SUelapsed = 0;
  SU = 0;
  SUticks = 0;
}

int tGameTiming::beginFrame() {
  SUelapsed = GetMillisecs() - SUtime;
  while (SUelapsed == 0) {
    // Sleep until the clock moves instead of spinning: an idle screen must not burn a core.
    WaitForMillisecChange(SUtime);
    SUelapsed = GetMillisecs() - SUtime;
  }
  SUticks = SUelapsed / SUperiod;
  if (SUticks > 1000) SUticks = 1;
  return SUticks;
}

void tGameTiming::beginStep(int stepNumber) {
  SU = stepNumber;
  SUtime += SUperiod;
}
