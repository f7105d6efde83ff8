// The files the headquarters and the police computer load, with how each is drawn.
#include <string>

#include "tools/assetgen/hq/hq_art.h"
#include "tools/assetgen/hq/hq_layout.h"

namespace hqart {

// Pairs each file path the game loads with the function that draws it. Thirteen fixed office and
// computer pictures come first, then four files per award, appended in award order.
std::vector<art::tInterfaceImage> hqImages() {
  std::vector<art::tInterfaceImage> images = {
      art::gameFile("graphics/hq/bkg.png", drawOffice),
      art::gameFile("graphics/hq/monitor.png", drawMonitorGlow),
      art::gameFile("graphics/hq/fan.png", drawFan),
      art::gameFile("graphics/hq/exit.png", drawExitSign),
      art::gameFile("graphics/hq/computer.png", drawComputerScreen),
      art::gameFile("graphics/hq/frame.png", drawPhotoFrame),
      art::gameFile("graphics/hq/suspectpanelborder.png", drawSuspectBorder),
      art::gameFile("graphics/hq/heldclue.png", drawHeldClueBorder),
      art::gameFile("graphics/hq/suspectpanelhighlight.png", drawPanelGlowBorder),
      art::gameFile("graphics/hq/infoicons.png", drawInfoIcons),
      art::gameFile("graphics/hq/comp_off.png", drawPowerButton),
      art::gameFile("graphics/hq/warrant.png", drawWarrantButtons),
      art::gameFile("graphics/hq/assignclues.png", drawAssignCluesButton),
  };
  // Award i gets four files from one stem. For award 3 they are graphics/hq/awards/3.png (won
  // plaque), 3s.png (keepsake), 3e.png (empty place) and 3h.png (glow).
  for (int i = 0; i < kAwardCount; ++i) {
    const std::string stem = "graphics/hq/awards/" + std::to_string(i);
    // The lambdas capture i by value, so each callable keeps its own award number for as long as
    // it is kept.
    images.push_back(art::gameFile(stem + ".png", [i] { return drawPlaque(i); }));
    images.push_back(art::gameFile(stem + "s.png", [i] { return drawExtra(i); }));
    images.push_back(art::gameFile(stem + "e.png", [i] { return drawEmptyPlaque(i); }));
    images.push_back(art::gameFile(stem + "h.png", [i] { return drawPlaqueGlow(i); }));
  }
  return images;
}

}  // namespace hqart
