// The files the map's bottom bar loads, with how each is drawn.
#include "tools/assetgen/maphud/map_hud_art.h"

namespace art {

std::vector<tInterfaceImage> mapHudImages() {
  constexpr auto folder = tDestination::gameFolder;
  constexpr auto lift = tBlackPixels::lift;
  return {
      {"graphics/hud/maphud.png", folder, lift, drawMapHud},
      {"graphics/hud/clickmouse.png", folder, lift, drawClickMouse},
      {"graphics/hud/hudhover.png", folder, lift, drawHudHover},
  };
}

}  // namespace art
