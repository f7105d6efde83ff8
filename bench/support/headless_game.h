// What the frame benchmarks share: the real game started once, headless, in a scratch home, and
// the frame times reported as their median and 95th percentile.
#pragma once

#include <benchmark/benchmark.h>

#include <vector>

// Runs the game's start-up once per process on the dummy video and audio drivers, from the
// generated game folder, with a fresh player.
void startHeadlessGameOnce();

// Counters "frames", "median_ms" and "p95_ms" from frame times in milliseconds.
void reportFrameTimes(benchmark::State& state, std::vector<double> times);
