// The generator's work queue: every job once, errors carried out, and no more workers than the
// cores the process may run on.
#include <gtest/gtest.h>

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tools/assetgen/core/parallel.h"

namespace {

// Each expected count is the quota over the period rounded up to whole cores: 150000 / 100000 is
// 1.5, which gives 2, and 50000 / 100000 gives 1. Anything other than plain positive digits gives
// 0, including "max", a sign, an exponent, a trailing space and an empty text, and so do a zero
// quota, a zero period and a number too big to hold.
TEST(ParallelCores, QuotaTextsInWholeCoresRoundedUp) {
  struct tCase {
    const char* quota;
    const char* period;
    unsigned cores;
  };
  const tCase cases[] = {
      {"200000", "100000", 2}, {"150000", "100000", 2}, {"50000", "100000", 1}, {"100000", "100000", 1},
      {"max", "100000", 0},    {"-1", "100000", 0},     {"0", "100000", 0},     {"200000", "0", 0},
      {"", "100000", 0},       {"2e5", "100000", 0},    {"200000 ", "100000", 0}, {"99999999999999999999", "1", 0},
  };
  for (const tCase& c : cases) {
    // Labels each failure with its quota and period, because every case runs inside one test.
    SCOPED_TRACE(std::string(c.quota) + " / " + c.period);
    EXPECT_EQ(coresFromCpuQuota(c.quota, c.period), c.cores);
  }
}

// Holds the calling thread to one processor while it lives; the workers a parallelFor starts
// inherit that.
class tOneCpu {
 public:
  // Saves the current mask, then pins the thread to the lowest-numbered processor in it. ok_ stays
  // false if reading the mask fails, if the mask is empty (first reaches CPU_SETSIZE), or if
  // pinning fails.
  tOneCpu() {
    CPU_ZERO(&saved_);
    ok_ = sched_getaffinity(0, sizeof(saved_), &saved_) == 0;
    int first = 0;
    while (ok_ && first < CPU_SETSIZE && !CPU_ISSET(first, &saved_)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ok_ = ok_ && first < CPU_SETSIZE && sched_setaffinity(0, sizeof(one), &one) == 0;
  }
  ~tOneCpu() {
    // Restores the saved mask only when pinning succeeded, so a failed constructor changes nothing
    // here.
    if (ok_) sched_setaffinity(0, sizeof(saved_), &saved_);
  }
  bool ok() const { return ok_; }

 private:
  cpu_set_t saved_;
  bool ok_ = false;
};

// Counts the distinct threads that ran at least one job. The 2 ms sleep keeps any one worker from
// draining the whole queue before the others start, so each started worker gets to record its id
// under the mutex.
std::set<std::thread::id> workersUsed(std::size_t count, unsigned threads) {
  std::mutex mutex;
  std::set<std::thread::id> ids;
  parallelFor(count, threads, [&](std::size_t) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    std::lock_guard<std::mutex> lock(mutex);
    ids.insert(std::this_thread::get_id());
  });
  return ids;
}

TEST(ParallelFor, RunsEveryJobExactlyOnce) {
  // Thread count 0 is the automatic choice, which the last test compares with usableCores(). 97
  // jobs is not a multiple of 3 or of 64, so the last share of jobs is a partial one.
  for (const unsigned threads : {0u, 1u, 3u, 64u}) {
    SCOPED_TRACE(threads);
    std::vector<std::atomic<int>> runs(97);
    parallelFor(runs.size(), threads, [&](std::size_t i) { ++runs[i]; });
    for (std::size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i].load(), 1) << i;
  }
  // With a count of 0, the job must never be called.
  parallelFor(0, 4, [](std::size_t) { FAIL() << "no job to run"; });
}

TEST(ParallelFor, FinishesTheOtherJobsAndRethrowsAFailure) {
  std::atomic<int> done{0};
  EXPECT_THROW(parallelFor(40, 4,
                           [&](std::size_t i) {
                             if (i == 7) throw std::runtime_error("job 7");
                             ++done;
                           }),
               std::runtime_error);
  // 39 is the 40 jobs minus job 7, so every other job still ran before the exception reached the
  // caller.
  EXPECT_EQ(done.load(), 39);
}

TEST(ParallelFor, StartsNoMoreWorkersThanTheCoresItMayRunOn) {
  EXPECT_GE(usableCores(), 1u);
  EXPECT_LE(usableCores(), std::max(1u, std::thread::hardware_concurrency()));
  EXPECT_LE(workersUsed(64, 0).size(), usableCores());
  tOneCpu pinned;
  if (!pinned.ok()) GTEST_SKIP() << "the processor affinity cannot be changed here";
  EXPECT_EQ(usableCores(), 1u);
  // Pinned to one processor, the automatic count starts exactly one worker.
  EXPECT_EQ(workersUsed(16, 0).size(), 1u);
  // An explicit count is the caller's choice and still holds.
  EXPECT_EQ(workersUsed(16, 3).size(), 3u);
}

}  // namespace
