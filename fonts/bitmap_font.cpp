// Measuring text and reading glyph data of a loaded bitmap font.
#include "fonts/bitmap_font.h"

#include <cmath>

#include "fonts/utf8_text.h"

namespace {

const TBitMapChar* glyphAt(const TGlyphArray& glyphs, std::int32_t code) {
  // Null for negative codes, for codes past the array (256 entries, or 65536 once the loader has
  // met a higher code) and for empty slots.
  if (code < 0 || std::size_t(code) >= glyphs.size()) return nullptr;
  return glyphs[std::size_t(code)].get();
}

TImagePtr imageOf(const TGlyphArray& glyphs, std::uint8_t code) {
  const TBitMapChar* glyph = glyphAt(glyphs, code);
  return glyph ? glyph->Image : nullptr;
}

std::optional<TRectangle> infoOf(const TGlyphArray& glyphs, std::uint8_t code) {
  const TBitMapChar* glyph = glyphAt(glyphs, code);
  // nullopt for a missing glyph, so callers can tell it apart from a zero-sized one.
  if (!glyph) return std::nullopt;
  return MakeRectangle(float(glyph->DrawOffsetX), float(glyph->DrawOffsetY), float(glyph->DrawWidth),
                       float(glyph->DrawHeight));
}

TDrawingPoint offsetOf(const TGlyphArray& glyphs, std::uint8_t code) {
  const TBitMapChar* glyph = glyphAt(glyphs, code);
  // A missing glyph gives the point (0, 0).
  if (!glyph) return {};
  return MakeDrawingPoint(float(glyph->DrawOffsetX), float(glyph->DrawOffsetY));
}

}  // namespace

const TBitMapChar* TPrivateBitmapFont::faceGlyph(std::int32_t code) const { return glyphAt(Face, code); }

// Sums unscaled advances plus horizontal kerning, then swaps the last advance for its drawn width;
// codes without a face glyph add nothing. Example: two glyphs of advance 10 and drawn width 8,
// with kerning 0.5, give trunc(10.5) = 10, then trunc(20.5) = 20, then 20 - 10 + 8 = 18.
std::int32_t TBitmapFont::GetTxtWidth(const std::u16string& text) const {
  const float hkf = Kerning.GetHKerning();
  std::int32_t width = 0;
  const TBitMapChar* last = nullptr;
  for (char16_t c : text) {
    const TBitMapChar* glyph = PrivateData->faceGlyph(c);
    if (!glyph) continue;
    // Truncated after every character, so kerning fractions do not add up across a line.
    width = std::int32_t(std::trunc(double(width) + glyph->Charwidth + hkf));
    last = glyph;
  }
  // The last character counts with its drawn width rather than its advance.
  if (last) width = width - last->Charwidth + last->DrawWidth;
  return width;
}

std::int32_t TBitmapFont::GetTxtWidth(const std::string& utf8) const { return GetTxtWidth(Utf8ToCharCodes(utf8)); }

std::int32_t TBitmapFont::GetFontHeight() const {
  // The height is the space glyph's drawn height, or 0 for a font without a space.
  const TBitMapChar* space = PrivateData->faceGlyph(32);
  return space ? space->DrawHeight : 0;
}

TImagePtr TBitmapFont::GetFaceImage(std::uint8_t code) const { return imageOf(PrivateData->Face, code); }

std::optional<TRectangle> TBitmapFont::GetBorderInfo(std::uint8_t code) const {
  return infoOf(PrivateData->Border, code);
}
std::optional<TRectangle> TBitmapFont::GetShadowInfo(std::uint8_t code) const {
  return infoOf(PrivateData->Shadow, code);
}

std::int32_t TBitmapFont::GetCharOffset(std::uint8_t code) const {
  const TBitMapChar* glyph = PrivateData->faceGlyph(code);
  // The advance, or 0 when the code has no face glyph.
  return glyph ? glyph->Charwidth : 0;
}

TDrawingPoint TBitmapFont::GetCharBorderOffset(std::uint8_t code) const { return offsetOf(PrivateData->Border, code); }
TDrawingPoint TBitmapFont::GetCharShadowOffset(std::uint8_t code) const { return offsetOf(PrivateData->Shadow, code); }
