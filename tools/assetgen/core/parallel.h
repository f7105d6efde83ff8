// Runs independent jobs on a few worker threads; the heavy steps (music, sounds) use it.
#pragma once

#include <cstddef>
#include <functional>

// Calls job(i) for every i in [0, count) on up to `threads` threads (0: one per core).
// Each job must write only its own outputs. The first exception thrown is rethrown here.
void parallelFor(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& job);
