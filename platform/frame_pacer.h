// Keeps a synchronised flip from returning faster than the display's refresh: where the
// renderer cannot wait for the vertical blank (software drawing, virtual displays), an idle
// screen would otherwise redraw as fast as it can and burn a whole core.
#pragma once

class tFramePacer {
 public:
  explicit tFramePacer(int hertz = 60) : hertz_(hertz) {}
  // Call right after presenting a frame that asked for sync; sleeps off what is left of the
  // refresh period since the previous call. Does nothing while the clock is driven by tests.
  void afterPresent();

 private:
  int hertz_;
  long long lastPresentMicros_ = -1;
};
