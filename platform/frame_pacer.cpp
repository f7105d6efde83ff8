// Pacing flips to the display refresh, and slower while nobody can see a new picture.
#include "platform/frame_pacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/clock.h"

namespace {
long long nowMicros() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

void tFramePacer::afterPresent(bool quiet) {
  if (IsClockDriven()) return;
  const long long period = (1000000LL / (hertz_ > 0 ? hertz_ : 60)) * (quiet ? kQuietPeriods : 1);
  long long now = nowMicros();
  if (lastPresentMicros_ >= 0) {
    const long long due = lastPresentMicros_ + period;
    // A real vertical-blank wait already took the time; only a flip that came back early sleeps.
    if (now < due) {
      if (quiet && eventWait_) {
        eventWait_(due - now);
        now = std::min(nowMicros(), due);
      } else {
        std::this_thread::sleep_for(std::chrono::microseconds(due - now));
        now = due;
      }
    }
  }
  lastPresentMicros_ = now;
}
