// Which render drivers the display tries, in order, decided from what the machine offers before
// any renderer (or OpenGL context) is made.
#pragma once

#include <string>
#include <vector>

// What an OpenGL driver here would run on, read from the environment and the device files.
struct tGlFacts {
  bool forcedSoftware = false;  // LIBGL_ALWAYS_SOFTWARE asks Mesa for its processor rasteriser
  std::string galliumDriver;    // GALLIUM_DRIVER, when set
  bool graphicsDevice = false;  // a GPU device file (a render node, a card, a vendor's device)
};

// True when OpenGL would only rasterise on the processor.
bool GlDrawsOnProcessor(const tGlFacts& facts);
// This machine's facts: the environment and /dev.
tGlFacts ReadGlFacts();

struct tRendererOffer {
  std::vector<std::string> drivers;  // SDL's render drivers in its own order of preference
  bool headless = false;             // a display driver that shows nothing
  bool glOnProcessor = false;
  std::string wanted;                // SDL_RENDER_DRIVER, when set
};

// The drivers to try in order; "software" (when offered) comes last as the one that always works.
std::vector<std::string> RenderDriversToTry(const tRendererOffer& offer);
// True for drivers that draw through OpenGL or OpenGL ES.
bool IsGlRenderDriver(const std::string& driver);

// SDL's own render driver that draws on the processor, the one that always works.
inline constexpr const char* SOFTWARE_RENDER_DRIVER = "software";
// True when `name`, a Gallium driver's name or the OpenGL renderer's (glGetString(GL_RENDERER),
// any case, as "llvmpipe (LLVM 15.0.6, 256 bits)"), names a rasteriser that runs on the processor.
bool NamesProcessorRasteriser(const std::string& name);
