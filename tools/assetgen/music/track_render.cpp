// Renders a tTrackSpec to stereo PCM.
#include "tools/assetgen/music/track_render.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/music/reverb.h"
#include "tools/assetgen/music/sequencer.h"

namespace {

// Extra buffer past the track's end for notes still ringing; loops fold it back, other tracks keep
// it and fade it out.
constexpr double kRingOutSeconds = 4.0;
constexpr double kEndFadeSeconds = 1.5;
constexpr double kRoomWet = 0.35;

struct tStereo {
  std::vector<float> left, right;
};

void mixNote(const tNoteEvent& note, std::uint32_t seed, tStereo& mix) {
  const std::vector<float> samples = renderNote(note, seed);
  // Negative times start at sample 0.
  const std::size_t offset = static_cast<std::size_t>(std::max(0.0, note.time) * kMusicRate);
  // Constant-power pan.
  const double angle = (std::clamp(note.pan, -1.0, 1.0) + 1) * M_PI / 4;
  const float gainLeft = static_cast<float>(std::cos(angle)), gainRight = static_cast<float>(std::sin(angle));
  // Notes running past the buffer's end are cut; notes starting past it add nothing.
  const std::size_t count = std::min(samples.size(), mix.left.size() > offset ? mix.left.size() - offset : 0);
  for (std::size_t i = 0; i < count; ++i) {
    mix.left[offset + i] += samples[i] * gainLeft;
    mix.right[offset + i] += samples[i] * gainRight;
  }
}

// Whatever rings past the loop's end sounds again over its start, as it would on the next turn.
void foldRingOut(std::vector<float>& channel, std::size_t period) {
  // The tail wraps several times over when the period is shorter than the ring-out.
  for (std::size_t i = period; i < channel.size(); ++i) channel[i % period] += channel[i];
  channel.resize(period);
}

void fadeOutEnd(std::vector<float>& channel, std::size_t fadeSamples) {
  fadeSamples = std::min(fadeSamples, channel.size());
  // i counts back from the last sample: the gain is 0 at the very end and rises along a half
  // cosine to nearly 1 at fadeSamples from the end.
  for (std::size_t i = 0; i < fadeSamples; ++i)
    channel[channel.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(M_PI * i / fadeSamples));
}

void normaliseTrack(tStereo& mix) {
  double sum = 0, peak = 0;
  for (const std::vector<float>* channel : {&mix.left, &mix.right})
    for (float s : *channel) {
      sum += static_cast<double>(s) * s;
      peak = std::max(peak, static_cast<double>(std::abs(s)));
    }
  // RMS over both channels together; the max keeps an empty mix from dividing by zero.
  const double rms = std::sqrt(sum / std::max<std::size_t>(1, mix.left.size() * 2));
  // A silent track is left as it is.
  if (rms <= 0) return;
  const double gain = std::pow(10.0, kMusicTargetRmsDb / 20) / rms;
  const double ceiling = std::pow(10.0, kMusicPeakCeilingDb / 20);
  // Peaks over the ceiling are rounded off smoothly rather than clipped.
  const bool limit = peak * gain > ceiling;
  for (std::vector<float>* channel : {&mix.left, &mix.right})
    for (float& s : *channel) {
      const double x = s * gain;
      s = static_cast<float>(limit ? ceiling * std::tanh(x / ceiling) : x);
    }
}

}  // namespace

tPcm renderTrack(const tTrackSpec& spec) {
  const std::size_t period = static_cast<std::size_t>(std::llround(trackSeconds(spec) * kMusicRate));
  const std::size_t total = period + static_cast<std::size_t>(kRingOutSeconds * kMusicRate);
  tStereo mix{std::vector<float>(total, 0.0f), std::vector<float>(total, 0.0f)};
  const std::vector<tNoteEvent> notes = sequenceTrack(spec);
  for (std::size_t i = 0; i < notes.size(); ++i)
    mixNote(notes[i], spec.seed * 2654435761u + static_cast<std::uint32_t>(i) * 40503u, mix);

  // Folding comes before the reverb so the circular reverb also sees the wrapped tail.
  if (spec.loop) {
    foldRingOut(mix.left, period);
    foldRingOut(mix.right, period);
  }
  addRoomReverb(mix.left, mix.right, kRoomWet, spec.loop);
  // The fade covers the last 1.5 seconds, which lie inside the ring-out.
  if (!spec.loop) {
    fadeOutEnd(mix.left, static_cast<std::size_t>(kEndFadeSeconds * kMusicRate));
    fadeOutEnd(mix.right, static_cast<std::size_t>(kEndFadeSeconds * kMusicRate));
  }
  // Normalising last scales the reverb and the fade together with the dry mix.
  normaliseTrack(mix);

  tPcm pcm;
  pcm.channels = 2;
  pcm.sampleRate = kMusicRate;
  // Interleaved as left, right pairs.
  pcm.samples.resize(mix.left.size() * 2);
  for (std::size_t i = 0; i < mix.left.size(); ++i) {
    pcm.samples[2 * i] = mix.left[i];
    pcm.samples[2 * i + 1] = mix.right[i];
  }
  return pcm;
}
