// Reading ".fmf" font files: records, layers, growing the character range, bad data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/allocation_watch.h"
#include "support/fmf_fixture.h"
#include "fonts/bitmap_font.h"

namespace {

// Fields run offsetX, offsetY, width, height, advance, as expectMetrics maps them; the three
// layers use different offsets so that metrics landing in the wrong layer fail the test.
const tGlyphMetrics FACE_A{0, 0, 10, 20, 12};
const tGlyphMetrics BORDER_A{-1, -2, 12, 24, 12};
const tGlyphMetrics SHADOW_A{3, 4, 14, 26, 12};

// Loads from the builder's bytes in memory with IMAGE_FILTERED and returns the font by value.
TBitmapFont loadedFont(const tFmfBuilder& file) {
  TBitmapFont font;
  font.Load(file.bytes(), IMAGE_FILTERED);
  return font;
}

void expectMetrics(const TBitMapChar& glyph, const tGlyphMetrics& m) {
  EXPECT_EQ(glyph.DrawOffsetX, m.offsetX);
  EXPECT_EQ(glyph.DrawOffsetY, m.offsetY);
  EXPECT_EQ(glyph.DrawWidth, m.width);
  EXPECT_EQ(glyph.DrawHeight, m.height);
  EXPECT_EQ(glyph.Charwidth, m.advance);
}

}  // namespace

TEST(FontLoader, ReadsEachLayersImageAndMetricsAndHangsThemFromThePen) {
  tFmfBuilder file;
  file.glyph('A', FACE_A, BORDER_A, SHADOW_A);
  // A face with offsets is still drawn with its top-left at the pen.
  file.glyph('B', {5, 6, 8, 20, 9}, BORDER_A, SHADOW_A);
  TBitmapFont font = loadedFont(file);

  ASSERT_EQ(font.FontLoaded(), 1);
  const TPrivateBitmapFont& data = *font.PrivateData;
  // A font whose codes all lie within 0–255 keeps 256 slots per layer.
  EXPECT_EQ(data.Face.size(), 256u);
  expectMetrics(*data.Face['A'], FACE_A);
  expectMetrics(*data.Border['A'], BORDER_A);
  expectMetrics(*data.Shadow['A'], SHADOW_A);

  struct LayerCase {
    const char* layer;
    TImagePtr image;
    int width, height;
    float handleX, handleY;
    tPixel colour;
  };
  // Expected handles are the negated offsets for border and shadow, so {-1,-2} gives 1,2 and {3,4}
  // gives -3,-4, while both faces sit at 0,0; the centre pixel checks each layer's colour.
  const LayerCase layers[] = {
      {"face A", data.Face['A']->Image, 10, 20, 0, 0, FIXTURE_FACE},
      {"border A", data.Border['A']->Image, 12, 24, 1, 2, FIXTURE_BORDER},
      {"shadow A", data.Shadow['A']->Image, 14, 26, -3, -4, FIXTURE_SHADOW},
      {"face B", data.Face['B']->Image, 8, 20, 0, 0, FIXTURE_FACE},
  };
  for (const LayerCase& c : layers) {
    SCOPED_TRACE(c.layer);
    ASSERT_TRUE(c.image);
    EXPECT_EQ(c.image->width(), c.width);
    EXPECT_EQ(c.image->height(), c.height);
    EXPECT_FLOAT_EQ(c.image->handleX(), c.handleX);
    EXPECT_FLOAT_EQ(c.image->handleY(), c.handleY);
    EXPECT_EQ(c.image->frame(0).ReadPixel(c.width / 2, c.height / 2), c.colour);
  }
  EXPECT_FALSE(data.Face['C']) << "codes absent from the file have no glyph";
}

TEST(FontLoader, GrowsAllLayersOnceForCodesAbove255AndKeepsEarlierGlyphs) {
  tFmfBuilder small;
  small.glyph(255, FACE_A, BORDER_A, SHADOW_A);
  // Code 255 still fits in 256 slots, so no layer grows.
  EXPECT_EQ(loadedFont(small).PrivateData->Shadow.size(), 256u);

  tFmfBuilder wide;
  // 0x20AC and 0xFFFF make every layer grow to 65536 slots, and 'A', stored before the growth,
  // must still be there afterwards.
  wide.glyph('A', FACE_A, BORDER_A, SHADOW_A).glyph(0x20AC, FACE_A, BORDER_A, SHADOW_A).glyph(0xFFFF, FACE_A,
                                                                                              BORDER_A, SHADOW_A);
  TBitmapFont font = loadedFont(wide);
  const TPrivateBitmapFont& data = *font.PrivateData;
  for (const TGlyphArray* layer : {&data.Face, &data.Border, &data.Shadow}) {
    EXPECT_EQ(layer->size(), 65536u);
    ASSERT_TRUE((*layer)['A']);
    EXPECT_TRUE((*layer)['A']->Image);
    EXPECT_TRUE((*layer)[0x20AC]);
    EXPECT_TRUE((*layer)[0xFFFF]);
  }
}

TEST(FontLoader, AFaceOnlyCodeHasEmptyShadowAndBorderGlyphs) {
  tFmfBuilder file;
  // A lone FACE record still creates shadow and border glyphs for 'x', each without an image and
  // with default metrics.
  file.record('x', "FACE", solidPng(4, 4, FIXTURE_FACE), FACE_A);
  TBitmapFont font = loadedFont(file);
  for (const TGlyphArray* layer : {&font.PrivateData->Shadow, &font.PrivateData->Border}) {
    ASSERT_TRUE((*layer)['x']);
    EXPECT_FALSE((*layer)['x']->Image);
    expectMetrics(*(*layer)['x'], {});
  }
}

TEST(FontLoader, CarriageReturnLineFeedReadsLikeLineFeed) {
  tFmfBuilder file;
  // The records use "\r\n" line ends, and the border comes before the face, so record order within
  // a code is free.
  file.record('A', "BORDER", solidPng(12, 24, FIXTURE_BORDER), BORDER_A, "\r\n")
      .record('A', "FACE", solidPng(10, 20, FIXTURE_FACE), FACE_A, "\r\n");
  TBitmapFont font = loadedFont(file);
  ASSERT_EQ(font.FontLoaded(), 1);
  expectMetrics(*font.PrivateData->Border['A'], BORDER_A);
  expectMetrics(*font.PrivateData->Face['A'], FACE_A);
  EXPECT_TRUE(font.PrivateData->Face['A']->Image);
}

TEST(FontLoader, ALaterRecordReplacesTheGlyphButTheFaceHandleComesFromTheEarlierMetrics) {
  tFmfBuilder file;
  file.record('A', "FACE", solidPng(10, 20, FIXTURE_FACE), {4, 5, 10, 20, 12})
      .record('A', "FACE", solidPng(6, 7, FIXTURE_BORDER), {1, 2, 6, 7, 8});
  TBitmapFont font = loadedFont(file);
  const TBitMapChar& face = *font.PrivateData->Face['A'];
  // The second record's metrics and its 6-pixel image win, but the handle -4,-5 comes from the
  // first record's offsets 4,5.
  expectMetrics(face, {1, 2, 6, 7, 8});
  ASSERT_TRUE(face.Image);
  EXPECT_EQ(face.Image->width(), 6);
  EXPECT_FLOAT_EQ(face.Image->handleX(), -4);
  EXPECT_FLOAT_EQ(face.Image->handleY(), -5);
}

TEST(FontLoader, AnEmptyFileIsALoadedFontWithoutGlyphs) {
  const std::vector<std::uint8_t> empty;
  // An empty byte vector still gives a font marked loaded, with height 0 and text width 0.
  TBitmapFontPtr font = LoadBitmapFont(empty);
  ASSERT_TRUE(font);
  EXPECT_EQ(font->FontLoaded(), 1);
  EXPECT_EQ(font->GetFontHeight(), 0);
  EXPECT_EQ(font->GetTxtWidth(u"abc"), 0);
}

TEST(FontLoader, AnUnopenableUrlGivesNoFont) {
  // Two ways to fail on a missing path: LoadBitmapFont returns no font, and Load returns 0 and
  // leaves the font unloaded.
  EXPECT_FALSE(LoadBitmapFont(std::string("graphics/fonts/no-such-font.fmf")));
  TBitmapFont font;
  EXPECT_EQ(font.Load(std::string("/nonexistent/folder/font.fmf"), IMAGE_FILTERED), 0);
  EXPECT_EQ(font.FontLoaded(), 0);
}

TEST(FontLoader, LoadsFromAFileUrl) {
  tFmfBuilder file;
  file.glyph('A', FACE_A, BORDER_A, SHADOW_A);
  const auto path = std::filesystem::temp_directory_path() / "quarrendel_font_loader_test.fmf";
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.bytes().data()),
                                              std::streamsize(file.bytes().size()));
  TBitmapFontPtr font = LoadBitmapFont(path.string());
  // The file is deleted before the checks, so the font must not need its file after loading.
  std::filesystem::remove(path);
  ASSERT_TRUE(font);
  EXPECT_EQ(font->GetTxtWidth(u"AA"), 22);
}

TEST(FontLoader, RejectsCorruptRecordsWithTheLoadException) {
  struct Case {
    const char* what;
    tFmfBuilder file;
  };
  std::vector<Case> cases;
  // The tags "face", "Shadow", "EDGE" and the empty tag are all refused, so tags are matched
  // exactly; the valid 'A' first means the failure comes partway through the file.
  for (const char* tag : {"face", "Shadow", "EDGE", ""}) {
    tFmfBuilder file;
    file.glyph('A', FACE_A, BORDER_A, SHADOW_A).record('B', tag, solidPng(2, 2, FIXTURE_FACE), FACE_A);
    cases.push_back({tag, file});
  }
  // -1 lies below 0 and 65536 and 0x7FFFFFFF lie above 0xFFFF, so each code falls outside the
  // 16-bit range.
  for (std::int32_t code : {-1, 65536, 0x7FFFFFFF}) {
    tFmfBuilder file;
    file.record(code, "FACE", solidPng(2, 2, FIXTURE_FACE), FACE_A);
    cases.push_back({"code out of range", file});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TBitmapFont font;
    try {
      font.Load(c.file.bytes(), IMAGE_FILTERED);
      ADD_FAILURE() << "no exception";
    } catch (const TDrawTextException& error) {
      // The error is caught through its base class, and its dynamic type must still be the load
      // exception carrying this font.
      EXPECT_NE(dynamic_cast<const TBitmapFontLoadException*>(&error), nullptr);
      EXPECT_EQ(error.ToString(), "Unable to load the bitmapfont due to corrupted or unsuported file format");
      EXPECT_EQ(error.GetFontObject(), &font);
    }
    // A thrown load leaves FontLoaded() at 0 even though earlier records were read.
    EXPECT_EQ(font.FontLoaded(), 0);
  }
}

TEST(FontLoader, AFileCutInsideARecordFailsWithoutMarkingTheFontLoaded) {
  // Each cut ends the data inside a record, so a throw is expected; cutting only the final byte
  // drops just the closing line feed.
  for (std::size_t cut : {2, 4, 21, 25}) {
    SCOPED_TRACE(cut);
    tFmfBuilder file;
    file.glyph('A', FACE_A, BORDER_A, SHADOW_A).dropLastBytes(cut);
    TBitmapFont font;
    EXPECT_THROW(font.Load(file.bytes(), IMAGE_FILTERED), TBitmapFontLoadException);
    EXPECT_EQ(font.FontLoaded(), 0);
  }
  // The end of the file also ends a line, so the last line feed may be missing.
  tFmfBuilder file;
  file.glyph('A', FACE_A, BORDER_A, SHADOW_A).dropLastBytes(1);
  EXPECT_EQ(loadedFont(file).FontLoaded(), 1);
}

TEST(FontLoader, AShadowImageThatCannotBeDecodedIsReportedAndLoadingGoesOn) {
  tFmfBuilder file;
  const std::string notAPicture = "no picture here";
  file.record('A', "SHADOW", std::vector<std::uint8_t>(notAPicture.begin(), notAPicture.end()), SHADOW_A)
      .glyph('B', FACE_A, BORDER_A, SHADOW_A);
  testing::internal::CaptureStdout();
  TBitmapFont font = loadedFont(file);
  // The undecodable shadow is reported on standard output, and the load goes on to 'B'.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "ERROR LOADING PNG\n");
  EXPECT_EQ(font.FontLoaded(), 1);
  EXPECT_FALSE(font.PrivateData->Shadow['A']->Image);
  ASSERT_TRUE(font.PrivateData->Face['B']);
  EXPECT_TRUE(font.PrivateData->Face['B']->Image);
  expectMetrics(*font.PrivateData->Face['B'], FACE_A);
}

TEST(FontLoader, EveryLayerWhosePictureDoesNotDecodeIsListedInFileOrder) {
  const std::string text = "no picture here";
  const std::vector<std::uint8_t> bad(text.begin(), text.end());
  tFmfBuilder file;
  file.glyph('A', FACE_A, BORDER_A, SHADOW_A)
      .record('B', "BORDER", bad, BORDER_A)
      .record('C', "FACE", bad, FACE_A)
      .record(300, "SHADOW", bad, SHADOW_A)
      .glyph('D', FACE_A, BORDER_A, SHADOW_A);
  testing::internal::CaptureStdout();
  TBitmapFont font = loadedFont(file);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(font.FontLoaded(), 1);
  // Entries are the layer tag and the decimal code, so 'B' is 66 and 'C' is 67; 'A' and 'D'
  // decoded and are not listed.
  EXPECT_EQ(font.PrivateData->UndecodedGlyphs, (std::vector<std::string>{"BORDER 66", "FACE 67", "SHADOW 300"}));
  EXPECT_FALSE(font.PrivateData->Face['C']->Image) << "the glyph is left without that layer";
  EXPECT_TRUE(font.PrivateData->Face['D']->Image);
}

// A glyph picture with the structure of a PNG but data that does not decode (a huge claimed
// size, a damaged chunk) leaves its layer empty; the records after it still load.
TEST(FontLoader, AGlyphPictureThatDoesNotDecodeLeavesItsLayerEmptyAndLoadingGoesOn) {
  std::vector<std::uint8_t> damagedChunk = solidPng(4, 4, FIXTURE_FACE);
  damagedChunk[45] ^= 0x55;  // inside IDAT: its CRC no longer matches
  // Two headers claim sizes that are not backed by data; 16000 × 16000 is 256,000,000 pixels.
  const std::vector<std::uint8_t> bad[] = {pngClaimingSize(16000, 16000), pngClaimingSize(1, 40000),
                                           damagedChunk};
  for (const std::string layer : {"SHADOW", "BORDER", "FACE"}) {
    for (const auto& picture : bad) {
      tFmfBuilder file;
      file.record('A', layer, picture, SHADOW_A).glyph('B', FACE_A, BORDER_A, SHADOW_A);
      testing::internal::CaptureStdout();
      // The watch records the largest single allocation made during the load, which is checked
      // against 1 << 20, that is 1 MiB.
      tAllocationWatch watch;
      TBitmapFont font = loadedFont(file);
      const std::size_t largest = watch.largest();
      testing::internal::GetCapturedStdout();
      EXPECT_EQ(font.FontLoaded(), 1) << layer;
      EXPECT_LT(largest, std::size_t(1) << 20) << layer << ": the claimed size was allocated";
      const auto& layerGlyphs = layer == "SHADOW" ? font.PrivateData->Shadow
                                : layer == "BORDER" ? font.PrivateData->Border
                                                    : font.PrivateData->Face;
      ASSERT_TRUE(layerGlyphs['A']) << layer;
      EXPECT_FALSE(layerGlyphs['A']->Image) << layer;
      // The record's metrics are kept even though its image was dropped; SHADOW_A is used for
      // every layer here.
      expectMetrics(*layerGlyphs['A'], SHADOW_A);
      ASSERT_TRUE(font.PrivateData->Face['B']) << layer;
      EXPECT_TRUE(font.PrivateData->Face['B']->Image) << layer;
      expectMetrics(*font.PrivateData->Face['B'], FACE_A);
    }
  }
}

TEST(FontLoader, MaskedFacesTurnTheKeyColourTransparent) {
  // The fill is the key colour set below, so pixel (1,0) must turn transparent while (0,0) keeps
  // its colour.
  TPixmap picture(4, 1, makePixel(255, 255, 0, 255));
  picture.WritePixel(0, 0, makePixel(255, 10, 20, 30));
  tFmfBuilder file;
  file.record('A', "FACE", encodeTestPng(picture), FACE_A);
  TBitmapFont font;
  font.UseMask = 1;
  font.MaskColorRed = 255, font.MaskColorGreen = 0, font.MaskColorBlue = 255;
  font.Load(file.bytes(), IMAGE_FILTERED);
  const TImagePtr& image = font.PrivateData->Face['A']->Image;
  ASSERT_TRUE(image);
  // The image's flags are exactly IMAGE_MASKED, even though Load was passed IMAGE_FILTERED.
  EXPECT_EQ(image->flags(), IMAGE_MASKED);
  EXPECT_EQ(pixelAlpha(image->frame(0).ReadPixel(1, 0)), 0);
  EXPECT_EQ(image->frame(0).ReadPixel(0, 0), makePixel(255, 10, 20, 30));
}

TEST(FontLoader, ReportsProgressOncePerWholePercent) {
  tFmfBuilder file;
  // Codes 32 to 126 give 95 records.
  for (int code = 32; code <= 126; ++code) file.record(code, "FACE", solidPng(1, 1, FIXTURE_FACE), FACE_A);
  std::vector<float> reports;
  TBitmapFontPtr font = LoadBitmapFont(file.bytes(), [&](float percent) {
    reports.push_back(percent);
    return 0;
  });
  ASSERT_TRUE(font);
  ASSERT_GE(reports.size(), 3u);
  // The percentage is code / 256 × 100; code 33 gives 12.89, whose whole part 12 matches code
  // 32's, so it is not reported.
  EXPECT_FLOAT_EQ(reports[0], 12.5f);       // code 32 of 256
  EXPECT_FLOAT_EQ(reports[1], 13.28125f);   // code 34: 33 is still 12 %
  EXPECT_FLOAT_EQ(reports.back(), 49.21875f);  // code 126
  // The whole-number part must rise with each report, which shows at most one report per whole
  // percent.
  for (std::size_t i = 1; i < reports.size(); ++i) EXPECT_GT(int(reports[i]), int(reports[i - 1]));
}

TEST(FontLoader, ACodeWhosePercentageTruncatesToZeroIsNotReported) {
  tFmfBuilder file;
  // Codes 1 and 2 give 0.39 % and 0.78 %, both of which truncate to 0.
  file.record(1, "FACE", solidPng(1, 1, FIXTURE_FACE), FACE_A).record(2, "FACE", solidPng(1, 1, FIXTURE_FACE), FACE_A);
  int calls = 0;
  LoadBitmapFont(file.bytes(), [&](float) { return ++calls; });
  EXPECT_EQ(calls, 0);
}

TEST(FontExceptions, DescribeThemselvesAndTheirFont) {
  EXPECT_EQ(TDrawTextException().ToString(), "The requested action could not be completed.");
  TBitmapFont font;
  // A custom message is returned both by ToString() and by what().
  const TBitmapFontLoadException error("broken", &font);
  EXPECT_EQ(error.ToString(), "broken");
  EXPECT_STREQ(error.what(), "broken");
  EXPECT_EQ(error.GetFontObject(), &font);
}
