// A copy the processor works out, blended or replacing, is in every colour bit what SDL's software
// renderer draws for the same copy: one of every source colour, alpha and target colour under each kind of
// modulation, whichever step of a row blends it, rows of any length.
#include <gtest/gtest.h>

#include <vector>

#include "platform/processor_blend.h"

namespace {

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

TEST(ProcessorBlend, EveryColourUnderEveryKindOfModulationLandsAsSdlDrawsIt) {
  const tEveryBlend every;
  const struct {
    const char* what;
    tBlendModulation mod;
  } cases[] = {
      {"no modulation", {255, 255, 255, 255}},          {"alpha only, none left", {255, 255, 255, 0}},
      {"alpha only, a little", {255, 255, 255, 1}},     {"alpha only, half", {255, 255, 255, 128}},
      {"alpha only, nearly all", {255, 255, 255, 254}}, {"colour only", {200, 100, 50, 255}},
      {"colour to black", {0, 0, 0, 255}},              {"colour and alpha", {1, 254, 128, 77}},
  };
  for (const auto& c : cases) EXPECT_EQ(CopyDifferencesFromSdl(every.sources, every.targets, kSide, ECopyBlend::BLEND, c.mod), 0) << c.what;
  EXPECT_EQ(CopyDifferencesFromSdl(every.sources, every.targets, kSide, ECopyBlend::REPLACE, {}), 0) << "replacing";
  EXPECT_TRUE(ProcessorCopiesMatchSdl());
}

TEST(ProcessorBlend, EveryColourBlendsAlikeFourAtATimeAndOneByOne) {
  // Rows of four pixels take only the four-at-a-time step, rows of three only the single one; the
  // whole square, with the widest step the processor has, is checked above.
  const tEveryBlend every;
  for (const tBlendModulation mod : {tBlendModulation{}, tBlendModulation{1, 254, 128, 77}})
    for (int width : {4, 3}) {
      const std::size_t n = every.sources.size() / std::size_t(width) * std::size_t(width);
      const std::vector<tPixel> s(every.sources.begin(), every.sources.begin() + long(n));
      const std::vector<tPixel> t(every.targets.begin(), every.targets.begin() + long(n));
      EXPECT_EQ(CopyDifferencesFromSdl(s, t, width, ECopyBlend::BLEND, mod), 0) << "rows of " << width;
    }
}

TEST(ProcessorBlend, RowsOfEveryLengthAndOffsetBlendAlike) {
  // The four-at-a-time part and the pixel-by-pixel rest must agree wherever a row starts and ends.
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
  const std::vector<tPixel> three(3), four(4);
  EXPECT_EQ(CopyDifferencesFromSdl(three, four, 1, ECopyBlend::BLEND, {}), -1) << "sources and targets of other sizes";
  EXPECT_EQ(CopyDifferencesFromSdl(four, four, 3, ECopyBlend::BLEND, {}), -1) << "not whole rows";
  EXPECT_EQ(CopyDifferencesFromSdl(four, four, 0, ECopyBlend::BLEND, {}), -1) << "no width";
}

}  // namespace
