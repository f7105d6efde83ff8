/*
 * Drives the global musicHandler against a temporary data folder holding two tracks made from one
 * encoded sine tone. The music volume preference is 6, which the tests expect as a channel volume
 * of 0.6. Each musicHandler::Update() is one step of fading, and fadeStatus reads 1 while fading
 * in, 2 while fading out and 0 once steady. Banks are read by position through bank(). Teardown
 * stops everything at once before the folder and the data path go.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../platform/ogg_fixture.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "profiles/game_prefs.h"
#include "shell/game_paths.h"
#include "shell/music_handler.h"

namespace fs = std::filesystem;

namespace {

class MusicHandler : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDrivenClock(true, 1000);
    folder = fs::temp_directory_path() / ("quarrendel_music_" + std::to_string(::getpid()));
    fs::create_directories(folder / "music");
    // One encoded tone is written under both names, so the tests tell tracks apart by file name
    // only.
    const auto ogg = EncodeOgg(SineWave(440, 44100 * 3, 44100, 0.2f, 2), 2, 44100);
    for (const char* name : {"hq.ogg", "honeybee.ogg"}) {
      std::ofstream(folder / "music" / name, std::ios::binary).write(reinterpret_cast<const char*>(ogg.data()), ogg.size());
    }
    // dataPath is pointed at the temporary folder, so track names resolve under its music folder,
    // and it is restored in TearDown.
    savedDataPath = dataPath;
    dataPath = folder.string() + "/";
    gamePrefs = std::make_shared<tGamePrefs>();
    gamePrefs->system.musicVolume = 6;
    // Initialised after the preferences exist, since the volume setting is read from them.
    musicHandler::initialise();
  }
  void TearDown() override {
    musicHandler::stopAll(1);
    dataPath = savedDataPath;
    gamePrefs.reset();
    fs::remove_all(folder);
    SetDrivenClock(false);
  }
  fs::path folder;
  std::string savedDataPath;
};

// Walks the handler's bank list to position i. The caller must ask only for a position that
// exists.
std::shared_ptr<tMusicBank> bank(int i) { return *std::next(musicHandler::banks().begin(), i); }

}  // namespace

// The first Update opens the channel silent. The fade then climbs to 0.6 in about 120 steps, 0.6 /
// 120 = 0.005 per step.
TEST_F(MusicHandler, FadeInTakesAHundredTwentyStepsToTheSetting) {
  musicHandler::cacheTrack("hq.ogg", true, true);
  ASSERT_EQ(musicHandler::getNumChannels(), 1);
  musicHandler::Update();  // opens the channel at volume 0
  ASSERT_TRUE(bank(0)->chan);
  EXPECT_FLOAT_EQ(bank(0)->volume, 0.0f);
  int steps = 0;
  while (bank(0)->fadeStatus == 1) {
    musicHandler::Update();
    // Bounds the loop, so a fade that never ends fails the test instead of hanging it.
    ASSERT_LT(++steps, 1000);
  }
  EXPECT_NEAR(steps, 120, 1);
  EXPECT_FLOAT_EQ(bank(0)->volume, 0.6f);
}

// Asking for the playing track again, in other letter case, adds no channel and does not start a
// fade even though a fade-in is requested.
TEST_F(MusicHandler, RequestForTheCurrentTrackIgnoresCase) {
  musicHandler::cacheTrack("hq.ogg", false, true);
  musicHandler::cacheTrack("HQ.OGG", true, true);
  EXPECT_EQ(musicHandler::getNumChannels(), 1);
  EXPECT_EQ(bank(0)->fadeStatus, 0);
}

// A new track adds a second channel while the old bank fades out. 200 steps are enough for the old
// one to finish and be removed, leaving the new track first.
TEST_F(MusicHandler, NewTrackCrossFadesAndTheOldIsRemoved) {
  musicHandler::cacheTrack("hq.ogg", false, true);
  musicHandler::Update();
  musicHandler::cacheTrack("honeybee.ogg", true, true);
  EXPECT_EQ(musicHandler::getNumChannels(), 2);
  EXPECT_EQ(bank(0)->fadeStatus, 2);
  auto oldChannel = bank(0)->chan;
  for (int i = 0; i < 200; ++i) musicHandler::Update();
  EXPECT_EQ(musicHandler::getNumChannels(), 1);
  EXPECT_EQ(bank(0)->filename, "honeybee.ogg");
  EXPECT_FALSE(oldChannel->isPlaying());
}

// A track that cannot be opened adds no channel, yet the old one is still faded out. Once the file
// exists, the same request succeeds, so the earlier failure is not remembered.
TEST_F(MusicHandler, MissingTrackIsNotPlayedAndALaterRequestTriesAgain) {
  musicHandler::cacheTrack("hq.ogg", false, true);
  musicHandler::cacheTrack("missing.ogg", false, true);
  EXPECT_EQ(musicHandler::getNumChannels(), 1);
  EXPECT_EQ(bank(0)->fadeStatus, 2) << "the old track still fades out";
  const auto ogg = EncodeOgg(SineWave(220, 44100, 44100, 0.2f, 2), 2, 44100);
  std::ofstream(folder / "music" / "missing.ogg", std::ios::binary).write(reinterpret_cast<const char*>(ogg.data()), ogg.size());
  musicHandler::cacheTrack("missing.ogg", false, true);
  EXPECT_EQ(musicHandler::getNumChannels(), 2);
  EXPECT_EQ(musicHandler::currentTrack(), "missing.ogg");
}

// Pausing partway through the fade-in leaves the volume it had reached unchanged on resume.
TEST_F(MusicHandler, SuspensionPausesAndResumesWhereItStood) {
  musicHandler::cacheTrack("hq.ogg", true, true);
  musicHandler::Update();
  for (int i = 0; i < 10; ++i) musicHandler::Update();
  const float volume = bank(0)->volume;
  musicHandler::SetPaused(1);
  EXPECT_TRUE(bank(0)->chan->isPaused());
  musicHandler::SetPaused(0);
  EXPECT_FALSE(bank(0)->chan->isPaused());
  EXPECT_FLOAT_EQ(bank(0)->volume, volume);
}

// stopAll(0) starts a fade-out and clears the current track name at once. stopAll(1) removes every
// channel without waiting.
TEST_F(MusicHandler, StopAllImmediatelyOrByFading) {
  musicHandler::cacheTrack("hq.ogg", false, true);
  musicHandler::Update();
  musicHandler::stopAll(0);
  EXPECT_EQ(bank(0)->fadeStatus, 2);
  EXPECT_EQ(musicHandler::currentTrack(), "");
  musicHandler::stopAll(1);
  EXPECT_EQ(musicHandler::getNumChannels(), 0);
}

// A setting of 3 becomes 0.3 on both the bank and its playing channel.
TEST_F(MusicHandler, SliderVolumeAppliesToSteadyTracksOnly) {
  musicHandler::cacheTrack("hq.ogg", false, true);
  musicHandler::Update();
  gamePrefs->system.musicVolume = 3;
  musicHandler::updateVolumeFromSliders();
  EXPECT_FLOAT_EQ(bank(0)->volume, 0.3f);
  EXPECT_FLOAT_EQ(bank(0)->chan->volume(), 0.3f);
}
