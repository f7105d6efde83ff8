// Pitches, chords and scales for the music sequencer.
#pragma once

#include <vector>

enum class tChordQuality { Maj7, Maj6, Min7, Min6, Dom7, HalfDim, Dim7, Sus4 };

struct tChord {
  int root = 0;  // semitones above the track's key
  tChordQuality quality = tChordQuality::Maj7;
  int beats = 4;
};

double midiToHz(double midi);
// Chord tones as semitones above the chord root: root, third, fifth, seventh (or sixth).
std::vector<int> chordIntervals(tChordQuality quality);
// The seven-note scale the lead and the walking bass pick passing notes from.
std::vector<int> chordScale(tChordQuality quality);
// The MIDI note of `pitchClass` (0-11) nearest to `near`.
int nearestMidi(int pitchClass, int near);
