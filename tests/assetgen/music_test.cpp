// The music sequencer and renderer: lengths, loop seams, levels, the band's parts, determinism.
#include <gtest/gtest.h>

#include <cmath>

#include "game_file_names.h"
#include "test_support.h"
#include "tools/assetgen/music/music_output.h"
#include "tools/assetgen/music/sequencer.h"
#include "tools/assetgen/music/soundtrack.h"
#include "tools/assetgen/music/track_render.h"

namespace {

using Q = tChordQuality;

// Four bars at 120 bpm: eight seconds, a ii-V-I-vi in C with the whole band.
tTrackSpec smallSpec() {
  // At 120 bpm a beat is 0.5 s, so four bars of four beats last 8 s, or 352800 frames at 44100 Hz.
  // With key 60 (pitch class 0), the progression degrees 2, 7, 0, 9 are also the chord roots'
  // pitch classes.
  return {.file = "test.ogg", .bpm = 120, .key = 60,
          .progression = {{2, Q::Min7}, {7, Q::Dom7}, {0, Q::Maj7}, {9, Q::Min7}},
          .choruses = 1, .swing = 0.6, .bass = tBassStyle::Walking, .comp = tCompStyle::PianoCharleston,
          .lead = tLeadVoice::MutedTrumpet, .drums = tDrumStyle::Brushes, .leadDensity = 0.8, .seed = 5};
}

// Takes 10·log10 of the mean square, which is the RMS level in dB relative to full scale 1.0. A
// silent buffer gives minus infinity.
double rmsDb(const std::vector<float>& samples) {
  double sum = 0;
  for (float s : samples) sum += static_cast<double>(s) * s;
  return 10 * std::log10(sum / samples.size());
}

// Takes 20·log10 of the largest magnitude, so a peak of 1.0 reads 0 dB and 0.5 about -6 dB.
double peakDb(const std::vector<float>& samples) {
  double peak = 0;
  for (float s : samples) peak = std::max(peak, static_cast<double>(std::abs(s)));
  return 20 * std::log10(peak);
}

// Strings whose release rings past the loop's end: cut there instead of carried over, they click.
tTrackSpec padSpec() {
  tTrackSpec spec = smallSpec();
  spec.comp = tCompStyle::Strings;
  spec.bass = tBassStyle::Pedal;
  spec.lead = tLeadVoice::None;
  spec.drums = tDrumStyle::None;
  return spec;
}

TEST(MusicRender, LoopIsExactlyItsBarsLongAndJoinsWithoutAJump) {
  for (const tTrackSpec& spec : {smallSpec(), padSpec()}) {
    const tPcm pcm = renderTrack(spec);
    ASSERT_EQ(pcm.channels, 2);
    EXPECT_EQ(pcm.frames(), 8u * 44100u);
    // Samples are interleaved, so each channel is checked on its own with a stride of 2.
    for (int channel = 0; channel < 2; ++channel) EXPECT_LT(seamJumpRatio(pcm.samples, 2, channel), 1.5);
    EXPECT_NEAR(rmsDb(pcm.samples), kMusicTargetRmsDb, 0.5);
    EXPECT_LE(peakDb(pcm.samples), kMusicPeakCeilingDb + 0.01);
  }
}

TEST(MusicRender, StingEndsOnAHeldChordAndFadesToSilence) {
  tTrackSpec sting = smallSpec();
  sting.loop = false;
  sting.endingBeats = 4;
  const tPcm pcm = renderTrack(sting);
  const double expectedSeconds = trackSeconds(sting) + 4.0;  // plus the ring-out of the last chord
  EXPECT_NEAR(static_cast<double>(pcm.frames()) / 44100, expectedSeconds, 0.01);
  EXPECT_LT(std::abs(pcm.samples.back()), 1e-4);
  EXPECT_LT(std::abs(pcm.samples.front()), 1e-3);
  // The final chord still sounds a second into the ending.
  const std::size_t oneSecondIn = static_cast<std::size_t>((trackSeconds(sting) - 1.0) * 44100) * 2;
  std::vector<float> ending(pcm.samples.begin() + static_cast<long>(oneSecondIn),
                            pcm.samples.begin() + static_cast<long>(oneSecondIn) + 44100);
  EXPECT_GT(rmsDb(ending), kMusicTargetRmsDb - 20);
}

TEST(MusicSequencer, WalkingBassPlaysEveryBeatAndLandsOnEachChordRoot) {
  const tTrackSpec spec = smallSpec();
  const std::vector<tNoteEvent> notes = sequenceTrack(spec);
  std::vector<tNoteEvent> bass;
  for (const tNoteEvent& n : notes)
    if (n.instrument == tInstrument::Bass) bass.push_back(n);
  // Four bars of four beats give exactly one bass note per beat.
  ASSERT_EQ(bass.size(), 16u);
  const int roots[] = {2, 7, 0, 9};
  for (std::size_t beat = 0; beat < bass.size(); ++beat) {
    SCOPED_TRACE(beat);
    // Beat n starts at n × 0.5 s, with no swing on the bass onsets.
    EXPECT_NEAR(bass[beat].time, beat * 0.5, 1e-9);
    EXPECT_GE(bass[beat].midi, 28);
    EXPECT_LE(bass[beat].midi, 50);
    if (beat % 4 == 0) {
      EXPECT_EQ(bass[beat].midi % 12, roots[beat / 4]);
    }
    // The last beat of a bar leads a half step into the next root (the loop wraps to the first).
    if (beat % 4 == 3) {
      // Beat 15 wraps to roots[0], the chord the loop returns to.
      const int nextRoot = roots[(beat / 4 + 1) % 4];
      // The double modulo keeps the interval non-negative. For example, midi 44 against root 7
      // gives 37 % 12 = 1, a half step above, and midi 42 gives 35 % 12 = 11, a half step below.
      const int distance = ((bass[beat].midi - nextRoot) % 12 + 12) % 12;
      EXPECT_TRUE(distance == 1 || distance == 11) << bass[beat].midi;
    }
  }
}

TEST(MusicSequencer, LeadStaysInItsRegisterAndEveryNoteStartsInsideTheTrack) {
  const tTrackSpec spec = smallSpec();
  int leadNotes = 0;
  for (const tNoteEvent& n : sequenceTrack(spec)) {
    EXPECT_GE(n.time, 0);
    EXPECT_LT(n.time, trackSeconds(spec));
    if (n.instrument != tInstrument::MutedTrumpet) continue;
    ++leadNotes;
    // The lead must stay within nine semitones either side of leadRange.
    EXPECT_GE(n.midi, spec.leadRange - 9);
    EXPECT_LE(n.midi, spec.leadRange + 9);
  }
  EXPECT_GT(leadNotes, 4);
}

TEST(MusicSequencer, FirstAndLastChorusShareTheTuneAndTheMiddleOneVaries) {
  tTrackSpec spec = smallSpec();
  spec.choruses = 3;
  const double chorus = chorusSeconds(spec);
  // Onsets are rounded to milliseconds, so the same tune in two choruses compares equal despite
  // floating-point offsets.
  std::vector<std::vector<std::pair<long, int>>> leadByChorus(3);  // (onset in ms within the chorus, pitch)
  for (const tNoteEvent& n : sequenceTrack(spec)) {
    if (n.instrument != tInstrument::MutedTrumpet) continue;
    // The chorus index comes from the onset time divided by one chorus's length.
    const int index = static_cast<int>(n.time / chorus);
    leadByChorus[static_cast<std::size_t>(index)].push_back({std::lround((n.time - index * chorus) * 1000), n.midi});
  }
  ASSERT_FALSE(leadByChorus[0].empty());
  EXPECT_EQ(leadByChorus[0], leadByChorus[2]);
  EXPECT_NE(leadByChorus[0], leadByChorus[1]);
}

TEST(MusicRender, SameSpecSameSamplesAndADifferentSeedADifferentTune) {
  const tTrackSpec spec = smallSpec();
  const tPcm first = renderTrack(spec);
  // Determinism is checked on the raw samples and again on the encoded bytes.
  EXPECT_EQ(first.samples, renderTrack(spec).samples);
  EXPECT_EQ(encodeOggVorbis(first, kMusicQuality), encodeOggVorbis(renderTrack(spec), kMusicQuality));
  tTrackSpec other = spec;
  other.seed = 6;
  EXPECT_NE(first.samples, renderTrack(other).samples);
}

TEST(Soundtrack, HasEveryTrackTheGameRequestsWithItsLoopAndALengthThatFits) {
  std::map<std::string, bool> found;
  for (const tTrackSpec& spec : soundtrack()) {
    SCOPED_TRACE(spec.file);
    // emplace returns false for a file name already seen, which flags a duplicate.
    EXPECT_TRUE(found.emplace(spec.file, spec.loop).second) << "duplicate";
    const double seconds = trackSeconds(spec);
    if (spec.loop) {
      EXPECT_GE(seconds, 60);
      EXPECT_LE(seconds, 120);
    } else {
      EXPECT_LE(seconds, 30);
    }
    EXPECT_EQ(specForRun(spec, true).choruses, 1);
  }
  // The whole map is compared, so a missing track, an extra one or a wrong loop flag each fail.
  EXPECT_EQ(found, musicTrackLoops());
}

}  // namespace
