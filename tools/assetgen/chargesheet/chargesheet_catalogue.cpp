// The files the charge sheet loads, with how each is drawn.
#include "tools/assetgen/chargesheet/chargesheet_art.h"

namespace chargesheetart {

std::vector<art::tInterfaceImage> chargeSheetImages() {
  return {
      art::gameFile("graphics/chargesheet/chargesheet.png", drawSheet),
      art::gameFile("graphics/chargesheet/background.png", drawDesk),
      art::gameFile("graphics/chargesheet/stamp.png", drawStamp),
  };
}

}  // namespace chargesheetart
