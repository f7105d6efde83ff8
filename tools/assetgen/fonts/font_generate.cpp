// Rendering the game's bitmap fonts into ".fmf" files.
#include "tools/assetgen/fonts/font_generate.h"

#include <cstdio>

#include "tools/assetgen/core/file_output.h"
#include "tools/assetgen/core/parallel.h"
#include "tools/assetgen/fonts/fmf_writer.h"
#include "tools/assetgen/fonts/font_styles.h"
#include "tools/assetgen/fonts/glyph_rasterizer.h"

namespace {

// C0 codes below 0x20, DEL and the C1 range 0x7F to 0x9F count as control codes; space (0x20) and
// no-break space (0xA0) pass.
bool isControlCode(char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

void renderFont(const tFontStyle& style, const std::set<char16_t>& codes, const tGenContext& ctx) {
  const tGlyphRasterizer rasterizer(style.fontFile, style.pixelSize, style.emboldenPixels);
  tFmfWriter writer;
  // std::set iterates in ascending order without duplicates, so records come out sorted by code
  // with each code once.
  for (char16_t code : codes) {
    const std::optional<tRasterGlyph> glyph = rasterizer.render(code);
    // A missing glyph only warns, and the font is still written without that character.
    if (!glyph) {
      std::fprintf(stderr, "fonts: %s has no glyph for U+%04X; it will not show\n", style.fontFile.c_str(),
                   unsigned(code));
      continue;
    }
    writer.addGlyph(code, buildGlyphLayers(*glyph, rasterizer.lineHeight(), style));
  }
  // The rasterizer and writer are local to this call, so parallel calls share only codes and ctx,
  // and only read them.
  writeFileBytes(ctx.out(style.outputPath), writer.bytes());
}

}  // namespace

std::set<char16_t> charactersToRender(const std::set<char16_t>& textCharacters) {
  std::set<char16_t> codes;
  // The loop ends when c reaches 0x100, which char16_t holds, so it terminates.
  for (char16_t c = 0x20; c <= 0xFF; ++c) {
    if (!isControlCode(c)) codes.insert(c);
  }
  for (char16_t c : textCharacters) {
    if (!isControlCode(c)) codes.insert(c);
  }
  return codes;
}

void generateFonts(tGenContext& ctx) {
  const std::set<char16_t> codes = charactersToRender(ctx.textCharacters);
  const std::size_t fontCount = std::size(GAME_FONT_STYLES);
  // Each index renders one entry of GAME_FONT_STYLES, so each style's file is written by exactly
  // one call.
  parallelFor(fontCount, ctx.threads, [&](std::size_t i) { renderFont(GAME_FONT_STYLES[i], codes, ctx); });
}
