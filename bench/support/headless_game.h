// What the frame benchmarks share: the real game started once, headless, in a scratch home, the
// frames of a screen timed on the driven clock, and the times reported as their median and 95th
// percentile.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

// Runs the game's start-up once per process on the dummy video and audio drivers, from the
// generated game folder, with a fresh player.
void startHeadlessGameOnce();

// Runs the game's start-up in the window the environment gives (silent audio unless asked
// otherwise), from the generated game folder, with a fresh player in an emptied scratch home
// named for the caller.
void startWindowedGame(const char* homeName);

// Counters "frames", "median_ms" and "p95_ms" from frame times in milliseconds.
void reportFrameTimes(benchmark::State& state, std::vector<double> times);

// Times the frames of a screen played on the driven clock: each frame the screen loop runs moves
// the clock one step; the frames of the scene being measured are timed after a warm-up, until
// enough were.
class tFrameStopwatch {
 public:
  static constexpr int kWarmUpFrames = 40;
  static constexpr int kMeasuredFrames = 240;

  // Drives the clock from here on.
  tFrameStopwatch();

  // First thing in every frame the loop runs, measured or not.
  void stepClock();
  // A frame of the measured scene: timed from the last such frame once the warm-up is over,
  // never past the last measured one (a fade-out after it is not counted).
  void lap();
  // Frames of the scene seen so far.
  int frame() const { return frame_; }
  // Every measured frame was timed: time to leave the screen.
  bool finished() const { return frame_ > kWarmUpFrames + kMeasuredFrames; }

  std::vector<double> times;  // milliseconds

 private:
  using tClock = std::chrono::steady_clock;
  tClock::time_point frameStart_ = tClock::now();
  tClock::time_point lastLap_ = frameStart_;
  int frame_ = 0;
};
