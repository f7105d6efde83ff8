// Time as the game sees it: a millisecond clock and the 10 Hz tick clock. Tests drive both.
#pragma once

#include <cstdint>

// Milliseconds since an arbitrary base that differs between runs (the game seeds from it).
int GetMillisecs();
// Waits until GetMillisecs() differs from lastSeen, sleeping rather than spinning.
void WaitForMillisecChange(int lastSeen);
void SleepMillisecs(int ms);

// Driven clock: while on, time moves only through AdvanceDrivenClock (and waits advance it
// by one millisecond instead of sleeping), so a screen can be stepped deterministically.
void SetDrivenClock(bool on, int startMillisecs = 1000);
bool IsClockDriven();
void AdvanceDrivenClock(int ms);

// A timer counting ticks at a fixed rate; its count can be set, e.g. to freeze it on pause.
class TTickClock {
 public:
  explicit TTickClock(int hertz = 10);
  int Ticks() const;
  void SetTicks(int ticks);
  int hertz() const { return hertz_; }

 private:
  int hertz_;
  int baseMillisecs_;
  int baseTicks_ = 0;
};
