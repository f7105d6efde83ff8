// The silent output: with no device, channels still play out in step with the clock.
#include <gtest/gtest.h>

#include "ogg_fixture.h"
#include "platform/audio_mixer.h"
#include "platform/audio_silent.h"

namespace {

class SilentOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Before each access, the mixer is advanced by the frames the clock says are due, so isPlaying
    // follows clock time without any rendering.
    mixer->setBeforeAccess([this] { mixer->advance(timeline.framesDue()); });
  }
  TSoundChannelPtr play(int milliseconds, bool loop) {
    // At AUDIO_OUTPUT_RATE frames a second, 100 ms is a tenth of that rate in frames.
    auto sound = std::make_shared<TSound>(std::vector<float>(AUDIO_OUTPUT_RATE * milliseconds / 1000, 0.5f), 1,
                                          AUDIO_OUTPUT_RATE, loop);
    auto channel = mixer->allocateChannel();
    channel->cue(sound);
    channel->setPaused(false);
    return channel;
  }
  // The clock the timeline reads; each test moves it by hand.
  int now = 5000;
  tSilentTimeline timeline{[this] { return now; }};
  std::shared_ptr<tMixer> mixer = tMixer::create();
};

TEST_F(SilentOutputTest, SoundPlaysForItsLengthOfClockTime) {
  auto channel = play(100, false);
  now += 99;
  EXPECT_TRUE(channel->isPlaying());
  now += 2;
  EXPECT_FALSE(channel->isPlaying());
}

TEST_F(SilentOutputTest, RateShortensTheSoundAndPauseHoldsIt) {
  auto channel = play(200, false);
  // At rate 2, a 200 ms sound lasts 100 ms: 50 ms before the pause plus 49 ms after it is still
  // playing, and 51 ms after it is past the end.
  channel->setRate(2);
  now += 50;
  channel->setPaused(true);
  now += 10000;
  EXPECT_TRUE(channel->isPlaying());
  channel->setPaused(false);
  now += 49;
  EXPECT_TRUE(channel->isPlaying());
  now += 2;
  EXPECT_FALSE(channel->isPlaying());
}

TEST_F(SilentOutputTest, LoopsAndMusicGoOnUntilStopped) {
  auto loop = play(100, true);
  auto bytes = std::make_shared<const std::vector<std::uint8_t>>(
      EncodeOgg(SineWave(441, AUDIO_OUTPUT_RATE / 4, AUDIO_OUTPUT_RATE, 0.5f, 1), 1, AUDIO_OUTPUT_RATE));
  auto music = mixer->openMusic(bytes, true);
  auto musicOnce = mixer->openMusic(bytes, false);
  music->setPaused(false);
  musicOnce->setPaused(false);
  // The music is a quarter second, 250 ms: playing at 240 ms, over at 260 ms, while the looping
  // sound and looping music go on.
  now += 240;
  EXPECT_TRUE(musicOnce->isPlaying());
  now += 20;
  EXPECT_FALSE(musicOnce->isPlaying());
  now += 60000;
  EXPECT_TRUE(loop->isPlaying());
  EXPECT_TRUE(music->isPlaying());
  loop->stop();
  EXPECT_FALSE(loop->isPlaying());
}

TEST_F(SilentOutputTest, ClockThatGoesBackDoesNotRunTimeBackwards) {
  auto channel = play(100, false);
  now += 60;
  EXPECT_TRUE(channel->isPlaying());
  // The clock jumps back from 5060 to 1000; the channel stays 60 ms in, so 39 ms more is 99 ms and
  // 2 ms more ends it.
  now = 1000;  // e.g. a test driving the clock starts it again
  EXPECT_TRUE(channel->isPlaying());
  now += 39;
  EXPECT_TRUE(channel->isPlaying());
  now += 2;
  EXPECT_FALSE(channel->isPlaying());
}

TEST(SilentTimeline, CountsFramesWithoutDrift) {
  int now = 0;
  tSilentTimeline timeline([&] { return now; });
  std::int64_t total = 0;
  for (int i = 0; i < 1000; ++i) {
    // 3 ms need not be a whole number of frames, so each step's leftover must carry into the next
    // for the 3 seconds to total exactly three times the rate.
    now += 3;
    total += timeline.framesDue();
  }
  EXPECT_EQ(total, std::int64_t(AUDIO_OUTPUT_RATE) * 3);
}

}  // namespace
