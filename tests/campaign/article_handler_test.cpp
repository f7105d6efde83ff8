// The report table: every element child of the first "reports" section is one article, its
// headline from the attribute "headline", its body from its text; anything else gives none.
#include <gtest/gtest.h>

#include "campaign/article_handler.h"

namespace {

// Flattens the table built from one locale text into headline and body pairs, so that a whole
// table can be checked against one expected list in a single assertion.
std::vector<std::pair<std::u16string, std::u16string>> articlesOf(const std::string& locale) {
  std::vector<std::pair<std::u16string, std::u16string>> out;
  for (const tArticle& a : tArticleHandler(locale).List) out.emplace_back(a.headline, a.bodyText);
  return out;
}

using Articles = std::vector<std::pair<std::u16string, std::u16string>>;

TEST(ArticleHandler, ReadsEveryChildOfTheFirstReportsSectionInOrder) {
  // The text holds decoys around the real table: a section whose name only starts with reports, a
  // second reports section after the first, and children with another tag name, no headline or no
  // body.
  const std::string locale =
      "<locale><strings><s id=\"1\">x</s></strings>"
      "<reportsX><r headline=\"Wrong section\">no</r></reportsX>"
      "<reports>"
      "<article headline=\"Tram Strike Ends\">Trams run again.</article>"
      "<anything headline=\"Caf\xC3\xA9 Opens\">Coffee &amp; cake.</anything>"
      "<article>No headline here.</article>"
      "<article headline=\"Empty body\"/>"
      "</reports>"
      "<reports><article headline=\"Second section\">never read</article></reports>"
      "</locale>";
  // The pairs follow document order whatever the child's tag. The entity decodes to an ampersand,
  // and the two UTF-8 bytes in the headline become one UTF-16 code point. A missing attribute or
  // text gives an empty string.
  EXPECT_EQ(articlesOf(locale), (Articles{{u"Tram Strike Ends", u"Trams run again."},
                                          {u"Caf\u00E9 Opens", u"Coffee & cake."},
                                          {u"", u"No headline here."},
                                          {u"Empty body", u""}}));
}

TEST(ArticleHandler, GivesNoArticlesWithoutALocaleRootOrAReportsSection) {
  // Each case lacks one thing: the locale root, a reports section, any child in the section, or a
  // section named exactly reports.
  const std::string cases[] = {
      "<notlocale><reports><a headline=\"H\">B</a></reports></notlocale>",
      "<locale><strings/></locale>",
      "<locale><reports/></locale>",
      "<locale><report><a headline=\"H\">B</a></report></locale>",
  };
  // Streaming the case into the failure message shows which input still produced articles.
  for (const std::string& locale : cases) EXPECT_TRUE(articlesOf(locale).empty()) << locale;
}

TEST(ArticleHandler, ReloadingReplacesTheTable) {
  tArticleHandler handler("<locale><reports><a headline=\"One\">1</a><a headline=\"Two\">2</a></reports></locale>");
  ASSERT_EQ(handler.List.size(), 2u);
  // Loading again must drop the two earlier articles rather than append to them, so the count
  // falls from two to one.
  handler.loadEventData("<locale><reports><a headline=\"Three\">3</a></reports></locale>");
  ASSERT_EQ(handler.List.size(), 1u);
  EXPECT_EQ(handler.List[0].headline, u"Three");
}

TEST(ArticleHandlerDeathTest, ALocaleThatDoesNotParseEndsTheGame) {
  // The unclosed tags keep the text from parsing. The child process must exit with status 255 and
  // print the two-line message, in which the pattern accepts any unspaced name for the file.
  EXPECT_EXIT(tArticleHandler("<locale><reports>"), ::testing::ExitedWithCode(255),
              "^Could not open locale file\nThe locale file [^ ]+ does not parse");
}

}  // namespace
