#!/usr/bin/env bash
# The processor's blended and replacing copies against SDL's software renderer for one of every
# source alpha, source channel and target channel under each kind of modulation (2^24 pixels each,
# about 16 s and 470 MB): too dear for every test run, which checks every alpha over sampled
# colours instead. Run after a change to platform/processor_blend.cpp or an SDL upgrade:
#   scripts/blend-full-sweep.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$build/test_platform" \
  --gtest_also_run_disabled_tests --gtest_filter='ProcessorBlendFullSweep.*'
