// The files the intro and the outro load, with how each is drawn.
#include "tools/assetgen/sequences/sequence_art.h"

namespace seqart {

std::vector<art::tInterfaceImage> sequenceImages() {
  return {
      art::gameFile("graphics/sequences/bigcity.png", [] { return drawPanorama(tPanoramaTone::faded); }),
      art::gameFile("graphics/sequences/bigcitycolor.png", [] { return drawPanorama(tPanoramaTone::colour); }),
      art::gameFile("graphics/sequences/overlay.png", drawOverlayFrame),
      art::gameFile("graphics/sequences/tvline.png", drawTvLine),
      art::gameFile("graphics/sequences/noise.png", drawNoise, art::tBlackPixels::keep),
  };
}

}  // namespace seqart
