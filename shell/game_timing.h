// A screen's fixed-step clock: 16 ms steps measured on the millisecond clock, never catching up
// on more than 1000 missed steps at once.
#pragma once

class tGameTiming {
 public:
  tGameTiming() { resetTiming(); }

  // Forgets the time spent loading or paused so it is never caught up.
  void resetTiming();
  // Waits until the clock has moved past SUtime and returns how many steps are due now.
  int beginFrame();
  // Advances the step clock by one step; call once before each step's logic.
  void beginStep(int stepNumber);

  int ReqFPS = 60;
  int SUperiod = 16;
  int SUtime = 0;
  int SUelapsed = 0;
  int SU = 0;
  int SUticks = 0;
};
