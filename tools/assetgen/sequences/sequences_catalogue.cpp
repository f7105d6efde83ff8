// The files the intro and the outro load, with how each is drawn.
#include "tools/assetgen/sequences/sequence_art.h"

namespace seqart {

std::vector<art::tInterfaceImage> sequenceImages() {
  constexpr auto folder = art::tDestination::gameFolder;
  constexpr auto lift = art::tBlackPixels::lift;
  return {
      {"graphics/sequences/bigcity.png", folder, lift, [] { return drawPanorama(tPanoramaTone::faded); }},
      {"graphics/sequences/bigcitycolor.png", folder, lift, [] { return drawPanorama(tPanoramaTone::colour); }},
      {"graphics/sequences/overlay.png", folder, lift, drawOverlayFrame},
      {"graphics/sequences/tvline.png", folder, lift, drawTvLine},
      {"graphics/sequences/noise.png", folder, art::tBlackPixels::keep, drawNoise},
  };
}

}  // namespace seqart
