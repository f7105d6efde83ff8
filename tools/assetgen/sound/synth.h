// A small synthesis toolkit for the game's sound effects: oscillators with pitch glides, seeded
// noise, envelopes, resonant filters, repeats, loop seams and loudness matching. A sound is
// described as data (`tSoundRecipe`) and rendered by `renderRecipe`.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline constexpr int kSoundRate = 44100;
using tSignal = std::vector<float>;  // mono samples at kSoundRate

enum class tWave { Sine, Triangle, Square, Saw, WhiteNoise, BrownNoise };
enum class tFilterKind { None, LowPass, HighPass, BandPass };

// One voice of a sound. Times are in seconds from the start of the sound.
struct tLayer {
  tWave wave = tWave::Sine;
  double start = 0;
  double length = 0;         // 0: to the end of the sound (and across the seam of a loop)
  double freq = 440;         // Hz; ignored by the noises
  double freqEnd = 0;        // exponential glide target over the layer; 0 keeps `freq`
  double amp = 1;
  double attack = 0.004;     // raised-cosine rise; a few ms keep the start click-free
  double decay = 0;          // exponential decay time constant; 0 holds the level
  double release = 0.01;     // raised-cosine fall at the layer's end
  double vibratoHz = 0, vibratoSemitones = 0;
  double tremoloHz = 0, tremoloDepth = 0;  // depth 0..1
  tFilterKind filter = tFilterKind::None;
  double cutoff = 1000, cutoffEnd = 0, q = 0.707;  // cutoff glides exponentially too
  int repeats = 1;           // copies `interval` apart; 0 in a loop fills the whole loop
  double interval = 0;
  double repeatPitch = 1;    // frequency ratio from one copy to the next
  double repeatGain = 1;     // level ratio from one copy to the next
  double drive = 0;          // soft saturation, 0 = clean
};

struct tSoundRecipe {
  std::string name;          // the file name without ".ogg"
  double length = 0.2;       // seconds; for a loop, the loop's period
  bool loop = false;
  double levelDb = 0;        // loudness relative to the shared target (UI ticks sit lower)
  std::vector<tLayer> layers;
};

// Loudness target (loudest 50 ms window, RMS) and the peak ceiling every sound is held under.
inline constexpr double kTargetWindowRmsDb = -9.0;
inline constexpr double kPeakCeilingDb = -3.0;

// Renders, seams (loops) or fades (one-shots), and normalises one recipe. Same recipe, same samples.
tSignal renderRecipe(const tSoundRecipe& recipe);

// Building blocks, exposed for tests and reuse.
std::size_t secondsToSamples(double seconds);
void renderLayer(const tLayer& layer, std::uint32_t noiseSeed, double soundLength, tSignal& out);
// Mixes the `tail` samples past `period` back over the head with an equal-power crossfade and
// cuts the signal to `period`, so the last sample runs straight into the first.
void crossfadeLoop(tSignal& signal, std::size_t period);
void removeDc(tSignal& signal, bool circular);
double peakOf(const tSignal& signal);
double loudestWindowRms(const tSignal& signal, bool circular);
// Scales to the loudness target plus `levelDb`, then soft-limits peaks to the ceiling.
void normaliseLoudness(tSignal& signal, double levelDb, bool circular);
void fadeEdges(tSignal& signal, double fadeIn, double fadeOut);
double dbToGain(double db);
// Saw and square at `phase` (0..1, advancing `step` per sample) with their corners rounded off
// (polyBLEP), so they do not alias into a buzz.
double bandLimitedSaw(double phase, double step);
double bandLimitedSquare(double phase, double step);
