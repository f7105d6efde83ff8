// The top bar's pictures: the bar itself, the rank meter's bar and the rank insignia, with the
// layout the game draws them in, and the catalogue of the files they are written to.
#pragma once

#include <vector>

#include "tools/assetgen/art/art_canvas.h"
#include "tools/assetgen/art/interface_art_catalogue.h"

namespace art {

// The bar: 13 frames of 64 x 64 that the game lays side by side from x 0, so one 832-wide
// drawing. Its body fills rows 0 to kTopBarBodyHeight - 1; a soft shadow hangs below.
inline constexpr int kTopBarFrames = 13;
inline constexpr int kTopBarBodyHeight = 42;
// Where the game puts the texts and the insignia on the bar (screen = picture coordinates).
inline constexpr double kTitleCentreX = 400, kCashRightX = 704, kTextTop = 14;
inline constexpr double kInsigniaScreenX = 40, kInsigniaScreenY = 26;

// The rank meter's bar: 2 frames of 128 x 32, frame 0 empty, frame 1 filled; the trough
// occupies rows kMeterTroughTop to kMeterTroughBottom - 1 in both.
inline constexpr int kMeterWidth = 128, kMeterHeight = 32;
inline constexpr int kMeterTroughTop = 7, kMeterTroughBottom = 29;

// The insignia: one 64 x 64 frame per rank 0 to 6, a round badge centred on the handle.
inline constexpr int kInsigniaFrames = 7;
inline constexpr double kInsigniaCentre = 30, kInsigniaRadius = 26;

tCanvas drawTopBar();
tCanvas drawRankMeterBar();
tCanvas drawRankInsignia();

std::vector<tInterfaceImage> hudImages();

}  // namespace art
