// How one music track is composed: key, tempo, chord progression and who plays what. The
// sequencer turns a description into notes; the table of the game's tracks is plain data of this type.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/music/music_theory.h"

enum class tBassStyle { None, Walking, TwoFeel, Ostinato, Pedal };
enum class tCompStyle { None, PianoCharleston, PianoWhole, PianoArpeggio, Vibes, Strings };
enum class tLeadVoice { None, MutedTrumpet, Vibes, Clarinet, Piano };
enum class tDrumStyle { None, Brushes, Ride, Tense, Cinematic };

struct tTrackSpec {
  std::string file;             // "hq.ogg"
  double bpm = 100;
  int key = 60;                 // MIDI note of the key's tonic (60 = middle C)
  std::vector<tChord> progression;  // one chorus
  int choruses = 1;             // the progression played this many times
  bool loop = true;             // loops join seamlessly; other tracks end on a held chord
  double endingBeats = 0;       // non-looping: beats the final chord rings before the fade
  double swing = 0.6;           // 0 straight eighths .. 1 full triplet swing
  tBassStyle bass = tBassStyle::Walking;
  tCompStyle comp = tCompStyle::PianoCharleston;
  tLeadVoice lead = tLeadVoice::MutedTrumpet;
  tDrumStyle drums = tDrumStyle::Brushes;
  double leadDensity = 0.5;     // 0 sparse .. 1 busy
  int leadRange = 67;           // centre of the lead's register (MIDI)
  std::uint32_t seed = 1;       // melody choices; the same seed gives the same tune
};

double chorusSeconds(const tTrackSpec& spec);
// The whole track without the ring-out of its last notes (loops: exactly one period).
double trackSeconds(const tTrackSpec& spec);
