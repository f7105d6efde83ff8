// Composes a track's notes from its tTrackSpec. Every choice draws from a generator seeded
// from the track's seed, so the same description always gives the same tune.
#include "tools/assetgen/music/sequencer.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {

// One chord as it sounds in the track: absolute timing and pitches.
struct tPlacedChord {
  tChord chord;
  double startBeat;
  // Pitch class (0-11) of the chord root: the key plus the chord's offset.
  int rootPitchClass;
  // Index of the pass through the progression; the lead reseeds when it changes.
  int chorus;
  // True only for the final chord of the final chorus; the lead skips it and the ending plays over
  // it.
  bool lastOfTrack;
};

// Builds all events in one pass over the placed chords. Every random choice draws from one
// generator in a fixed order, so inserting, removing or reordering a draw changes every later
// choice and thus the tune.
class tComposer {
 public:
  explicit tComposer(const tTrackSpec& spec) : spec_(spec), random_(spec.seed) {}

  std::vector<tNoteEvent> compose() {
    placeChords();
    for (std::size_t i = 0; i < chords_.size(); ++i) {
      // When the track loops, the last chord's successor is the first chord, so the walking bass
      // leads back into the top; a non-looping track's last chord has none.
      const tPlacedChord* next = i + 1 < chords_.size() ? &chords_[i + 1] : (spec_.loop ? &chords_[0] : nullptr);
      addBass(chords_[i], next);
      addComp(chords_[i]);
      addDrums(chords_[i]);
    }
    // The lead runs after all bass, comp and drum draws, so its reseeding per chorus leaves the
    // accompaniment's random choices untouched.
    addLead();
    if (!spec_.loop) addEnding();
    // Events are moved out rather than copied.
    return std::move(events_);
  }

 private:
  double beatSeconds() const { return 60.0 / spec_.bpm; }
  double beatTime(double beat) const { return beat * beatSeconds(); }
  // Off-beat eighths lean late by the swing amount.
  double swung(double beat) const {
    const double whole = std::floor(beat);
    const double frac = beat - whole;
    // Only exact off-beat eighths move: with swing 1 the off-beat lands at 0.5 + 1/6, the triplet
    // position two thirds into the beat; with the default 0.6 it lands at 0.6.
    return std::abs(frac - 0.5) < 1e-9 ? whole + 0.5 + spec_.swing / 6 : beat;
  }
  double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random_); }
  // Uniform over 0..count-1; pick(2) serves as a coin flip.
  int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

  void add(tInstrument instrument, double beat, double beats, int midi, double velocity, double pan) {
    // Converts beats to seconds; the onset is swung, the length is not.
    events_.push_back({instrument, beatTime(swung(beat)), beatTime(beats), midi, velocity, pan});
  }

  void placeChords() {
    double beat = 0;
    for (int c = 0; c < spec_.choruses; ++c)
      for (std::size_t i = 0; i < spec_.progression.size(); ++i) {
        const tChord& chord = spec_.progression[i];
        const bool last = c + 1 == spec_.choruses && i + 1 == spec_.progression.size();
        // Example: key 60 with chord root 5 gives pitch class 65 % 12 = 5.
        chords_.push_back({chord, beat, (spec_.key + chord.root) % 12, c, last});
        beat += chord.beats;
      }
  }

  // The index wraps over the chord's tones: 0 root, 1 third, 2 fifth, 3 seventh or sixth, 4 the
  // root again.
  int chordTone(const tPlacedChord& placed, int index, int near) const {
    const std::vector<int> tones = chordIntervals(placed.chord.quality);
    return nearestMidi(placed.rootPitchClass + tones[static_cast<std::size_t>(index) % tones.size()], near);
  }

  void addBass(const tPlacedChord& placed, const tPlacedChord* next) {
    constexpr int kBassCentre = 38, kBassLowest = 28, kBassHighest = 50;
    // The root nearest MIDI 38 sets the bass register for every style.
    const int root = nearestMidi(placed.rootPitchClass, kBassCentre);
    const int beats = placed.chord.beats;
    switch (spec_.bass) {
      case tBassStyle::None: break;
      case tBassStyle::Walking: {
        int previous = root;
        for (int b = 0; b < beats; ++b) {
          int note = root;
          // Without a next chord, the last beat falls through to a chord tone like the others.
          if (b == beats - 1 && next) {
            // Lead into the next chord's root from a half step away.
            note = nearestMidi(next->rootPitchClass, previous) + (pick(2) ? 1 : -1);
          } else if (b > 0) {
            // Other beats after the first pick the third, fifth or seventh, aimed a minor third
            // above or below the previous note to keep the line moving.
            note = chordTone(placed, 1 + pick(3), previous + (pick(2) ? 3 : -3));
          }
          // Octave shifts keep the bass in the upright's range without changing the note's name.
          while (note < kBassLowest) note += 12;
          while (note > kBassHighest) note -= 12;
          // Example: a chosen 52 drops to 40 and 26 rises to 38. Each note is held 0.9 beat,
          // leaving a small gap before the next.
          add(tInstrument::Bass, placed.startBeat + b, 0.9, note, uniform(0.8, 0.95), -0.1);
          previous = note;
        }
        break;
      }
      case tBassStyle::TwoFeel:
        // Half notes: the root on beats 0, 4, ... of the chord and the fifth (near root + 5) on
        // beats 2, 6, ...; a 4-beat chord plays root, then fifth.
        for (int b = 0; b < beats; b += 2)
          add(tInstrument::Bass, placed.startBeat + b, 1.8, b % 4 == 0 ? root : chordTone(placed, 2, root + 5),
              0.85, -0.1);
        break;
      case tBassStyle::Ostinato:
        // A restless eighth-note figure on root, fifth and the flat sixth.
        for (int e = 0; e < beats * 2; ++e) {
          // Offsets in semitones above the root; eight eighths span four beats, so the figure
          // restarts every bar of the chord, with odd eighths played softer.
          static constexpr int kFigure[] = {0, 0, 7, 0, 8, 0, 7, 3};
          add(tInstrument::Bass, placed.startBeat + e * 0.5, 0.45, root + kFigure[e % 8], e % 2 ? 0.7 : 0.9, -0.1);
        }
        break;
      case tBassStyle::Pedal:
        // One root held for 95% of the chord, centred in the pan.
        add(tInstrument::Bass, placed.startBeat, beats * 0.95, root, 0.8, 0);
        break;
    }
  }

  std::vector<int> voicing(const tPlacedChord& placed, int centre) const {
    // Third, seventh, fifth and ninth: a rootless voicing leaves the root to the bass.
    const std::vector<int> tones = chordIntervals(placed.chord.quality);
    // Each tone is placed near its own target around `centre`, roughly stacking third, seventh,
    // fifth and ninth upward; the ninth is the root plus 2 semitones. The index 3 needs a
    // four-tone quality.
    std::vector<int> notes = {nearestMidi(placed.rootPitchClass + tones[1], centre - 3),
                              nearestMidi(placed.rootPitchClass + tones[3], centre + 1),
                              nearestMidi(placed.rootPitchClass + tones[2], centre + 5),
                              nearestMidi(placed.rootPitchClass + 2, centre + 8)};
    // Sorting makes the pan spread in addChordNotes run from the lowest note at -0.3 to the
    // highest at 0.3.
    std::sort(notes.begin(), notes.end());
    return notes;
  }

  void addChordNotes(tInstrument instrument, const tPlacedChord& placed, double beat, double beats, double velocity,
                     int centre) {
    const std::vector<int> notes = voicing(placed, centre);
    for (std::size_t i = 0; i < notes.size(); ++i)
      add(instrument, beat, beats, notes[i], velocity, -0.3 + 0.2 * static_cast<double>(i));
  }

  void addComp(const tPlacedChord& placed) {
    const double start = placed.startBeat;
    const int beats = placed.chord.beats;
    switch (spec_.comp) {
      case tCompStyle::None: break;
      case tCompStyle::PianoCharleston:
        // Per 4-beat bar of the chord: a hit on the first beat and one on the and of two (1.5,
        // later once swung); the second is dropped for chords shorter than two beats.
        for (int bar = 0; bar < beats; bar += 4) {
          addChordNotes(tInstrument::Piano, placed, start + bar, 1.2, uniform(0.55, 0.7), 62);
          if (bar + 1.5 < beats) addChordNotes(tInstrument::Piano, placed, start + bar + 1.5, 0.8, uniform(0.5, 0.65), 62);
        }
        break;
      case tCompStyle::PianoWhole:
        addChordNotes(tInstrument::Piano, placed, start, beats * 0.95, 0.55, 60);
        break;
      case tCompStyle::PianoArpeggio: {
        const std::vector<int> notes = voicing(placed, 62);
        // Eighth notes cycling through the voicing; each group of four eighths alternates between
        // the voicing as it stands and an octave above (e 0-3 as voiced, 4-7 up 12).
        for (int e = 0; e < beats * 2; ++e)
          add(tInstrument::Piano, start + e * 0.5, 1.5, notes[static_cast<std::size_t>(e) % notes.size()] + (e / 4 % 2) * 12,
              0.5, 0.2);
        break;
      }
      case tCompStyle::Vibes:
        for (int b = 0; b < beats; b += 2) addChordNotes(tInstrument::Vibes, placed, start + b, 1.8, 0.55, 64);
        break;
      case tCompStyle::Strings:
        addChordNotes(tInstrument::Strings, placed, start, beats, 0.8, 60);
        break;
    }
  }

  void addDrums(const tPlacedChord& placed) {
    for (int b = 0; b < placed.chord.beats; ++b) {
      const double beat = placed.startBeat + b;
      // Taken from the absolute beat, so beats 1 and 3 of every four are the backbeats when chords
      // start on even beats.
      const bool backbeat = static_cast<int>(beat) % 2 == 1;
      switch (spec_.drums) {
        case tDrumStyle::None: break;
        // A swish on every beat, tap and hi-hat on backbeats, and a soft kick under every beat.
        case tDrumStyle::Brushes:
          add(tInstrument::BrushSwish, beat, 1, 0, 0.8, 0.2);
          if (backbeat) add(tInstrument::BrushTap, beat, 0.2, 0, uniform(0.6, 0.8), 0.15);
          if (backbeat) add(tInstrument::HiHat, beat, 0.1, 0, 0.5, 0.35);
          add(tInstrument::Kick, beat, 0.2, 0, 0.35, 0);
          break;
        case tDrumStyle::Ride:
          add(tInstrument::Ride, beat, 0.5, 0, backbeat ? 0.9 : 0.7, 0.3);
          // The skip note on the and of each backbeat is swung late by add.
          if (backbeat) add(tInstrument::Ride, beat + 0.5, 0.5, 0, 0.55, 0.3);
          if (backbeat) add(tInstrument::HiHat, beat, 0.1, 0, 0.7, 0.35);
          if (!backbeat) add(tInstrument::Kick, beat, 0.2, 0, 0.5, 0);
          // This one-in-eight draw happens on every beat, so it advances the random stream whether
          // or not the tap is added.
          if (pick(8) == 0) add(tInstrument::BrushTap, beat + 0.5, 0.2, 0, 0.5, 0.15);
          break;
        case tDrumStyle::Tense:
          add(tInstrument::Ride, beat, 0.5, 0, 0.6, 0.3);
          // Here b counts from the chord's start, unlike the backbeat: kicks fall on its first
          // beat and on the and of its third.
          if (b % 4 == 0) add(tInstrument::Kick, beat, 0.2, 0, 0.7, 0);
          if (b % 4 == 2) add(tInstrument::Kick, beat + 0.5, 0.2, 0, 0.5, 0);
          if (backbeat) add(tInstrument::HiHat, beat, 0.1, 0, 0.6, 0.35);
          break;
        case tDrumStyle::Cinematic:
          if (b == 0) add(tInstrument::Timpani, beat, 1, nearestMidi(placed.rootPitchClass, 41), 0.6, 0);
          // Chords starting on beat 12 of a 16-beat cycle get a four-beat swell that runs up to
          // the next 16-beat boundary.
          if (b == 0 && static_cast<int>(placed.startBeat) % 16 == 12)
            add(tInstrument::CymbalSwell, beat, 4, 0, 0.7, 0.2);
          break;
      }
    }
  }

  // Phrases of two bars that answer each other, with rests between them; chord tones on
  // strong beats, stepwise motion through the chord's scale in between. The first and the last
  // chorus play the same tune (the head); the ones between improvise on it.
  void addLead() {
    if (spec_.lead == tLeadVoice::None) return;
    // Piano is the fallback for any other lead voice.
    const tInstrument voice = spec_.lead == tLeadVoice::MutedTrumpet ? tInstrument::MutedTrumpet
                              : spec_.lead == tLeadVoice::Vibes      ? tInstrument::Vibes
                              : spec_.lead == tLeadVoice::Clarinet   ? tInstrument::Clarinet
                                                                     : tInstrument::Piano;
    int pitch = spec_.leadRange;
    int chorus = -1;
    for (const tPlacedChord& placed : chords_) {
      if (placed.chorus != chorus) {
        chorus = placed.chorus;
        const bool head = chorus == 0 || chorus + 1 == spec_.choruses;
        // The first and last chorus share one seed and the start pitch resets, so both draw the
        // same random sequence; middle choruses get their own seeds. The multiply wraps in 32-bit
        // arithmetic.
        random_.seed(spec_.seed * 7919u + static_cast<std::uint32_t>(head ? 0 : chorus));
        pitch = spec_.leadRange;
      }
      for (int bar = 0; bar < placed.chord.beats; bar += 4) {
        const double barStart = placed.startBeat + bar;
        const int barIndex = static_cast<int>(barStart) / 4;
        // Bars are counted from the track's start: the fourth bar of each group of four always
        // rests, the third rests on a coin flip.
        if (barIndex % 4 == 3 || (barIndex % 4 == 2 && pick(2) == 0)) continue;  // breathe
        if (placed.lastOfTrack && !spec_.loop) continue;  // the ending has its own notes
        // Eighth-note slots up to a full bar, fewer when the chord ends first: a 2-beat chord
        // gives 4.
        const int slots = std::min(8, (placed.chord.beats - bar) * 2);
        std::vector<double> onsets;
        for (int s = 0; s < slots; ++s) {
          const bool strong = s % 2 == 0;
          // Strong slots fire with probability 0.35 + density / 2, weak ones with 0.6 × density;
          // at density 0.5 that is 0.6 and 0.3.
          if (uniform(0, 1) < (strong ? 0.35 + spec_.leadDensity * 0.5 : spec_.leadDensity * 0.6)) onsets.push_back(s * 0.5);
        }
        for (std::size_t i = 0; i < onsets.size(); ++i) {
          const double beat = barStart + onsets[i];
          // A note lasts until the next onset or the end of the slots, times 0.9 and at least 0.3
          // beat: onsets 0 and 1.5 give the first note 1.35 beats.
          const double end = i + 1 < onsets.size() ? onsets[i + 1] : std::min(4.0, slots * 0.5);
          // Onsets on whole beats take chord tones; off-beats step through the scale.
          const bool strong = std::fmod(onsets[i], 1.0) == 0;
          pitch = nextLeadPitch(placed, pitch, strong);
          add(voice, beat, std::max(0.3, (end - onsets[i]) * 0.9), pitch, uniform(0.7, 0.9), 0.25);
        }
      }
    }
  }

  int nextLeadPitch(const tPlacedChord& placed, int previous, bool strong) {
    // With the default leadRange 67 the lead stays within 60..76.
    const int low = spec_.leadRange - 7, high = spec_.leadRange + 9;
    // Strong beats take a random chord tone aimed up to a minor third from the previous pitch,
    // clamped into range.
    if (strong) return std::clamp(chordTone(placed, pick(4), previous + (pick(3) - 1) * 3), low, high);
    const std::vector<int> scale = chordScale(placed.chord.quality);
    const int step = pick(2) ? 1 : -1;
    int candidate = previous + step;
    // Walk to the nearest scale note in the chosen direction.
    for (int guard = 0; guard < 3; ++guard) {
      // The degree is taken relative to the chord root and made non-negative; the guard caps the
      // walk at three extra half steps.
      const int degree = ((candidate - placed.rootPitchClass) % 12 + 12) % 12;
      if (std::find(scale.begin(), scale.end(), degree) != scale.end()) break;
      candidate += step;
    }
    // Leaving the range turns the line back: from 76, a step up past 76 returns 74.
    if (candidate < low || candidate > high) candidate = previous - 2 * step;
    return candidate;
  }

  // A held final chord over the tonic for tracks that do not loop.
  void addEnding() {
    // Needs at least one placed chord.
    const tPlacedChord& last = chords_.back();
    const double beat = last.startBeat;
    // Held for the chord's own beats plus endingBeats, which trackSeconds also counts: 4 + 6 gives
    // 10 beats.
    const double hold = last.chord.beats + spec_.endingBeats;
    // A vibes comp ends on vibes; every other comp style, including none, ends on piano.
    addChordNotes(spec_.comp == tCompStyle::Vibes ? tInstrument::Vibes : tInstrument::Piano, last, beat, hold, 0.7, 62);
    if (spec_.comp == tCompStyle::Strings) addChordNotes(tInstrument::Strings, last, beat, hold, 0.8, 60);
    if (spec_.bass != tBassStyle::None)
      add(tInstrument::Bass, beat, hold, nearestMidi(last.rootPitchClass, 36), 0.9, 0);
    if (spec_.lead != tLeadVoice::None)
      add(spec_.lead == tLeadVoice::MutedTrumpet ? tInstrument::MutedTrumpet : tInstrument::Vibes, beat, hold * 0.8,
          chordTone(last, 0, spec_.leadRange + 5), 0.8, 0.25);
    // The swell starts one beat early so it runs up to the final chord's onset.
    if (spec_.drums != tDrumStyle::None) add(tInstrument::CymbalSwell, beat - 1, 1, 0, 0.8, 0.2);
  }

  // A reference: the spec must outlive the composer.
  const tTrackSpec& spec_;
  // Seeded from spec.seed; bass, comp and drums share its stream in chord order before the lead
  // reseeds it.
  std::mt19937 random_;
  std::vector<tPlacedChord> chords_;
  std::vector<tNoteEvent> events_;
};

}  // namespace

double chorusSeconds(const tTrackSpec& spec) {
  int beats = 0;
  for (const tChord& chord : spec.progression) beats += chord.beats;
  // Example: 32 beats at 120 bpm is 16 seconds.
  return beats * 60.0 / spec.bpm;
}

double trackSeconds(const tTrackSpec& spec) {
  // Loops are a whole number of choruses so they join exactly; non-looping tracks add the ending
  // beats.
  return chorusSeconds(spec) * spec.choruses + (spec.loop ? 0 : spec.endingBeats * 60.0 / spec.bpm);
}

std::vector<tNoteEvent> sequenceTrack(const tTrackSpec& spec) { return tComposer(spec).compose(); }
