// The band's instruments: each renders one note (or drum hit) as a mono signal.
#pragma once

#include <cstdint>
#include <vector>

enum class tInstrument {
  Piano, Vibes, Bass, MutedTrumpet, Clarinet, Strings,  // pitched
  Kick, BrushTap, BrushSwish, Ride, HiHat, CymbalSwell, Timpani,
};

struct tNoteEvent {
  tInstrument instrument = tInstrument::Piano;
  double time = 0;      // seconds from the start of the track
  double duration = 0;  // seconds the note is held (drums: the swish or swell length)
  int midi = 60;
  double velocity = 1;  // 0..1
  double pan = 0;       // -1 left .. 1 right
};

inline constexpr int kMusicRate = 44100;

// The note's samples, including its release and ring-out; `noiseSeed` makes drums repeatable.
std::vector<float> renderNote(const tNoteEvent& note, std::uint32_t noiseSeed);
