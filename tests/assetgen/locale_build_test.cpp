// Reading the plain-text sources, writing the locale file and the checks that fail the build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/xml.h"
#include "tools/assetgen/locale/locale_checks.h"
#include "tools/assetgen/locale/locale_generate.h"
#include "tools/assetgen/locale/locale_sources.h"
#include "tools/assetgen/locale/locale_utf8.h"
#include "tools/assetgen/locale/locale_xml.h"

namespace {

// Builds a section through the format registered for name and labels its errors with name +
// ".txt", the file name the messages below are matched against. The result of findSectionFormat is
// dereferenced directly, so name must be a section the format table knows.
tLocaleSection section(const std::string& name, const std::string& source) {
  return parseLocaleSection(*findSectionFormat(name), source, name + ".txt");
}

// Runs fn and returns the runtime_error message, or an empty string when fn returns normally; any
// other exception type propagates and fails the test. Returning the text lets tests look for a
// fragment of it with find.
std::string errorOf(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

// --- source records -----------------------------------------------------------------------

TEST(LocaleSources, IndentedLinesContinueARecordAndCommentsOrBlanksEndIt) {
  auto records = splitRecords(
      "# heading comment\n"
      "1001 Open the\n"
      "     case file\n"
      "\t  today\n"
      "\n"
      "1002 Next  \r\n"
      "# Signal Box No. 4 is not a comment when it does not start the line\n"
      "1003 Signal Box # 4\n",
      "strings.txt");
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].text, "1001 Open the case file today");
  EXPECT_EQ(records[0].line, 2);
  EXPECT_EQ(records[1].text, "1002 Next");
  EXPECT_EQ(records[1].line, 6);
  EXPECT_EQ(records[2].text, "1003 Signal Box # 4");
}

TEST(LocaleSources, IndentedLineAfterABlankOrCommentIsAnError) {
  // Each source has an indented line with no open record before it: after a blank line, after a
  // comment, or at the very start of the file.
  for (const char* source : {"1001 Open\n\n   stray\n", "1001 Open\n# note\n   stray\n", "   first line\n"})
    EXPECT_THROW(splitRecords(source, "strings.txt"), std::runtime_error) << source;
}

TEST(LocaleSources, EachKindReadsItsRecords) {
  // In "strings" each record is an id followed by text, and the indented third line folds into the
  // text of the second record, id 24211.
  auto strings = section("strings", "2005 City map\n24211 New clue:\n   take it to headquarters");
  ASSERT_EQ(strings.items.size(), 2u);
  EXPECT_EQ(strings.items[1].id, "24211");
  EXPECT_EQ(strings.items[1].text, "New clue: take it to headquarters");

  // "clues" and "reports" split at "|" into text and second, trimming the spaces around it, and a
  // report body may continue over indented lines. Name lists such as "surnames" carry text only,
  // so id stays empty.
  auto traits = section("clues", "wears a hat | goes bareheaded\n");
  ASSERT_EQ(traits.items.size(), 1u);
  EXPECT_EQ(traits.items[0].text, "wears a hat");
  EXPECT_EQ(traits.items[0].second, "goes bareheaded");

  auto reports = section("reports", "Tram Strike Ends | Cars run again\n  from Monday.");
  EXPECT_EQ(reports.items[0].text, "Tram Strike Ends");
  EXPECT_EQ(reports.items[0].second, "Cars run again from Monday.");

  auto names = section("surnames", "Abernethy\nBlackwood\n");
  ASSERT_EQ(names.items.size(), 2u);
  EXPECT_TRUE(names.items[1].id.empty());
}

TEST(LocaleSources, MalformedRecordsNameFileAndLine) {
  struct Case {
    const char* section;
    const char* source;
    const char* message;
  };
  // Each case names a section, a source and a fragment the error must contain; where the fragment
  // starts with the file name and a line, the position is checked as well.
  const Case cases[] = {
      // The game compares ids as text: "07" or "+7" would never be fetched.
      {"maplocations", "1 Quay\n07 Dock", "maplocations.txt:2: id \"07\""},
      {"strings", "+7 Text", "strings.txt:1: id \"+7\""},
      {"strings", "12a Text", "id \"12a\""},
      {"strings", "1001", "strings.txt:1: id 1001 has no text"},
      {"clues", "wears a hat goes bareheaded", "clues.txt:1: expected exactly one \"|\""},
      {"clues", "a | b | c", "exactly one \"|\""},
      {"clues", "wears a hat |", "empty side"},
      {"reports", "| body only", "empty side"},
  };
  // Matching by substring lets the message carry more detail than the fragment.
  for (const auto& c : cases) {
    std::string error = errorOf([&] { section(c.section, c.source); });
    EXPECT_NE(error.find(c.message), std::string::npos) << c.source << " gave: " << error;
  }
}

// --- XML writing ----------------------------------------------------------------------------

TEST(LocaleXml, EscapesMarkupInTextAndAttributes) {
  // Only attribute escaping also turns '"' into &quot;; in text both forms of the quote read back
  // the same.
  EXPECT_EQ(escapeXmlText("Dodd & Sons <ltd> \"A\""), "Dodd &amp; Sons &lt;ltd&gt; \"A\"");
  EXPECT_EQ(escapeXmlAttribute("\"Fish\" & <Chips>"), "&quot;Fish&quot; &amp; &lt;Chips&gt;");
}

// Read back with the game's own XML reader, the way the game finds its sections.
TEST(LocaleXml, EverySectionReadsBackAsTheGameLooksForIt) {
  // One section of each kind, with "&", "<", ">" and quotes in texts, ids and both sides of a
  // pair, so every escaping path is read back by a real parser.
  std::vector<tLocaleSection> sections = {
      section("strings", "1001 Play & <win>\n3001 See page"),
      section("helpsystem", "2001 Cards%%Click \"any\" card"),
      section("maplocations", "1 Dodd & Sons Cannery\n999 Harbour Street Station"),
      section("firstnames_male", "Walter\nAmos"),
      section("clues", "wears a \"lucky\" hat | goes bareheaded"),
      section("crimes", "the theft of the Tolley <payroll>"),
      section("reports", "Fish & \"Chips\" Prices Rise | Vendors on <Quay> Road blame the weather."),
  };
  // ASSERT_TRUE stops the test here if the written file does not parse, before any node is used.
  auto doc = TXmlDocument::parse(buildLocaleXml(sections));
  ASSERT_TRUE(doc);
  TXmlNode root = doc->root();
  EXPECT_EQ(root.name(), "locale");
  // One child element per section, so no section is dropped or merged.
  ASSERT_EQ(root.children().size(), sections.size());

  auto strings = root.firstChild("strings").children();
  ASSERT_EQ(strings.size(), 2u);
  EXPECT_EQ(strings[0].attribute("id"), "1001");
  EXPECT_EQ(strings[0].text(), "Play & <win>");

  // The "%%" line marks pass through unchanged; writing does not interpret them.
  EXPECT_EQ(root.firstChild("helpsystem").children()[0].text(), "Cards%%Click \"any\" card");
  auto places = root.firstChild("maplocations").children();
  EXPECT_EQ(places[1].attribute("id"), "999");
  EXPECT_EQ(places[0].text(), "Dodd & Sons Cannery");
  EXPECT_EQ(root.firstChild("firstnames_male").children()[1].text(), "Amos");

  // A clue pair is one element holding clue1 and clue2 children, while a report puts its headline
  // in an attribute and its body in the element text.
  TXmlNode trait = root.firstChild("clues").children()[0];
  EXPECT_EQ(trait.firstChild("clue1").text(), "wears a \"lucky\" hat");
  EXPECT_EQ(trait.firstChild("clue2").text(), "goes bareheaded");

  EXPECT_EQ(root.firstChild("crimes").children()[0].text(), "the theft of the Tolley <payroll>");
  TXmlNode article = root.firstChild("reports").children()[0];
  EXPECT_EQ(article.attribute("headline"), "Fish & \"Chips\" Prices Rise");
  EXPECT_EQ(article.text(), "Vendors on <Quay> Road blame the weather.");
}

TEST(LocaleXml, DeclaresTheEncodingItWrites) {
  // The UTF-8 bytes of the surname go into the file unchanged, and rfind at position 0 checks that
  // the declaration is the very first thing written.
  std::string xml = buildLocaleXml({section("surnames", "Lef\xC3\xA8vre")});
  EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
  EXPECT_NE(xml.find("Lef\xC3\xA8vre"), std::string::npos);
}

// --- UTF-8 ----------------------------------------------------------------------------------

TEST(LocaleUtf8, DecodesAndRejectsMalformedSequences) {
  // Expected code points for a one-, two- and three-byte sequence. Each bad string is a different
  // malformed byte sequence that must raise runtime_error instead of yielding code points.
  EXPECT_EQ(decodeUtf8("A\xC3\xA9\xE2\x82\xAC"), (std::vector<char32_t>{U'A', 0xE9, 0x20AC}));
  for (const char* bad : {"\xC3", "\xE9t\xE9", "\xC0\xAF", "\x80", "\xE2\x82"})
    EXPECT_THROW(decodeUtf8(bad), std::runtime_error) << bad;
}

// --- required ids ---------------------------------------------------------------------------

TEST(LocaleRequired, ReadsSectionsRangesAndLineMarkFlags) {
  // Traced: "[strings]" takes 1001, the range 28151-28153 adds three ids and 8001 carries "wrap",
  // five ids in all; "[helpsystem] wrap" allows line marks in the whole section; "[surnames] at
  // least 150" sets minItems. Each id maps to its own wrap flag, read here with at.
  tRequiredIds req = parseRequiredIds(
      "# what the game asks for\n"
      "[strings]\n"
      "1001          # play button\n"
      "28151-28153   # wheel segment 0 descriptions\n"
      "8001 wrap     # intro text\n"
      "[helpsystem] wrap\n"
      "2001\n"
      "[surnames] at least 150\n");
  ASSERT_EQ(req.sections.size(), 3u);
  const tRequiredSection* strings = req.find("strings");
  ASSERT_TRUE(strings);
  EXPECT_EQ(strings->ids.size(), 5u);
  EXPECT_TRUE(strings->ids.count("28152"));
  EXPECT_FALSE(strings->ids.at("1001"));
  EXPECT_TRUE(strings->ids.at("8001"));
  EXPECT_TRUE(req.find("helpsystem")->lineMarks);
  EXPECT_EQ(req.find("surnames")->minItems, 150u);
}

TEST(LocaleRequired, RejectsMalformedLines) {
  // Each input breaks one rule: an id before any header, an unknown section, a descending range, a
  // flag word other than wrap, a range overlapping an earlier id, an unsupported count phrase, and
  // a repeated header.
  for (const char* bad : {"1001\n", "[nosuchsection]\n", "[strings]\n12-10\n", "[strings]\n1001 wrapped\n",
                          "[strings]\n1001\n1000-1002\n", "[strings] at most 3\n", "[strings]\n[strings]\n"})
    EXPECT_THROW(parseRequiredIds(bad), std::runtime_error) << bad;
}

// --- validation -----------------------------------------------------------------------------

struct ValidationCase {
  // Turned into the test's name by the generator at the end of INSTANTIATE_TEST_SUITE_P.
  const char* label;
  const char* section;
  const char* source;
  const char* expected;  // part of the error, or "" for a valid section
};

class LocaleValidation : public ::testing::TestWithParam<ValidationCase> {};

TEST_P(LocaleValidation, ReportsTheFault) {
  // Shared requirements: 8001 and the whole helpsystem section allow "%" marks, the range demands
  // 2468 and 2469, and crimes needs two entries.
  const tRequiredIds req = parseRequiredIds(
      "[strings]\n1001\n2468-2469\n8001 wrap\n"
      "[helpsystem] wrap\n"
      "[crimes] at least 2\n");
  const auto& c = GetParam();
  // A baseline that passes; each case replaces only the section it names, so any error comes from
  // that case's source.
  std::vector<tLocaleSection> sections = {
      section("strings", "1001 Play\n2468 Not enough cash\n2469 Go back\n8001 City%%Night"),
      section("helpsystem", "1001 Map%%Click a pin"),
      section("crimes", "the arson at the mill\nthe theft of a tram"),
  };
  // Sections whose name does not match the case keep their baseline source.
  for (auto& s : sections)
    if (s.format->name == c.section) s = section(c.section, c.source);
  std::string error = errorOf([&] { validateLocale(sections, req); });
  // An empty expected fragment means validation must not throw.
  if (std::string(c.expected).empty()) {
    EXPECT_EQ(error, "");
  } else {
    EXPECT_NE(error.find(c.expected), std::string::npos) << "got: " << error;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LocaleValidation,
    ::testing::Values(
        ValidationCase{"complete", "strings", "1001 Play\n2468 A\n2469 B\n8001 C%D", ""},
        ValidationCase{"missing", "strings", "1001 Play\n2468 A\n8001 C", "strings.txt: missing id 2469"},
        ValidationCase{"duplicate", "strings", "1001 Play\n2468 A\n2469 B\n8001 C\n2468 Again",
                       "strings.txt:5: \"2468\" repeats line 2"},
        ValidationCase{"stray mark", "strings", "1001 Play%\n2468 A\n2469 B\n8001 C", "strings.txt:1: \"%\""},
        ValidationCase{"marks in help", "helpsystem", "1001 A%%B%C", ""},
        ValidationCase{"too few", "crimes", "the arson at the mill", "1 entries, the game needs at least 2"},
        ValidationCase{"duplicate name", "crimes", "the arson\nthe theft\nthe arson", "crimes.txt:3:"},
        ValidationCase{"beyond Latin-1", "crimes", "the arson\nthe theft of \xE2\x82\xAC 5", "U+20AC"},
        ValidationCase{"Latin-1 accent", "crimes", "the arson at Caf\xC3\xA9 Lune\nthe theft", ""},
        ValidationCase{"bad UTF-8", "crimes", "the arson at Caf\xE9\nthe theft", "malformed UTF-8"}),
    [](const auto& info) {
      std::string name;
      // Every character that is not a letter or digit becomes '_', since gtest parameter names
      // allow only those: "stray mark" becomes "stray_mark".
      for (char c : std::string(info.param.label)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(LocaleValidationSections, MissingSectionAndSharedFirstNamesFail) {
  // A header listing no ids still requires its section to be present; surnames is required here
  // but not passed.
  const tRequiredIds req = parseRequiredIds("[strings]\n[surnames] at least 1\n");
  std::string error = errorOf([&] { validateLocale({section("strings", "1 A")}, req); });
  EXPECT_NE(error.find("missing section surnames"), std::string::npos) << error;

  error = errorOf([&] {
    // With no requirements at all, a first name found in both lists still fails, and the error is
    // placed at the female file's line.
    validateLocale({section("firstnames_male", "Leslie\nWalter"), section("firstnames_female", "Ada\nLeslie")},
                   parseRequiredIds(""));
  });
  EXPECT_NE(error.find("firstnames_female.txt:2: \"Leslie\" is also a male name"), std::string::npos) << error;
}

TEST(LocaleValidationSections, AllProblemsAreReportedTogether) {
  // Traced: 1001-1003 against a source holding only "1002 B%" gives two missing ids and a stray
  // mark in a single message, so validation collects every problem before throwing.
  const tRequiredIds req = parseRequiredIds("[strings]\n1001-1003\n");
  std::string error = errorOf([&] { validateLocale({section("strings", "1002 B%")}, req); });
  for (const char* part : {"missing id 1001", "missing id 1003", "strings.txt:1: \"%\""})
    EXPECT_NE(error.find(part), std::string::npos) << part << " not in: " << error;
}

// --- the step ---------------------------------------------------------------------------------

class LocaleStepFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test gets its own directory named after it, wiped first so files left by an earlier run
    // cannot leak in.
    dir_ = std::filesystem::path(QUARRENDEL_TEST_BINARY_DIR) / "locale_step_fixture" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "locale");
    // Every known section file is created empty, then the required ids, strings and surnames are
    // written so that the step passes.
    for (const auto& format : localeSectionFormats()) write(format.name + ".txt", "");
    write("required_ids.txt", "[strings]\n1001-1002\n[surnames] at least 1\n");
    write("strings.txt", "1001 Play\n1002 Options\n");
    write("surnames.txt", "Lef\xC3\xA8vre\n");
    // The step reads its sources from the "locale" folder under this directory.
    ctx_.sourceDir = dir_;
  }
  // The temporary stream is closed at the end of the statement, so the file is complete before the
  // step reads it; a second write replaces the content.
  void write(const std::string& name, const std::string& text) { std::ofstream(dir_ / "locale" / name) << text; }

  std::filesystem::path dir_;
  // The step reads sourceDir from this context and writes its archive entries and character set
  // into it.
  tGenContext ctx_;
};

TEST_F(LocaleStepFixture, WritesTheLocaleEntryAndItsCharacters) {
  generateLocale(ctx_);
  ASSERT_TRUE(ctx_.dataArchive.entries.count("locale/locale.xml"));
  const auto& bytes = ctx_.dataArchive.entries.at("locale/locale.xml");
  auto doc = TXmlDocument::parse(std::string(bytes.begin(), bytes.end()));
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->root().firstChild("strings").children()[1].text(), "Options");
  EXPECT_EQ(doc->root().firstChild("surnames").children()[0].text(), "Lef\xC3\xA8vre");
  // The accent is one Latin-1 character for the fonts, not the two bytes of its UTF-8 form.
  EXPECT_TRUE(ctx_.textCharacters.count(char16_t(0xE8)));
  EXPECT_FALSE(ctx_.textCharacters.count(char16_t(0xC3)));
  // The digit 7 is expected in the set even though none of the texts written above contains it.
  EXPECT_TRUE(ctx_.textCharacters.count(u'7'));  // digits the game composes into texts
}

TEST_F(LocaleStepFixture, MissingIdOrFileFailsTheBuild) {
  // A missing required id throws before anything is added to the archive.
  write("strings.txt", "1001 Play\n");
  EXPECT_THROW(generateLocale(ctx_), std::runtime_error);
  EXPECT_TRUE(ctx_.dataArchive.entries.empty());

  write("strings.txt", "1001 Play\n1002 Options\n");
  // The strings are restored first, so the only fault left is the deleted section file, which the
  // error must name.
  std::filesystem::remove(dir_ / "locale" / "crimes.txt");
  std::string error = errorOf([&] { generateLocale(ctx_); });
  EXPECT_NE(error.find("crimes.txt"), std::string::npos) << error;
}

}  // namespace
