// The game folder the build generated: every sound, track and archive as the game will load
// them. Skipped when the folder has not been generated.
#include <gtest/gtest.h>

#include <cstdlib>

#include "build_settings.h"
#include "game_file_names.h"
#include "test_support.h"

namespace {

// The path comes from the build setting; each test below skips when the subfolder it reads is
// missing, so a build that never generated the folder passes without checking anything.
const std::filesystem::path kGameDir = QUARRENDEL_GAME_DIR;

// Each sound must be mono at 44100 Hz, at least 0.05 s long, and at most 0.6 s, or 2 s for a
// looping name: a 1.5 s sound passes only if it loops.
TEST(GeneratedGameFolder, EverySoundDecodesAsShortMonoAndLoopsJoin) {
  if (!std::filesystem::exists(kGameDir / "sound")) GTEST_SKIP() << "game folder not generated";
  for (const std::string& name : soundSetNames()) {
    // Tags any failure inside this iteration with the sound's name.
    SCOPED_TRACE(name);
    const tDecodedOgg sound = decodeOggFile(kGameDir / "sound" / (name + ".ogg"));
    // An ASSERT here ends the whole test at the first file that does not decode, so the sounds
    // after it go unchecked in that run.
    ASSERT_TRUE(sound.ok);
    EXPECT_EQ(sound.channels, 1);
    EXPECT_EQ(sound.rate, 44100);
    const bool loops = loopingSoundNames().count(name) == 1;
    EXPECT_GE(sound.seconds(), 0.05);
    EXPECT_LE(sound.seconds(), loops ? 2.0 : 0.6);
    if (loops) {
      // The seam is measured on one channel, channel 0, and must stay under a ratio of 3.0.
      EXPECT_LT(seamJumpRatio(sound.samples, 1, 0), 3.0);
    }
  }
}

TEST(GeneratedGameFolder, EveryTrackDecodesAsStereoWithItsLengthAndSeam) {
  if (!std::filesystem::exists(kGameDir / "music")) GTEST_SKIP() << "game folder not generated";
  for (const auto& [file, loops] : musicTrackLoops()) {
    SCOPED_TRACE(file);
    std::size_t totalFrames = 0;
    // Only the edges are decoded, which is enough for the seam check, while totalFrames still
    // reports the full length.
    const tDecodedOgg edges = decodeOggEdges(readBytes(kGameDir / "music" / file), 44100, totalFrames);
    ASSERT_TRUE(edges.ok);
    EXPECT_EQ(edges.channels, 2);
    EXPECT_EQ(edges.rate, 44100);
    // For example, 3,969,000 frames give 90 s, inside the looped range of 60 to 120 s.
    const double seconds = static_cast<double>(totalFrames) / 44100;
    if (loops) {
      EXPECT_GE(seconds, 60);
      EXPECT_LE(seconds, 120);
      // Both stereo channels have to join at the seam, not just the left one.
      for (int channel = 0; channel < 2; ++channel) EXPECT_LT(seamJumpRatio(edges.samples, 2, channel), 3.0);
    } else {
      EXPECT_GE(seconds, 3);
      EXPECT_LE(seconds, 35);
    }
  }
}

TEST(GeneratedGameFolder, ArchivesOpenWithTheConfiguredPassword) {
  for (const char* archive : {"data/data.bin", "data/splash.bin"}) {
    const std::filesystem::path path = kGameDir / archive;
    // GTEST_SKIP returns from the test, so if the first archive is missing the second is never
    // looked at.
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "game folder not generated";
    // An archive no step has filled yet is a bare end-of-directory record.
    if (std::filesystem::file_size(path) <= 22) continue;
    // unzip -t tests every entry using the configured password, with output discarded; only the
    // exit status matters, and std::system returns 0 only when the command succeeds.
    const std::string command = std::string("unzip -tqq -P ") + QUARRENDEL_ARCHIVE_PASSWORD_SETTING + " '" +
                                path.string() + "' > /dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << archive;
  }
}

}  // namespace
