// The front page's left column and crime box, laid out with text boxes of known line counts:
// the lead story pushes the reports down, a report whose headline no longer fits above the
// limit is left out with any after it, and a body cut at the limit names the page it goes on.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "campaign/newspaper_page.h"

namespace {

tBodyText box(int lines, float spacing) {
  tBodyText text;
  text.notifyBox = std::make_shared<tNotifyBox>();
  text.notifyBox->lineSpacing = spacing;
  text.notifyBox->txtScale = 0.2f;
  for (int i = 0; i < lines; ++i) text.notifyBox->txt.push_back({u"word", 10});
  return text;
}

std::string num(float v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

struct tColumn {
  int head1 = 2, body1 = 10, head2 = 1, body2 = 4, head3 = 2, body3 = 3;
  float head2Spacing = 12;
  bool hasArticles = true;
};

// The column of a page centred on (256, 256), as a list of what was drawn where.
std::vector<std::string> layOut(const tColumn& c) {
  const tBodyText h1 = box(c.head1, 12), b1 = box(c.body1, 9), h2 = box(c.head2, c.head2Spacing), b2 = box(c.body2, 9),
                  h3 = box(c.head3, 12), b3 = box(c.body3, 9);
  const tColumnTexts texts{&h1, &b1, &h2, &b2, &h3, &b3, c.hasArticles, u"continued on page", 12};
  std::vector<std::string> drawn;
  tColumnInk ink;
  ink.text = [&](const tBodyText& t, float x, float y, float limit) {
    const char* name = &t == &h1 ? "head1" : &t == &b1 ? "body1" : &t == &h2 ? "head2" : &t == &b2 ? "body2"
                     : &t == &h3 ? "head3" : "body3";
    // The real text box decides where a limit cuts it; no font is loaded, so nothing shows.
    const int cut = t.Draw(x, y, 0, nullptr, limit);
    drawn.push_back(std::string(name) + " " + num(x) + "," + num(y) + (cut ? " cut at " + std::to_string(cut) : ""));
    return cut;
  };
  ink.marker = [&](const std::u16string& words, float x, float y, float scale) {
    drawn.push_back(std::string(words.begin(), words.end()) + " " + num(x) + "," + num(y) + " at " + num(scale));
  };
  ink.rule = [&](float x1, float y1, float x2, float y2) {
    drawn.push_back("rule " + num(x1) + "," + num(y1) + "-" + num(x2) + "," + num(y2));
  };
  layoutColumn(texts, 256, 256, ink);
  return drawn;
}

using Drawn = std::vector<std::string>;
const Drawn kLead = {"head1 46,76", "body1 46,109", "rule 191,207-191,476", "rule 46,207-191,207"};

Drawn leadThen(std::initializer_list<std::string> rest) {
  Drawn d = kLead;
  d.insert(d.end(), rest);
  return d;
}

TEST(NewspaperColumn, BothReportsFollowAShortLeadStory) {
  EXPECT_EQ(layOut({}), leadThen({"head2 46,211", "body2 46,232", "head3 46,280", "body3 46,313"}));
}

TEST(NewspaperColumn, ALongLeadStoryPushesTheReportsOffThePage) {
  tColumn c;
  c.body1 = 36;
  EXPECT_EQ(layOut(c), (Drawn{"head1 46,76", "body1 46,109", "rule 191,441-191,476", "rule 46,441-191,441"}));
}

TEST(NewspaperColumn, AHeadlineMustEndAboveTheLimitToBeDrawn) {
  // Lead story of 3 + 35 lines: the report's headline would end exactly at 456.
  tColumn c;
  c.head1 = 3;
  c.body1 = 35;
  c.head2Spacing = 10;
  EXPECT_EQ(layOut(c), (Drawn{"head1 46,76", "body1 46,121", "rule 191,442-191,476", "rule 46,442-191,442"}));
  c.body1 = 34;  // one line shorter: it ends at 446 and the report starts
  const Drawn drawn = layOut(c);
  ASSERT_GE(drawn.size(), 5u);
  EXPECT_EQ(drawn[4], "head2 46,437");
  EXPECT_EQ(drawn[5], "body2 46,456 cut at 456");
  EXPECT_EQ(drawn[6], "(continued on page 12) 46,465 at 0.2");
  EXPECT_EQ(drawn.size(), 7u) << "nothing after a cut report";
}

TEST(NewspaperColumn, ACutBodyNamesItsPageOneLineBelowWhereItStopped) {
  tColumn c;
  c.body2 = 30;
  EXPECT_EQ(layOut(c), leadThen({"head2 46,211", "body2 46,232 cut at 457", "(continued on page 12) 46,466 at 0.2"}));
  c = tColumn();
  c.body3 = 20;
  EXPECT_EQ(layOut(c), leadThen({"head2 46,211", "body2 46,232", "head3 46,280", "body3 46,313 cut at 457",
                                 "(continued on page 12) 46,466 at 0.15"}));
}

TEST(NewspaperColumn, ThePageWithoutReportsEndsAfterTheLeadStory) {
  tColumn c;
  c.hasArticles = false;
  EXPECT_EQ(layOut(c), kLead);
}

TEST(NewspaperCrimeBox, ItsLinesAreCentredInHeightOn110) {
  struct Case {
    int lines;
    int top;
  };
  for (const Case& c : {Case{1, 110}, Case{2, 103}, Case{3, 97}, Case{5, 84}})
    EXPECT_EQ(crimeBoxTop(box(c.lines, 13)), c.top) << c.lines << " lines";
}

TEST(NewspaperPageBorder, ThirtyTwoColumnsAtEachSideAndTheTopAndBottomRowsBecomeTransparent) {
  TPixmap page(kPageSize, kPageSize);
  for (int y = 0; y < kPageSize; ++y)
    for (int x = 0; x < kPageSize; ++x) page.WritePixel(x, y, makePixel(255, x & 255, y & 255, (x * y) & 255));
  const TPixmap before = page;
  clearPageBorder(page);
  for (int y = 0; y < kPageSize; ++y) {
    for (int x = 0; x < kPageSize; ++x) {
      const bool border = x < 32 || x >= 480 || y == 0 || y == 511;
      if (border) {
        ASSERT_EQ(page.ReadPixel(x, y), 0u) << x << "," << y;
      } else {
        ASSERT_EQ(page.ReadPixel(x, y), before.ReadPixel(x, y)) << x << "," << y;
      }
    }
  }
}

}  // namespace
