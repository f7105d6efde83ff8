// The game's own texts: they build, read back as the game reads them, and fit the sentences
// the game composes around them.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <memory>
#include <set>

#include "platform/xml.h"
#include "tools/assetgen/locale/locale_checks.h"
#include "tools/assetgen/locale/locale_generate.h"
#include "tools/assetgen/locale/locale_sources.h"

namespace {

// Points at the shipped sources in the repository, so these tests check the real texts rather than
// fixtures.
const std::filesystem::path kSourceDir = std::filesystem::path(QUARRENDEL_SOURCE_DIR) / "tools" / "assetgen";

class LocaleContent : public ::testing::Test {
 protected:
  // Runs the step once for the whole suite and parses its output into static members that every
  // test reads. SetUp then asserts on the result, so each test reports a document that fails to
  // parse instead of reading a null one.
  static void SetUpTestSuite() {
    ctx_ = std::make_unique<tGenContext>();
    ctx_->sourceDir = kSourceDir;
    generateLocale(*ctx_);
    const auto& bytes = ctx_->dataArchive.entries.at("locale/locale.xml");
    doc_ = TXmlDocument::parse(std::string(bytes.begin(), bytes.end()));
  }
  static void TearDownTestSuite() {
    // The document is released before the context that produced its bytes.
    doc_.reset();
    ctx_.reset();
  }
  void SetUp() override {
    ASSERT_TRUE(doc_) << "the locale file does not parse";
    ASSERT_EQ(doc_->root().name(), "locale");
  }
  // Returns the node from firstChild; a section the file lacks yields a node whose valid() is
  // false.
  static TXmlNode section(const std::string& name) { return doc_->root().firstChild(name); }

  // Id -> text of a keyed section, read back from the written file as the game reads it.
  static std::map<std::string, std::string> keyed(const std::string& name) {
    std::map<std::string, std::string> texts;
    // If an id repeats, the last text wins.
    for (const auto& item : section(name).children()) texts[item.attribute("id")] = item.text();
    return texts;
  }
  static std::vector<std::string> list(const std::string& name) {
    // Texts of a list section, in file order.
    std::vector<std::string> texts;
    for (const auto& item : section(name).children()) texts.push_back(item.text());
    return texts;
  }

  static std::unique_ptr<tGenContext> ctx_;
  static std::shared_ptr<TXmlDocument> doc_;
};
std::unique_ptr<tGenContext> LocaleContent::ctx_;
std::shared_ptr<TXmlDocument> LocaleContent::doc_;

bool endsWithAny(const std::string& text, const std::string& characters) {
  // True only when the last character is one of characters; empty text always gives false.
  return !text.empty() && characters.find(text.back()) != std::string::npos;
}

TEST_F(LocaleContent, EveryRequiredIdReadsBackWithText) {
  // Every required section must be present, and every listed id must have non-empty text;
  // operator[] makes a missing id read as empty, so it fails the check.
  tRequiredIds required = parseRequiredIds(readTextFile(kSourceDir / "locale" / "required_ids.txt"));
  for (const auto& section : required.sections) {
    ASSERT_TRUE(LocaleContent::section(section.name).valid()) << section.name;
    if (section.ids.empty()) continue;
    auto texts = keyed(section.name);
    for (const auto& [id, lineMarks] : section.ids) EXPECT_FALSE(texts[id].empty()) << section.name << " " << id;
  }
}

// The computer's worked example opens with 40041, so that piece carries the example's heading;
// the pieces it joins after it fall mid-sentence.
TEST_F(LocaleContent, HelpPopUpsOpenWithAHeadingAndTheExamplesLaterPiecesCarryNoMarks) {
  const std::set<std::string> laterPieces = {"40042", "40043", "40044", "40045"};
  for (const auto& [id, text] : keyed("helpsystem")) {
    if (laterPieces.count(id)) {
      EXPECT_EQ(text.find('%'), std::string::npos) << id << ": the computer adds its own paragraph break";
      continue;
    }
    // Every other help text needs "%%" after a heading of 1 to 30 characters and must not end in
    // "%".
    size_t mark = text.find("%%");
    ASSERT_NE(mark, std::string::npos) << id << " has no heading: " << text;
    EXPECT_GT(mark, 0u) << id;
    EXPECT_LE(mark, 30u) << id << ": heading too long for one line of the pop-up";
    EXPECT_NE(text.back(), '%') << id << " ends with an empty line";
  }
}

// The game appends its own ".", ", ", ": " or a name to these texts.
TEST_F(LocaleContent, TextsTheGameContinuesEndWithoutPunctuation) {
  const std::vector<std::string> continued = {
      "1010", "1054", "1060", "2001", "2002", "2006", "2007", "2008", "2009", "2457", "2458", "2466", "2467", "2473",
      "3001", "3004", "3005", "3011", "3046", "3064", "3065", "3066", "3068", "3069", "3070", "3073", "8002", "3025",
      "3026", "3027", "3028", "3029", "3030", "3031", "3032", "3033", "3034", "3035", "3041", "3042", "3043", "3044",
      "3045", "3047", "3048", "3049", "3050", "3051", "3052", "3053", "3054", "3006", "3007", "3008", "3009", "3010"};
  auto strings = keyed("strings");
  // A missing id reads as empty and passes, because endsWithAny is false on empty text.
  for (const auto& id : continued) EXPECT_FALSE(endsWithAny(strings[id], ".,;!")) << id << ": " << strings[id];
  // The crime box ends with one of these, with nothing added after it.
  for (const char* id : {"3012", "3013", "3014", "3015", "3016"}) EXPECT_TRUE(endsWithAny(strings[id], ".!")) << id;

  auto help = keyed("helpsystem");
  for (const char* id : {"40042", "40043", "40044", "40045"}) EXPECT_FALSE(endsWithAny(help[id], ".,;:")) << id;

  // Crimes and both clue sides are set into sentences the game composes, so they end without
  // punctuation.
  for (const auto& crime : list("crimes")) EXPECT_FALSE(endsWithAny(crime, ".,;:")) << crime;
  for (const auto& trait : section("clues").children())
    for (const char* side : {"clue1", "clue2"}) {
      const std::string text = trait.firstChild(side).text();
      EXPECT_FALSE(endsWithAny(text, ".,;:")) << text;
      // Clue sides must also start in lowercase.
      EXPECT_TRUE(std::islower(static_cast<unsigned char>(text[0]))) << text << " follows a name mid-sentence";
    }
}

TEST_F(LocaleContent, TraitsHaveTwoDistinctSidesAndNoSideRepeats) {
  // One set collects every side, so a side may repeat neither within its own pair nor across
  // pairs.
  std::set<std::string> sides;
  for (const auto& trait : section("clues").children()) {
    const std::string one = trait.firstChild("clue1").text();
    const std::string two = trait.firstChild("clue2").text();
    EXPECT_NE(one, two);
    EXPECT_TRUE(sides.insert(one).second) << one;
    EXPECT_TRUE(sides.insert(two).second) << two;
  }
}

TEST_F(LocaleContent, NameListsGiveEveryPersonOfALongRunItsOwnNamePair) {
  auto male = list("firstnames_male");
  auto female = list("firstnames_female");
  auto surnames = list("surnames");
  // 52 cases of 200 people, and as many again for restarted cases, with room to spare for
  // the redraws that a taken pair causes.
  const size_t peopleInALongRun = 2 * 52 * 200;
  // Worked number: 2 * 52 * 200 = 20800 people, so there must be at least 41600 first-name and
  // surname pairs, for example 208 first names with 200 surnames.
  EXPECT_GE((male.size() + female.size()) * surnames.size(), 2 * peopleInALongRun);
  for (const auto* names : {&male, &female, &surnames}) {
    for (const auto& name : *names) {
      // A plain name starts with an uppercase letter and holds only letters, apostrophes and
      // hyphens.
      bool plain = std::isupper(static_cast<unsigned char>(name[0]));
      for (char c : name) plain = plain && (std::isalpha(static_cast<unsigned char>(c)) || c == '\'' || c == '-');
      EXPECT_TRUE(plain) << "\"" << name << "\"";
    }
  }
}

TEST_F(LocaleContent, MapPlacesHaveDistinctNames) {
  std::map<std::string, std::string> seen;
  for (const auto& [id, name] : keyed("maplocations")) {
    // Maps each name to the first id that used it, so a repeat reports both node ids.
    auto [it, fresh] = seen.emplace(name, id);
    EXPECT_TRUE(fresh) << name << " names nodes " << it->second << " and " << id;
  }
}

}  // namespace
