// Timings of the pointer hit test against a full card grid and of a busy frame of blended quads.
// Run by hand: bench_graphics_bench (SDL_RENDER_DRIVER=software or opengl picks the renderer).
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/collision.h"
#include "platform/graphics.h"
#include "platform/image.h"

namespace {

// A card face: opaque with its corners cut, as the hit test sees a real card.
TImagePtr cardImage() {
  TPixmap face(128, 256, 0xFFFFFFFFu);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8 - y; ++x) {
      face.WritePixel(x, y, 0);
      face.WritePixel(127 - x, y, 0);
      face.WritePixel(x, 255 - y, 0);
      face.WritePixel(127 - x, 255 - y, 0);
    }
  TImagePtr card = CreateImageFromPixmap(face, 0);
  card->setHandle(64, 92);
  return card;
}

void BM_PointerAgainstFiftyCards(benchmark::State& state) {
  TImagePtr card = cardImage();
  ClearCollisionLayers(~0u);
  for (int i = 0; i < 50; ++i) {
    SetDrawRotation(float((i * 37) % 360));
    const float scale = 0.625f + 0.01f * float(i % 10);
    SetDrawScale(scale, scale);
    CollideImageWithLayers(card, 80.f + float((i * 53) % 640), 80.f + float((i * 29) % 440), 0, 0, 2, i + 1);
  }
  SetDrawRotation(0);
  SetDrawScale(1, 1);
  std::vector<std::pair<float, float>> probes;
  for (int i = 0; i < 64; ++i) probes.emplace_back(float((i * 97) % 800), float((i * 61) % 600));
  std::size_t next = 0, hits = 0;
  for (auto _ : state) {
    const auto [x, y] = probes[next++ % probes.size()];
    auto found = CollideRectWithLayers(std::trunc(x), std::trunc(y), 2, 2, 2, 0);
    hits += found.size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["hits per test"] = double(hits) / double(state.iterations());
  ClearCollisionLayers(~0u);
}
BENCHMARK(BM_PointerAgainstFiftyCards);

void BM_FrameOf200BlendedQuads(benchmark::State& state) {
  if (!OpenDisplay({1024, 768, false, 60})) {
    state.SkipWithError("no display");
    return;
  }
  SetVirtualResolution(800, 600);
  TImagePtr quad = CreateImageFromPixmap(TPixmap(80, 128, makePixel(200, 180, 40, 40)), IMAGE_FILTERED);
  SetBlendMode(EBlend::ALPHA);
  SetDrawAlpha(0.8f);
  for (auto _ : state) {
    Cls();
    for (int i = 0; i < 200; ++i) DrawImage(quad, float((i * 53) % 720), float((i * 29) % 472));
    // The game's own per-frame read-back also makes the renderer finish the frame.
    benchmark::DoNotOptimize(GrabBackBuffer(1, 1, 1, 1));
    Flip(false);
  }
  state.SetLabel(GetRendererName());
  CloseDisplay();
}
BENCHMARK(BM_FrameOf200BlendedQuads)->Unit(benchmark::kMillisecond);

}  // namespace
