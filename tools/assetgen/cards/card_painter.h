// Drawing helpers shared by the card art: the palette, the card body's outline, suit shapes,
// text, soft shadows and writing surfaces and frame strips as PNG files.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>

#include "tools/assetgen/core/palette.h"

struct tGenContext;

namespace cardart {

using tRGB = tColour;
constexpr tColour hex(unsigned rgb) { return tColour::fromHex(rgb); }

// The game's palette under the names the card art uses.
inline constexpr tColour kInk = palette::kInk;
inline constexpr tColour kPaper = palette::kPaper;
inline constexpr tColour kCardWhite = palette::kCardFace;
inline constexpr tColour kSuitRed = palette::kSuitRed;
inline constexpr tColour kBrass = palette::kBrassDark;
inline constexpr tColour kAmber = palette::kAmber;
inline constexpr tColour kNightDeep = palette::kNightDeep;
inline constexpr tColour kNightMid = palette::kNight;
inline constexpr tColour kNightLight = palette::kNightLight;

// Card frames are 128 by 256; the body fills the top 128 by 192 less a 2-pixel margin, so two
// cards 80 layout units apart (128 pixels at the grid's scale) never touch.
constexpr int kFrameW = 128;
constexpr int kFrameH = 256;
constexpr double kBodyX = 2, kBodyY = 2, kBodyW = 124, kBodyH = 188, kBodyRadius = 10;

using ::setColour;
inline void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
  roundedRectPath(cr, x, y, w, h, radius);
}
void cardBodyPath(cairo_t* cr);
// A soft shadow under the body, kept below half alpha so it never counts in hit tests.
void cardShadow(cairo_t* cr);
// Suits 0 hearts, 1 clubs, 2 diamonds, 3 spades, centred on (cx, cy) with the given height.
void suitShape(cairo_t* cr, int suit, double cx, double cy, double size);
tRGB suitColour(int suit);
// Text centred on (cx, cy) in DejaVu Sans (bold when asked) at a pixel size.
void centredText(cairo_t* cr, const std::string& text, double cx, double cy, double size, bool bold = true);
void outlinedText(cairo_t* cr, const std::string& text, double cx, double cy, double size, const tRGB& fill,
                  const tRGB& outline, double outlineWidth);

// Paints `frames` frames of w by h, `columns` to a row (all in one row when 0), into one image
// and writes it under the game folder (relative path); each frame is painted by
// paint(cr, index) with the origin at its corner. Frames are read back row by row.
void writeStrip(tGenContext& ctx, const std::string& relative, int w, int h, int frames,
                const std::function<void(cairo_t*, int)>& paint, int columns = 0);
void writeImage(tGenContext& ctx, const std::string& relative, int w, int h, const std::function<void(cairo_t*)>& paint);

}  // namespace cardart
