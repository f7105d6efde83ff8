// The millisecond clock, real and driven, and the tick clock counted from it.
#include <gtest/gtest.h>

#include <climits>
#include <ctime>

#include "platform/clock.h"

namespace {

// Puts the clock back on real time after each test, so a driven clock set by one test never
// reaches the next.
class DrivenClockTest : public ::testing::Test {
 protected:
  void TearDown() override { SetDrivenClock(false); }
};

TEST_F(DrivenClockTest, TimeMovesOnlyWhenDriven) {
  SetDrivenClock(true, 5000);
  EXPECT_TRUE(IsClockDriven());
  EXPECT_EQ(GetMillisecs(), 5000);
  EXPECT_EQ(GetMillisecs(), 5000);
  AdvanceDrivenClock(16);
  EXPECT_EQ(GetMillisecs(), 5016);
  // On a driven clock, waiting for a change from the current value steps the clock by one
  // millisecond instead of blocking, so 5016 becomes 5017.
  WaitForMillisecChange(5016);
  EXPECT_EQ(GetMillisecs(), 5017);
  WaitForMillisecChange(1);  // already moved on: no wait, no step
  EXPECT_EQ(GetMillisecs(), 5017);
  // A sleep on the driven clock moves it forward by the whole amount at once.
  SleepMillisecs(100);
  EXPECT_EQ(GetMillisecs(), 5117);
  SetDrivenClock(false);
  EXPECT_FALSE(IsClockDriven());
}

TEST_F(DrivenClockTest, TickClockCountsWholeTicks) {
  SetDrivenClock(true, 1000);
  TTickClock tenths;
  TTickClock sixtieths(60);
  EXPECT_EQ(tenths.hertz(), 10);
  // Tick clocks count from the moment they are made, here 1000: after 99 ms the tenths read 0,
  // after 100 ms they read 1, and after 1000 ms they read 10 while the sixtieths read 60.
  AdvanceDrivenClock(99);
  EXPECT_EQ(tenths.Ticks(), 0);
  AdvanceDrivenClock(1);
  EXPECT_EQ(tenths.Ticks(), 1);
  AdvanceDrivenClock(900);
  EXPECT_EQ(tenths.Ticks(), 10);
  EXPECT_EQ(sixtieths.Ticks(), 60);
}

TEST_F(DrivenClockTest, SettingTheCountFreezesAndResumes) {
  SetDrivenClock(true, 0);
  TTickClock clock;
  AdvanceDrivenClock(730);
  const int pausedAt = clock.Ticks();
  EXPECT_EQ(pausedAt, 7);
  AdvanceDrivenClock(5000);  // paused for five seconds
  // SetTicks re-bases the count, so it reads 7 now and the 5000 ms gap is dropped; another 100 ms
  // gives 8.
  clock.SetTicks(pausedAt);
  EXPECT_EQ(clock.Ticks(), 7);
  AdvanceDrivenClock(100);
  EXPECT_EQ(clock.Ticks(), 8);
}

TEST_F(DrivenClockTest, TicksSurviveTheMillisecondCountWrapping) {
  // Starting 50 below INT_MAX and advancing 150 makes the millisecond count wrap to a negative
  // value, yet the elapsed 150 ms still count as one tenth.
  SetDrivenClock(true, INT_MAX - 50);
  TTickClock clock;
  AdvanceDrivenClock(150);
  EXPECT_LT(GetMillisecs(), 0);
  EXPECT_EQ(clock.Ticks(), 1);
}

// CPU time this process has used, in seconds, read from the POSIX process clock.
double processSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + t.tv_nsec * 1e-9;
}

TEST(RealClock, WaitingSleepsUntilTheMillisecondMoves) {
  const double cpuBefore = processSeconds();
  const int start = GetMillisecs();
  int last = start;
  for (int i = 0; i < 30; ++i) {
    WaitForMillisecChange(last);
    const int now = GetMillisecs();
    EXPECT_NE(now, last);
    last = now;
  }
  const int elapsed = last - start;
  EXPECT_GE(elapsed, 30);
  // A spinning wait would burn about as much processor time as passed on the clock.
  EXPECT_LT((processSeconds() - cpuBefore) * 1000, elapsed * 0.5);
}

}  // namespace
