// Registers the charge sheet's pictures with the asset generator.
#include "tools/assetgen/art/catalogue_output.h"
#include "tools/assetgen/chargesheet/chargesheet_art.h"
#include "tools/assetgen/core/generator.h"

namespace {

void generateChargeSheetArt(tGenContext& ctx) {
  for (const art::tInterfaceImage& image : chargesheetart::chargeSheetImages()) art::writeCatalogueImage(ctx, image);
}

}  // namespace

ASSETGEN_STEP(chargeSheetArt, "charge sheet art", 730, generateChargeSheetArt);
