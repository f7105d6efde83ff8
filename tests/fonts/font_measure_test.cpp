// Measuring text and reading glyph data: widths with kerning, line height, accessors, and the
// small placement helpers.
#include <gtest/gtest.h>

#include <cmath>

#include "fonts/bitmap_font.h"
#include "fonts/utf8_text.h"

namespace {

// A font whose face glyphs have the given advance and drawn width; no images are needed to
// measure.
struct tMetricFont {
  TBitmapFont font;
  void face(std::int32_t code, std::int32_t advance, std::int32_t drawWidth, std::int32_t drawHeight = 20) {
    auto glyph = std::make_shared<TBitMapChar>();
    glyph->Charwidth = advance;
    glyph->DrawWidth = drawWidth;
    glyph->DrawHeight = drawHeight;
    font.PrivateData->Face[std::size_t(code)] = glyph;
  }
};

}  // namespace

TEST(TextWidth, SumsAdvancesAndEndsWithTheLastDrawnWidth) {
  tMetricFont f;
  f.face('A', 10, 9);
  f.face('B', 11, 14);
  f.face(' ', 6, 6, 25);
  f.face(0xE9, 8, 7);  // é
  struct Case {
    std::u16string text;
    std::int32_t width;
  };
  const Case cases[] = {
      {u"", 0},
      {u"A", 9},
      {u"AB", 10 + 14},
      {u"BA", 11 + 9},
      {u"A B", 10 + 6 + 14},
      {u"A\nB", 10 + 14},          // a line feed without a glyph is not counted
      {u"AzB", 10 + 14},           // nor a character without one
      {u"A\u0141B", 10 + 14},      // nor a code beyond a 256-slot font
      {u"\u00e9A", 8 + 9},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(f.font.GetTxtWidth(c.text), c.width) << std::string(c.text.begin(), c.text.end());
  }
  EXPECT_EQ(f.font.GetTxtWidth(std::string("\xC3\xA9" "A")), 8 + 9) << "UTF-8 text is measured by character";
}

TEST(TextWidth, HorizontalKerningIsTruncatedAfterEveryCharacter) {
  tMetricFont f;
  f.face('A', 10, 9);
  f.face('B', 11, 13);
  f.font.Kerning.SetHKerning(0.5f);
  // trunc(trunc(10 + 0.5) + 11 + 0.5) = 21, then the last advance 11 gives way to its width 13.
  EXPECT_EQ(f.font.GetTxtWidth(u"AB"), 21 - 11 + 13);
  EXPECT_EQ(f.font.GetTxtWidth(u"A"), 10 - 10 + 9);  // trunc(10.5) = 10
  f.font.Kerning.SetHKerning(2.0f);
  EXPECT_EQ(f.font.GetTxtWidth(u"AB"), 27);  // (10 + 2) + (11 + 2) - 11 + 13
}

TEST(TextWidth, ALineFeedWithAGlyphCountsLikeAnyCharacter) {
  tMetricFont f;
  f.face('A', 10, 9);
  f.face('\n', 3, 3);
  EXPECT_EQ(f.font.GetTxtWidth(u"A\nA"), 10 + 3 + 9);
}

TEST(FontHeight, IsTheDrawnHeightOfTheSpaceFace) {
  tMetricFont f;
  f.face('A', 10, 9, 40);
  EXPECT_EQ(f.font.GetFontHeight(), 0);
  f.face(' ', 6, 6, 31);
  EXPECT_EQ(f.font.GetFontHeight(), 31);
}

TEST(GlyphAccessors, AnswerForPresentAndMissingGlyphs) {
  TBitmapFont font;
  auto border = std::make_shared<TBitMapChar>();
  border->DrawOffsetX = -2, border->DrawOffsetY = -3, border->DrawWidth = 14, border->DrawHeight = 24;
  font.PrivateData->Border['A'] = border;
  auto face = std::make_shared<TBitMapChar>();
  face->Charwidth = 12, face->DrawWidth = 10, face->DrawHeight = 20;
  font.PrivateData->Face['A'] = face;

  EXPECT_EQ(font.GetCharOffset('A'), 12);
  EXPECT_EQ(font.GetCharOffset('Q'), 0);
  const TDrawingPoint offset = font.GetCharBorderOffset('A');
  EXPECT_FLOAT_EQ(offset.X, -2);
  EXPECT_FLOAT_EQ(offset.Y, -3);
  const TDrawingPoint none = font.GetCharShadowOffset('A');
  EXPECT_FLOAT_EQ(none.X, 0);
  EXPECT_FLOAT_EQ(none.Y, 0);
  const auto info = font.GetBorderInfo('A');
  ASSERT_TRUE(info);
  EXPECT_FLOAT_EQ(info->X, -2);
  EXPECT_FLOAT_EQ(info->Width, 14);
  EXPECT_FLOAT_EQ(info->Height, 24);
  EXPECT_FALSE(font.GetShadowInfo('A'));
  EXPECT_FALSE(font.GetFaceImage('A'));  // a glyph without an image
  EXPECT_FALSE(font.GetFaceImage('Q'));
}

TEST(FontSettings, StartWithTheGameDefaults) {
  TBitmapFont font;
  EXPECT_EQ(font.GetDrawShadow(), 1);
  EXPECT_EQ(font.GetDrawBorder(), 1);
  EXPECT_EQ(font.GetFaceBlend(), EConstBlend::Alpha);
  EXPECT_EQ(font.GetBorderBlend(), EConstBlend::Alpha);
  EXPECT_EQ(font.GetShadowBlend(), EConstBlend::Alpha);
  EXPECT_EQ(font.PhisicalPixelRounding, 0);
  EXPECT_EQ(font.FontLoaded(), 0);
  EXPECT_FLOAT_EQ(font.Kerning.GetHKerning(), 0);
  EXPECT_FLOAT_EQ(font.Kerning.GetVKerning(), 0);
}

TEST(RoundHalfAway, RoundsHalvesAwayFromZero) {
  const std::pair<double, std::int32_t> cases[] = {{2.5, 3}, {-2.5, -3}, {2.4, 2}, {-2.4, -2}, {0, 0},
                                                   {0.5, 1}, {-0.5, -1}, {1.49, 1}, {7.0, 7}};
  for (auto [value, expected] : cases) EXPECT_EQ(RoundHalfAway(value), expected) << value;
}

TEST(RotatePointAbout, PlacesThePointAlongTheAngle) {
  const TDrawingPoint origin{100, 50};
  const TDrawingPoint point{130, 50};
  struct Case {
    float angle;
    float x, y;
  };
  const Case cases[] = {
      {0.0f, 130, 50}, {0.005f, 130, 50}, {-0.01f, 130, 50}, {90.0f, 100, 80}, {180.0f, 70, 50}, {-90.0f, 100, 20},
  };
  for (const Case& c : cases) {
    const TDrawingPoint p = RotatePointAbout(c.angle, point, origin);
    EXPECT_NEAR(p.X, c.x, 1e-4) << c.angle;
    EXPECT_NEAR(p.Y, c.y, 1e-4) << c.angle;
  }
  // Inside the dead zone the point is returned as it is, even off the origin's line.
  const TDrawingPoint off = RotatePointAbout(0.01f, {3, 4}, {0, 0});
  EXPECT_FLOAT_EQ(off.X, 3);
  EXPECT_FLOAT_EQ(off.Y, 4);
}

TEST(Utf8ToCharCodes, DecodesUtf8AndKeepsStrayBytesAsLatin1) {
  struct Case {
    std::string utf8;
    std::u16string codes;
  };
  const Case cases[] = {
      {"Abc 1", u"Abc 1"},
      {"caf\xC3\xA9", u"caf\u00e9"},
      {"\xE2\x82\xAC" "5", u"\u20ac5"},
      {"caf\xE9", u"caf\u00e9"},                  // Latin-1 byte on its own
      {"\xC0\xAF", u"\u00c0\u00af"},              // overlong form is not UTF-8
      {"a\xF0\x9F\x94\x8D" "b", u"ab"},           // beyond 16 bits: no glyph can exist
      {"\xE2\x82", u"\u00e2\u0082"},              // cut short
      {"line\nfeed", u"line\nfeed"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToCharCodes(c.utf8), c.codes) << c.utf8;
}
