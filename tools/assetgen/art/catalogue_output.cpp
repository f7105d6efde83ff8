// Writing catalogue pictures into the game folder or the splash archive.
#include "tools/assetgen/art/catalogue_output.h"

#include "tools/assetgen/art/art_text.h"
#include "tools/assetgen/core/file_output.h"
#include "tools/assetgen/core/parallel.h"

namespace art {

namespace {

void storeEncoded(tGenContext& ctx, const tInterfaceImage& image, std::vector<std::uint8_t> png) {
  if (image.destination == tDestination::splashArchive) {
    ctx.splashArchive.add(image.path, std::move(png));
    ctx.imagesWritten.push_back("zip:" + image.path);
  } else {
    writeFileBytes(ctx.out(image.path), png);
    ctx.imagesWritten.push_back(image.path);
  }
}

}  // namespace

void writeCatalogueImage(tGenContext& ctx, const tInterfaceImage& image) {
  storeEncoded(ctx, image, encodePng(image.draw(), image.black));
}

void writeCatalogueImages(tGenContext& ctx, const std::vector<tInterfaceImage>& images) {
  // The typefaces are opened once here, so the drawing threads only read the font shelf.
  const tCanvas warmUp(1, 1);
  for (tTypeface face : {tTypeface::headline, tTypeface::serif, tTypeface::sansBold}) useTypeface(warmUp.cr(), face, 10);
  std::vector<std::vector<std::uint8_t>> pngs(images.size());
  parallelFor(images.size(), ctx.threads, [&](std::size_t i) { pngs[i] = encodePng(images[i].draw(), images[i].black); });
  for (std::size_t i = 0; i < images.size(); ++i) storeEncoded(ctx, images[i], std::move(pngs[i]));
}

}  // namespace art
