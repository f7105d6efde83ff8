// The bottom bar of the city map and headquarters: the bar with its day plate, ticker panel,
// map-pin and magnifier buttons and count boxes; the click-for-more icon; the buttons' hover
// light, which is also their hit shape. With the places the game draws them.
#pragma once

#include <vector>

#include "tools/assetgen/art/art_canvas.h"
#include "tools/assetgen/art/interface_art_catalogue.h"

namespace art {

// The bar: 13 frames of 64 x 64 side by side from x 0, its top at the screen's y 536. Places
// below are in the bar's own coordinates.
inline constexpr int kMapHudFrames = 13;
inline constexpr double kTickerLeft = 100, kTickerRight = 556;  // text from x 155, 355 wide
inline constexpr double kTickerTextX = 155, kTickerTextY = 36;
inline constexpr double kClickIconX = 535, kClickIconY = 42;
inline constexpr double kMapPinX = 595, kMagnifierX = 708;  // button centres, 64 wide
inline constexpr double kScenesCountX = 646, kCluesCountX = 760, kCountTextY = 35;

// The hover light hangs from (32, 64): drawn at (button x, 600) it covers the bar's full height.
inline constexpr int kHoverSize = 64;
inline constexpr int kClickIconSize = 32;

tCanvas drawMapHud();
tCanvas drawClickMouse();
tCanvas drawHudHover();

std::vector<tInterfaceImage> mapHudImages();

}  // namespace art
