// The game's font files: a glyph picture that does not decode leaves its glyph without that
// layer, and the file and glyphs are named on standard error; a font that is missing or has
// nothing to draw ends the game naming its file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "shell/game_fonts.h"
#include "shell/game_paths.h"
#include "support/fmf_fixture.h"

namespace {

const tGlyphMetrics kGlyph{0, 0, 6, 8, 7};

class GameFonts : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder_ / "graphics/fonts");
    dataPath = (folder_ / "").string();
  }
  void TearDown() override {
    dataPath = savedDataPath_;
    std::filesystem::remove_all(folder_);
  }
  void write(const tFmfBuilder& file) { write(file.bytes()); }
  void write(const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(folder_ / "graphics/fonts/uifont.fmf", std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  // What loading the font writes on standard error.
  std::string loadSaying() {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    font_ = loadGameFont("graphics/fonts/uifont.fmf");
    testing::internal::GetCapturedStdout();
    return testing::internal::GetCapturedStderr();
  }
  std::filesystem::path folder_ = std::filesystem::temp_directory_path() / ("quarrendel_fonts_" + std::to_string(::getpid()));
  std::string savedDataPath_ = dataPath;
  TBitmapFontPtr font_;
};

TEST_F(GameFonts, GlyphPicturesThatDoNotDecodeAreNamedWithTheFile) {
  const std::string text = "not a picture";
  const std::vector<std::uint8_t> bad(text.begin(), text.end());
  tFmfBuilder file;
  file.glyph('A', kGlyph, kGlyph, kGlyph);
  for (int code = 'B'; code < 'B' + 10; ++code) file.record(code, "FACE", bad, kGlyph);
  write(file);
  const std::string said = loadSaying();
  ASSERT_TRUE(font_);
  EXPECT_FALSE(font_->PrivateData->Face['B']->Image);
  EXPECT_EQ(said, "Font " + dataPath +
                      "graphics/fonts/uifont.fmf: 10 glyph pictures do not decode and are left out (FACE 66, FACE 67, "
                      "FACE 68, FACE 69, FACE 70, FACE 71, FACE 72, FACE 73, ...)\n");
}

TEST_F(GameFonts, AFontWhoseGlyphsAllDecodeLoadsSilently) {
  tFmfBuilder file;
  file.glyph('A', kGlyph, kGlyph, kGlyph).glyph('B', kGlyph, kGlyph, kGlyph);
  write(file);
  EXPECT_EQ(loadSaying(), "");
  ASSERT_TRUE(font_);
  EXPECT_TRUE(font_->PrivateData->Face['B']->Image);
}

using GameFontsDeathTest = GameFonts;

// Text drawn with a font that holds nothing to draw would be blank on every screen, as if the
// font were missing, so both end the game the same way.
TEST_F(GameFontsDeathTest, AFontMissingOrWithNothingToDrawEndsTheGameNamingIt) {
  const std::string text = "not a picture";
  const std::vector<std::uint8_t> bad(text.begin(), text.end());
  struct Case {
    const char* what;
    std::optional<std::vector<std::uint8_t>> file;  // none: no file
    const char* said;
  };
  const Case cases[] = {
      {"missing", std::nullopt, ": Could not read \".*uifont.fmf\": file not found\n"},
      {"empty", std::vector<std::uint8_t>{}, ": the file holds no glyph to draw\n"},
      {"no picture decodes", tFmfBuilder().record('A', "FACE", bad, kGlyph).record('A', "SHADOW", bad, kGlyph).bytes(),
       ": the file holds no glyph to draw\n"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(folder_ / "graphics/fonts/uifont.fmf");
    if (c.file) write(*c.file);
    EXPECT_EXIT(loadGameFont("graphics/fonts/uifont.fmf"), ::testing::ExitedWithCode(255),
                "^Could not load font " + dataPath +
                    "graphics/fonts/uifont.fmf" + c.said + "$")
        << c.what;
  }
}

}  // namespace
