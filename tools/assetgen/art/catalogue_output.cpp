// Writing catalogue pictures into the game folder or the splash archive.
#include "tools/assetgen/art/catalogue_output.h"

#include "tools/assetgen/core/file_output.h"

namespace art {

void writeCatalogueImage(tGenContext& ctx, const tInterfaceImage& image) {
  std::vector<std::uint8_t> png = encodePng(image.draw(), image.black);
  if (image.destination == tDestination::splashArchive) {
    ctx.splashArchive.add(image.path, std::move(png));
    ctx.imagesWritten.push_back("zip:" + image.path);
  } else {
    writeFileBytes(ctx.out(image.path), png);
    ctx.imagesWritten.push_back(image.path);
  }
}

}  // namespace art
