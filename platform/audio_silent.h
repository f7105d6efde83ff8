// The silent output's sense of time: how many output frames the channels are due to move on,
// read from a millisecond clock, so that sounds still end when they would have been heard out.
#pragma once

#include <cstdint>
#include <functional>

class tSilentTimeline {
 public:
  explicit tSilentTimeline(std::function<int()> nowMillis);
  // Frames at AUDIO_OUTPUT_RATE since the previous call. A clock that went back starts afresh.
  std::int64_t framesDue();

 private:
  std::function<int()> nowMillis_;
  int baseMillis_;
  std::int64_t framesCounted_ = 0;
};
