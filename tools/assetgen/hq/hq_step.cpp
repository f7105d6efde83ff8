// Registers the headquarters' and police computer's pictures and the office's effects library
// with the asset generator.
#include "tools/assetgen/art/art_text.h"
#include "tools/assetgen/core/file_output.h"
#include "tools/assetgen/core/generator.h"
#include "tools/assetgen/core/parallel.h"
#include "tools/assetgen/hq/hq_art.h"
#include "tools/assetgen/hq/hq_effects.h"

namespace {

void generateHqArt(tGenContext& ctx) {
  const std::vector<art::tInterfaceImage> images = hqart::hqImages();
  // The office and the computer screen are large: draw and encode side by side, then write
  // in catalogue order so the contact sheet keeps it.
  std::vector<std::vector<std::uint8_t>> pngs(images.size());
  // The typefaces are opened once here, so the drawing threads only read the font shelf.
  const art::tCanvas warmUp(1, 1);
  for (art::tTypeface face : {art::tTypeface::headline, art::tTypeface::serif, art::tTypeface::sansBold})
    art::useTypeface(warmUp.cr(), face, 10);
  parallelFor(images.size(), ctx.threads,
              [&](std::size_t i) { pngs[i] = art::encodePng(images[i].draw(), images[i].black); });
  for (std::size_t i = 0; i < images.size(); ++i) {
    writeFileBytes(ctx.out(images[i].path), pngs[i]);
    ctx.imagesWritten.push_back(images[i].path);
  }
  fx::writeEffectsLibrary(ctx, hqart::hqEffects());
}

}  // namespace

ASSETGEN_STEP(hqArt, "headquarters art", 720, generateHqArt);
