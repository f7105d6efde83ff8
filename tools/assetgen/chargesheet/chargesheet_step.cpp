// Registers the charge sheet's pictures with the asset generator.
#include "tools/assetgen/chargesheet/chargesheet_art.h"
#include "tools/assetgen/core/file_output.h"
#include "tools/assetgen/core/generator.h"

namespace {

void generateChargeSheetArt(tGenContext& ctx) {
  for (const art::tInterfaceImage& image : chargesheetart::chargeSheetImages()) {
    writeFileBytes(ctx.out(image.path), art::encodePng(image.draw(), image.black));
    ctx.imagesWritten.push_back(image.path);
  }
}

}  // namespace

ASSETGEN_STEP(chargeSheetArt, "charge sheet art", 730, generateChargeSheetArt);
