// The game's audio output headless: sounds loaded through the stream layer, and the silent
// output keeping time with the (driven) millisecond clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ogg_fixture.h"
#include "platform/audio.h"
#include "platform/clock.h"

namespace {

class AudioOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before any audio code runs, so the tests need no sound device; each test also gets its
    // own empty folder.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    // Turns the driven clock off again, so a later test does not inherit it.
    SetDrivenClock(false);
    std::filesystem::remove_all(folder);
  }
  std::string writeFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(folder / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return (folder / name).string();
  }
  // One folder per test name under the build directory, so tests never share files.
  std::filesystem::path folder = std::filesystem::path(QUARRENDEL_TEST_BINARY_DIR) / "audio_output_test" /
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
};

TEST_F(AudioOutputTest, LoadSoundReadsAndDecodesAFile) {
  const int frames = AUDIO_OUTPUT_RATE / 10;
  std::string path =
      writeFile("beep.ogg", EncodeOgg(SineWave(441, frames, AUDIO_OUTPUT_RATE, 0.5f, 1), 1, AUDIO_OUTPUT_RATE));
  TSoundPtr sound = LoadSound(path, true);
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->frameCount(), frames);
  EXPECT_TRUE(sound->looping());
  // A missing file and a three-byte text file both give nullptr.
  EXPECT_EQ(LoadSound((folder / "missing.ogg").string()), nullptr);
  EXPECT_EQ(LoadSound(writeFile("text.ogg", {'n', 'o', 't'})), nullptr);
}

TEST_F(AudioOutputTest, SilentOutputKeepsTimeWithTheDrivenClock) {
  // Time now moves only through AdvanceDrivenClock, starting at 1000 ms.
  SetDrivenClock(true, 1000);
  EXPECT_TRUE(IsAudioSilent());
  // A tenth of a second of samples, so the sound lasts 100 ms of clock time: still playing at 99
  // ms, finished at 101 ms.
  auto sound = std::make_shared<TSound>(std::vector<float>(AUDIO_OUTPUT_RATE / 10, 0.5f), 1, AUDIO_OUTPUT_RATE,
                                        false);
  TSoundChannelPtr channel = AllocateChannel();
  channel->cue(sound);
  channel->setPaused(false);
  AdvanceDrivenClock(99);
  EXPECT_TRUE(channel->isPlaying());
  AdvanceDrivenClock(2);
  EXPECT_FALSE(channel->isPlaying());

  // The music is also a tenth of a second and does not loop, so it ends at the same clock points
  // as the sound.
  auto music = OpenMusicChannel(std::make_shared<const std::vector<std::uint8_t>>(EncodeOgg(
                                    SineWave(441, AUDIO_OUTPUT_RATE / 10, AUDIO_OUTPUT_RATE, 0.5f, 2), 2,
                                    AUDIO_OUTPUT_RATE)),
                                false);
  ASSERT_NE(music, nullptr);
  music->setPaused(false);
  AdvanceDrivenClock(99);
  EXPECT_TRUE(music->isPlaying());
  AdvanceDrivenClock(2);
  EXPECT_FALSE(music->isPlaying());
}

TEST_F(AudioOutputTest, ShutdownStopsEverySound) {
  SetDrivenClock(true, 1000);
  auto sound = std::make_shared<TSound>(std::vector<float>(100, 0.5f), 1, AUDIO_OUTPUT_RATE, true);
  TSoundChannelPtr channel = AllocateChannel();
  channel->cue(sound);
  channel->setPaused(false);
  // The sound loops and would never end on its own; only the shutdown stops it.
  ShutdownAudio();
  EXPECT_FALSE(channel->isPlaying());
}

}  // namespace
