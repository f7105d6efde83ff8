// The millisecond clock (real or driven by tests) and the tick clock counted from it.
#include "platform/clock.h"

#include <chrono>
#include <thread>

#include "platform/graphics.h"

namespace {

using tSteady = std::chrono::steady_clock;

struct tClockState {
  tSteady::time_point start = tSteady::now();
  // A base taken from the wall clock, so two runs never count from the same value; kept below
  // 2^30 so the count stays positive for twelve days.
  std::uint32_t base = std::uint32_t(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count() %
      (1 << 30));
  bool driven = false;
  int drivenNow = 0;
};

tClockState& clockState() {
  static tClockState state;
  return state;
}

int realMillisecs() {
  const auto elapsed =
      std::chrono::duration_cast<std::chrono::milliseconds>(tSteady::now() - clockState().start).count();
  return int(std::uint32_t(clockState().base + std::uint64_t(elapsed)));
}

}  // namespace

int GetMillisecs() { return clockState().driven ? clockState().drivenNow : realMillisecs(); }

void WaitForMillisecChange(int lastSeen) {
  if (clockState().driven) {
    PollSystem();
    if (clockState().drivenNow == lastSeen) AdvanceDrivenClock(1);
    return;
  }
  while (true) {
    PollSystem();
    if (realMillisecs() != lastSeen) return;
    // Sleep to the next millisecond boundary rather than spin.
    const auto elapsed = tSteady::now() - clockState().start;
    const auto nextTick = std::chrono::ceil<std::chrono::milliseconds>(elapsed + std::chrono::microseconds(1));
    std::this_thread::sleep_for(nextTick - elapsed);
  }
}

void SleepMillisecs(int ms) {
  if (ms <= 0) return;
  if (clockState().driven) {
    AdvanceDrivenClock(ms);
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void SetDrivenClock(bool on, int startMillisecs) {
  clockState().driven = on;
  clockState().drivenNow = startMillisecs;
}

bool IsClockDriven() { return clockState().driven; }

void AdvanceDrivenClock(int ms) {
  if (clockState().driven) clockState().drivenNow = int(std::uint32_t(clockState().drivenNow) + std::uint32_t(ms));
}

TTickClock::TTickClock(int hertz) : hertz_(hertz > 0 ? hertz : 10), baseMillisecs_(GetMillisecs()) {}

int TTickClock::Ticks() const {
  // Unsigned difference survives the millisecond count wrapping.
  const std::uint32_t elapsed = std::uint32_t(GetMillisecs()) - std::uint32_t(baseMillisecs_);
  return baseTicks_ + int(std::uint64_t(elapsed) * std::uint64_t(hertz_) / 1000u);
}

void TTickClock::SetTicks(int ticks) {
  baseTicks_ = ticks;
  baseMillisecs_ = GetMillisecs();
}
