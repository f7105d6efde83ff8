// The files the top bar loads, with how each is drawn.
#include "tools/assetgen/hud/hud_art.h"

namespace art {

std::vector<tInterfaceImage> hudImages() {
  constexpr auto folder = tDestination::gameFolder;
  constexpr auto lift = tBlackPixels::lift;
  return {
      {"graphics/hud/tophud.png", folder, lift, drawTopBar},
      {"graphics/hud/insignia.png", folder, lift, drawRankInsignia},
      {"graphics/hud/rankometer.png", folder, lift, drawRankMeterBar},
  };
}

}  // namespace art
