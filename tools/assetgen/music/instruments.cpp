// Additive and subtractive voices for a small jazz band. Partials run on rotating phasors
// rather than sin() per sample, which keeps a whole soundtrack inside the build's time budget.
#include "tools/assetgen/music/instruments.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "tools/assetgen/music/music_theory.h"
#include "tools/assetgen/sound/filters.h"
#include "tools/assetgen/sound/synth.h"

namespace {

// One sine component of an additive voice.
struct tPartial {
  double ratio;   // frequency relative to the fundamental
  double amp;
  double decay;   // exponential time constant in seconds; 0 holds
};

// Negative times clamp to zero samples, and fractions truncate toward zero.
std::size_t samplesOf(double seconds) { return static_cast<std::size_t>(std::max(0.0, seconds) * kMusicRate); }

// A sum of decaying sine partials, with a raised-cosine attack and a release after `hold`.
void addPartials(std::vector<float>& out, double freq, const std::vector<tPartial>& partials, double attack,
                 double hold, double release, double gain) {
  // Attack and release are at least one sample, so the envelope's divisions by attackSamples and
  // releaseSamples never divide by zero.
  const std::size_t attackSamples = std::max<std::size_t>(1, samplesOf(attack));
  const std::size_t holdSamples = samplesOf(hold);
  const std::size_t releaseSamples = std::max<std::size_t>(1, samplesOf(release));
  // Capped at the buffer's length, so a release longer than the buffer's tail is cut off.
  const std::size_t total = std::min(out.size(), holdSamples + releaseSamples);
  for (const tPartial& p : partials) {
    const double f = freq * p.ratio;
    // Partials at or above 0.45 of the rate are dropped, staying below the Nyquist limit so they
    // cannot fold back as lower pitches.
    if (f >= kMusicRate * 0.45) continue;
    // Multiplying by this unit complex number once per sample advances the phase by 2πf/rate.
    const std::complex<double> rotation = std::polar(1.0, 2 * M_PI * f / kMusicRate);
    const double decayPerSample = p.decay > 0 ? std::exp(-1.0 / (p.decay * kMusicRate)) : 1.0;
    // Starting at i makes the imaginary part follow a cosine, so each partial begins at its peak.
    // The attack envelope starting at zero hides the jump.
    std::complex<double> phasor(0, 1);
    double level = p.amp * gain;
    for (std::size_t n = 0; n < total; ++n) {
      // The raised cosine rises from 0 to 1 over the attack. After the hold, a falling half cosine
      // multiplies it, reaching 0.5 halfway through the release.
      double env = n < attackSamples ? 0.5 - 0.5 * std::cos(M_PI * n / attackSamples) : 1.0;
      if (n >= holdSamples) env *= 0.5 + 0.5 * std::cos(M_PI * (n - holdSamples) / releaseSamples);
      out[n] += static_cast<float>(phasor.imag() * level * env);
      phasor *= rotation;
      level *= decayPerSample;
      // This also fires at n = 0, which is harmless because the phasor starts at length one.
      if ((n & 1023) == 0) phasor /= std::abs(phasor);  // keep rounding from growing the amplitude
    }
  }
}

// A 32-bit xorshift generator. Seeds that differ only in their lowest bit give the same sequence.
class tNoiseSource {
 public:
  // OR-ing in 1 keeps the state nonzero. A zero state would stay zero forever.
  explicit tNoiseSource(std::uint32_t seed) : state_(seed | 1u) {}
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Maps the state onto [-1, 1): 0 gives -1 and 2^31 gives 0.
    return static_cast<float>(static_cast<double>(state_) / 2147483648.0 - 1.0);
  }

 private:
  std::uint32_t state_;
};

// Filtered noise with an attack, optional hold, and exponential decay.
void addNoise(std::vector<float>& out, std::uint32_t seed, tFilterKind kind, double cutoff, double q, double attack,
              double decay, double gain) {
  // Runs over the whole buffer. The level starts decaying only once the attack ends, and a decay
  // of 0 keeps it constant.
  tNoiseSource noise(seed);
  tBiquad filter(kind, q, kMusicRate);
  filter.setCutoff(cutoff);
  const std::size_t attackSamples = std::max<std::size_t>(1, samplesOf(attack));
  const double decayPerSample = decay > 0 ? std::exp(-1.0 / (decay * kMusicRate)) : 1.0;
  double level = gain;
  for (std::size_t n = 0; n < out.size(); ++n) {
    const double env = n < attackSamples ? 0.5 - 0.5 * std::cos(M_PI * n / attackSamples) : 1.0;
    if (n >= attackSamples) level *= decayPerSample;
    out[n] += static_cast<float>(filter.process(noise.next()) * env * level);
  }
}

// A bright oscillator through a filter: the horn and reed voices and the string pad.
void addFilteredWave(std::vector<float>& out, double freq, bool square, double detuneCents, tFilterKind kind,
                     double cutoff, double q, double attack, double hold, double release, double vibratoDelay,
                     double gain) {
  // Two filters in series: the chosen kind, then a gentle low-pass at 2.5 times the cutoff. For
  // the trumpet's 1500 Hz, that gives 3750 Hz.
  tBiquad filter(kind, q, kMusicRate);
  filter.setCutoff(cutoff);
  tBiquad body(tFilterKind::LowPass, 0.707, kMusicRate);
  body.setCutoff(cutoff * 2.5);
  // The phase step is in cycles per sample. The detune factor is 2^(cents/1200), so -7 cents gives
  // about 0.996.
  const double baseStep = freq * std::pow(2.0, detuneCents / 1200) / kMusicRate;
  const std::size_t attackSamples = std::max<std::size_t>(1, samplesOf(attack));
  const std::size_t holdSamples = samplesOf(hold);
  const std::size_t releaseSamples = std::max<std::size_t>(1, samplesOf(release));
  double phase = 0;
  for (std::size_t n = 0; n < out.size() && n < holdSamples + releaseSamples; ++n) {
    const double t = static_cast<double>(n) / kMusicRate;
    // The vibrato is ±0.3% of pitch at 5.2 Hz. It fades in linearly over a third of a second after
    // vibratoDelay.
    const double vibrato = t > vibratoDelay ? 0.003 * std::sin(2 * M_PI * 5.2 * t) * std::min(1.0, (t - vibratoDelay) * 3) : 0;
    const double step = baseStep * (1 + vibrato);
    const double value = square ? bandLimitedSquare(phase, step) : bandLimitedSaw(phase, step);
    phase += step;
    // Wraps the phase into [0, 1) for the band-limited wave functions.
    phase -= std::floor(phase);
    double env = n < attackSamples ? 0.5 - 0.5 * std::cos(M_PI * n / attackSamples) : 1.0;
    if (n >= holdSamples) env *= 0.5 + 0.5 * std::cos(M_PI * (n - holdSamples) / releaseSamples);
    out[n] += static_cast<float>(body.process(filter.process(static_cast<float>(value))) * env * gain);
  }
}

// At 261.6 Hz the base decay is 2.2 s. Four times higher (1046.4 Hz) it falls to about 1.26 s, and
// it is clamped to 0.4 to 4 s.
std::vector<tPartial> pianoPartials(double freq, double velocity) {
  std::vector<tPartial> partials;
  const double baseDecay = std::clamp(2.2 * std::pow(261.6 / freq, 0.4), 0.4, 4.0);
  for (int n = 1; n <= 8; ++n) {
    // Raises upper partials slightly sharp. For n = 8 the ratio becomes 8 × 1.0127.
    const double stretch = std::sqrt(1 + 0.0004 * n * n);  // slight string stiffness
    // At velocity 1 the amplitudes fall as n^-1.2. Softer notes fall faster and sound darker.
    const double brightness = std::pow(n, -(2.2 - velocity));
    // Higher partials die sooner: the eighth partial's decay is the base decay divided by 5.2.
    partials.push_back({n * stretch, brightness, baseDecay / (1 + 0.6 * (n - 1))});
  }
  return partials;
}

}  // namespace

// Each voice renders into a zero-filled buffer. Pitched voices get the note's duration plus a tail
// for the release, while drums use fixed lengths and ignore the duration.
std::vector<float> renderNote(const tNoteEvent& note, std::uint32_t noiseSeed) {
  const double freq = midiToHz(note.midi);
  const double v = note.velocity;
  auto buffer = [](double seconds) { return std::vector<float>(samplesOf(seconds), 0.0f); };
  switch (note.instrument) {
    case tInstrument::Piano: {
      auto out = buffer(note.duration + 0.2);
      addPartials(out, freq, pianoPartials(freq, v), 0.003, note.duration, 0.18, 0.3 * v);
      return out;
    }
    case tInstrument::Vibes: {
      auto out = buffer(note.duration + 0.4);
      // The following loop scales the sound by a factor that swings between 1 and 0.5 five times a
      // second.
      addPartials(out, freq, {{1, 1, 2.2}, {4, 0.3, 0.4}, {10, 0.06, 0.08}}, 0.004, note.duration, 0.35, 0.45 * v);
      // The motor's tremolo: the vibraphone's signature shimmer.
      for (std::size_t n = 0; n < out.size(); ++n)
        out[n] *= static_cast<float>(1 - 0.25 * (1 - std::cos(2 * M_PI * 5.0 * n / kMusicRate)));
      return out;
    }
    case tInstrument::Bass: {
      auto out = buffer(note.duration + 0.1);
      addPartials(out, freq, {{1, 1, 1.4}, {2, 0.55, 0.5}, {3, 0.3, 0.25}, {4, 0.15, 0.12}, {5, 0.08, 0.08}}, 0.006,
                  note.duration, 0.07, 0.5 * v);
      return out;
    }
    case tInstrument::MutedTrumpet: {
      auto out = buffer(note.duration + 0.1);
      // A band-pass saw at 1500 Hz with vibrato after 0.25 s.
      addFilteredWave(out, freq, false, 0, tFilterKind::BandPass, 1500, 1.4, 0.04, note.duration, 0.08, 0.25,
                      1.4 * v);
      return out;
    }
    case tInstrument::Clarinet: {
      auto out = buffer(note.duration + 0.1);
      addFilteredWave(out, freq, true, 0, tFilterKind::LowPass, 1800, 0.8, 0.035, note.duration, 0.08, 0.3, 0.45 * v);
      return out;
    }
    case tInstrument::Strings: {
      auto out = buffer(note.duration + 0.7);
      // Three saws at -7, 0 and +6 cents beat against each other to thicken the pad. Each gets 0.1
      // of the velocity.
      for (double cents : {-7.0, 0.0, 6.0})
        addFilteredWave(out, freq, false, cents, tFilterKind::LowPass, 2200, 0.7, 0.45, note.duration, 0.6, 0.5,
                        0.1 * v);
      return out;
    }
    case tInstrument::Kick: {
      auto out = buffer(0.35);
      // The kick ignores the note's pitch and always sounds at 55 Hz. Its 0.3 s hold plus 0.05 s
      // release exactly fill the 0.35 s buffer.
      addPartials(out, 55, {{1, 1, 0.12}, {1.6, 0.3, 0.05}}, 0.003, 0.3, 0.05, 0.7 * v);
      return out;
    }
    case tInstrument::BrushTap: {
      auto out = buffer(0.25);
      addNoise(out, noiseSeed, tFilterKind::BandPass, 2600, 0.8, 0.004, 0.05, 0.9 * v);
      return out;
    }
    case tInstrument::BrushSwish: {
      // A zero duration gives an empty buffer, and the loop does not run.
      auto out = buffer(note.duration);
      tNoiseSource noise(noiseSeed);
      tBiquad filter(tFilterKind::BandPass, 0.7, kMusicRate);
      filter.setCutoff(4200);
      for (std::size_t n = 0; n < out.size(); ++n) {
        // x runs from 0 up to just below 1, so the sine window makes a single swell across the
        // note.
        const double x = static_cast<double>(n) / out.size();
        out[n] = static_cast<float>(filter.process(noise.next()) * std::sin(M_PI * x) * 0.3 * v);
      }
      return out;
    }
    case tInstrument::Ride: {
      auto out = buffer(0.9);
      addNoise(out, noiseSeed, tFilterKind::HighPass, 6500, 0.7, 0.002, 0.35, 0.22 * v);
      // With a fundamental of 1 Hz, the ratios act as absolute frequencies of 3150, 4730 and 5920
      // Hz: a metallic ring under the noise.
      addPartials(out, 1, {{3150, 0.12, 0.5}, {4730, 0.1, 0.4}, {5920, 0.07, 0.3}}, 0.002, 0.6, 0.3, v);
      return out;
    }
    case tInstrument::HiHat: {
      auto out = buffer(0.1);
      addNoise(out, noiseSeed, tFilterKind::HighPass, 7500, 0.9, 0.002, 0.025, 0.35 * v);
      return out;
    }
    case tInstrument::CymbalSwell: {
      auto out = buffer(note.duration + 0.5);
      // Using the note's duration as the attack makes the noise swell across the whole note before
      // its 0.4 s decay.
      addNoise(out, noiseSeed, tFilterKind::HighPass, 4500, 0.7, note.duration, 0.4, 0.12 * v);
      return out;
    }
    case tInstrument::Timpani: {
      auto out = buffer(1.6);
      addPartials(out, freq, {{1, 1, 0.7}, {1.5, 0.4, 0.4}, {1.99, 0.25, 0.3}}, 0.006, 1.4, 0.2, 0.4 * v);
      return out;
    }
  }
  // Reached only for an instrument value that no case handles, giving an empty sound.
  return {};
}
