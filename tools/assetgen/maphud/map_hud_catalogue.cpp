// The files the map's bottom bar loads, with how each is drawn.
#include "tools/assetgen/maphud/map_hud_art.h"

namespace art {

std::vector<tInterfaceImage> mapHudImages() {
  return {
      gameFile("graphics/hud/maphud.png", drawMapHud),
      gameFile("graphics/hud/clickmouse.png", drawClickMouse),
      gameFile("graphics/hud/hudhover.png", drawHudHover),
  };
}

}  // namespace art
