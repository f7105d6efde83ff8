// The generated texts measured in the generated ui font, at the scales and widths the game
// draws them: the run-counter bars' caption and labels fit the places the bars' pictures keep
// for them, and every help pop-up, the computer's worked example at its longest included,
// fits between the pop-up's top and its close button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "fonts/bitmap_font.h"
#include "platform/xml.h"
#include "shell/body_text.h"
#include "shell/game_fonts.h"
#include "tools/assetgen/fonts/font_generate.h"
#include "tools/assetgen/levelhud/level_hud_art.h"
#include "tools/assetgen/locale/locale_generate.h"
#include "tools/assetgen/locale/locale_utf8.h"

namespace {

namespace fs = std::filesystem;

std::u16string wide(const std::string& utf8) {
  std::u16string text;
  for (char32_t c : decodeUtf8(utf8)) text.push_back(char16_t(c));
  return text;
}

class GeneratedTextFit : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    tGenContext ctx;
    ctx.sourceDir = fs::path(QUARRENDEL_SOURCE_DIR) / "tools" / "assetgen";
    ctx.gameDir = fs::path(QUARRENDEL_TEST_BINARY_DIR) / "generated_text_fit_game";
    fs::remove_all(ctx.gameDir);
    generateLocale(ctx);
    generateFonts(ctx);
    const auto& locale = ctx.dataArchive.entries.at("locale/locale.xml");
    doc_ = TXmlDocument::parse(std::string(locale.begin(), locale.end()));
    std::ifstream file(ctx.out("graphics/fonts/uifont.fmf"), std::ios::binary);
    font_ = LoadBitmapFont(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {}));
    fs::remove_all(ctx.gameDir);
  }
  static void TearDownTestSuite() {
    font_.reset();
    doc_.reset();
  }
  void SetUp() override {
    ASSERT_TRUE(doc_) << "the generated locale does not parse";
    ASSERT_TRUE(font_) << "the generated ui font did not load";
    savedFont_ = uiFont;
    uiFont = font_;
  }
  void TearDown() override { uiFont = savedFont_; }

  static std::map<std::string, std::string> keyed(const char* section) {
    std::map<std::string, std::string> texts;
    for (const auto& item : doc_->root().firstChild(section).children()) texts[item.attribute("id")] = item.text();
    return texts;
  }
  static std::string longestOf(const char* section) {
    std::string longest;
    for (const auto& item : doc_->root().firstChild(section).children())
      if (font_->GetTxtWidth(wide(item.text())) > font_->GetTxtWidth(wide(longest))) longest = item.text();
    return longest;
  }

  // The drawn width in screen pixels at the bars' scale, the glyphs' border reaching past the
  // last advance.
  static double barTextWidth(const std::string& text) {
    return (font_->GetTxtWidth(wide(text)) + kBorderAtFullSize) * art::kSidebarTextScale;
  }

  // Lines of a help text as the pop-up wraps it: 300 wide at scale 0.4.
  static std::size_t popUpLines(const std::string& text) {
    tBodyText body;
    body.Set(wide(text), 300, 0.4f, font_.get());
    return body.notifyBox->txt.size();
  }

  static constexpr double kBorderAtFullSize = 4;
  // The text block is centred on y 300 with 18 between lines; the close button's top is at 420
  // and the panel's at 150.
  static constexpr std::size_t kPopUpLines = 12;

  static inline std::shared_ptr<TXmlDocument> doc_;
  static inline TBitmapFontPtr font_;
  TBitmapFontPtr savedFont_;
};

TEST_F(GeneratedTextFit, TheRunCounterBarsTextsFitTheirPlacesAtTheBarsScale) {
  auto strings = keyed("strings");
  for (const char* id : {"2101", "2102"}) {
    SCOPED_TRACE(id);
    ASSERT_FALSE(strings[id].empty());
    EXPECT_LT(art::kRunLabelLeft + barTextWidth(strings[id]), art::kRunPlateLeft - 1)
        << "\"" << strings[id] << "\" runs into its counter's plate";
  }
  const std::string& caption = strings["2103"];
  ASSERT_FALSE(caption.empty());
  EXPECT_LT(barTextWidth(caption), art::kCardWellWidth - 8) << "\"" << caption << "\" is wider than the well";
  EXPECT_GT(art::kCaptionCentreX - barTextWidth(caption) / 2, art::kCardWellLeft);
  // The measure itself catches a label too long for the right bar.
  EXPECT_GT(art::kRunLabelLeft + barTextWidth("Longest run"), art::kRunPlateLeft);
}

TEST_F(GeneratedTextFit, EveryHelpPopUpFitsAboveItsCloseButton) {
  auto help = keyed("helpsystem");
  for (const auto& [id, text] : help) {
    if (id >= "40041" && id <= "40045") continue;  // pieces of the worked example below
    EXPECT_LE(popUpLines(text), kPopUpLines) << id;
  }
  // The computer's worked example, with the widest name and the widest pair of trait sides.
  std::string side, opposite;
  for (const auto& trait : doc_->root().firstChild("clues").children())
    for (const auto& [mine, theirs] : {std::pair{"clue1", "clue2"}, std::pair{"clue2", "clue1"}}) {
      const std::string a = trait.firstChild(mine).text(), b = trait.firstChild(theirs).text();
      if (font_->GetTxtWidth(wide(a + b)) > font_->GetTxtWidth(wide(side + opposite))) side = a, opposite = b;
    }
  const std::string first = std::max(longestOf("firstnames_male"), longestOf("firstnames_female"),
                                     [](const std::string& a, const std::string& b) {
                                       return font_->GetTxtWidth(wide(a)) < font_->GetTxtWidth(wide(b));
                                     });
  const std::string name = first + " " + longestOf("surnames");
  std::string felon = keyed("strings")["2001"];
  felon[0] = char(std::tolower(static_cast<unsigned char>(felon[0])));
  const std::string example = help["40041"] + " " + name + " " + side + ", " + help["40042"] + " " + felon + " " +
                              opposite + ", " + help["40043"] + " " + name + " " + help["40044"] + ".%%" + name +
                              " " + help["40045"] + ".";
  EXPECT_LE(popUpLines(example), kPopUpLines) << example;
  EXPECT_GT(popUpLines(example), 4u) << "the example is measured whole";
}

}  // namespace
