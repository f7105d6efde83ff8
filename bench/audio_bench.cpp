// Mixing cost: 16 sample channels and one streamed music track at 44.1 kHz. The counter
// "core_percent" is the share of one core that mixing takes (time per second of sound, in %).
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/audio_mixer.h"
#include "tests/platform/ogg_fixture.h"

namespace {

void BM_Mix16ChannelsAndMusic(benchmark::State& state) {
  const int bufferFrames = int(state.range(0));
  auto mixer = tMixer::create();
  // Ten seconds of stereo music, decoded as it plays.
  auto track = std::make_shared<const std::vector<std::uint8_t>>(
      EncodeOgg(SineWave(220, AUDIO_OUTPUT_RATE * 10, AUDIO_OUTPUT_RATE, 0.3f, 2), 2, AUDIO_OUTPUT_RATE));
  auto music = mixer->openMusic(track, true);
  music->setVolume(0.6f);
  music->setPaused(false);
  std::vector<TSoundChannelPtr> channels;
  for (int i = 0; i < 16; ++i) {
    // Mono and stereo sounds, some at half rate, at the rates and pans the card level uses.
    const int channelCount = 1 + i % 2;
    const int rate = i % 4 == 0 ? AUDIO_OUTPUT_RATE / 2 : AUDIO_OUTPUT_RATE;
    auto sound = std::make_shared<TSound>(SineWave(300 + 40 * i, rate / 2, rate, 0.3f, channelCount), channelCount,
                                          rate, true);
    auto channel = mixer->allocateChannel();
    channel->cue(sound);
    channel->setVolume(0.8f);
    channel->setRate(0.8f + 0.025f * float(i));
    channel->setPan(-1 + float(i) / 7.5f);
    channel->setPaused(false);
    channels.push_back(channel);
  }
  std::vector<float> out(std::size_t(bufferFrames) * 2);
  for (auto _ : state) {
    mixer->render(out.data(), bufferFrames);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * bufferFrames);
  // Inverted rate of (seconds of sound / 100) per iteration: seconds of work per 100 s of sound.
  state.counters["core_percent"] =
      benchmark::Counter(double(bufferFrames) / AUDIO_OUTPUT_RATE / 100,
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_Mix16ChannelsAndMusic)->Arg(512)->Arg(256);
