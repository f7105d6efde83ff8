// The render driver order over what a machine offers, and the display keeping OpenGL unloaded
// where it would only draw on the processor.
#include <gtest/gtest.h>

#include "headless_display.h"
#include "platform/display_window.h"
#include "platform/renderer_choice.h"

namespace {

using tList = std::vector<std::string>;
// The driver list a Linux build is taken to offer, in the order expected when nothing argues
// against acceleration; several rows use it both as the offer and as the expected answer.
const tList LINUX_DRIVERS{"opengl", "opengles2", "software"};

// One row of the table: a label printed on failure, what the machine offers, and the drivers
// expected to be tried, in order.
struct tChoiceCase {
  const char* what;
  tRendererOffer offer;
  tList expected;
};

TEST(RendererChoice, OrderOverWhatTheMachineOffers) {
  // In each offer the first flag marks a headless display, the second marks OpenGL drawing on the
  // processor, and the string names a driver asked for. A named driver that is built in goes first
  // with software after it, so "opengl" on a processor-only machine gives {"opengl", "software"};
  // a name not built in falls back to software alone.
  const tChoiceCase cases[] = {
      {"a real graphics card: accelerated first", {LINUX_DRIVERS, false, false, ""}, LINUX_DRIVERS},
      {"OpenGL only on the processor: software alone", {LINUX_DRIVERS, false, true, ""}, {"software"}},
      {"no GL driver built in", {{"software"}, false, false, ""}, {"software"}},
      {"no GL driver and processor-only facts", {{"software"}, false, true, ""}, {"software"}},
      {"headless display", {LINUX_DRIVERS, true, false, ""}, {"software"}},
      {"asked for by name beats processor-only", {LINUX_DRIVERS, false, true, "opengl"}, {"opengl", "software"}},
      {"asked for by name on a card", {LINUX_DRIVERS, false, false, "opengles2"}, {"opengles2", "software"}},
      {"asked for software", {LINUX_DRIVERS, false, false, "software"}, {"software"}},
      {"asked for a driver not built in", {LINUX_DRIVERS, false, false, "direct3d"}, {"software"}},
      {"nothing offered at all", {{}, false, false, ""}, {}},
  };
  for (const tChoiceCase& c : cases) EXPECT_EQ(RenderDriversToTry(c.offer), c.expected) << c.what;
}

TEST(RendererChoice, WhenOpenGlDrawsOnTheProcessor) {
  // Each row pairs the facts read from the machine (software forced, the Gallium driver name,
  // whether a graphics device file was found) with whether OpenGL is expected to draw on the
  // processor.
  struct tCase {
    tGlFacts facts;
    bool onProcessor;
  };
  // A missing device file or forced software is enough on its own; a Gallium name decides only by
  // whether it names a processor rasteriser.
  const tCase cases[] = {
      {{false, "", true}, false},          // a card and nothing forcing software
      {{false, "", false}, true},          // no device file: Mesa's processor rasteriser
      {{true, "", true}, true},            // LIBGL_ALWAYS_SOFTWARE
      {{false, "llvmpipe", true}, true},   // GALLIUM_DRIVER naming a processor rasteriser
      {{false, "softpipe", true}, true},
      {{false, "radeonsi", true}, false},  // GALLIUM_DRIVER naming a card's driver
  };
  for (const tCase& c : cases)
    EXPECT_EQ(GlDrawsOnProcessor(c.facts), c.onProcessor)
        << c.facts.forcedSoftware << " '" << c.facts.galliumDriver << "' " << c.facts.graphicsDevice;
}

TEST(RendererChoice, ProcessorRasterisersAreKnownByGalliumNameAndByOpenGlRendererText) {
  // Names arrive both as bare Gallium names and as full renderer strings, so a card's string that
  // mentions LLVM must not match "llvmpipe"; an empty name counts as no rasteriser.
  const struct {
    const char* name;
    bool onProcessor;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"Software Rasterizer", true},
      {"softpipe", true},
      {"swrast", true},
      {"lavapipe", true},
      {"Mesa DRI Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},  // LLVM compiles, a card draws
      {"radeonsi", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(NamesProcessorRasteriser(c.name), c.onProcessor) << "'" << c.name << "'";
}

TEST(RendererChoice, EnvironmentForcingSoftwareIsRead) {
  // The value is copied before setenv runs, since setenv may overwrite the storage getenv's
  // pointer refers to, and it is put back at the end so later tests see the environment unchanged.
  const char* saved = std::getenv("LIBGL_ALWAYS_SOFTWARE");
  const std::string before = saved ? saved : "";
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  EXPECT_TRUE(ReadGlFacts().forcedSoftware);
  EXPECT_TRUE(GlDrawsOnProcessor(ReadGlFacts()));
  // Setting the variable is not enough on its own: the value "0" is expected to read as not
  // forced.
  setenv("LIBGL_ALWAYS_SOFTWARE", "0", 1);
  EXPECT_FALSE(ReadGlFacts().forcedSoftware);
  if (saved) setenv("LIBGL_ALWAYS_SOFTWARE", before.c_str(), 1); else unsetenv("LIBGL_ALWAYS_SOFTWARE");
}

// The display's own path: the software renderer on a window made once, without OpenGL.
TEST_F(HeadlessDisplay, SoftwarePathMakesNoOpenGlContext) {
  // Under the headless fixture the chosen renderer is expected to be the software one.
  EXPECT_EQ(GetRendererName(), "software");
  EXPECT_FALSE(DisplayUsesOpenGl());
}

}  // namespace
