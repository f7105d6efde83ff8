// The asset generator's font step: renders the game's three bitmap fonts from Debian font
// packages, covering every character the generated texts use.
#include <cstdio>
#include <fstream>
#include <set>
#include <stdexcept>

#include "tools/assetgen/core/generator.h"
#include "tools/assetgen/fonts/fmf_writer.h"
#include "tools/assetgen/fonts/font_styles.h"
#include "tools/assetgen/fonts/glyph_rasterizer.h"

namespace {

// Printable ASCII and Latin-1 always, so typed player names render; control codes and the
// line feed never get a glyph (a line feed must stay a line break).
std::set<char16_t> charactersToRender(const std::set<char16_t>& textCharacters) {
  std::set<char16_t> codes;
  for (char16_t c = 0x20; c <= 0x7E; ++c) codes.insert(c);
  for (char16_t c = 0xA0; c <= 0xFF; ++c) codes.insert(c);
  for (char16_t c : textCharacters) {
    if (c >= 0x20 && !(c >= 0x7F && c <= 0x9F)) codes.insert(c);
  }
  return codes;
}

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!out) throw std::runtime_error("Cannot write " + path.string());
}

void renderFont(const tFontStyle& style, const std::set<char16_t>& codes, const tGenContext& ctx) {
  const tGlyphRasterizer rasterizer(style.fontFile, style.pixelSize, style.emboldenPixels);
  tFmfWriter writer;
  for (char16_t code : codes) {
    const std::optional<tRasterGlyph> glyph = rasterizer.render(code);
    if (!glyph) {
      std::fprintf(stderr, "fonts: %s has no glyph for U+%04X; it will not show\n", style.fontFile.c_str(),
                   unsigned(code));
      continue;
    }
    writer.addGlyph(code, buildGlyphLayers(*glyph, rasterizer.lineHeight(), style));
  }
  writeFile(ctx.out(style.outputPath), writer.bytes());
}

void generateFonts(tGenContext& ctx) {
  const std::set<char16_t> codes = charactersToRender(ctx.textCharacters);
  for (const tFontStyle& style : GAME_FONT_STYLES) renderFont(style, codes, ctx);
}

}  // namespace

ASSETGEN_STEP(fonts, "fonts", 200, generateFonts);
