// The files the newspaper screen loads, with how each is drawn.
#include "tools/assetgen/newspaper/newspaper_art.h"

namespace newsart {

std::vector<art::tInterfaceImage> newspaperImages() {
  constexpr auto folder = art::tDestination::gameFolder;
  constexpr auto lift = art::tBlackPixels::lift;
  return {
      {"graphics/newspaper/newspaper.png", folder, lift, drawFrontPage},
      {"graphics/newspaper/spinpaper.png", folder, lift, drawSpinPaper},
      {"graphics/newspaper/background.png", folder, lift, drawDesk},
  };
}

}  // namespace newsart
