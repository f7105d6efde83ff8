// The files the headquarters and the police computer load, with how each is drawn.
#include <string>

#include "tools/assetgen/hq/hq_art.h"
#include "tools/assetgen/hq/hq_layout.h"

namespace hqart {

std::vector<art::tInterfaceImage> hqImages() {
  constexpr auto folder = art::tDestination::gameFolder;
  constexpr auto lift = art::tBlackPixels::lift;
  std::vector<art::tInterfaceImage> images = {
      {"graphics/hq/bkg.png", folder, lift, drawOffice},
      {"graphics/hq/monitor.png", folder, lift, drawMonitorGlow},
      {"graphics/hq/fan.png", folder, lift, drawFan},
      {"graphics/hq/exit.png", folder, lift, drawExitSign},
      {"graphics/hq/computer.png", folder, lift, drawComputerScreen},
      {"graphics/hq/frame.png", folder, lift, drawPhotoFrame},
      {"graphics/hq/suspectpanelborder.png", folder, lift, drawSuspectBorder},
      {"graphics/hq/heldclue.png", folder, lift, drawHeldClueBorder},
      {"graphics/hq/suspectpanelhighlight.png", folder, lift, drawPanelGlowBorder},
      {"graphics/hq/infoicons.png", folder, lift, drawInfoIcons},
      {"graphics/hq/comp_off.png", folder, lift, drawPowerButton},
      {"graphics/hq/warrant.png", folder, lift, drawWarrantButtons},
      {"graphics/hq/assignclues.png", folder, lift, drawAssignCluesButton},
  };
  for (int i = 0; i < kAwardCount; ++i) {
    const std::string stem = "graphics/hq/awards/" + std::to_string(i);
    images.push_back({stem + ".png", folder, lift, [i] { return drawPlaque(i); }});
    images.push_back({stem + "s.png", folder, lift, [i] { return drawExtra(i); }});
    images.push_back({stem + "e.png", folder, lift, [i] { return drawEmptyPlaque(i); }});
    images.push_back({stem + "h.png", folder, lift, [i] { return drawPlaqueGlow(i); }});
  }
  return images;
}

}  // namespace hqart
