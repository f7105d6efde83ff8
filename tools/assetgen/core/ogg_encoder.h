// Encodes float PCM to Ogg Vorbis in memory, deterministically (fixed stream serial number).
#pragma once

#include <cstdint>
#include <vector>

struct tPcm {
  int channels = 1;
  int sampleRate = 44100;
  std::vector<float> samples;  // interleaved, -1..1
  std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
};

// `quality` is libvorbisenc's VBR quality, -0.1 to 1.
std::vector<std::uint8_t> encodeOggVorbis(const tPcm& pcm, float quality, std::uint32_t serial = 0x51A7D0u);
