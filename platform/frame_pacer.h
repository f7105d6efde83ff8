// Keeps a synchronised flip from returning faster than the display's refresh: where the
// renderer cannot wait for the vertical blank (software drawing, virtual displays), an idle
// screen would otherwise redraw as fast as it can and burn a whole core. While nobody can see a
// new picture (the window hidden, or unfocused and showing the same frame for a while) it waits
// several refresh periods, waking at once when an event arrives; the screens' fixed steps catch
// up on the time, so their logic runs as before.
#pragma once

#include <functional>

class tFramePacer {
 public:
  // Waits up to the given microseconds; returns early when an event is waiting.
  using tEventWait = std::function<void(long long micros)>;

  explicit tFramePacer(int hertz = 60) : hertz_(hertz) {}
  // Call right after a flip that asked for sync; sleeps off what is left of the refresh period
  // since the previous call. With quiet set, the period is kQuietPeriods refreshes and the wait
  // ends early on an event. Does nothing while the clock is driven by tests.
  void afterPresent(bool quiet = false);
  void setEventWait(tEventWait wait) { eventWait_ = std::move(wait); }

  // A quarter of a second: a blinking caret (250 ms a phase) still shows each phase, and the
  // unchanged frames in between cost next to nothing.
  static constexpr int kQuietPeriods = 15;

 private:
  int hertz_;
  long long lastPresentMicros_ = -1;
  tEventWait eventWait_;
};
