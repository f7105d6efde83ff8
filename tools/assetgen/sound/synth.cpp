// Renders sound recipes: layers of oscillators and noise, shaped, filtered and mixed.
#include "tools/assetgen/sound/synth.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/sound/filters.h"

namespace {

// setCutoff calls sin and cos, so the cutoff is recomputed once every 16 samples rather than on
// every sample, about 2,756 times a second at 44.1 kHz.
constexpr int kCutoffUpdateSamples = 16;
// Longest loop tail in seconds: renderRecipe takes the smaller of this and a quarter of the
// period, and renderLayer starts no copy this far past the sound's end.
constexpr double kLoopCrossfadeMax = 0.08;

class tNoise {
 public:
  // A xorshift state of zero stays zero forever, so a zero seed is swapped for a fixed non-zero
  // one.
  explicit tNoise(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  double white() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The state spans 0..2^32-1, so dividing by 2^31 and subtracting 1 gives roughly -1..1.
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
  }
  // Integrated white noise with a leak, so it rumbles without drifting off.
  double brown() {
    brown_ = (brown_ + 0.04 * white()) * 0.996;
    return brown_ * 3.0;
  }

 private:
  std::uint32_t state_;
  double brown_ = 0;
};

// Smooth 0-to-1 ramp clamped at both ends, for example 0.5 gives 0.5.
double raisedCosine(double x) { return 0.5 - 0.5 * std::cos(M_PI * std::clamp(x, 0.0, 1.0)); }

// The product of the attack rise, an exponential fall that starts after the attack, a release
// measured back from the end, and tremolo dips; tremolo depth 1 swings the level between 1 and 0.
double envelopeAt(const tLayer& layer, double t, double length) {
  double level = layer.attack > 0 ? raisedCosine(t / layer.attack) : 1.0;
  if (layer.decay > 0 && t > layer.attack) level *= std::exp(-(t - layer.attack) / layer.decay);
  if (layer.release > 0) level *= raisedCosine((length - t) / layer.release);
  if (layer.tremoloDepth > 0)
    level *= 1 - layer.tremoloDepth * 0.5 * (1 - std::cos(2 * M_PI * layer.tremoloHz * t));
  return level;
}

// Exponential, so the pitch moves by equal ratios per unit of time: from 100 to 400 at fraction
// 0.5 gives 200. A target of 0 or equal to `from` holds `from`.
double glide(double from, double to, double fraction) {
  return to > 0 && to != from ? from * std::pow(to / from, fraction) : from;
}

// One copy of a layer, starting at sample `offset` of `out`.
void renderVoice(const tLayer& layer, double freq, double gain, double length, std::size_t offset,
                 tNoise& noise, tSignal& out) {
  // Clipped so the voice never writes past `out`; an offset at or past its end renders nothing.
  const std::size_t count = std::min(secondsToSamples(length), out.size() > offset ? out.size() - offset : 0);
  tBiquad filter(layer.filter, layer.q, kSoundRate);
  // Scaled by the copy's frequency, so a copy transposed by repeatPitch glides by the same ratio:
  // a 440-to-880 layer rendered at 220 glides to 440.
  const double freqEnd = layer.freqEnd > 0 ? layer.freqEnd * freq / layer.freq : 0;
  const double drive = 1 + layer.drive * 4;
  double phase = 0;
  for (std::size_t n = 0; n < count; ++n) {
    const double t = static_cast<double>(n) / kSoundRate;
    const double fraction = length > 0 ? t / length : 0;
    if (n % kCutoffUpdateSamples == 0) filter.setCutoff(glide(layer.cutoff, layer.cutoffEnd, fraction));
    double f = glide(freq, freqEnd, fraction);
    if (layer.vibratoSemitones > 0)
      f *= std::pow(2.0, layer.vibratoSemitones * std::sin(2 * M_PI * layer.vibratoHz * t) / 12);
    // At most half a cycle per sample, the Nyquist limit.
    const double step = std::min(f / kSoundRate, 0.5);
    double value = 0;
    switch (layer.wave) {
      case tWave::Sine: value = std::sin(2 * M_PI * phase); break;
      case tWave::Triangle: value = 4 * std::abs(phase - 0.5) - 1; break;
      case tWave::Saw: value = bandLimitedSaw(phase, step); break;
      case tWave::Square: value = bandLimitedSquare(phase, step); break;
      case tWave::WhiteNoise: value = noise.white(); break;
      case tWave::BrownNoise: value = noise.brown(); break;
    }
    phase += step;
    phase -= std::floor(phase);
    // Dividing by tanh(drive) keeps an input of ±1 at ±1 whatever the drive.
    if (layer.drive > 0) value = std::tanh(value * drive) / std::tanh(drive);
    // The envelope shapes the signal before the filter, so the filter's resonance rings on the
    // shaped sound.
    value = filter.process(static_cast<float>(value * envelopeAt(layer, t, length)));
    out[offset + n] += static_cast<float>(value * gain * layer.amp);
  }
}

}  // namespace

// Rounded to the nearest sample, 0.2 s gives 8820; zero or negative times give 0.
std::size_t secondsToSamples(double seconds) {
  return seconds <= 0 ? 0 : static_cast<std::size_t>(std::llround(seconds * kSoundRate));
}

namespace {

// Nonzero only within one step either side of the wrap at phase 0, where it smooths the jump.
double polyBlep(double phase, double step) {
  if (phase < step) {
    const double t = phase / step;
    return t + t - t * t - 1;
  }
  if (phase > 1 - step) {
    const double t = (phase - 1) / step;
    return t * t + t + t + 1;
  }
  return 0;
}

}  // namespace

double bandLimitedSaw(double phase, double step) { return 2 * phase - 1 - polyBlep(phase, step); }

double bandLimitedSquare(double phase, double step) {
  // The square falls at 0.5 and rises at the wrap, so it gets one correction at each edge, the
  // second with the phase shifted by half a cycle.
  return (phase < 0.5 ? 1 : -1) + polyBlep(phase, step) - polyBlep(std::fmod(phase + 0.5, 1.0), step);
}

double dbToGain(double db) { return std::pow(10.0, db / 20.0); }

void renderLayer(const tLayer& layer, std::uint32_t noiseSeed, double soundLength, tSignal& out) {
  // Counts to the end of the buffer, which for a loop includes the crossfade tail.
  const double available = static_cast<double>(out.size()) / kSoundRate - layer.start;
  const double length = layer.length > 0 ? std::min(layer.length, available) : available;
  int repeats = layer.repeats;
  // Filling: 1.0 s available at a 0.3 s interval gives ceil(3.33) = 4 copies.
  if (repeats <= 0 && layer.interval > 0) repeats = static_cast<int>(std::ceil(available / layer.interval));
  repeats = std::max(repeats, 1);
  // One generator serves every copy, so the copies get different noise but the same seed always
  // gives the same samples.
  tNoise noise(noiseSeed);
  double freq = layer.freq;
  double gain = 1;
  for (int r = 0; r < repeats; ++r) {
    const double start = layer.start + r * layer.interval;
    if (start >= soundLength + kLoopCrossfadeMax) break;
    renderVoice(layer, freq, gain, length, secondsToSamples(start), noise, out);
    freq *= layer.repeatPitch;
    gain *= layer.repeatGain;
  }
}

void crossfadeLoop(tSignal& signal, std::size_t period) {
  const std::size_t tail = signal.size() - std::min(signal.size(), period);
  for (std::size_t i = 0; i < tail && i < period; ++i) {
    // x runs from just above 0 to just below 1. As sin² + cos² = 1, the mix keeps its power, and
    // the first sample carries almost all of the tail, which continues from the last sample of the
    // period.
    const double x = (i + 0.5) / static_cast<double>(tail);
    const double fadeIn = std::sin(0.5 * M_PI * x);
    const double fadeOut = std::cos(0.5 * M_PI * x);
    signal[i] = static_cast<float>(signal[i] * fadeIn + signal[period + i] * fadeOut);
  }
  signal.resize(period);
}

void removeDc(tSignal& signal, bool circular) {
  constexpr double kPole = 0.995;  // about 35 Hz at 44.1 kHz
  double previousIn = 0, previousOut = 0;
  // A loop is filtered twice, keeping the second pass, so the filter's state at the seam is the
  // one it would have after a full turn and the loop stays continuous.
  for (int pass = circular ? 0 : 1; pass < 2; ++pass) {
    for (float& sample : signal) {
      // One-pole high-pass: the difference of successive inputs plus a leaky copy of the previous
      // output.
      const double out = sample - previousIn + kPole * previousOut;
      previousIn = sample;
      previousOut = out;
      if (pass == 1) sample = static_cast<float>(out);
    }
  }
}

double peakOf(const tSignal& signal) {
  double peak = 0;
  for (float s : signal) peak = std::max(peak, static_cast<double>(std::abs(s)));
  return peak;
}

double loudestWindowRms(const tSignal& signal, bool circular) {
  // 50 ms is 2205 samples, or the whole signal when it is shorter.
  const std::size_t window = std::min<std::size_t>(signal.size(), kSoundRate / 20);
  if (window == 0) return 0;
  const std::size_t hop = 256;
  // A loop's windows wrap past the end and start anywhere in the signal; a one-shot's windows must
  // fit inside it.
  const std::size_t lastStart = circular ? signal.size() : signal.size() - window + 1;
  double loudest = 0;
  for (std::size_t start = 0; start < lastStart; start += hop) {
    double sum = 0;
    for (std::size_t i = 0; i < window; ++i) {
      const double s = signal[(start + i) % signal.size()];
      sum += s * s;
    }
    loudest = std::max(loudest, std::sqrt(sum / window));
  }
  return loudest;
}

void normaliseLoudness(tSignal& signal, double levelDb, bool circular) {
  const double rms = loudestWindowRms(signal, circular);
  const double peak = peakOf(signal);
  // A silent signal is left as it is.
  if (rms <= 0 || peak <= 0) return;
  const double ceiling = dbToGain(kPeakCeilingDb);
  // Spiky sounds would need their peaks crushed to reach the loudness target: limit by at
  // most 6 dB and let them be a little quieter instead.
  const double gain = std::min(dbToGain(kTargetWindowRmsDb + levelDb) / rms, 2 * ceiling / peak);
  const double scaledPeak = peak * gain;
  // Chosen so that limitScale × tanh(scaledPeak / ceiling) is exactly the ceiling; when the peak
  // already fits, the signal is only scaled.
  const double limitScale = scaledPeak > ceiling ? ceiling / std::tanh(scaledPeak / ceiling) : 0;
  for (float& s : signal) {
    const double x = s * gain;
    s = static_cast<float>(limitScale > 0 ? limitScale * std::tanh(x / ceiling) : x);
  }
}

void fadeEdges(tSignal& signal, double fadeIn, double fadeOut) {
  const std::size_t in = std::min(secondsToSamples(fadeIn), signal.size());
  const std::size_t out = std::min(secondsToSamples(fadeOut), signal.size());
  // The half-sample offset keeps the first faded sample above zero and the last one below full
  // level.
  for (std::size_t i = 0; i < in; ++i) signal[i] *= static_cast<float>(raisedCosine((i + 0.5) / in));
  for (std::size_t i = 0; i < out; ++i)
    signal[signal.size() - 1 - i] *= static_cast<float>(raisedCosine((i + 0.5) / out));
}

tSignal renderRecipe(const tSoundRecipe& recipe) {
  const std::size_t period = secondsToSamples(recipe.length);
  // A 0.2 s loop gets min(0.08, 0.05) = 0.05 s, 2205 extra samples.
  const double tail = recipe.loop ? std::min(kLoopCrossfadeMax, recipe.length / 4) : 0;
  tSignal signal(period + secondsToSamples(tail), 0.0f);
  std::uint32_t seed = 2166136261u;  // FNV-1a of the name: each sound has its own noise
  for (char c : recipe.name) seed = (seed ^ static_cast<std::uint8_t>(c)) * 16777619u;
  for (std::size_t i = 0; i < recipe.layers.size(); ++i)
    renderLayer(recipe.layers[i], seed + static_cast<std::uint32_t>(i) * 7919u, recipe.length, signal);
  // A loop is seamed before its DC is removed, so the circular filter runs over the final period
  // only; loudness is matched last, on the finished samples.
  if (recipe.loop) {
    crossfadeLoop(signal, period);
    removeDc(signal, true);
  } else {
    removeDc(signal, false);
    fadeEdges(signal, 0.002, 0.008);
  }
  normaliseLoudness(signal, recipe.levelDb, recipe.loop);
  return signal;
}
