// Test fixtures for audio, shared by the tests and the benchmark: sine waves, OGG Vorbis files
// encoded from them in memory, and a zero-crossing count to measure pitch.
#pragma once

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <vector>

// SineWave: interleaved samples of a sine of the given frequency, the same on every channel.
// EncodeOgg: an OGG Vorbis file of the interleaved samples.
// CountZeroCrossings: sign changes between neighbouring values of one channel.

inline std::vector<float> SineWave(double hertz, int frames, int sampleRate, float amplitude, int channels) {
  std::vector<float> samples(std::size_t(frames) * channels);
  for (int i = 0; i < frames; ++i) {
    float v = amplitude * float(std::sin(2 * std::numbers::pi * hertz * i / sampleRate));
    for (int c = 0; c < channels; ++c) samples[std::size_t(i) * channels + c] = v;
  }
  return samples;
}

namespace ogg_fixture_detail {

inline void appendPage(std::vector<std::uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace ogg_fixture_detail

inline std::vector<std::uint8_t> EncodeOgg(const std::vector<float>& samples, int channels, int sampleRate) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, channels, sampleRate, 0.6f) != 0) throw std::runtime_error("vorbis setup");
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);

  std::vector<std::uint8_t> out;
  ogg_packet header, commentHeader, codeHeader;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codeHeader);
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) ogg_fixture_detail::appendPage(out, page);

  const int frames = int(samples.size()) / channels;
  constexpr int chunk = 1024;
  int done = 0;
  bool ended = false;
  while (!ended) {
    int n = std::min(chunk, frames - done);
    if (n > 0) {
      float** buffer = vorbis_analysis_buffer(&dsp, n);
      for (int i = 0; i < n; ++i)
        for (int c = 0; c < channels; ++c) buffer[c][i] = samples[std::size_t(done + i) * channels + c];
      done += n;
    }
    ended = n <= 0;
    vorbis_analysis_wrote(&dsp, ended ? 0 : n);  // 0 marks the end of the stream
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) ogg_fixture_detail::appendPage(out, page);
      }
    }
  }
  while (ogg_stream_flush(&stream, &page) != 0) ogg_fixture_detail::appendPage(out, page);

  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

inline int CountZeroCrossings(const float* samples, int frames, int stride) {
  int crossings = 0;
  for (int i = 1; i < frames; ++i) {
    if ((samples[(i - 1) * stride] < 0) != (samples[i * stride] < 0)) ++crossings;
  }
  return crossings;
}
