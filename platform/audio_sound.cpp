// Decoded sounds: OGG Vorbis files turned into PCM held in memory.
#include <algorithm>

#include "platform/audio.h"
#include "platform/decode_limits.h"
#include "platform/ogg_memory.h"

TSound::TSound(std::vector<float> samples, int channels, int sampleRate, bool looping)
    : samples_(std::move(samples)),
      channels_(std::clamp(channels, 1, 2)),
      sampleRate_(std::max(sampleRate, 1)),
      frameCount_(std::int64_t(samples_.size()) / channels_),
      looping_(looping) {
  // Every sound of the game stays loaded for the whole run: room left over from decoding in
  // chunks would be held as long.
  samples_.shrink_to_fit();
}

TSoundPtr DecodeSound(const std::vector<std::uint8_t>& oggBytes, bool looping) {
  tOggMemoryFile file(oggBytes.data(), oggBytes.size());
  if (!file.ok()) return nullptr;
  const int channels = std::min(file.channels(), 2);
  constexpr int chunkFrames = 4096;
  // The length comes from the file's own page headers: a damaged one may claim anything.
  const std::int64_t claimedFrames = file.length();
  if (claimedFrames > kMaxSoundFrames) return nullptr;
  std::vector<float> samples;
  // Room for the last chunk too, so the vector is not doubled to take it.
  if (claimedFrames > 0) samples.reserve((std::size_t(claimedFrames) + chunkFrames) * channels);
  for (;;) {
    if (std::int64_t(samples.size() / channels) > kMaxSoundFrames) return nullptr;
    std::size_t used = samples.size();
    samples.resize(used + std::size_t(chunkFrames) * channels);
    long frames = file.read(samples.data() + used, chunkFrames, channels);
    if (frames < 0) return nullptr;
    samples.resize(used + std::size_t(frames) * channels);
    if (frames == 0) break;
  }
  return std::make_shared<TSound>(std::move(samples), channels, file.sampleRate(), looping);
}
