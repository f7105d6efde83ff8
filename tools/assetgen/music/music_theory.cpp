// Pitches, chords and scales for the music sequencer.
#include "tools/assetgen/music/music_theory.h"

#include <cmath>

// Equal temperament from A4: MIDI 69 gives 440 Hz, 81 gives 880 Hz, and each semitone multiplies
// the frequency by the twelfth root of two.
double midiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

std::vector<int> chordIntervals(tChordQuality quality) {
  switch (quality) {
    case tChordQuality::Maj7: return {0, 4, 7, 11};
    case tChordQuality::Maj6: return {0, 4, 7, 9};
    case tChordQuality::Min7: return {0, 3, 7, 10};
    case tChordQuality::Min6: return {0, 3, 7, 9};
    case tChordQuality::Dom7: return {0, 4, 7, 10};
    case tChordQuality::HalfDim: return {0, 3, 6, 10};
    case tChordQuality::Dim7: return {0, 3, 6, 9};
    case tChordQuality::Sus4: return {0, 5, 7, 10};
  }
  // Reached only for a value outside the listed qualities; it falls back to a plain major triad.
  return {0, 4, 7};
}

std::vector<int> chordScale(tChordQuality quality) {
  switch (quality) {
    case tChordQuality::Maj7:
    case tChordQuality::Maj6: return {0, 2, 4, 5, 7, 9, 11};   // major
    case tChordQuality::Min7: return {0, 2, 3, 5, 7, 9, 10};   // dorian
    case tChordQuality::Min6: return {0, 2, 3, 5, 7, 9, 11};   // melodic minor
    case tChordQuality::Dom7: return {0, 2, 4, 5, 7, 9, 10};   // mixolydian
    case tChordQuality::HalfDim: return {0, 1, 3, 5, 6, 8, 10};  // locrian
    case tChordQuality::Dim7: return {0, 2, 3, 5, 6, 8, 9};    // half of the diminished scale
    case tChordQuality::Sus4: return {0, 2, 4, 5, 7, 9, 10};
  }
  return {0, 2, 4, 5, 7, 9, 11};
}

int nearestMidi(int pitchClass, int near) {
  // Puts the pitch class into the octave that contains `near`, with both mods made non-negative.
  // Example: pitch class 2 near 59 gives base 59 - 11 + 2 = 50, and of 38, 50 and 62 the closest
  // is 62.
  const int base = near - ((near % 12) + 12) % 12 + ((pitchClass % 12) + 12) % 12;
  // Starting from base means a tie between the octave below and the one above resolves to the one
  // in near's own octave.
  int best = base;
  for (int candidate : {base - 12, base, base + 12})
    if (std::abs(candidate - near) < std::abs(best - near)) best = candidate;
  return best;
}
