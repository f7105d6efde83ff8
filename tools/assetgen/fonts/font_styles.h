// The game's three bitmap fonts: which Debian font each is rendered from, at what size, and
// how its face, border and shadow layers look.
#pragma once

#include <cstdint>
#include <string>

struct tLayerLook {
  std::uint32_t colour = 0;  // 0xRRGGBB
  float opacity = 1;
};

struct tFontStyle {
  std::string outputPath;  // relative to the game folder
  std::string fontFile;    // a TrueType file of a Debian font package
  int pixelSize = 0;       // em size in pixels at drawing scale 1
  float emboldenPixels = 0;
  tLayerLook face, border, shadow;
  float borderRadius = 0;  // pixels at scale 1
  float shadowBlur = 0;    // Gaussian deviation in pixels
  int shadowOffsetX = 0, shadowOffsetY = 0;
};

// The UI font is drawn at scales 0.25 to 0.6 (0.3 for body text, 0.4 for headers), so its
// border and shadow are sized to stay about one screen pixel wide there. The newspaper fonts
// are drawn in the caller's ink colour (black newsprint, a red stamp): a white face, a light
// ink-spread border and only a trace of shadow, so the drawing colour shows as it is.
inline const tFontStyle GAME_FONT_STYLES[] = {
    {"graphics/fonts/uifont.fmf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 36, 0,
     {0xF6F0E1, 1.0f}, {0x1A1A1A, 1.0f}, {0x0F1B2D, 0.4f}, 2.5f, 2.5f, 3, 4},
    {"graphics/fonts/newsname.fmf", "/usr/share/fonts/truetype/dejavu/DejaVuSerifCondensed-Bold.ttf", 42, 0,
     {0xFFFFFF, 1.0f}, {0xFFFFFF, 0.35f}, {0xFFFFFF, 0.12f}, 1.0f, 1.5f, 1, 2},
    {"graphics/fonts/newsbody.fmf", "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", 38, 0.8f,
     {0xFFFFFF, 1.0f}, {0xFFFFFF, 0.3f}, {0xFFFFFF, 0.1f}, 1.0f, 1.5f, 1, 2},
};
