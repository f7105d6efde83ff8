// The card level's HUD pictures: the bottom bar with its day plate and wells, the run-counter
// side bars with their small cards, the prize-wheel icon, the power-up slots with gauge,
// counter, glow and scanner, and the ammo clip's bullets; with the places the game draws them.
#pragma once

#include <vector>

#include "tools/assetgen/art/art_canvas.h"
#include "tools/assetgen/art/interface_art_catalogue.h"

namespace art {

// The bottom bar: 13 frames of 64 x 64 laid side by side from x 0 (one 832-wide drawing), its
// top at the screen's y 536. Places below are in the bar's own coordinates.
inline constexpr int kGameHudFrames = 13;
inline constexpr double kDayLabelX = 19, kDayLabelY = 17, kDayNumberX = 48, kDayNumberY = 36;
inline constexpr double kWheelWellX = 145, kSlotWellY = 32;
inline constexpr double kFirstSlotX = 220, kSlotSpacing = 75;
inline constexpr int kPowerUpSlots = 5;
inline constexpr double kFirstBulletX = 610, kBulletSpacing = 24, kBulletY = 35;
inline constexpr int kBulletSlots = 8;

// The run-counter bars: 128 x 128, the left one hung at (0, 64), the right one at (128, 64).
inline constexpr int kSidebarSize = 128;
// Their texts are all drawn at one scale. The left bar's caption is centred on x 64 over the
// small cards' well; the right bar's two labels start at x 26 and must end before the plates of
// their counters at x 84.
inline constexpr double kSidebarTextScale = 0.4;
inline constexpr double kCaptionCentreX = 64, kCardWellLeft = 2, kCardWellWidth = 120;
inline constexpr double kRunLabelLeft = 26, kRunPlateLeft = 84;
// Small cards: 32 x 32 frames, suit x 13 + value - 1, laid 7 pixels apart so each shows its
// left strip under the next.
inline constexpr int kSmallCardSize = 32, kSmallCardStep = 7;

// Power-up slots: 64 x 64 frames, centred; the slot's disc has this radius.
inline constexpr double kSlotRadius = 27;

tCanvas drawGameHud();
tCanvas drawSidebarLeft();
tCanvas drawSidebarRight();
tCanvas drawSmallCards();
tCanvas drawSmallCardBlanks();
tCanvas drawSmallCardHighlight();
tCanvas drawWheelIcon();
tCanvas drawPowerUps();
tCanvas drawEmptyPowerUp();
tCanvas drawPowerUpGauge();
tCanvas drawGaugeCounter();
tCanvas drawPowerUpGlow();
tCanvas drawScanner();
tCanvas drawBullets();
tCanvas drawBulletSpin();
tCanvas drawBulletGlow();

// Shared with the map's bottom bar: the night-blue band under its brass rim (the whole 832-wide
// bar), the calendar day plate at its left end, and a thin brass divider at x.
void drawBarBody(cairo_t* cr);
void drawDayPlate(cairo_t* cr);
void drawDivider(cairo_t* cr, double x);

// A soft round glow (white core, amber rim, fading out) filling a square canvas.
tCanvas drawRoundGlow(int size, double coreAlpha);
// Recessed round well in a dark panel, the seat of an icon.
void drawWell(cairo_t* cr, double cx, double cy, double radius);

std::vector<tInterfaceImage> levelHudImages();

}  // namespace art
