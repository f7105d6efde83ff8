// Flips paced to the refresh, and slower (woken by events) while nobody can see a new picture.
#include <gtest/gtest.h>

#include <vector>

#include "platform/clock.h"
#include "platform/frame_pacer.h"

namespace {

// Runs on the real clock and records each event wait the pacer asks for instead of waiting, then
// puts back whatever clock setting was in force before.
class FramePacer : public ::testing::Test {
 protected:
  void SetUp() override {
    wasDriven_ = IsClockDriven();
    SetDrivenClock(false);
    // The callback keeps the microseconds asked for, so the tests read the pacing without
    // sleeping.
    pacer.setEventWait([this](long long micros) { waits.push_back(micros); });
  }
  void TearDown() override { SetDrivenClock(wasDriven_); }

  tFramePacer pacer{60};
  std::vector<long long> waits;

 private:
  bool wasDriven_ = false;
};

TEST_F(FramePacer, AQuietFlipWaitsSeveralRefreshesForAnEventAndAShownOneSleepsOneOff) {
  pacer.afterPresent(false);
  pacer.afterPresent(false);
  EXPECT_TRUE(waits.empty()) << "a frame that shows sleeps off its refresh, whatever the events";
  // At 60 Hz one refresh is 1000000 / 60 = 16666 microseconds, and a quiet present asks for one
  // wait of just under kQuietPeriods of them.
  pacer.afterPresent(true);
  ASSERT_EQ(waits.size(), 1u);
  const long long period = 1000000 / 60;
  EXPECT_GT(waits[0], (tFramePacer::kQuietPeriods - 1) * period);
  EXPECT_LE(waits[0], tFramePacer::kQuietPeriods * period);
}

TEST_F(FramePacer, NothingWaitsWhileTheClockIsDriven) {
  // Once the clock is driven, no present asks for an event wait, quiet or not.
  SetDrivenClock(true);
  pacer.afterPresent(true);
  pacer.afterPresent(true);
  EXPECT_TRUE(waits.empty());
}

}  // namespace
