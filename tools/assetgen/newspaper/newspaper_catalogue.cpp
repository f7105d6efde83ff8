// The files the newspaper screen loads, with how each is drawn.
#include "tools/assetgen/newspaper/newspaper_art.h"

namespace newsart {

std::vector<art::tInterfaceImage> newspaperImages() {
  return {
      art::gameFile("graphics/newspaper/newspaper.png", drawFrontPage),
      art::gameFile("graphics/newspaper/spinpaper.png", drawSpinPaper),
      art::gameFile("graphics/newspaper/background.png", drawDesk),
  };
}

}  // namespace newsart
