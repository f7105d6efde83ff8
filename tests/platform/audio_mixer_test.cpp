// The mixer on buffers: volume and pan, resampling, loops, pause, stop, summing and clipping.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <numbers>
#include <thread>
#include <vector>

#include "ogg_fixture.h"
#include "platform/audio_mixer.h"

namespace {

// Mono sound in which every frame holds the same value, so each output frame shows the gain alone.
TSoundPtr constantSound(float value, int frames, int rate = AUDIO_OUTPUT_RATE, bool loop = false) {
  return std::make_shared<TSound>(std::vector<float>(frames, value), 1, rate, loop);
}

// Mono samples whose value is their own frame number / 10000: shows where playback stands.
TSoundPtr rampSound(int frames) {
  std::vector<float> samples(frames);
  for (int i = 0; i < frames; ++i) samples[i] = float(i) / 10000;
  return std::make_shared<TSound>(std::move(samples), 1, AUDIO_OUTPUT_RATE, false);
}

class MixerTest : public ::testing::Test {
 protected:
  std::vector<float> render(int frames) {
    // Stereo output is interleaved, two floats per frame; it is filled with 99 first, so any frame
    // the mixer leaves unwritten fails the checks.
    std::vector<float> out(std::size_t(frames) * 2, 99.0f);
    mixer->render(out.data(), frames);
    return out;
  }
  // Cueing leaves a channel paused, so the last step starts it.
  TSoundChannelPtr start(const TSoundPtr& sound, float volume = 1, float pan = 0, float rate = 1) {
    TSoundChannelPtr channel = mixer->allocateChannel();
    channel->cue(sound);
    channel->setVolume(volume);
    channel->setPan(pan);
    channel->setRate(rate);
    channel->setPaused(false);
    return channel;
  }
  std::shared_ptr<tMixer> mixer = tMixer::create();
};

TEST_F(MixerTest, SilenceWithoutChannels) {
  for (float v : render(64)) EXPECT_EQ(v, 0.0f);
}

TEST_F(MixerTest, VolumeAndPanScaleEachSide) {
  // cos(pi/4) is about 0.7071: at pan 0.5 the left side keeps that share and the right keeps all,
  // while pan 0 leaves both sides at full gain.
  const float half = std::cos(std::numbers::pi_v<float> / 4);
  struct tCase {
    float volume, pan, left, right;
  } cases[] = {
      {1, 0, 0.5f, 0.5f},         {0.5f, 0, 0.25f, 0.25f},    {0, 0, 0, 0},
      {1, 1, 0, 0.5f},            {1, -1, 0.5f, 0},           {1, 0.5f, 0.5f * half, 0.5f},
      {1, -0.5f, 0.5f, 0.5f * half}, {2, 0, 0.5f, 0.5f} /* volume is capped at 1 */,
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "volume " << c.volume << " pan " << c.pan);
    // A fresh mixer per case, so the last case's channel is not added in.
    mixer = tMixer::create();
    auto channel = start(constantSound(0.5f, 1000), c.volume, c.pan);
    std::vector<float> out = render(100);
    EXPECT_NEAR(out[0], c.left, 1e-5);
    EXPECT_NEAR(out[1], c.right, 1e-5);
    // Frame 99, the last one rendered, must hold the same values as the first: the gain is
    // constant, not ramping in.
    EXPECT_NEAR(out[198], c.left, 1e-5);
    EXPECT_NEAR(out[199], c.right, 1e-5);
  }
}

TEST_F(MixerTest, StereoSoundKeepsItsSides) {
  // Interleaved left and right: 0.2 goes out left and 0.4 right on every frame.
  auto stereo = std::make_shared<TSound>(std::vector<float>{0.2f, 0.4f, 0.2f, 0.4f, 0.2f, 0.4f}, 2,
                                         AUDIO_OUTPUT_RATE, false);
  auto channel = start(stereo);
  std::vector<float> out = render(2);
  EXPECT_FLOAT_EQ(out[0], 0.2f);
  EXPECT_FLOAT_EQ(out[1], 0.4f);
  EXPECT_FLOAT_EQ(out[2], 0.2f);
  EXPECT_FLOAT_EQ(out[3], 0.4f);
}

TEST_F(MixerTest, VolumeChangeWhilePlayingGlidesInsteadOfJumping) {
  auto channel = start(constantSound(0.5f, 10000));
  render(64);
  // Changed after 64 frames; the following output must fall from 0.5 by no more than 0.5 /
  // GAIN_RAMP_FRAMES a frame, then stay at 0.
  channel->setVolume(0);
  std::vector<float> out = render(512);
  float previous = 0.5f;
  for (int i = 0; i < GAIN_RAMP_FRAMES; ++i) {
    EXPECT_LE(out[2 * i], previous + 1e-6f);
    EXPECT_LE(previous - out[2 * i], 0.5f / GAIN_RAMP_FRAMES + 1e-5f) << "a jump at frame " << i;
    previous = out[2 * i];
  }
  for (int i = GAIN_RAMP_FRAMES; i < 512; ++i) EXPECT_EQ(out[2 * i], 0.0f);
}

// Audible frames are 1000 × output rate / (sample rate × rate); at half the sample rate and rate 2
// this gives 1000 × 2 / 2 = 1000.
TEST_F(MixerTest, RateAndSampleRateSetHowLongASoundLasts) {
  struct tCase {
    int sampleRate;
    float rate;
    int audibleFrames;
  } cases[] = {
      {AUDIO_OUTPUT_RATE, 1, 1000},
      {AUDIO_OUTPUT_RATE, 2, 500},
      {AUDIO_OUTPUT_RATE, 0.5f, 2000},
      {AUDIO_OUTPUT_RATE / 2, 1, 2000},
      {AUDIO_OUTPUT_RATE / 2, 2, 1000},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "sample rate " << c.sampleRate << " rate " << c.rate);
    mixer = tMixer::create();
    auto channel = start(constantSound(1, 1000, c.sampleRate), 1, 0, c.rate);
    int audible = 0;
    // 30 blocks of 100 frames cover the longest case, 2000 frames, with room after the end.
    for (int block = 0; block < 30; ++block) {
      std::vector<float> out = render(100);
      for (int i = 0; i < 100; ++i) audible += out[2 * i] > 0;
      // Playing is only checked for blocks that end before the sound should.
      if (block * 100 + 100 < c.audibleFrames) {
        EXPECT_TRUE(channel->isPlaying());
      }
    }
    EXPECT_EQ(audible, c.audibleFrames);
    EXPECT_FALSE(channel->isPlaying());
  }
}

TEST_F(MixerTest, RateChangesPitch) {
  // 441 Hz: a period of exactly 100 frames, looped without a seam.
  auto sine = std::make_shared<TSound>(SineWave(441, 1000, AUDIO_OUTPUT_RATE, 0.5f, 1), 1, AUDIO_OUTPUT_RATE, true);
  // A fresh mixer per rate; the number of crossings grows with the rate.
  for (float rate : {1.0f, 1.5f, 0.75f}) {
    mixer = tMixer::create();
    auto channel = start(sine, 1, 0, rate);
    std::vector<float> out = render(AUDIO_OUTPUT_RATE / 10);
    // Two crossings per period: 88.2 per tenth of a second at 441 Hz.
    EXPECT_NEAR(CountZeroCrossings(out.data(), AUDIO_OUTPUT_RATE / 10, 2), 88.2 * rate, 2.0) << "rate " << rate;
  }
}

TEST_F(MixerTest, LoopWrapsWithoutAClick) {
  // A cosine of exactly ten periods: loud at the loop point, where a seam would show.
  const float amplitude = 0.8f;
  std::vector<float> cosine(1000);
  for (int i = 0; i < 1000; ++i) cosine[i] = amplitude * std::cos(2 * std::numbers::pi_v<float> * i / 100);
  auto sine = std::make_shared<TSound>(std::move(cosine), 1, AUDIO_OUTPUT_RATE, true);
  const float rate = 0.7f;  // positions fall between frames, also at the loop point
  auto channel = start(sine, 1, 0, rate);
  std::vector<float> out = render(5000);  // 3.5 passes
  // The steepest a 100-frame sine can change between output frames.
  const float maxStep = amplitude * 2 * std::numbers::pi_v<float> / 100 * rate * 1.02f;
  // The left side is compared frame by frame over all 3.5 passes, loop points included.
  for (int i = 1; i < 5000; ++i) ASSERT_LE(std::abs(out[2 * i] - out[2 * i - 2]), maxStep) << "frame " << i;
  EXPECT_TRUE(channel->isPlaying());
}

TEST_F(MixerTest, LoopFlagOfChannelOverridesTheSound) {
  auto channel = start(constantSound(1, 100, AUDIO_OUTPUT_RATE, true));
  render(1000);
  EXPECT_TRUE(channel->isPlaying());
  // The sound is looped, but once the channel's flag is cleared it ends within 200 frames of a
  // 100-frame sound.
  channel->setLoop(false);
  render(200);
  EXPECT_FALSE(channel->isPlaying());

  channel->cue(constantSound(1, 100));
  // The reverse: a one-shot sound keeps looping with the channel's flag set; the new cue pauses
  // the channel again, so it is started afresh.
  channel->setLoop(true);
  channel->setPaused(false);
  render(1000);
  EXPECT_TRUE(channel->isPlaying());
}

TEST_F(MixerTest, PauseHoldsThePositionAndResumeGoesOnFromIt) {
  auto channel = start(rampSound(5000));
  render(300);
  channel->setPaused(true);
  EXPECT_TRUE(channel->isPaused());
  // A paused channel still counts as playing, yet renders silence.
  EXPECT_TRUE(channel->isPlaying());
  for (float v : render(500)) EXPECT_EQ(v, 0.0f);
  channel->setPaused(false);
  std::vector<float> out = render(10);
  // The ramp shows the position: the first frame after resuming is frame 300, and out[18], frame 9
  // of this block, is frame 309.
  EXPECT_NEAR(out[0], 300.0f / 10000, 1e-6);
  EXPECT_NEAR(out[18], 309.0f / 10000, 1e-6);
}

TEST_F(MixerTest, CuedChannelWaitsUntilStarted) {
  auto channel = mixer->allocateChannel();
  EXPECT_FALSE(channel->isPlaying());
  channel->cue(constantSound(1, 100));
  EXPECT_TRUE(channel->isPaused());
  for (float v : render(50)) EXPECT_EQ(v, 0.0f);
  channel->setPaused(false);
  EXPECT_EQ(render(1)[0], 1.0f);
}

TEST_F(MixerTest, StopSilencesAtOnceAndCueStartsAfresh) {
  auto channel = start(rampSound(5000));
  render(300);
  channel->stop();
  EXPECT_FALSE(channel->isPlaying());
  EXPECT_FALSE(channel->isPaused());
  for (float v : render(100)) EXPECT_EQ(v, 0.0f);
  // Unpausing a stopped channel must not start it again.
  channel->setPaused(false);  // a stopped channel is not resumed
  for (float v : render(100)) EXPECT_EQ(v, 0.0f);

  // A new cue starts from frame 0: out[8] is frame 4, which is 4 / 10000.
  channel->cue(rampSound(5000));
  channel->setPaused(false);
  std::vector<float> out = render(5);
  EXPECT_NEAR(out[0], 0, 1e-7);
  EXPECT_NEAR(out[8], 4.0f / 10000, 1e-7);
}

TEST_F(MixerTest, EmptySoundNeverPlays) {
  // Even looped, a sound with no frames does not play, and neither does a null cue; rendering
  // after them must still work.
  auto channel = start(std::make_shared<TSound>(std::vector<float>{}, 1, AUDIO_OUTPUT_RATE, true));
  EXPECT_FALSE(channel->isPlaying());
  channel->cue(nullptr);
  EXPECT_FALSE(channel->isPlaying());
  render(10);
}

TEST_F(MixerTest, ChannelsSumAndTheSumIsClipped) {
  struct tCase {
    std::vector<float> values;
    float expected;
  } cases[] = {
      {{0.3f, 0.3f}, 0.6f},
      {{0.5f, 0.5f, 0.5f}, 1.0f},
      {{-0.5f, -0.5f, -0.5f}, -1.0f},
      {{0.9f, -0.4f}, 0.5f},
  };
  for (const tCase& c : cases) {
    mixer = tMixer::create();
    std::vector<TSoundChannelPtr> channels;
    for (float v : c.values) channels.push_back(start(constantSound(v, 100)));
    std::vector<float> out = render(10);
    EXPECT_NEAR(out[0], c.expected, 1e-6);
    EXPECT_NEAR(out[19], c.expected, 1e-6);
  }
}

TEST_F(MixerTest, OneShotPlaysOnWhenLetGoButALoopStops) {
  auto oneShot = start(constantSound(0.25f, 1000));
  auto loop = start(constantSound(0.5f, 100, AUDIO_OUTPUT_RATE, true));
  render(10);
  // The test's handles are dropped: the one-shot plays on, but the loop stops, so only 0.25 is
  // heard and not 0.75.
  oneShot.reset();
  loop.reset();
  EXPECT_NEAR(render(10)[0], 0.25f, 1e-6);
}

TEST_F(MixerTest, AdvanceMovesOnLikeRendering) {
  auto rendered = start(rampSound(5000));
  render(1234);
  std::vector<float> afterRender = render(1);
  mixer = tMixer::create();
  auto advanced = start(rampSound(5000));
  // Advancing 1234 frames must leave the same position as rendering them; 10000 more pass the end
  // of the 5000-frame sound and stop it.
  mixer->advance(1234);
  EXPECT_NEAR(render(1)[0], afterRender[0], 1e-6);
  mixer->advance(10000);
  EXPECT_FALSE(advanced->isPlaying());
}

}  // namespace

namespace {

// The device thread renders while the game's thread works the channels: nothing may tear,
// deadlock or outlive its owner (run under the sanitizer build to see races).
TEST(MixerThreads, RenderingAlongsideChannelChangesStaysConsistent) {
  auto mixer = tMixer::create();
  auto sound = std::make_shared<TSound>(std::vector<float>(2000, 0.1f), 1, AUDIO_OUTPUT_RATE, false);
  auto loop = std::make_shared<TSound>(std::vector<float>(300, 0.1f), 1, AUDIO_OUTPUT_RATE, true);
  std::atomic<bool> done{false};
  std::atomic<int> blocks{0};
  // Plays the device: renders 512-frame blocks until told to stop and checks that no sample leaves
  // the range from -1 to 1.
  std::thread device([&] {
    std::vector<float> out(512 * 2);
    while (!done) {
      mixer->render(out.data(), 512);
      for (float v : out) ASSERT_LE(std::abs(v), 1.0f);
      ++blocks;
    }
  });
  std::vector<TSoundChannelPtr> ring;
  for (int i = 0; i < 8; ++i) ring.push_back(mixer->allocateChannel());
  for (int i = 0; i < 3000; ++i) {
    // A reference into the ring, so allocating replaces that slot's channel and the old one is
    // dropped while the device may be rendering it.
    TSoundChannelPtr& channel = ring[i % ring.size()];
    channel->cue(i % 5 == 0 ? loop : sound);
    channel->setRate(0.5f + float(i % 7) / 4);
    channel->setVolume(float(i % 10) / 10);
    channel->setPan(float(i % 3) - 1);
    channel->setPaused(false);
    // Every eleventh channel is stopped straight after it starts.
    if (i % 11 == 0) channel->stop();
    if (i % 13 == 0) channel = mixer->allocateChannel();
    channel->isPlaying();
  }
  while (blocks < 20) std::this_thread::yield();
  done = true;
  device.join();
  // Stopping all must leave every channel still held in the ring not playing.
  mixer->stopAll();
  for (const auto& channel : ring) EXPECT_FALSE(channel->isPlaying());
}

}  // namespace
