// Bitmap fonts: any file either loads or raises the font's own load exception; no glyph picture
// is larger than the picture budget, and a picture that does not decode leaves its layer empty.
#include <cstdio>

#include "fonts/bitmap_font.h"
#include "platform/decode_limits.h"
#include "support/fuzz_support.h"

namespace {

void checkLayer(const TGlyphArray& layer, std::size_t slots) {
  fuzzCheck(layer.size() == slots, "the three layers keep one length");
  for (const auto& glyph : layer) {
    if (!glyph || !glyph->Image) continue;
    const std::uint64_t pixels = std::uint64_t(glyph->Image->width()) * std::uint64_t(glyph->Image->height());
    fuzzCheck(pixels > 0 && pixels <= kMaxPicturePixels, "a glyph picture fits the picture budget");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The shadow layer's "ERROR LOADING PNG" would flood the run's output.
  std::freopen("/dev/null", "w", stdout);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TBitmapFont font;
  try {
    font.Load(bytesOf(data, size), IMAGE_FILTERED);
  } catch (const TBitmapFontLoadException& e) {
    fuzzCheck(font.FontLoaded() == 0, "a font that raised its load exception is not marked loaded");
    fuzzCheck(!e.ToString().empty(), "the load exception says why");
    return 0;
  }
  fuzzCheck(font.FontLoaded() == 1, "a font read to its end is marked loaded");
  const std::size_t slots = font.PrivateData->Face.size();
  fuzzCheck(slots == TPrivateBitmapFont::SMALL_CHARSET || slots == TPrivateBitmapFont::FULL_CHARSET,
            "the layers hold 256 or 65536 slots");
  checkLayer(font.PrivateData->Face, slots);
  checkLayer(font.PrivateData->Border, slots);
  checkLayer(font.PrivateData->Shadow, slots);
  return 0;
}
