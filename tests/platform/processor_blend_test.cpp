// A copy the processor works out, blended or replacing, is in every colour bit what SDL's software
// renderer draws for the same copy: every source alpha over sampled source and target colours
// under each kind of modulation, whichever step of a row blends it, rows of any length.
//
// The full sweep (one of every source alpha, source channel and target channel, 2^24 pixels per
// modulation, about 16 s and 470 MB) stays out of the regular run; scripts/blend-full-sweep.sh
// runs it.
#include <gtest/gtest.h>

#include <vector>

#include "platform/processor_check.h"

namespace {

const struct {
  const char* what;
  ECopyBlend blend;
  tBlendModulation mod;
} kEveryKindOfCopy[] = {
    {"no modulation", ECopyBlend::BLEND, {255, 255, 255, 255}},
    {"alpha only, none left", ECopyBlend::BLEND, {255, 255, 255, 0}},
    {"alpha only, a little", ECopyBlend::BLEND, {255, 255, 255, 1}},
    {"alpha only, half", ECopyBlend::BLEND, {255, 255, 255, 128}},
    {"alpha only, nearly all", ECopyBlend::BLEND, {255, 255, 255, 254}},
    {"colour only", ECopyBlend::BLEND, {200, 100, 50, 255}},
    {"colour to black", ECopyBlend::BLEND, {0, 0, 0, 255}},
    {"colour and alpha", ECopyBlend::BLEND, {1, 254, 128, 77}},
    {"replacing", ECopyBlend::REPLACE, {}},
};

// Rows of a sample `width` pixels wide where every column meets every source alpha `colours`
// times, each time with other source and target channels (spread over 0 to 255 by odd steps, so
// red, green and blue each meet other pairs).
struct tSampledBlend {
  std::vector<tPixel> sources, targets;
  tSampledBlend(int width, int colours) : sources(std::size_t(width) * 256 * colours), targets(sources.size()) {
    for (std::size_t i = 0; i < sources.size(); ++i) {
      const int row = int(i / std::size_t(width)), column = int(i % std::size_t(width));
      const int a = (row + column * 7) & 255, k = int(i) * 101 + row / 256 * 89;
      const int c = k & 255, d = (k * 13 + 71) & 255;
      sources[i] = makePixel(a, c, (c * 37 + 11) & 255, 255 - c);
      targets[i] = makePixel(int(i) * 7, d, (d * 29 + 5) & 255, d ^ 0x5A);
    }
  }
};

TEST(ProcessorBlend, EveryAlphaOverSampledColoursLandsAsSdlDrawsItInEveryStepOfARow) {
  // One pixel at a time (1, 3), four (4), four then one (5, 7), eight (8, 16), eight then four
  // or one (9, 12, 15, 17), and long rows through all of them.
  for (const int width : {1, 3, 4, 5, 7, 8, 9, 12, 15, 16, 17, 101}) {
    const tSampledBlend sample(width, 8);
    for (const auto& kind : kEveryKindOfCopy)
      EXPECT_EQ(CopyDifferencesFromSdl(sample.sources, sample.targets, width, kind.blend, kind.mod), 0)
          << kind.what << ", rows of " << width;
  }
  EXPECT_TRUE(ProcessorDrawsMatchSdl());
}

TEST(ProcessorBlend, RowsOfEveryLengthAndOffsetBlendAlike) {
  // The wide steps and the pixel-by-pixel rest must agree wherever a row starts and ends.
  std::vector<tPixel> sources(37 * 11), targets(sources.size());
  for (std::size_t i = 0; i < sources.size(); ++i) {
    sources[i] = makePixel(int(i * 53), int(i * 11), int(i * 29), int(i * 3));
    targets[i] = makePixel(0, int(i * 17), int(i * 5), int(i * 41));
  }
  for (const tBlendModulation mod : {tBlendModulation{}, tBlendModulation{90, 255, 30, 200}})
    for (int width : {1, 3, 4, 5, 7, 37}) {
      const std::size_t n = sources.size() / std::size_t(width) * std::size_t(width);
      const std::vector<tPixel> s(sources.begin(), sources.begin() + long(n)), t(targets.begin(), targets.begin() + long(n));
      EXPECT_EQ(CopyDifferencesFromSdl(s, t, width, ECopyBlend::BLEND, mod), 0) << "rows of " << width;
    }
}

TEST(ProcessorBlend, ASampleThatIsNoPictureIsRefused) {
  const std::vector<tPixel> none, three(3), four(4);
  EXPECT_EQ(CopyDifferencesFromSdl(three, four, 1, ECopyBlend::BLEND, {}), -1) << "sources and targets of other sizes";
  EXPECT_EQ(CopyDifferencesFromSdl(four, four, 3, ECopyBlend::BLEND, {}), -1) << "not whole rows";
  EXPECT_EQ(CopyDifferencesFromSdl(four, four, 0, ECopyBlend::BLEND, {}), -1) << "no width";
  EXPECT_EQ(CopyDifferencesFromSdl(none, none, 1, ECopyBlend::BLEND, {}), -1) << "no pixels";
  EXPECT_EQ(GlowDifferencesFromSdl(TPixmap(), false, four, 2, {}), -1) << "no glow picture";
  EXPECT_EQ(GlowDifferencesFromSdl(TPixmap(2, 2), false, four, 3, {}), -1) << "glow over no whole rows";
}

// --- The full sweep, run by scripts/blend-full-sweep.sh only.

// Pixel i of a 4096 x 4096 square holds one of every (source alpha, source channel, target
// channel): red meets them as they are, green and blue in other orders; the target's top byte,
// which is no colour, varies too.
constexpr int kSide = 4096;

struct tEveryBlend {
  std::vector<tPixel> sources, targets;
  tEveryBlend() : sources(std::size_t(kSide) * kSide), targets(sources.size()) {
    for (int i = 0; i < kSide * kSide; ++i) {
      const int a = (i >> 16) & 255, c = (i >> 8) & 255, d = i & 255;
      sources[i] = makePixel(a, c, 255 - c, (c * 37) & 255);
      targets[i] = makePixel(i * 7, d, d ^ 0x5A, 255 - d);
    }
  }
};

TEST(ProcessorBlendFullSweep, DISABLED_EveryColourUnderEveryKindOfModulationLandsAsSdlDrawsIt) {
  const tEveryBlend every;
  for (const auto& kind : kEveryKindOfCopy)
    EXPECT_EQ(CopyDifferencesFromSdl(every.sources, every.targets, kSide, kind.blend, kind.mod), 0) << kind.what;
}

TEST(ProcessorBlendFullSweep, DISABLED_EveryColourBlendsAlikeInEachNarrowerStep) {
  // Rows of four pixels take only the four-at-a-time step, rows of three only the single one; the
  // whole square, with the widest step the processor has, is swept above.
  const tEveryBlend every;
  for (const tBlendModulation mod : {tBlendModulation{}, tBlendModulation{1, 254, 128, 77}})
    for (int width : {4, 3}) {
      const std::size_t n = every.sources.size() / std::size_t(width) * std::size_t(width);
      const std::vector<tPixel> s(every.sources.begin(), every.sources.begin() + long(n));
      const std::vector<tPixel> t(every.targets.begin(), every.targets.begin() + long(n));
      EXPECT_EQ(CopyDifferencesFromSdl(s, t, width, ECopyBlend::BLEND, mod), 0) << "rows of " << width;
    }
}

}  // namespace
