// An additive row added up on the processor matches the blitter's sums to the pixel: every
// channel value under every modulation, saturation, the layer's alpha, and rows of any length;
// stretched rows mix their source as the linear stretch does, and its picks stay in the source.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "platform/draw_queue_light_rows.h"

namespace {

// The software blitter's additive pixel: colour and alpha modulated, colour weighted by alpha,
// added with saturation; the target keeps its alpha.
tPixel blitterAdd(tPixel to, tPixel from, tLightModulation m) {
  const int a = pixelAlpha(from) * m.alpha / 255;
  auto channel = [&](int target, int source, int mod) { return std::min(255, target + source * mod / 255 * a / 255); };
  return makePixel(pixelAlpha(to), channel(pixelRed(to), pixelRed(from), m.red),
                   channel(pixelGreen(to), pixelGreen(from), m.green), channel(pixelBlue(to), pixelBlue(from), m.blue));
}

void expectRowMatches(const std::vector<tPixel>& layer, const std::vector<tPixel>& from, tLightModulation m,
                      const char* what) {
  std::vector<tPixel> got = layer;
  AddLightRow(got.data(), from.data(), int(from.size()), m);
  int wrong = 0;
  for (std::size_t x = 0; x < from.size(); ++x) {
    const tPixel want = blitterAdd(layer[x], from[x], m);
    if (got[x] != want && wrong++ < 3)
      ADD_FAILURE() << what << " at " << x << ": " << std::hex << got[x] << " for " << want << " (adding " << from[x]
                    << " to " << layer[x] << ", mod " << int(m.red) << "," << int(m.green) << "," << int(m.blue)
                    << "," << int(m.alpha) << ")";
  }
  EXPECT_EQ(wrong, 0) << what;
}

TEST(LightRows, EveryChannelValueUnderEveryModulationIsWeighedAsTheBlitterDoes) {
  // One row per modulation: each pixel a different channel value, alpha sweeping the other way, on
  // a black layer so no sum saturates and every product shows.
  std::vector<tPixel> from(256), black(256, makePixel(255, 0, 0, 0));
  for (int v = 0; v < 256; ++v) from[v] = makePixel(255 - v, v, (v * 7) & 255, 255 - v);
  for (int mod = 0; mod < 256; ++mod)
    for (int alphaMod : {0, 1, 128, 254, 255, mod}) {
      const tLightModulation m{std::uint8_t(mod), std::uint8_t(255 - mod), std::uint8_t(mod ^ 0x55),
                               std::uint8_t(alphaMod)};
      expectRowMatches(black, from, m, "weighing");
      if (HasFailure()) return;
    }
}

TEST(LightRows, SumsSaturateAndTheLayerKeepsItsAlpha) {
  const tLightModulation plain{};
  const struct {
    const char* what;
    tPixel to, from, want;
  } cases[] = {
      {"bright on bright saturates each channel", makePixel(255, 200, 100, 250), makePixel(255, 100, 200, 10),
       makePixel(255, 255, 255, 255)},
      {"one channel saturates, the others add", makePixel(255, 250, 3, 0), makePixel(255, 10, 4, 5),
       makePixel(255, 255, 7, 5)},
      {"a see-through source adds nothing", makePixel(255, 1, 2, 3), makePixel(0, 255, 255, 255),
       makePixel(255, 1, 2, 3)},
      {"the layer's own alpha is never added to", makePixel(17, 0, 0, 0), makePixel(255, 9, 8, 7),
       makePixel(17, 9, 8, 7)},
  };
  for (const auto& c : cases) {
    // Nine copies: four-pixel blocks and the pixels after them both see the case.
    std::vector<tPixel> to(9, c.to), from(9, c.from);
    AddLightRow(to.data(), from.data(), 9, plain);
    for (tPixel p : to) EXPECT_EQ(p, c.want) << c.what << std::hex << ": " << p;
  }
}

TEST(LightRows, RowsOfAnyLengthAndOffsetTouchOnlyTheirOwnPixels) {
  std::mt19937 random(7);
  std::uniform_int_distribution<std::uint32_t> any;
  for (int length = 0; length <= 19; ++length)
    for (int offset = 0; offset < 4; ++offset) {
      std::vector<tPixel> layer(32), from(32);
      for (auto& p : layer) p = any(random);
      for (auto& p : from) p = any(random);
      const tLightModulation m{std::uint8_t(any(random)), std::uint8_t(any(random)), std::uint8_t(any(random)),
                               std::uint8_t(any(random))};
      std::vector<tPixel> got = layer;
      AddLightRow(got.data() + offset, from.data() + offset, length, m);
      for (int x = 0; x < 32; ++x) {
        const bool inRow = x >= offset && x < offset + length;
        const tPixel want = inRow ? blitterAdd(layer[x], from[x], m) : layer[x];
        ASSERT_EQ(got[x], want) << "length " << length << ", offset " << offset << ", pixel " << x;
      }
    }
}

// --- Stretched rows: two source rows mixed, then two columns weighed per target pixel.

TEST(LightRows, StretchedRowsMixAndWeighTheirColumnsForAnyLengthAndPick) {
  std::mt19937 random(11);
  std::uniform_int_distribution<std::uint32_t> any;
  for (int length = 1; length <= 21; ++length) {
    const int columns = 1 + int(any(random) % 12);
    std::vector<tPixel> row0(std::size_t(columns) + 1), row1(std::size_t(columns) + 1);
    for (int x = 0; x < columns; ++x) row0[x] = any(random), row1[x] = any(random);
    const int rowFrac = int(any(random) % 128);
    // The columns as the caller hands them: one more than the source has, the last repeated.
    row0[columns] = row0[columns - 1], row1[columns] = row1[columns - 1];
    std::vector<std::uint16_t> mixed(std::size_t(columns + 1) * 4);
    MixSourceRows(mixed.data(), row0.data(), row1.data(), columns + 1, rowFrac);
    for (int x = 0; x <= columns; ++x)
      for (int ch = 0; ch < 4; ++ch)
        ASSERT_EQ(mixed[x * 4 + ch], ((row0[x] >> 8 * ch) & 255) * (128 - rowFrac) + ((row1[x] >> 8 * ch) & 255) * rowFrac)
            << "column " << x << ", channel " << ch;
    std::vector<tStretchPick> picks(length);
    for (auto& p : picks) {
      p.index = 5 + int(any(random) % unsigned(columns));  // source columns 5 on
      p.frac = p.index == 5 + columns - 1 ? 0 : int(any(random) % 128);
    }
    std::vector<tPixel> layer(length + 2);
    for (auto& p : layer) p = any(random);
    const tLightModulation m{std::uint8_t(any(random)), 255, std::uint8_t(any(random)), std::uint8_t(any(random))};
    std::vector<tPixel> got = layer;
    AddStretchedLightRow(got.data() + 1, mixed.data(), 5, picks.data(), length, m);
    EXPECT_EQ(got.front(), layer.front());
    EXPECT_EQ(got.back(), layer.back());
    for (int x = 0; x < length; ++x) {
      const int c = picks[x].index - 5, f = picks[x].frac;
      auto channel = [&](int ch) {
        return int(((128 - f) * mixed[c * 4 + ch] + f * mixed[c * 4 + 4 + ch]) >> 14);
      };
      const tPixel source = makePixel(channel(3), channel(2), channel(1), channel(0));
      ASSERT_EQ(got[x + 1], blitterAdd(layer[x + 1], source, m)) << "length " << length << ", pixel " << x;
    }
  }
}

TEST(LinearStretchPicks, StayInsideTheSourceFollowPixelCentresAndRefuseImpossibleSizes) {
  const struct {
    int from, to;
  } sizes[] = {{1, 1}, {1, 500}, {2, 3}, {64, 64}, {64, 301}, {64, 460}, {300, 64}, {640, 3}, {65535, 1}, {3, 65535}};
  for (const auto& s : sizes) {
    const std::vector<tStretchPick> picks = LinearStretchPicks(s.from, s.to);
    ASSERT_EQ(picks.size(), std::size_t(s.to)) << s.from << " to " << s.to;
    int last = 0;
    for (int x = 0; x < s.to; ++x) {
      const tStretchPick p = picks[x];
      ASSERT_TRUE(p.index >= 0 && p.index < s.from && p.frac >= 0 && p.frac < 128) << s.from << " to " << s.to << " at " << x;
      ASSERT_TRUE(p.frac == 0 || p.index + 1 < s.from) << "reads past the source: " << s.from << " to " << s.to;
      ASSERT_GE(p.index, last) << s.from << " to " << s.to << " goes back at " << x;
      last = p.index;
      // The target pixel's centre in the source, held at the source's edge pixels.
      const double centre = std::clamp((x + 0.5) * s.from / s.to - 0.5, 0.0, double(s.from - 1));
      EXPECT_NEAR(p.index + p.frac / 128.0, centre, 1.5 / 128 + 1e-4 * s.from) << s.from << " to " << s.to << " at " << x;
    }
  }
  EXPECT_EQ(LinearStretchPicks(64, 64)[10].frac, 0);
  for (auto [from, to] : {std::pair{0, 10}, {10, 0}, {-1, 5}, {5, -1}, {65536, 10}, {10, 65536}})
    EXPECT_TRUE(LinearStretchPicks(from, to).empty()) << from << " to " << to;
}

}  // namespace
