// The three fonts the asset generator writes, read back with the game's loader: coverage of
// the characters players can type, layer images, and line heights that suit the screens.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

#include "fonts/bitmap_font.h"

namespace {

// Every font path in this file is joined to this folder, so the tests read the fonts where the
// game itself would find them.
const std::filesystem::path GAME_DIR = QUARRENDEL_GAME_DIR;

// One parameter of the suite: a font file relative to GAME_DIR and a colour that must turn up in
// its face glyphs.
struct tGeneratedFont {
  const char* file;
  tPixel face;  // the face colour the generator paints
};
const tGeneratedFont GENERATED_FONTS[] = {
    {"graphics/fonts/uifont.fmf", makePixel(255, 0xF6, 0xF0, 0xE1)},
    {"graphics/fonts/newsname.fmf", makePixel(255, 255, 255, 255)},
    {"graphics/fonts/newsbody.fmf", makePixel(255, 255, 255, 255)},
};

// GoogleTest calls this to print the parameter, so a failure names the font file rather than
// dumping raw bytes.
void PrintTo(const tGeneratedFont& font, std::ostream* out) { *out << font.file; }

// An absent file gives nullptr instead of a loader call, so the caller's ASSERT_TRUE reports the
// file as missing.
TBitmapFontPtr loadGenerated(const char* file) {
  const std::filesystem::path path = GAME_DIR / file;
  if (!std::filesystem::exists(path)) return nullptr;
  return LoadBitmapFont(path.string());
}

// Only frame 0 is scanned, and the comparison is exact on the whole pixel value, so a blended edge
// pixel does not count; one exact match is enough.
bool hasOpaquePixelOf(const TImagePtr& image, tPixel colour) {
  const TPixmap& frame = image->frame(0);
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x)
      if (frame.ReadPixel(x, y) == colour) return true;
  return false;
}

class GeneratedFonts : public ::testing::TestWithParam<tGeneratedFont> {
 protected:
  void SetUp() override {
    // A missing fonts folder skips the test, but an existing folder with one font absent fails it
    // at the ASSERT below.
    if (!std::filesystem::exists(GAME_DIR / "graphics/fonts")) GTEST_SKIP() << "fonts not generated in " << GAME_DIR;
    font = loadGenerated(GetParam().file);
    ASSERT_TRUE(font) << GetParam().file;
  }
  TBitmapFontPtr font;
};

}  // namespace

TEST_P(GeneratedFonts, CoverPrintableAsciiAndLatin1WithAllThreeLayers) {
  const TPrivateBitmapFont& data = *font->PrivateData;
  // Codes 0x20 to 0xFF minus 0x7F to 0x9F (DEL and the C1 controls): 95 ASCII plus 96 Latin-1
  // codes, 191 in all.
  for (int code = 0x20; code <= 0xFF; ++code) {
    if (code >= 0x7F && code < 0xA0) continue;
    SCOPED_TRACE(code);
    // The face pointer is asserted so that the test stops before dereferencing a missing face.
    ASSERT_TRUE(data.Face[code]);
    EXPECT_TRUE(data.Face[code]->Image);
    EXPECT_TRUE(data.Border[code]->Image);
    EXPECT_TRUE(data.Shadow[code]->Image);
    EXPECT_GT(data.Face[code]->Charwidth, 0);
  }
  EXPECT_FALSE(data.Face[10]) << "a line feed must stay a line break";
  EXPECT_EQ(font->GetFontHeight(), data.Face[' ']->DrawHeight);
  EXPECT_GT(font->GetFontHeight(), 0);
}

TEST_P(GeneratedFonts, BorderSurroundsTheFaceWhichHasTheStyleColour) {
  for (char16_t c : std::u16string(u"AgW$\u00e9")) {
    SCOPED_TRACE(int(c));
    const TBitMapChar& face = *font->PrivateData->Face[c];
    const TBitMapChar& border = *font->PrivateData->Border[c];
    EXPECT_EQ(face.DrawOffsetX, 0);
    EXPECT_EQ(face.DrawOffsetY, 0);
    // The border must straddle the face's horizontal middle. For a face 10 wide the middle is 5,
    // and a border at -1 with width 12 passes, since -1 < 5 and -1 + 12 > 5.
    EXPECT_LT(border.DrawOffsetX, face.DrawWidth / 2);
    EXPECT_GT(border.DrawOffsetX + border.DrawWidth, face.DrawWidth / 2);
    EXPECT_TRUE(hasOpaquePixelOf(face.Image, GetParam().face));
  }
}

TEST_P(GeneratedFonts, MeasureDigitsAlikeSoCountersDoNotJitter) {
  // The measured text ends in '$' because the last character counts with its drawn width rather
  // than its advance. With the digit in front, its full advance is what gets compared.
  const std::int32_t width = font->GetTxtWidth(u"0 $");
  for (char16_t digit = u'1'; digit <= u'9'; ++digit) {
    EXPECT_EQ(font->GetTxtWidth(std::u16string{digit, u' ', u'$'}), width) << char(digit);
  }
  // Wide and narrow letters must measure differently, so a font with one width for every glyph
  // fails.
  EXPECT_GT(font->GetTxtWidth(u"WWWW"), font->GetTxtWidth(u"iiii"));
  // The UTF-8 and UTF-16 overloads must agree on the same text.
  EXPECT_EQ(font->GetTxtWidth(std::string("Caf\xC3\xA9")), font->GetTxtWidth(u"Caf\u00e9"));
}

INSTANTIATE_TEST_SUITE_P(EachFont, GeneratedFonts, ::testing::ValuesIn(GENERATED_FONTS),
                         [](const auto& info) {
                           // The test name suffix is the file stem, for example "uifont". The
                           // three stems differ, so the generated names are unique.
                           std::string name = std::filesystem::path(info.param.file).stem().string();
                           return name;
                         });

// Screens space lines by fixed amounts at fixed scales; the font's line must fill that space
// without running into the next line.
TEST(GeneratedFontSizes, LinesFitTheSpacingTheScreensUse) {
  if (!std::filesystem::exists(GAME_DIR / "graphics/fonts")) GTEST_SKIP() << "fonts not generated";
  struct Case {
    const char* file;
    float scale;
    float lineSpacing;
  };
  const Case cases[] = {
      {"graphics/fonts/uifont.fmf", 0.3f, 12},    // body texts and notices
      {"graphics/fonts/uifont.fmf", 0.4f, 18},    // help pop-ups
      {"graphics/fonts/uifont.fmf", 0.5f, 21},    // intro and outro
      {"graphics/fonts/newsbody.fmf", 0.2f, 9},   // newspaper columns
      {"graphics/fonts/newsbody.fmf", 0.25f, 12}, // newspaper headlines
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " at " + std::to_string(c.scale));
    TBitmapFontPtr font = loadGenerated(c.file);
    ASSERT_TRUE(font);
    // The line is the unscaled font height times the screen's scale, and it must land within 0.8
    // to 1.25 of the spacing. For example, spacing 12 at scale 0.3 allows 9.6 to 15, so a font
    // height of 32 to 50.
    const float line = float(font->GetFontHeight()) * c.scale;
    EXPECT_GE(line, c.lineSpacing * 0.8f);
    EXPECT_LE(line, c.lineSpacing * 1.25f);
  }
  // The newspaper's title sits above the date line 56 pixels further down.
  TBitmapFontPtr masthead = loadGenerated("graphics/fonts/newsname.fmf");
  ASSERT_TRUE(masthead);
  // The masthead is checked unscaled against the 56-pixel gap.
  EXPECT_LE(masthead->GetFontHeight(), 56);
}
