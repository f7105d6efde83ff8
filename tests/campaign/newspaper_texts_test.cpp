// The front page's random texts: drawn from the shared generator in one fixed order (headline,
// the quotation before the phrases from the last group back, the two reports, the page number,
// the crime box's last phrase before its first), so a seed always gives the same page.
#include <gtest/gtest.h>

#include "campaign/article_handler.h"
#include "campaign/newspaper.h"
#include "platform/random.h"
#include "shell/locale.h"

namespace {

// Every text of the page reads "t" and its id, so the drawn ids can be read back.
std::string numberedLocale() {
  std::string strings;
  // Strings 3001 to 3054 each read "t" followed by their id, so every phrase the page picks can be
  // traced back to the draw that chose it.
  for (int id = 3001; id <= 3054; ++id) strings += "<s id=\"" + std::to_string(id) + "\">t" + std::to_string(id) + "</s>";
  return "<locale><strings>" + strings + "</strings></locale>";
}

// Builds a report table of count entries whose headlines read H0, H1 and so on and whose bodies
// read B0, B1 and so on.
std::string reportsLocale(int count) {
  std::string reports;
  for (int i = 0; i < count; ++i)
    reports += "<a headline=\"H" + std::to_string(i) + "\">B" + std::to_string(i) + "</a>";
  return "<locale><reports>" + reports + "</reports></locale>";
}

std::u16string u(const std::string& s) { return std::u16string(s.begin(), s.end()); }
std::u16string t(int id) { return u"t" + u(std::to_string(id)); }

// A box without a notify box reads as "<not set>", so a missing box never matches a real text.
std::u16string fullText(const tBodyText& box) { return box.notifyBox ? box.notifyBox->fullText : u"<not set>"; }

// The draws of one page, in the order the page takes them.
struct tExpectedDraws {
  // article stays -1 and offset stays 0 when no reports are drawn.
  int headline, quote, phrase3, phrase2, phrase1, article = -1, offset = 0, page, wayToHelp, whereabouts;
};

// Replays, in the page's order, the same RandomInt calls composeTexts is expected to make. If the
// page reorders or adds a draw, the ids here stop matching. With no reports, the two report draws
// are skipped and the page number comes straight after the phrases.
tExpectedDraws drawsFor(std::uint32_t seed, int articles) {
  SeedRandom(seed);
  tExpectedDraws d{};
  d.headline = RandomInt(3025, 3029);
  d.quote = RandomInt(3047, 3054);
  d.phrase3 = RandomInt(3041, 3045);
  d.phrase2 = RandomInt(3036, 3040);
  d.phrase1 = RandomInt(3031, 3035);
  if (articles > 0) {
    d.article = RandomInt(0, articles - 1);
    d.offset = RandomInt(1, 15);
  }
  d.page = RandomInt(4, 22);
  d.wayToHelp = RandomInt(3012, 3016);
  d.whereabouts = RandomInt(3006, 3010);
  return d;
}

class NewspaperTexts : public ::testing::Test {
 protected:
  void SetUp() override { locale = std::make_shared<tLocale>(numberedLocale()); }
  void TearDown() override {
    locale.reset();
    articleHandler.reset();
  }
  static void useReports(int count) { articleHandler = std::make_shared<tArticleHandler>(reportsLocale(count)); }

  // A page composed from the seed, and the generator's next draw after it.
  static tNewsPaper compose(std::uint32_t seed, int& nextDraw) {
    tNewsPaper paper;
    SeedRandom(seed);
    paper.composeTexts({u"Stolen Trombone", 3, 12500});
    // One more draw taken after composing shows whether the page used up any draws beyond its own.
    nextDraw = RandomInt(0, 1000000);
    return paper;
  }

};

TEST_F(NewspaperTexts, OneSeedGivesThePageItsDrawsInOrder) {
  useReports(20);
  constexpr std::uint32_t kSeed = 2026;
  const tExpectedDraws d = drawsFor(kSeed, 20);
  // Taken straight after the replay, this is what the generator must give next if the page drew
  // exactly the same sequence.
  const int expectedNext = RandomInt(0, 1000000);
  int next = 0;
  const tNewsPaper paper = compose(kSeed, next);

  EXPECT_EQ(fullText(paper.head1), t(d.headline) + u" Stolen Trombone.");
  EXPECT_EQ(fullText(paper.body1), t(3030) + u" " + t(d.phrase1) + u" " + t(d.phrase2) + u" " + t(d.phrase3) +
                                       u".%%" + t(3046) + u", \"" + t(d.quote) + u"\".");
  // The second report is the first one moved on by the offset, wrapped around the table. With 20
  // reports and an offset of 1 to 15, it is always a different report.
  const int b = (d.article + d.offset) % 20;
  EXPECT_EQ(fullText(paper.head2), u"H" + u(std::to_string(d.article)));
  EXPECT_EQ(fullText(paper.body2), u"B" + u(std::to_string(d.article)));
  EXPECT_EQ(fullText(paper.head3), u"H" + u(std::to_string(b)));
  EXPECT_EQ(fullText(paper.body3), u"B" + u(std::to_string(b)));
  EXPECT_EQ(paper.continueOnPage, d.page);
  EXPECT_EQ(fullText(paper.crimeText), t(3004) + u" Stolen Trombone, " + t(3005) + u" " + t(d.whereabouts) + u". " +
                                           t(3011) + u" " + t(d.wayToHelp));
  EXPECT_EQ(next, expectedNext) << "the page takes no draw beyond its own";
  EXPECT_TRUE(paper.hasArticles);
}

TEST_F(NewspaperTexts, TextsAreSetAtTheirColumnWidthsScalesAndSpacings) {
  useReports(20);
  int next = 0;
  const tNewsPaper paper = compose(7, next);
  struct Case {
    const tBodyText* box;
    float scale, spacing;
  };
  // Headlines use scale 0.25 with spacing 12, bodies 0.2 with 9, and the crime box 0.25 with 13.
  const Case cases[] = {{&paper.head1, 0.25f, 12}, {&paper.body1, 0.2f, 9},     {&paper.head2, 0.25f, 12},
                        {&paper.body2, 0.2f, 9},   {&paper.head3, 0.25f, 12},   {&paper.body3, 0.2f, 9},
                        {&paper.crimeText, 0.25f, 13}};
  for (const Case& c : cases) {
    ASSERT_TRUE(c.box->notifyBox);
    EXPECT_FLOAT_EQ(c.box->notifyBox->txtScale, c.scale);
    EXPECT_FLOAT_EQ(c.box->notifyBox->lineSpacing, c.spacing);
  }
}

TEST_F(NewspaperTexts, WithTwoReportsTheSecondIsTheFirstAgainWheneverTheOffsetIsEven) {
  useReports(2);
  int same = 0, different = 0;
  // Across 40 seeds, both outcomes must occur so that both the even and the odd offset are
  // exercised. With two reports, an even offset lands back on the first report.
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    const tExpectedDraws d = drawsFor(seed, 2);
    int next = 0;
    const tNewsPaper paper = compose(seed, next);
    const bool repeated = fullText(paper.head2) == fullText(paper.head3);
    EXPECT_EQ(repeated, d.offset % 2 == 0) << "seed " << seed;
    (repeated ? same : different)++;
  }
  EXPECT_GT(same, 0);
  EXPECT_GT(different, 0);
}

TEST_F(NewspaperTexts, WithoutReportsThePageLeavesBothOutAndDrawsOnFromThePageNumber) {
  // A missing handler and an empty table must both drop the two reports and skip their draws.
  for (bool handlerMissing : {false, true}) {
    SCOPED_TRACE(handlerMissing ? "no report table" : "an empty report table");
    if (handlerMissing) {
      articleHandler.reset();
    } else {
      useReports(0);
    }
    const tExpectedDraws d = drawsFor(99, 0);
    const int expectedNext = RandomInt(0, 1000000);
    int next = 0;
    const tNewsPaper paper = compose(99, next);
    EXPECT_FALSE(paper.hasArticles);
    EXPECT_FALSE(paper.head2.notifyBox);
    EXPECT_FALSE(paper.body3.notifyBox);
    EXPECT_EQ(paper.continueOnPage, d.page);
    EXPECT_EQ(next, expectedNext);
  }
}

TEST_F(NewspaperTexts, MissingLocaleTextsLeaveGapsNotFailures) {
  useReports(3);
  // With an empty locale, every lookup gives an empty string. Only the fixed spaces, punctuation
  // and the case name remain, as the expected strings below show.
  locale = std::make_shared<tLocale>("<locale/>");
  int next = 0;
  const tNewsPaper paper = compose(5, next);
  EXPECT_EQ(fullText(paper.head1), u" Stolen Trombone.");
  EXPECT_EQ(fullText(paper.body1), u"   .%%, \"\".");
}

}  // namespace
