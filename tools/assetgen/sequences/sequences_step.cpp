// Registers the intro's and outro's pictures with the asset generator.
#include "tools/assetgen/core/file_output.h"
#include "tools/assetgen/core/generator.h"
#include "tools/assetgen/core/parallel.h"
#include "tools/assetgen/sequences/sequence_art.h"

namespace {

void generateSequenceArt(tGenContext& ctx) {
  const std::vector<art::tInterfaceImage> images = seqart::sequenceImages();
  std::vector<std::vector<std::uint8_t>> pngs(images.size());
  parallelFor(images.size(), ctx.threads,
              [&](std::size_t i) { pngs[i] = art::encodePng(images[i].draw(), images[i].black); });
  for (std::size_t i = 0; i < images.size(); ++i) {
    writeFileBytes(ctx.out(images[i].path), pngs[i]);
    ctx.imagesWritten.push_back(images[i].path);
  }
}

}  // namespace

ASSETGEN_STEP(sequenceArt, "intro and outro art", 730, generateSequenceArt);
