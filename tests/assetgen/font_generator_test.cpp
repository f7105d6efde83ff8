// The font generator's own pieces: which characters get glyphs, the coverage operations that
// make borders and shadows, the layer images, and the file writer read back by the game.
#include <gtest/gtest.h>

#include <numeric>

#include "fonts/bitmap_font.h"
#include "tools/assetgen/fonts/coverage_map.h"
#include "tools/assetgen/fonts/fmf_writer.h"
#include "tools/assetgen/fonts/font_generate.h"
#include "tools/assetgen/fonts/glyph_layers.h"

namespace {

// A square map, size pixels on a side, with its origin at 0,0 and a single fully covered pixel at
// x, y.
tCoverageMap dot(int size, int x, int y) {
  tCoverageMap map(size, size, 0, 0);
  map.cell(x, y) = 1;
  return map;
}

// The total coverage, which a blur must keep unchanged.
float total(const tCoverageMap& map) { return std::accumulate(map.alpha.begin(), map.alpha.end(), 0.f); }

// White face, black border, half-strength black shadow. The border radius of 2, shadow blur of 1
// and shadow offset of 3,4 are the numbers the layer test checks against.
tFontStyle plainStyle() {
  tFontStyle style;
  style.face = {tColour::fromHex(0xFFFFFF), 1};
  style.border = {tColour::fromHex(0x000000), 1};
  style.shadow = {tColour::fromHex(0x000000), 0.5f};
  style.borderRadius = 2;
  style.shadowBlur = 1;
  style.shadowOffsetX = 3, style.shadowOffsetY = 4;
  return style;
}

}  // namespace

// Characters from the texts, here the right quote and the euro sign, are added to all printable
// ASCII and Latin-1. Control codes are dropped even when the texts contain them, such as the
// newline and U+0085.
TEST(FontCharacters, AlwaysAsciiAndLatin1AndTheTextsButNoControlCodes) {
  const std::set<char16_t> codes = charactersToRender({u'\u2019', u'\n', u'\u0085', u'A', u'\u20ac'});
  for (char16_t c : {u' ', u'~', u'\u00a0', u'\u00e9', u'\u00ff', u'\u2019', u'\u20ac'}) EXPECT_TRUE(codes.count(c)) << int(c);
  for (char16_t c : {u'\n', u'\r', u'\u001f', u'\u007f', u'\u0085', u'\u009f'}) EXPECT_FALSE(codes.count(c)) << int(c);
}

// A radius of 2 grows a 1x1 map to 5x5 and moves the origin back by 2, so the dot sits at 2,2. A
// pixel exactly 2 away gets half coverage, and the corner, about 2.83 away, gets none.
TEST(CoverageMap, DilationGrowsByTheRadiusAndMovesTheOrigin) {
  const tCoverageMap grown = dilated(dot(1, 0, 0), 2);
  EXPECT_EQ(grown.originX, -2);
  EXPECT_EQ(grown.originY, -2);
  ASSERT_EQ(grown.width, 5);
  EXPECT_FLOAT_EQ(grown.at(2, 2), 1);  // the dot itself
  EXPECT_FLOAT_EQ(grown.at(1, 2), 1);    // one pixel away: inside the brush
  EXPECT_FLOAT_EQ(grown.at(0, 2), 0.5f); // on the radius: the rim is soft
  EXPECT_FLOAT_EQ(grown.at(0, 0), 0);    // the corner is 2.8 away
}

// After the blur the total is still 1. The dot's own pixel, found through the new origin, falls
// below half, and its left neighbour gains some coverage.
TEST(CoverageMap, BlurSpreadsCoverageWithoutLosingAny) {
  const tCoverageMap soft = blurred(dot(3, 1, 1), 1.5f);
  EXPECT_NEAR(total(soft), 1, 1e-4);
  EXPECT_LT(soft.at(1 - soft.originX, 1 - soft.originY), 0.5f);
  EXPECT_GT(soft.at(-soft.originX, 1 - soft.originY), 0);
}

// The covered cells 4,5 and 6,6 give a box 3 wide and 2 high. The origin moves by the box's
// top-left cell, from -3,-2 to 1,3. A map with no coverage still crops to one pixel.
TEST(CoverageMap, CropKeepsOnlyVisiblePixels) {
  tCoverageMap map(10, 8, -3, -2);
  map.cell(4, 5) = 0.5f;
  map.cell(6, 6) = 1;
  const tCoverageMap tight = cropped(map);
  EXPECT_EQ(tight.width, 3);
  EXPECT_EQ(tight.height, 2);
  EXPECT_EQ(tight.originX, -3 + 4);
  EXPECT_EQ(tight.originY, -2 + 5);
  const tCoverageMap nothing = cropped(tCoverageMap(4, 4, 0, 0));
  EXPECT_EQ(nothing.width * nothing.height, 1) << "an empty layer still gets a picture";
}

// The ink starts one pixel left of the pen. The face is moved right by one so it starts at the
// pen, and the border follows that shift: its x offset is 0 minus the radius 2, its y offset is 5
// minus 2, and its width is 6 plus twice the radius.
TEST(GlyphLayers, FaceStartsAtThePenAndTheOtherLayersSurroundIt) {
  tRasterGlyph glyph;
  glyph.advance = 9;
  glyph.ink = tCoverageMap(6, 10, -1, 5);  // one pixel left of the pen, 5 below the line top
  std::fill(glyph.ink.alpha.begin(), glyph.ink.alpha.end(), 1.f);
  const tGlyphLayers layers = buildGlyphLayers(glyph, 20, plainStyle());

  EXPECT_EQ(layers.face.offsetX, 0);
  EXPECT_EQ(layers.face.offsetY, 0);
  EXPECT_EQ(layers.face.width, 6) << "ink left of the pen is moved onto it";
  EXPECT_EQ(layers.face.height, 20) << "a face is at least one line high";
  EXPECT_EQ(layers.border.offsetX, -2);
  EXPECT_EQ(layers.border.offsetY, 5 - 2);
  EXPECT_EQ(layers.border.width, 6 + 4);
  // The blur spreads evenly, so the shadow's middle is the border's moved by the offset.
  const auto middle = [](const tLayerImage& l, bool across) {
    return across ? l.offsetX + l.width / 2.0 : l.offsetY + l.height / 2.0;
  };
  EXPECT_NEAR(middle(layers.shadow, true) - middle(layers.border, true), 3, 0.5);
  EXPECT_NEAR(middle(layers.shadow, false) - middle(layers.border, false), 4, 0.5);
  for (const tLayerImage* layer : {&layers.face, &layers.border, &layers.shadow}) EXPECT_EQ(layer->advance, 9);

  // A glyph with no ink, such as a space, gets a face as wide as its advance and one line high,
  // while the border shrinks to a single pixel.
  tRasterGlyph space;
  space.advance = 7;
  const tGlyphLayers blank = buildGlyphLayers(space, 20, plainStyle());
  EXPECT_EQ(blank.face.width, 7);
  EXPECT_EQ(blank.face.height, 20);
  EXPECT_EQ(blank.border.width * blank.border.height, 1);
}

// Here the ink starts one pixel right of the pen, so the face is 7 wide, 1 plus 6, and column 0
// stays clear while column 3 on row 10 is covered.
TEST(FmfWriter, WritesWhatTheGamesLoaderReads) {
  tRasterGlyph glyph;
  glyph.advance = 9;
  glyph.ink = tCoverageMap(6, 10, 1, 5);
  std::fill(glyph.ink.alpha.begin(), glyph.ink.alpha.end(), 1.f);
  const tGlyphLayers layers = buildGlyphLayers(glyph, 20, plainStyle());
  tFmfWriter writer;
  writer.addGlyph('A', layers);
  writer.addGlyph(0x2019, layers);

  TBitmapFontPtr font = LoadBitmapFont(writer.bytes());
  ASSERT_TRUE(font);
  const TPrivateBitmapFont& data = *font->PrivateData;
  // The loader keeps one slot per 16-bit code, so the right quote at 0x2019 is reached as directly
  // as A.
  ASSERT_EQ(data.Face.size(), 65536u);
  for (std::size_t code : {std::size_t('A'), std::size_t(0x2019)}) {
    SCOPED_TRACE(code);
    const TBitMapChar& border = *data.Border[code];
    EXPECT_EQ(border.DrawOffsetX, layers.border.offsetX);
    EXPECT_EQ(border.DrawOffsetY, layers.border.offsetY);
    ASSERT_TRUE(border.Image);
    EXPECT_EQ(border.Image->width(), layers.border.width);
    EXPECT_FLOAT_EQ(border.Image->handleX(), float(-layers.border.offsetX));
    const TBitMapChar& face = *data.Face[code];
    EXPECT_EQ(face.Charwidth, 9);
    EXPECT_EQ(face.DrawWidth, 7);
    ASSERT_TRUE(face.Image);
    EXPECT_EQ(pixelAlpha(face.Image->frame(0).ReadPixel(3, 10)), 255);
    EXPECT_EQ(pixelAlpha(face.Image->frame(0).ReadPixel(0, 10)), 0);
    EXPECT_TRUE(data.Shadow[code]->Image);
  }
  // Both characters share layers with advance 9 and drawn width 7, and the total is 16. So the
  // text width adds the advance for A and only the drawn width for the last character.
  EXPECT_EQ(font->GetTxtWidth(u"A\u2019"), 9 + 7);
}
