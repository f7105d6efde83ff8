// Test fixtures for audio: sine waves, and OGG Vorbis files encoded from them in memory.
#pragma once

#include <cstdint>
#include <vector>

// Interleaved samples of a sine of the given frequency, the same on every channel.
std::vector<float> SineWave(double hertz, int frames, int sampleRate, float amplitude, int channels);
// An OGG Vorbis file of the interleaved samples.
std::vector<std::uint8_t> EncodeOgg(const std::vector<float>& samples, int channels, int sampleRate);
// Sign changes between neighbouring values of one channel of interleaved samples.
int CountZeroCrossings(const float* samples, int frames, int stride);
