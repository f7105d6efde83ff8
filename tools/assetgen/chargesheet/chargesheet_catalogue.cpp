// The files the charge sheet loads, with how each is drawn.
#include "tools/assetgen/chargesheet/chargesheet_art.h"

namespace chargesheetart {

std::vector<art::tInterfaceImage> chargeSheetImages() {
  constexpr auto folder = art::tDestination::gameFolder;
  constexpr auto lift = art::tBlackPixels::lift;
  return {
      {"graphics/chargesheet/chargesheet.png", folder, lift, drawSheet},
      {"graphics/chargesheet/background.png", folder, lift, drawDesk},
      {"graphics/chargesheet/stamp.png", folder, lift, drawStamp},
  };
}

}  // namespace chargesheetart
