// The run-counter bars' texts as the generator makes them: measured in the generated ui font at
// the one scale the bars draw every text, each caption and label fits the place the bar's
// picture keeps for it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fonts/bitmap_font.h"
#include "platform/xml.h"
#include "tools/assetgen/fonts/font_generate.h"
#include "tools/assetgen/levelhud/level_hud_art.h"
#include "tools/assetgen/locale/locale_generate.h"

namespace {

namespace fs = std::filesystem;

class SidebarLabels : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    tGenContext ctx;
    ctx.sourceDir = fs::path(QUARRENDEL_SOURCE_DIR) / "tools" / "assetgen";
    ctx.gameDir = fs::path(QUARRENDEL_TEST_BINARY_DIR) / "sidebar_labels_game";
    fs::remove_all(ctx.gameDir);
    generateLocale(ctx);
    generateFonts(ctx);
    const auto& locale = ctx.dataArchive.entries.at("locale/locale.xml");
    const auto doc = TXmlDocument::parse(std::string(locale.begin(), locale.end()));
    ASSERT_TRUE(doc);
    for (const auto& item : doc->root().firstChild("strings").children())
      texts_[item.attribute("id")] = item.text();
    std::ifstream file(ctx.out("graphics/fonts/uifont.fmf"), std::ios::binary);
    font_ = LoadBitmapFont(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {}));
    fs::remove_all(ctx.gameDir);
  }
  static void TearDownTestSuite() { font_.reset(); }

  // The drawn width in screen pixels, with the glyphs' border reaching past the last advance.
  static double drawnWidth(const std::string& id) {
    const std::string& text = texts_.at(id);
    const std::u16string wide(text.begin(), text.end());
    return (font_->GetTxtWidth(wide) + kBorderAtFullSize) * art::kSidebarTextScale;
  }

  static constexpr double kBorderAtFullSize = 4;
  static inline std::map<std::string, std::string> texts_;
  static inline TBitmapFontPtr font_;
};

TEST_F(SidebarLabels, EveryLabelFitsItsPlaceAtTheBarsTextScale) {
  ASSERT_TRUE(font_) << "the generated ui font did not load";
  for (const char* id : {"2101", "2102"}) {
    SCOPED_TRACE(id);
    ASSERT_FALSE(texts_[id].empty());
    EXPECT_LT(art::kRunLabelLeft + drawnWidth(id), art::kRunPlateLeft - 1)
        << "\"" << texts_[id] << "\" runs into its counter's plate";
  }
  ASSERT_FALSE(texts_["2103"].empty());
  EXPECT_LT(drawnWidth("2103"), art::kCardWellWidth - 8) << "\"" << texts_["2103"] << "\" is wider than the well";
  EXPECT_GT(art::kCaptionCentreX - drawnWidth("2103") / 2, art::kCardWellLeft);
}

// The measure itself: a text that is too long for the right bar is caught.
TEST_F(SidebarLabels, ALongLabelIsMeasuredPastThePlate) {
  ASSERT_TRUE(font_);
  texts_["long"] = "Longest run of all";
  EXPECT_GT(art::kRunLabelLeft + drawnWidth("long"), art::kRunPlateLeft);
  texts_.erase("long");
}

}  // namespace
