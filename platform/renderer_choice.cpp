// The render driver order: software wherever OpenGL would be the processor anyway, so the start
// never loads a graphics driver (and remakes the window for it) only to throw it away.
#include "platform/renderer_choice.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {
const std::string SOFTWARE = SOFTWARE_RENDER_DRIVER;

// Mesa's and others' OpenGL (and Vulkan) rasterisers that run on the processor.
constexpr const char* kProcessorRasterisers[] = {"llvmpipe", "softpipe", "swrast", "swr", "lavapipe",
                                                  "software rasterizer"};

bool offered(const tRendererOffer& offer, const std::string& name) {
  return std::find(offer.drivers.begin(), offer.drivers.end(), name) != offer.drivers.end();
}

bool anyDeviceFile() {
  std::error_code error;
  for (const char* vendor : {"/dev/nvidia0", "/dev/nvidiactl"})
    if (std::filesystem::exists(vendor, error)) return true;
  std::filesystem::directory_iterator dri("/dev/dri", error), end;
  for (; !error && dri != end; dri.increment(error)) {
    const std::string name = dri->path().filename().string();
    if (name.starts_with("renderD") || name.starts_with("card")) return true;
  }
  return false;
}
}  // namespace

bool IsGlRenderDriver(const std::string& driver) { return driver.starts_with("opengl"); }

bool NamesProcessorRasteriser(const std::string& name) {
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
  for (const char* cpu : kProcessorRasterisers)
    if (lower.find(cpu) != std::string::npos) return true;
  return false;
}

bool GlDrawsOnProcessor(const tGlFacts& facts) {
  if (facts.forcedSoftware || NamesProcessorRasteriser(facts.galliumDriver)) return true;
  return !facts.graphicsDevice;
}

tGlFacts ReadGlFacts() {
  tGlFacts facts;
  const char* software = std::getenv("LIBGL_ALWAYS_SOFTWARE");
  facts.forcedSoftware = software && *software && std::strcmp(software, "0") != 0 &&
                         std::strcmp(software, "false") != 0;
  if (const char* gallium = std::getenv("GALLIUM_DRIVER")) facts.galliumDriver = gallium;
  facts.graphicsDevice = anyDeviceFile();
  return facts;
}

std::vector<std::string> RenderDriversToTry(const tRendererOffer& offer) {
  std::vector<std::string> order;
  const bool hasSoftware = offered(offer, SOFTWARE);
  // A driver asked for by name is tried even where it would be slow: someone chose it.
  if (!offer.wanted.empty() && offer.wanted != SOFTWARE && offered(offer, offer.wanted)) {
    order.push_back(offer.wanted);
  } else if (offer.wanted.empty() && !offer.headless) {
    for (const std::string& driver : offer.drivers)
      if (driver != SOFTWARE && !(offer.glOnProcessor && IsGlRenderDriver(driver))) order.push_back(driver);
  }
  if (hasSoftware) order.push_back(SOFTWARE);
  return order;
}
