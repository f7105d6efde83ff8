// The game's colours and a few drawing helpers shared by every art step, so that screens made
// at different times keep one look: night-blue panels, brass highlights, cream paper.
#pragma once

#include <cairo.h>

#include <cstdint>

struct tColour {
  double r, g, b;
  static constexpr tColour fromHex(std::uint32_t rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
  }
  tColour mixedWith(tColour other, double amount) const {
    return {r + (other.r - r) * amount, g + (other.g - g) * amount, b + (other.b - b) * amount};
  }
};

namespace palette {
inline constexpr tColour kNightDeep = tColour::fromHex(0x0F1B2D);
inline constexpr tColour kNight = tColour::fromHex(0x1C2E4A);
inline constexpr tColour kNightLight = tColour::fromHex(0x2B4468);
inline constexpr tColour kAmber = tColour::fromHex(0xF2B33D);
inline constexpr tColour kBrass = tColour::fromHex(0xD9902B);
inline constexpr tColour kBrassDark = tColour::fromHex(0xB8732A);
inline constexpr tColour kPaper = tColour::fromHex(0xF6F0E1);
inline constexpr tColour kCardFace = tColour::fromHex(0xFFFFFF);
inline constexpr tColour kInk = tColour::fromHex(0x1A1A1A);
inline constexpr tColour kSuitRed = tColour::fromHex(0xC0262D);
inline constexpr tColour kPoliceBlue = tColour::fromHex(0x3C6E9F);
inline constexpr tColour kSafeGreen = tColour::fromHex(0x4F7F5A);
inline constexpr tColour kAlertRed = tColour::fromHex(0xD23A2E);
}  // namespace palette

void setColour(cairo_t* cr, tColour colour, double alpha = 1.0);
void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
// Fills the current path, then strokes its outline over the fill; the path is used up.
void fillAndOutline(cairo_t* cr, tColour fill, tColour outline, double lineWidth, double outlineAlpha = 1.0);
// Fills the current path with a gentle top-to-bottom gradient.
void fillVerticalGradient(cairo_t* cr, double top, double bottom, tColour topColour, tColour bottomColour);
// A dark panel with a 1 px light bevel, as every interface panel looks.
void drawPanel(cairo_t* cr, double x, double y, double w, double h, double radius);
// A soft drop shadow under a rounded rectangle: `blur` px wide, `opacity` 0.25 to 0.4.
void drawSoftShadow(cairo_t* cr, double x, double y, double w, double h, double radius, double blur,
                    double opacity);
