/*
 * Turns elapsed milliseconds into output frames, and each call reports only the frames added since
 * the last call.
 */
#include "platform/audio_silent.h"

#include "platform/audio.h"

tSilentTimeline::tSilentTimeline(std::function<int()> nowMillis)
    : nowMillis_(std::move(nowMillis)), baseMillis_(nowMillis_()) {}

std::int64_t tSilentTimeline::framesDue() {
  const int now = nowMillis_();
  if (now < baseMillis_) {
    baseMillis_ = now;
    framesCounted_ = 0;
    return 0;
  }
  // Counted from one base so that rounding never drifts.
  const std::int64_t total = (std::int64_t(now) - baseMillis_) * AUDIO_OUTPUT_RATE / 1000;
  // Subtracting the frames already reported leaves only the new ones, so rounding remainders carry
  // into later calls.
  const std::int64_t due = total - framesCounted_;
  framesCounted_ = total;
  return due;
}
