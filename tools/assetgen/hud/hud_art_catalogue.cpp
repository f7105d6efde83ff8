// The files the top bar loads, with how each is drawn.
#include "tools/assetgen/hud/hud_art.h"

namespace art {

std::vector<tInterfaceImage> hudImages() {
  return {
      gameFile("graphics/hud/tophud.png", drawTopBar),
      gameFile("graphics/hud/insignia.png", drawRankInsignia),
      gameFile("graphics/hud/rankometer.png", drawRankMeterBar),
  };
}

}  // namespace art
