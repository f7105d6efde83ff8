// OGG decoding of sounds and the music stream: volume, pause, stop, loops, cross-fades.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ogg_fixture.h"
#include "platform/audio_mixer.h"

namespace {

// The loop and end-of-track tests count frames against this value, so it must match the frame
// count of the decoded track.
constexpr int TRACK_FRAMES = 11025;  // a quarter of a second

// 441 Hz fits a whole number of periods into the track, so it loops seamlessly.
const std::vector<std::uint8_t>& stereoTrack() {
  // Static, so the track is encoded once per test program and shared by every test; the reference
  // decode and each music stream read the same bytes.
  static const std::vector<std::uint8_t> bytes =
      EncodeOgg(SineWave(441, TRACK_FRAMES, AUDIO_OUTPUT_RATE, 0.5f, 2), 2, AUDIO_OUTPUT_RATE);
  return bytes;
}

std::shared_ptr<const std::vector<std::uint8_t>> trackBytes() {
  // Copies the shared bytes into a new buffer on every call, so each music channel gets its own
  // input.
  return std::make_shared<const std::vector<std::uint8_t>>(stereoTrack());
}

// What the track holds, decoded the plain way: the reference for the stream.
const TSound& decodedTrack() {
  // Decoded once and kept for the whole program; expectTrack compares every rendered frame against
  // it.
  static const TSoundPtr sound = DecodeSound(stereoTrack());
  return *sound;
}

// Mono and stereo at the output rate, plus mono at 22050, check that channel count and sample rate
// come through as encoded.
TEST(DecodeSound, GivesTheEncodedSignal) {
  struct tCase {
    int channels, sampleRate;
  } cases[] = {{1, AUDIO_OUTPUT_RATE}, {2, AUDIO_OUTPUT_RATE}, {1, 22050}};
  for (const tCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.channels << " channels at " << c.sampleRate);
    // Half a second at each rate, e.g. 11025 frames at 22050 Hz; 441 Hz over that time is 220.5
    // periods, which gives about 441 zero crossings.
    const int frames = c.sampleRate / 2;
    // The second argument true marks the sound as looping, which looping() reports back.
    TSoundPtr sound = DecodeSound(EncodeOgg(SineWave(441, frames, c.sampleRate, 0.5f, c.channels), c.channels,
                                            c.sampleRate),
                                  true);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->channels(), c.channels);
    EXPECT_EQ(sound->sampleRate(), c.sampleRate);
    EXPECT_EQ(sound->frameCount(), frames);
    EXPECT_TRUE(sound->looping());
    // Sounds stay loaded all game: what decoding in chunks reserved beyond the samples is let go.
    EXPECT_EQ(sound->bytesHeld(), std::size_t(frames) * c.channels * sizeof(float));
    // 441 Hz over half a second: 441 crossings, on every channel.
    for (int ch = 0; ch < c.channels; ++ch) {
      // Starting at data() + ch with a stride of channels reads one channel out of the interleaved
      // samples.
      EXPECT_NEAR(CountZeroCrossings(sound->data() + ch, frames, c.channels), 441, 3);
    }
    float peak = 0;
    // The peak over all interleaved samples must come back near the 0.5 amplitude given to
    // SineWave, within a margin for lossy coding.
    for (std::int64_t i = 0; i < frames * c.channels; ++i) peak = std::max(peak, std::abs(sound->data()[i]));
    EXPECT_NEAR(peak, 0.5f, 0.05f);
  }
}

TEST(DecodeSound, RejectsWhatIsNotOggVorbis) {
  // Only the first 20 bytes of a valid file: a real stream start that breaks off.
  std::vector<std::uint8_t> truncated(stereoTrack().begin(), stereoTrack().begin() + 20);
  // Empty input, 500 bytes of one repeated value and a cut-off stream must each give nullptr, not
  // a partial sound.
  EXPECT_EQ(DecodeSound({}), nullptr);
  EXPECT_EQ(DecodeSound(std::vector<std::uint8_t>(500, 0x4f)), nullptr);
  EXPECT_EQ(DecodeSound(truncated), nullptr);
}

class MusicTest : public ::testing::Test {
 protected:
  // Two floats per frame, left then right, so the buffer holds frames * 2 samples.
  std::vector<float> render(int frames) {
    std::vector<float> out(std::size_t(frames) * 2);
    mixer->render(out.data(), frames);
    return out;
  }
  // Channels open paused, so the volume is set before unpausing and the first rendered frame
  // already carries the gain.
  TMusicChannelPtr startMusic(bool loop, float volume = 1) {
    TMusicChannelPtr music = mixer->openMusic(trackBytes(), loop);
    music->setVolume(volume);
    music->setPaused(false);
    return music;
  }
  // Checks that out holds the track from frame `from` on (wrapping at its end), times gain.
  void expectTrack(const std::vector<float>& out, std::int64_t from, float gain) {
    const TSound& track = decodedTrack();
    for (std::size_t i = 0; i < out.size() / 2; ++i) {
      // The modulo models the loop: with from = TRACK_FRAMES - 1000 and i = 1000, the frame is 0
      // again. ASSERT stops at the first mismatch, and the 1e-5 tolerance asks for a near-exact
      // match with the plain decode.
      std::int64_t frame = (from + std::int64_t(i)) % track.frameCount();
      ASSERT_NEAR(out[2 * i], track.data()[2 * frame] * gain, 1e-5) << "frame " << from + std::int64_t(i);
      ASSERT_NEAR(out[2 * i + 1], track.data()[2 * frame + 1] * gain, 1e-5) << "frame " << from + std::int64_t(i);
    }
  }
  // Made afresh for each test, so no channel or position carries over between tests.
  std::shared_ptr<tMixer> mixer = tMixer::create();
};

TEST_F(MusicTest, OpensPausedAndPlaysTheTrackOnceStarted) {
  TMusicChannelPtr music = mixer->openMusic(trackBytes(), false);
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(music->isPaused());
  EXPECT_FLOAT_EQ(music->volume(), 1.0f);
  // While paused, the output is exact zeros.
  for (float v : render(100)) EXPECT_EQ(v, 0.0f);
  music->setPaused(false);
  expectTrack(render(3000), 0, 1);
  // The second render starts at frame 3000, where the first one stopped.
  expectTrack(render(3000), 3000, 1);
}

TEST_F(MusicTest, VolumeScalesTheTrack) {
  auto music = startMusic(false, 0.3f);
  expectTrack(render(2000), 0, 0.3f);
}

TEST_F(MusicTest, PauseResumesWhereItStood) {
  auto music = startMusic(true);
  render(1500);
  music->setPaused(true);
  // While paused, the 700 rendered frames do not move the position; playback resumes at 1500, not
  // at 2200.
  for (float v : render(700)) EXPECT_EQ(v, 0.0f);
  music->setPaused(false);
  expectTrack(render(1000), 1500, 1);
}

TEST_F(MusicTest, TrackThatDoesNotLoopEndsAndFallsSilent) {
  auto music = startMusic(false);
  render(TRACK_FRAMES - 100);
  EXPECT_TRUE(music->isPlaying());
  // These 400 frames straddle the end: 100 frames of track, then 300 frames of silence.
  std::vector<float> out = render(400);
  EXPECT_FALSE(music->isPlaying());
  for (int i = 100; i < 400; ++i) EXPECT_EQ(out[2 * i], 0.0f);
  for (float v : render(100)) EXPECT_EQ(v, 0.0f);
}

TEST_F(MusicTest, LoopingTrackStartsOverFromItsFirstFrame) {
  auto music = startMusic(true);
  render(TRACK_FRAMES - 1000);
  // Across two loop points in one go.
  expectTrack(render(TRACK_FRAMES + 2000), TRACK_FRAMES - 1000, 1);
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(MusicTest, StopEndsAtOnce) {
  auto music = startMusic(true);
  render(500);
  music->stop();
  EXPECT_FALSE(music->isPlaying());
  for (float v : render(200)) EXPECT_EQ(v, 0.0f);
  // Unpausing a stopped channel does not start it again.
  music->setPaused(false);
  for (float v : render(200)) EXPECT_EQ(v, 0.0f);
}

TEST_F(MusicTest, TwoTracksCrossFadeBySumming) {
  auto fadingOut = startMusic(true, 0.25f);
  auto fadingIn = startMusic(true, 0.5f);
  // Both channels play the same track in phase, so the output is the track times 0.25 + 0.5 =
  // 0.75.
  expectTrack(render(2000), 0, 0.75f);
  fadingOut.reset();  // letting go of a music channel stops it
  // Frames in this gap go unchecked, so the released channel may still be heard in them.
  render(GAIN_RAMP_FRAMES);
  expectTrack(render(500), 2000 + GAIN_RAMP_FRAMES, 0.5f);
}

TEST_F(MusicTest, SkippingAheadSilentlyLandsOnTheRightFrame) {
  auto music = startMusic(true);
  render(100);
  // Moves the position without output: 100 + 2 * 11025 + 3000 = 25150 frames, which is frame 3100
  // of the track.
  mixer->advance(2 * TRACK_FRAMES + 3000);
  expectTrack(render(1000), 100 + 2 * TRACK_FRAMES + 3000, 1);

  auto once = startMusic(false);
  // Advancing exactly one track length takes the non-looping channel to its end.
  mixer->advance(TRACK_FRAMES);
  EXPECT_FALSE(once->isPlaying());
}

TEST_F(MusicTest, RejectsWhatIsNotOggVorbis) {
  // Neither 300 arbitrary bytes nor a null buffer may give a channel.
  EXPECT_EQ(mixer->openMusic(std::make_shared<const std::vector<std::uint8_t>>(300, 7), true), nullptr);
  EXPECT_EQ(mixer->openMusic(nullptr, true), nullptr);
}

}  // namespace
