#include <gtest/gtest.h>

#include "platform/graphics.h"
#include "platform/input.h"
#include "shell/body_text.h"
#include "shell/game_fonts.h"
#include "shell/mouse_pointer.h"
#include "shell/tooltip.h"

namespace {

// Every printable ASCII character 10 pixels wide, lines 20 high: widths are easy to reason about.
TBitmapFontPtr evenFont() {
  auto font = std::make_shared<TBitmapFont>();
  for (int code = 32; code < 127; ++code) {
    auto glyph = std::make_shared<TBitMapChar>();
    glyph->Charwidth = 10;
    glyph->DrawWidth = 10;
    glyph->DrawHeight = 20;
    font->PrivateData->Face[std::size_t(code)] = glyph;
  }
  return font;
}

class WithEvenFont : public ::testing::Test {
 protected:
  void SetUp() override { uiFont = evenFont(); }
  void TearDown() override { uiFont.reset(); }

  std::vector<std::u16string> wrap(const std::u16string& text, float maxWidth, float scale = 1.0f) {
    tBodyText body;
    body.Set(text, maxWidth, scale);
    std::vector<std::u16string> lines;
    for (const auto& l : body.notifyBox->txt) lines.push_back(l.txt);
    return lines;
  }
};

using Lines = std::vector<std::u16string>;

}  // namespace

TEST(WrapTokens, WordsAndMarks) {
  const tWrapToken mark{u"%", true};
  auto word = [](const char16_t* w) { return tWrapToken{w, false}; };
  using Tokens = std::vector<tWrapToken>;
  EXPECT_EQ(splitWrapTokens(u"one two%three"), (Tokens{word(u"one"), word(u"two"), mark, word(u"three")}));
  EXPECT_EQ(splitWrapTokens(u"a  %% b"), (Tokens{word(u"a"), mark, mark, word(u"b")}));
  EXPECT_EQ(splitWrapTokens(u"%lead"), (Tokens{word(u"%lead")})) << "a word's first character is taken whatever it is";
  EXPECT_EQ(splitWrapTokens(u"% off"), (Tokens{word(u"%"), word(u"off")})) << "a lone leading % is a word";
}

TEST_F(WithEvenFont, ALoneLeadingPercentIsDrawnAsAWord) {
  EXPECT_EQ(wrap(u"% off today", 1000), (Lines{u"% off today"}));
  EXPECT_EQ(wrap(u"%%next", 1000), (Lines{u"%", u"next"})) << "the second % is a mark";
}

TEST_F(WithEvenFont, MarksEndLinesAndParagraphs) {
  EXPECT_EQ(wrap(u"two words % third", 1000), (Lines{u"two words", u"third"}));
  EXPECT_EQ(wrap(u"first %% second", 1000), (Lines{u"first", u"", u"second"}));
  EXPECT_EQ(wrap(u"first %%% second", 1000), (Lines{u"first", u"", u"second"})) << "no two empty lines in a row";
  EXPECT_EQ(wrap(u"runs   of    spaces", 1000), (Lines{u"runs of spaces"}));
}

TEST_F(WithEvenFont, WidthBreaksOnlyWhenExceeded) {
  // The test adds the next word's width to the line's without the space between them, so
  // "aaa" (30) + "bbb" (30) fits a limit of 60 exactly, while 59 breaks.
  EXPECT_EQ(wrap(u"aaa bbb ccc", 60), (Lines{u"aaa bbb", u"ccc"}));
  EXPECT_EQ(wrap(u"aaa bbb ccc", 59), (Lines{u"aaa", u"bbb", u"ccc"}));
  // The line's own width (70 with the space) is what the next word is added to.
  EXPECT_EQ(wrap(u"aaa bbb c", 100), (Lines{u"aaa bbb c"}));
  EXPECT_EQ(wrap(u"aaa bbb cccc", 100), (Lines{u"aaa bbb", u"cccc"}));
  // At half scale everything is half as wide.
  EXPECT_EQ(wrap(u"aaa bbb ccc", 30, 0.5f), (Lines{u"aaa bbb", u"ccc"}));
}

TEST_F(WithEvenFont, AWordWiderThanTheBoxGetsALineOfItsOwn) {
  EXPECT_EQ(wrap(u"a enormousword b", 50), (Lines{u"a", u"enormousword", u"b"}));
}

TEST_F(WithEvenFont, LineWidthsAndLongestLine) {
  tBodyText body;
  body.Set(u"abc%abcdef", 1000, 0.5f);
  ASSERT_EQ(body.notifyBox->txt.size(), 2u);
  EXPECT_FLOAT_EQ(body.notifyBox->txt[0].width, 15.0f);
  EXPECT_EQ(body.getLongestLine(), 30);
  EXPECT_EQ(body.notifyBox->fullText, u"abc%abcdef");
  EXPECT_FLOAT_EQ(body.notifyBox->lineSpacing, 12.0f);
}

TEST_F(WithEvenFont, EmptyTextGivesOneEmptyLine) { EXPECT_EQ(wrap(u"", 100), (Lines{u""})); }

TEST_F(WithEvenFont, DrawStopsAtMaxYAndReportsWhere) {
  tBodyText body;
  body.Set(u"a%b%c%d", 1000, 1.0f);
  EXPECT_EQ(body.Draw(0, 100, 0, nullptr, -1), 0);
  EXPECT_EQ(body.Draw(0, 100, 0, nullptr, 124), 124) << "the third line starts at 124, not below the limit";
  EXPECT_FLOAT_EQ(GetDrawScaleX(), 1.0f);
}

class ToolTipWithEvenFont : public WithEvenFont {
 protected:
  void SetUp() override {
    WithEvenFont::SetUp();
    ASSERT_TRUE(OpenDisplay({1024, 768, false, 60}));
    SetVirtualResolution(800, 600);
  }
};

TEST_F(ToolTipWithEvenFont, OpensTowardsTheMiddleOfTheScreen) {
  tToolTip tip;
  ScriptMouseMove(400, 300);
  tip.Set(u"Header", u"");
  EXPECT_EQ(tip.justify, 0) << "x = 400 counts as the left half";
  tip.Clear();
  ScriptMouseMove(401, 300);
  tip.Set(u"Other", u"");
  EXPECT_EQ(tip.justify, 2);
}

TEST_F(ToolTipWithEvenFont, BoxMeasuresHeaderAndBody) {
  tToolTip tip;
  tip.Set(u"Head", u"");
  EXPECT_EQ(tip.boxWidth, int(40 * 0.4f));
  EXPECT_EQ(tip.boxHeight, int(20 * 0.4f));
  EXPECT_FALSE(tip.BODY);

  tip.Set(u"Head", u"one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen seventeen eighteen nineteen twenty");
  ASSERT_TRUE(tip.BODY);
  const auto lines = int(tip.BODY->notifyBox->txt.size());
  EXPECT_GT(lines, 1) << "a body wider than 250 pixels at 0.3 wraps";
  EXPECT_EQ(tip.boxWidth, tip.BODY->getLongestLine());
  EXPECT_EQ(tip.boxHeight, int(20 * 0.4f + 20 + (lines - 1) * 12.0f));
}

TEST_F(ToolTipWithEvenFont, SameTextsKeepTheBoxAndClearOnlyHides) {
  tToolTip tip;
  ScriptMouseMove(100, 100);
  tip.Set(u"Head", u"Body text");
  const auto body = tip.BODY;
  tip.Clear();
  EXPECT_EQ(tip.visible, 0);
  ScriptMouseMove(700, 100);
  tip.Set(u"Head", u"Body text");
  EXPECT_EQ(tip.visible, 1);
  EXPECT_EQ(tip.BODY, body) << "nothing is rebuilt";
  EXPECT_EQ(tip.justify, 0) << "nor re-placed";
  tip.Flush();
  EXPECT_EQ(tip.boxWidth, -9999);
  EXPECT_TRUE(tip.txt.empty());
}
