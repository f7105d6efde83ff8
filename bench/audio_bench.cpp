// Mixing cost: 16 sample channels and one streamed music track at 44.1 kHz. The share of one
// core is the time spent per second of sound, reported as the counter "core_percent".
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include <vorbis/vorbisenc.h>

#include "platform/audio_mixer.h"

namespace {

std::vector<float> tone(double hertz, int frames, int channels) {
  std::vector<float> samples(std::size_t(frames) * channels);
  for (int i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      samples[std::size_t(i) * channels + c] =
          0.3f * float(std::sin(2 * std::numbers::pi * hertz * i / AUDIO_OUTPUT_RATE));
  return samples;
}

void appendPage(std::vector<std::uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

// Ten seconds of stereo music, encoded as the game's tracks are.
std::vector<std::uint8_t> musicTrack() {
  const int frames = AUDIO_OUTPUT_RATE * 10;
  std::vector<float> left = tone(220, frames, 1), right = tone(330, frames, 1);
  vorbis_info info;
  vorbis_info_init(&info);
  vorbis_encode_init_vbr(&info, 2, AUDIO_OUTPUT_RATE, 0.4f);
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 7);
  ogg_packet h1, h2, h3;
  vorbis_analysis_headerout(&dsp, &comment, &h1, &h2, &h3);
  ogg_stream_packetin(&stream, &h1);
  ogg_stream_packetin(&stream, &h2);
  ogg_stream_packetin(&stream, &h3);
  std::vector<std::uint8_t> out;
  ogg_page page;
  while (ogg_stream_flush(&stream, &page)) appendPage(out, page);
  for (int done = 0;;) {
    int n = std::min(4096, frames - done);
    if (n > 0) {
      float** buffer = vorbis_analysis_buffer(&dsp, n);
      std::copy_n(left.data() + done, n, buffer[0]);
      std::copy_n(right.data() + done, n, buffer[1]);
      done += n;
    }
    vorbis_analysis_wrote(&dsp, std::max(n, 0));
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page)) appendPage(out, page);
      }
    }
    if (n <= 0) break;
  }
  while (ogg_stream_flush(&stream, &page)) appendPage(out, page);
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

void BM_Mix16ChannelsAndMusic(benchmark::State& state) {
  const int bufferFrames = int(state.range(0));
  auto mixer = tMixer::create();
  auto music = mixer->openMusic(std::make_shared<const std::vector<std::uint8_t>>(musicTrack()), true);
  music->setVolume(0.6f);
  music->setPaused(false);
  std::vector<TSoundChannelPtr> channels;
  for (int i = 0; i < 16; ++i) {
    // Mono and stereo sounds at the rates and pans the card level uses.
    int channelCount = 1 + i % 2;
    auto sound = std::make_shared<TSound>(tone(300 + 40 * i, AUDIO_OUTPUT_RATE / 2, channelCount), channelCount,
                                          i % 4 == 0 ? 22050 : AUDIO_OUTPUT_RATE, true);
    auto channel = mixer->allocateChannel();
    channel->cue(sound);
    channel->setVolume(0.8f);
    channel->setRate(0.8f + 0.025f * i);
    channel->setPan(-1 + i / 7.5f);
    channel->setPaused(false);
    channels.push_back(channel);
  }
  std::vector<float> out(std::size_t(bufferFrames) * 2);
  for (auto _ : state) {
    mixer->render(out.data(), bufferFrames);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * bufferFrames);
  // Seconds of sound mixed per iteration; the time per iteration over it is the core share.
  state.counters["core_percent"] = benchmark::Counter(
      double(bufferFrames) / AUDIO_OUTPUT_RATE / 100,
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_Mix16ChannelsAndMusic)->Arg(512)->Arg(256);
