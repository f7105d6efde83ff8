// The intro's and outro's pictures: the harbour city panorama (a faded television print for the
// intro, full dusk colour for the outro), the frame laid over both, and the intro's drifting
// television line and picture noise.
#pragma once

#include <vector>

#include "tools/assetgen/art/art_canvas.h"
#include "tools/assetgen/art/interface_art_catalogue.h"

namespace seqart {

inline constexpr int kPanoramaWidth = 1536;
inline constexpr int kPanoramaHeight = 512;
inline constexpr int kPanoramaFrame = 512;
inline constexpr int kOverlayWidth = 800;
inline constexpr int kOverlayHeight = 600;
// The frame's border: the picture shows untouched inside this inset (and the rounded corners).
inline constexpr int kOverlayInset = 34;
inline constexpr int kOverlayCornerRadius = 46;
inline constexpr int kTvLineWidth = 16;
inline constexpr int kTvLineHeight = 128;
inline constexpr int kNoiseSize = 128;

enum class tPanoramaTone { faded, colour };

art::tCanvas drawPanorama(tPanoramaTone tone);
art::tCanvas drawOverlayFrame();
art::tCanvas drawTvLine();
art::tCanvas drawNoise();

std::vector<art::tInterfaceImage> sequenceImages();

}  // namespace seqart
