// The sound synthesiser: shapes, seams and levels of rendered recipes.
#include <gtest/gtest.h>

#include <cmath>

#include "game_file_names.h"
#include "test_support.h"
#include "tools/assetgen/sound/sound_output.h"
#include "tools/assetgen/sound/sound_recipes.h"
#include "tools/assetgen/sound/synth.h"

namespace {

// A gain of 0.5 gives about -6.02 dB, and a gain of 0 gives negative infinity.
double db(double gain) { return 20 * std::log10(gain); }

// A 0.3 s, non-looping, 440 Hz sine with a 10 ms attack. amp sets its raw level and levelDb sets
// the level asked of the output.
tSoundRecipe toneRecipe(double amp, double levelDb) {
  return {"tone", 0.3, false, levelDb, {{.wave = tWave::Sine, .freq = 440, .amp = amp, .attack = 0.01}}};
}

TEST(SoundSynth, OneShotsStartAndEndSoftlyWithPeaksUnderTheCeiling) {
  for (const std::string name : {"ui_rollover", "card_remove1", "cashregister", "door_slam", "bullet_fire"}) {
    SCOPED_TRACE(name);
    const tSoundRecipe& recipe = soundRecipe(name);
    const tSignal signal = renderRecipe(recipe);
    ASSERT_EQ(signal.size(), secondsToSamples(recipe.length));
    const double peak = peakOf(signal);
    EXPECT_LE(db(peak), kPeakCeilingDb + 0.01);
    // The peak must fall within 12 dB below the ceiling, not just stay under it.
    EXPECT_GE(db(peak), kPeakCeilingDb - 12);
    EXPECT_EQ(signal.front(), 0.0f);
    EXPECT_LT(std::abs(signal.back()), 0.001);
    // No sample-level click at the start: the first millisecond stays well under the peak.
    double early = 0;
    // 44 samples is about 1 ms at the 44100 Hz rate checked further down.
    for (std::size_t i = 0; i < 44; ++i) early = std::max(early, static_cast<double>(std::abs(signal[i])));
    EXPECT_LT(early, 0.5 * peak);
  }
}

TEST(SoundSynth, LoopsJoinWithoutAJump) {
  for (const tSoundRecipe& recipe : soundRecipes()) {
    if (!recipe.loop) continue;
    SCOPED_TRACE(recipe.name);
    const tSignal signal = renderRecipe(recipe);
    ASSERT_EQ(signal.size(), secondsToSamples(recipe.length));
    // The jump from the last sample back to the first may be at most 1.5 times the signal's
    // 99th-percentile step between neighbouring samples.
    EXPECT_LT(seamJumpRatio(signal, 1, 0), 1.5);
  }
}

TEST(SoundSynth, CrossfadeMakesAnyPeriodSeamless) {
  // 441.3 Hz does not fit a whole number of cycles into 0.1 s: cut as it is, the loop clicks.
  const std::size_t period = 4410, tail = 1000;
  tSignal signal(period + tail);
  for (std::size_t i = 0; i < signal.size(); ++i) signal[i] = static_cast<float>(std::sin(2 * M_PI * 441.3 * i / kSoundRate));
  tSignal cut(signal.begin(), signal.begin() + period);
  // The uncut fixture has to click on its own; otherwise the test below would prove nothing about
  // crossfadeLoop.
  EXPECT_GT(seamJumpRatio(cut, 1, 0), 5.0) << "the fixture must show the fault";
  // Uses the 1000-sample tail past the period to smooth the join, and leaves exactly period
  // samples.
  crossfadeLoop(signal, period);
  ASSERT_EQ(signal.size(), period);
  EXPECT_LT(seamJumpRatio(signal, 1, 0), 1.1);
}

TEST(SoundSynth, LoudnessIsMatchedWhateverTheRawLevel) {
  const tSignal loud = renderRecipe(toneRecipe(1.0, 0));
  // A raw amplitude 20 times lower must still reach the same target loudness.
  const tSignal quiet = renderRecipe(toneRecipe(0.05, 0));
  const tSignal lowered = renderRecipe(toneRecipe(1.0, -6));
  EXPECT_NEAR(db(loudestWindowRms(loud, false)), kTargetWindowRmsDb, 0.3);
  EXPECT_NEAR(db(loudestWindowRms(quiet, false)), kTargetWindowRmsDb, 0.3);
  // A levelDb of -6 lowers the matched loudness by that same 6 dB.
  EXPECT_NEAR(db(loudestWindowRms(lowered, false)), kTargetWindowRmsDb - 6, 0.3);
}

TEST(SoundSynth, SpikySoundsAreHeldAtTheCeilingNotClipped) {
  // A 1 ms attack and 2 ms decay noise burst over a faint sine has a high peak and little energy.
  // The checks expect its peak to sit within 0.5 dB of the ceiling and never above it.
  const tSoundRecipe click{"click", 0.1, false, 0,
                           {{.wave = tWave::WhiteNoise, .attack = 0.001, .decay = 0.002},
                            {.wave = tWave::Sine, .freq = 200, .amp = 0.02}}};
  const tSignal signal = renderRecipe(click);
  EXPECT_NEAR(db(peakOf(signal)), kPeakCeilingDb, 0.5);
  EXPECT_LE(db(peakOf(signal)), kPeakCeilingDb + 0.01);
}

TEST(SoundSynth, SameRecipeSameSamplesAndBytes) {
  const tSoundRecipe& recipe = soundRecipe("firework2");  // noise-based, so the seed matters
  const tSignal first = renderRecipe(recipe);
  EXPECT_EQ(first, renderRecipe(recipe));
  EXPECT_EQ(encodeSound(first), encodeSound(renderRecipe(recipe)));
  tSoundRecipe renamed = recipe;
  renamed.name = "firework2_copy";
  // Only the name changed, yet the samples must differ, so the noise drawn depends on the recipe's
  // name.
  EXPECT_NE(first, renderRecipe(renamed)) << "each sound draws its own noise";
}

TEST(SoundSynth, EncodedSoundDecodesToTheSameLengthMono44k) {
  const tSignal signal = renderRecipe(soundRecipe("money_med"));
  const tDecodedOgg decoded = decodeOgg(encodeSound(signal));
  ASSERT_TRUE(decoded.ok);
  EXPECT_EQ(decoded.channels, 1);
  EXPECT_EQ(decoded.rate, 44100);
  // The recipe is mono, so the decoded frame count must equal the rendered sample count.
  EXPECT_EQ(decoded.frames(), signal.size());
}

TEST(SoundRecipes, CoverEverySoundOfTheSoundSetsWithTheRightLoopsAndLengths) {
  std::set<std::string> recipeNames;
  for (const tSoundRecipe& recipe : soundRecipes()) {
    SCOPED_TRACE(recipe.name);
    EXPECT_TRUE(recipeNames.insert(recipe.name).second) << "duplicate";
    // The loop flag must match membership in loopingSoundNames() exactly, in both directions.
    EXPECT_EQ(recipe.loop, loopingSoundNames().count(recipe.name) == 1);
    if (!recipe.loop) {
      EXPECT_GE(recipe.length, 0.05);
      EXPECT_LE(recipe.length, 0.6);
    }
  }
  // Recipe names and sound-set names must be the same set: none missing and none extra.
  EXPECT_EQ(recipeNames, std::set<std::string>(soundSetNames().begin(), soundSetNames().end()));
}

}  // namespace
