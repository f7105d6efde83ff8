// The game's three bitmap fonts: which Debian font each is rendered from, at what size, and
// how its face, border and shadow layers look.
#pragma once

#include <string>

#include "tools/assetgen/core/palette.h"

struct tLayerLook {
  tColour colour;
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

// White takes the drawing colour unchanged.
inline constexpr tColour WHITE = tColour::fromHex(0xFFFFFF);

// The UI font is drawn at scales 0.25 to 0.6 (0.3 for body text, 0.4 for headers), so its
// border and shadow stay under a screen pixel wide there. The calendar's day is drawn with every
// layer in plain black at 0.4 by 0.5: a wider border or a looser shadow closes the counters of
// its digits into blots. The newspaper fonts
// are drawn in the caller's ink colour (black newsprint, a red stamp): a white face, a light
// ink-spread border and only a trace of shadow, so the drawing colour shows as it is.
inline const tFontStyle GAME_FONT_STYLES[] = {
    {"graphics/fonts/uifont.fmf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 36, 0,
     {palette::kPaper, 1.0f}, {palette::kInk, 1.0f}, {palette::kNightDeep, 0.4f}, 1.5f, 1.5f, 2, 2},
    {"graphics/fonts/newsname.fmf", "/usr/share/fonts/truetype/dejavu/DejaVuSerifCondensed-Bold.ttf", 42, 0,
     {WHITE, 1.0f}, {WHITE, 0.35f}, {WHITE, 0.12f}, 1.0f, 1.5f, 1, 2},
    {"graphics/fonts/newsbody.fmf", "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", 38, 0.8f,
     {WHITE, 1.0f}, {WHITE, 0.3f}, {WHITE, 0.1f}, 1.0f, 1.5f, 1, 2},
};
