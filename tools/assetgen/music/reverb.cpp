// A small stereo room reverb.
#include "tools/assetgen/music/reverb.h"

#include <array>
#include <cstddef>

namespace {

class tComb {
 public:
  // A delay line of `length` samples: each input comes back out `length` calls later.
  explicit tComb(std::size_t length) : buffer_(length, 0.0f) {}
  float process(float x) {
    const float out = buffer_[pos_];
    // One-pole low-pass in the feedback path, so high frequencies die away faster than lows on
    // each round trip.
    filtered_ = out * (1 - kDamping) + filtered_ * kDamping;
    buffer_[pos_] = x + filtered_ * kFeedback;
    pos_ = (pos_ + 1) % buffer_.size();
    return out;
  }

 private:
  static constexpr float kFeedback = 0.8f;
  static constexpr float kDamping = 0.3f;
  std::vector<float> buffer_;
  std::size_t pos_ = 0;
  float filtered_ = 0;
};

class tAllpass {
 public:
  explicit tAllpass(std::size_t length) : buffer_(length, 0.0f) {}
  float process(float x) {
    const float delayed = buffer_[pos_];
    // Feeds back half the delayed sample; the output subtracts the dry input from the delayed one.
    buffer_[pos_] = x + delayed * 0.5f;
    pos_ = (pos_ + 1) % buffer_.size();
    return delayed - x;
  }

 private:
  std::vector<float> buffer_;
  std::size_t pos_ = 0;
};

class tRoomChannel {
 public:
  // The right channel uses spread 23, lengthening every delay so the two sides decorrelate into a
  // wide image.
  explicit tRoomChannel(std::size_t spread)
      : combs_{tComb(1116 + spread), tComb(1188 + spread), tComb(1277 + spread), tComb(1356 + spread)},
        allpasses_{tAllpass(556 + spread), tAllpass(441 + spread)} {}
  float process(float x) {
    float sum = 0;
    // Four parallel combs of different lengths; the input is scaled down so their summed feedback
    // does not grow loud.
    for (tComb& comb : combs_) sum += comb.process(x * 0.15f);
    for (tAllpass& allpass : allpasses_) sum = allpass.process(sum);
    return sum;
  }

 private:
  std::array<tComb, 4> combs_;
  std::array<tAllpass, 2> allpasses_;
};

}  // namespace

void addRoomReverb(std::vector<float>& left, std::vector<float>& right, double wet, bool circular) {
  tRoomChannel roomLeft(0), roomRight(23);
  const std::size_t n = left.size();
  // A warm-up pass over the whole track with its output thrown away, leaving the delay lines full
  // of the end's tail, which then rings into the start during the real pass.
  if (circular)
    for (std::size_t i = 0; i < n; ++i) {
      const float mono = 0.5f * (left[i] + right[i]);
      roomLeft.process(mono);
      roomRight.process(mono);
    }
  // Both channels feed the rooms one mono sum and get the wet signal added onto their dry samples;
  // `right` must be at least as long as `left`.
  for (std::size_t i = 0; i < n; ++i) {
    const float mono = 0.5f * (left[i] + right[i]);
    left[i] += static_cast<float>(wet) * roomLeft.process(mono);
    right[i] += static_cast<float>(wet) * roomRight.process(mono);
  }
}
