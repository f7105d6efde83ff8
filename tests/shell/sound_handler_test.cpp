/*
 * Tests the sound set table and the sound handler on a driven clock. SetUp fills a fresh audio
 * cache with a one-second silent sample for every entry of allSounds(), keyed by name plus ".ogg",
 * so Create finds every sound of any set. It also sets the sound volume to 5. The tests read and
 * change the handler's public state directly: the channel ring (chan, chanPtr), the looped
 * channels keyed by name and the saved pause state. TearDown drops the shared cache and
 * preferences and releases the clock, so each test starts from the same globals.
 */
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "profiles/game_prefs.h"
#include "shell/audio_cache.h"
#include "shell/sound_handler.h"
#include "shell/sound_sets.h"

namespace {

// One second of silence: long enough to stay "playing" while a test runs on the driven clock.
TSoundPtr sample(bool looping = false) {
  // 44100 mono frames at 44100 Hz make one second; the looping flag is passed on, so looping set
  // entries get looping samples.
  return std::make_shared<TSound>(std::vector<float>(44100, 0.0f), 1, 44100, looping);
}

class SoundHandler : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDrivenClock(true, 1000);
    std::map<std::string, TSoundPtr> cache;
    // Every set entry is cached, so any set passed to Create can be resolved without a fatal exit.
    for (const auto& s : allSounds()) cache[std::string(s.name) + ".ogg"] = sample(s.looping);
    audioCache = std::make_shared<tAudioCache>(cache);
    gamePrefs = std::make_shared<tGamePrefs>();
    // Under this setting a requested volume of 0.5 is expected to come out as 0.25 on the channel.
    gamePrefs->system.soundVolume = 5;
  }
  void TearDown() override {
    audioCache.reset();
    gamePrefs.reset();
    SetDrivenClock(false);
  }
};

}  // namespace

// The eleven set sizes add up to 90, the table's full size, and ids outside 1 to 11 give empty
// sets rather than failing.
TEST(SoundSets, NinetySoundsFiveLoopingElevenSets) {
  EXPECT_EQ(allSounds().size(), 90u);
  int looping = 0;
  for (const auto& s : allSounds()) looping += s.looping;
  EXPECT_EQ(looping, 5);
  const std::pair<int, std::size_t> sizes[] = {{1, 6}, {2, 6}, {3, 48}, {4, 3}, {5, 7}, {6, 1},
                                               {7, 2}, {8, 2}, {9, 1},  {10, 7}, {11, 7}};
  for (auto [set, size] : sizes) EXPECT_EQ(soundSet(set).size(), size) << "set " << set;
  EXPECT_TRUE(soundSet(0).empty());
  EXPECT_TRUE(soundSet(12).empty());
}

TEST_F(SoundHandler, TakesItsSetFromTheCache) {
  // Set 1 with 3 channels gives a 6-sound map and a 3-slot ring; an out-of-range set gives an
  // empty map without exiting.
  auto h = tSoundHandler::Create(1, 3);
  EXPECT_EQ(h->map.size(), 6u);
  EXPECT_TRUE(h->map.count("ui_rollover"));
  EXPECT_EQ(h->chan.size(), 3u);
  EXPECT_EQ(tSoundHandler::Create(12, 2)->map.size(), 0u);
}

// Three sounds fill slots 0, 1 and 2 and the pointer wraps back to 0. The fourth finds no free
// slot, so it replaces the channel at the pointer and advances it to 1.
TEST_F(SoundHandler, OneShotsUseFreeSlotsThenCutTheStartSlot) {
  auto h = tSoundHandler::Create(1, 3);
  h->playSnd("ui_rollover");
  h->playSnd("ui_notify");
  h->playSnd("ui_goback");
  EXPECT_EQ(h->chanPtr, 0);
  auto first = h->chan[0];
  ASSERT_TRUE(first->isPlaying());
  h->playSnd("ui_keypress");  // all busy: the start slot's sound is cut
  EXPECT_FALSE(first->isPlaying());
  EXPECT_NE(h->chan[0], first);
  EXPECT_TRUE(h->chan[0]->isPlaying());
  EXPECT_EQ(h->chanPtr, 1);
}

TEST_F(SoundHandler, VolumeIsScaledBySoundSetting) {
  auto h = tSoundHandler::Create(1, 3);
  h->playSnd("ui_rollover", 0.5f);
  EXPECT_FLOAT_EQ(h->chan[0]->volume(), 0.25f);
}

// Playing the same loop name again swaps in a new channel under that key, and the map keeps one
// entry.
TEST_F(SoundHandler, LoopsAreKeptByNameAndReplaced) {
  auto h = tSoundHandler::Create(2, 5);
  h->playSnd("map_message_loop", 1, 1, 1);
  auto firstLoop = h->loopedChan.at("map_message_loop");
  h->playSnd("map_message_loop", 1, 1, 1);
  EXPECT_EQ(h->loopedChan.size(), 1u);
  EXPECT_NE(h->loopedChan.at("map_message_loop"), firstLoop);
  h->stopLoopedSound("map_message_loop");
  EXPECT_TRUE(h->loopedChan.empty());
}

// Even for a name that has no loop, stopLoopedSound removes loops that have already stopped.
TEST_F(SoundHandler, StopLoopedSoundAlsoClearsStoppedLoops) {
  auto h = tSoundHandler::Create(2, 5);
  h->playSnd("map_message_loop", 1, 1, 1);
  h->loopedChan.at("map_message_loop")->stop();
  h->stopLoopedSound("not_a_loop");
  EXPECT_TRUE(h->loopedChan.empty());
}

// The second argument of Pause chooses the scope: 0 pauses and resumes loops only, while 1 also
// covers the one-shot ring. Resuming with 1 clears the saved pause state.
TEST_F(SoundHandler, PauseWithoutAllChannelsPausesOnlyLoops) {
  auto h = tSoundHandler::Create(2, 5);
  h->playSnd("map_message_loop", 1, 1, 1);
  h->playSnd("map_nodeclick");
  h->Pause(1, 0);
  EXPECT_TRUE(h->loopedChan.at("map_message_loop")->isPaused());
  EXPECT_FALSE(h->chan[0]->isPaused());
  h->Pause(0, 0);
  EXPECT_FALSE(h->loopedChan.at("map_message_loop")->isPaused());

  h->Pause(1, 1);
  EXPECT_TRUE(h->chan[0]->isPaused());
  h->Pause(0, 1);
  EXPECT_FALSE(h->chan[0]->isPaused());
  EXPECT_FALSE(h->_pausedChans.has_value());
}

// kill(0) stops one-shots but keeps loops. kill(1) also empties the loops and nulls the ring slots
// while leaving chanPtr at 1, where the next sound is allocated.
TEST_F(SoundHandler, KillStopsEverythingAndReleaseDropsIt) {
  auto h = tSoundHandler::Create(2, 5);
  h->playSnd("map_message_loop", 1, 1, 1);
  h->playSnd("map_nodeclick");
  auto oneShot = h->chan[0];
  h->kill(0);
  EXPECT_FALSE(oneShot->isPlaying());
  EXPECT_EQ(h->loopedChan.size(), 1u);
  h->kill(1);
  EXPECT_TRUE(h->loopedChan.empty());
  EXPECT_EQ(h->chan[0], nullptr);
  ASSERT_EQ(h->chanPtr, 1);
  h->playSnd("map_nodeclick");  // a released ring slot is allocated again
  ASSERT_TRUE(h->chan[1]);
  EXPECT_TRUE(h->chan[1]->isPlaying());
}

// A null cache entry for a sound of set 6 ends Create with exit code 255. Playing a name outside
// the handler's set ends the process the same way.
TEST_F(SoundHandler, FatalTexts) {
  audioCache->cache["help.ogg"] = nullptr;
  EXPECT_EXIT(tSoundHandler::Create(6, 2), ::testing::ExitedWithCode(255), "help.ogg not preloaded!");
  auto h = tSoundHandler::Create(1, 3);
  EXPECT_EXIT(h->playSnd("map_nodeclick"), ::testing::ExitedWithCode(255), "filename not cached; map_nodeclick");
}
