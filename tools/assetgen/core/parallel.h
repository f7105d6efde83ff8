// Runs independent jobs on a few worker threads; the heavy steps (music, sounds) use it.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

// Calls job(i) for every i in [0, count) on up to `threads` threads (0: one per usable core).
// Each job must write only its own outputs. The first exception thrown is rethrown here.
void parallelFor(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& job);

// The cores this process may keep busy: its processor affinity, or a container's processor
// quota if that is smaller. At least 1.
unsigned usableCores();

// A processor quota as the control group files give it (quota and period in microseconds, the
// quota "max" or -1 for none) in whole cores, rounded up; 0 when no quota is set or the text is
// not a quota.
unsigned coresFromCpuQuota(std::string_view quota, std::string_view period);
