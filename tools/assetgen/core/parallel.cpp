// A small work queue over std::thread, sized to the cores the generator may run on.
#include "tools/assetgen/core/parallel.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <exception>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {
bool readWholeNumber(std::string_view text, long long& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

// The processor quota of the control group the process sees as its own (a container's root):
// cgroup v2 keeps "quota period" in one file, v1 in two.
unsigned quotaCores() {
  std::string quota, period;
  if (std::ifstream v2("/sys/fs/cgroup/cpu.max"); v2 >> quota >> period) return coresFromCpuQuota(quota, period);
  std::ifstream v1Quota("/sys/fs/cgroup/cpu/cpu.cfs_quota_us");
  std::ifstream v1Period("/sys/fs/cgroup/cpu/cpu.cfs_period_us");
  if (v1Quota >> quota && v1Period >> period) return coresFromCpuQuota(quota, period);
  return 0;
}
}  // namespace

unsigned coresFromCpuQuota(std::string_view quota, std::string_view period) {
  long long q = 0, p = 0;
  if (!readWholeNumber(quota, q) || !readWholeNumber(period, p) || q <= 0 || p <= 0) return 0;
  const long long cores = q / p + (q % p != 0 ? 1 : 0);
  return unsigned(std::min<long long>(cores, 1 << 16));
}

// More workers than the processors the process may run on (taskset, a container's share) only
// take turns on the same cores.
unsigned usableCores() {
  unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof(set), &set) == 0 && CPU_COUNT(&set) > 0) cores = unsigned(CPU_COUNT(&set));
  if (const unsigned quota = quotaCores(); quota > 0) cores = std::min(cores, quota);
  return cores;
}

void parallelFor(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& job) {
  if (threads == 0) threads = usableCores();
  const std::size_t workers = std::min<std::size_t>(threads, count);
  std::atomic<std::size_t> next{0};
  std::exception_ptr firstError;
  std::mutex errorMutex;
  auto work = [&] {
    for (std::size_t i = next++; i < count; i = next++) {
      try {
        job(i);
      } catch (...) {
        std::lock_guard<std::mutex> lock(errorMutex);
        if (!firstError) firstError = std::current_exception();
      }
    }
  };
  std::vector<std::thread> pool;
  for (std::size_t w = 1; w < workers; ++w) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
  if (firstError) std::rethrow_exception(firstError);
}
