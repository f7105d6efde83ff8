// A step of the processor's drawing broken on purpose (one source alpha worked out wrong where a
// row goes one pixel at a time) makes the game leave every copy and glow to SDL: the check before
// the first one notices, and the frame comes out as SDL draws it, pixel for pixel.
#include <gtest/gtest.h>

#include <vector>

#include "headless_display.h"
#include "platform/draw_queue_hidden.h"
#include "platform/processor_check.h"
#include "platform/processor_fault.h"

namespace {

constexpr unsigned kBrokenAlpha = 77;

// Three pixels wide, so every row of it goes one pixel at a time; of one alpha throughout, so a
// stretch mixes only that alpha too.
TImagePtr narrowPicture(int flags) {
  TPixmap p(3, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 3; ++x) p.WritePixel(x, y, makePixel(int(kBrokenAlpha), 40 + x * 70, 200 - y * 9, 90 + y * 5));
  return CreateImageFromPixmap(p, flags);
}

TImagePtr backdrop() {
  TPixmap p(64, 48);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) p.WritePixel(x, y, makePixel(255, x * 4, y * 5, (x * y) & 255));
  return CreateImageFromPixmap(p, 0);
}

class ProcessorFallback : public ::testing::Test {
 protected:
  void TearDown() override {
    BreakOneByOneStepForTest(EOneByOneStep::NONE, 0);
    SetDrawingShortcuts(true);
    ResetDrawState();
    if (IsDisplayOpen()) CloseDisplay();
  }

  // An opaque backdrop copied over the clear, a narrow picture blended on it, a narrow glow added
  // at its size and one stretched with filtering: each kind of draw the processor may take over.
  TPixmap drawFrame(bool shortcuts) {
    EXPECT_TRUE(OpenDisplay({64, 48, false, 60}));
    SetVirtualResolution(64, 48);
    ResetDrawState();
    SetDrawingShortcuts(shortcuts);
    SetClsColour(10, 20, 30);
    Cls();
    SetBlendMode(EBlend::SOLID);
    DrawImage(ground, 0, 0);
    SetBlendMode(EBlend::ALPHA);
    DrawImage(blended, 5, 5);
    SetBlendMode(EBlend::LIGHT);
    DrawImage(glow, 20, 5);
    SetDrawScale(2, 2);
    DrawImage(filteredGlow, 30, 5);
    ResetDrawState();
    TPixmap frame = GrabBackBuffer(0, 0, 64, 48);
    CloseDisplay();
    return frame;
  }

  static long long differingPixels(const TPixmap& a, const TPixmap& b) {
    long long differing = 0;
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 64; ++x) differing += a.ReadPixel(x, y) != b.ReadPixel(x, y);
    return differing;
  }

  TImagePtr ground = backdrop();
  TImagePtr blended = narrowPicture(0);
  TImagePtr glow = narrowPicture(0);
  TImagePtr filteredGlow = narrowPicture(IMAGE_FILTERED);
};

TEST_F(ProcessorFallback, ABrokenStepMakesSdlDrawEveryCopyAndGlow) {
  const std::vector<tPixel> targets(3 * 16, makePixel(0, 30, 60, 90)), doubled(6 * 32, makePixel(0, 30, 60, 90));
  const struct {
    const char* what;
    EOneByOneStep step;
    // What the broken step now draws otherwise than SDL: pixels of the narrow picture.
    long long (*brokenPixels)(const TPixmap& picture, const std::vector<tPixel>& targets,
                              const std::vector<tPixel>& doubled);
  } cases[] = {
      {"a blended copy", EOneByOneStep::BLEND,
       [](const TPixmap& p, const std::vector<tPixel>& t, const std::vector<tPixel>&) {
         return CopyDifferencesFromSdl(std::vector<tPixel>(p.data(), p.data() + t.size()), t, 3, ECopyBlend::BLEND, {});
       }},
      {"a glow at its size", EOneByOneStep::LIGHT,
       [](const TPixmap& p, const std::vector<tPixel>& t, const std::vector<tPixel>&) {
         return GlowDifferencesFromSdl(p, false, t, 3, {});
       }},
      {"a stretched glow", EOneByOneStep::STRETCHED_LIGHT,
       [](const TPixmap& p, const std::vector<tPixel>&, const std::vector<tPixel>& d) {
         return GlowDifferencesFromSdl(p, true, d, 6, {});
       }},
  };
  const TPixmap bySdl = drawFrame(false);
  const tShortcutCounts beforeClean = ShortcutCounts();
  const TPixmap clean = drawFrame(true);
  const tShortcutCounts afterClean = ShortcutCounts();
  ASSERT_TRUE(ProcessorDrawsMatchSdl());
  ASSERT_GT(afterClean.copied, beforeClean.copied) << "the processor copied nothing to begin with";
  ASSERT_GT(afterClean.addedUp, beforeClean.addedUp) << "the processor added up no glow to begin with";
  ASSERT_EQ(differingPixels(clean, bySdl), 0);
  const TPixmap picture = blended->frame(0);
  for (const auto& c : cases) {
    BreakOneByOneStepForTest(c.step, kBrokenAlpha);
    EXPECT_GT(c.brokenPixels(picture, targets, doubled), 0) << c.what << ": the step is not broken";
    const tShortcutCounts before = ShortcutCounts();
    const TPixmap drawn = drawFrame(true);
    const tShortcutCounts after = ShortcutCounts();
    EXPECT_FALSE(ProcessorDrawsMatchSdl()) << c.what;
    EXPECT_EQ(after.copied, before.copied) << c.what << ": the processor still copied";
    EXPECT_EQ(after.addedUp, before.addedUp) << c.what << ": the processor still added glows up";
    EXPECT_EQ(differingPixels(drawn, bySdl), 0) << c.what;
    BreakOneByOneStepForTest(EOneByOneStep::NONE, 0);
    EXPECT_TRUE(ProcessorDrawsMatchSdl()) << c.what << ": mended, the processor draws again";
  }
}

}  // namespace
