/*
 * Tests the body-text word wrapper, the tooltip built on it, and where that tooltip lands on an
 * 800 by 600 picture. Each fixture installs as uiFont a font whose printable glyphs are all 10
 * wide and 20 high, so line breaks and box sizes can be worked out by counting characters. wrap()
 * runs tBodyText::Set and reads back only the line texts. The tooltip fixtures open a display, set
 * the virtual resolution and move a scripted mouse before each Set. One fixture then grabs the
 * back buffer to find the drawn box by its frame colour.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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
  // Only codes 32 to 126 get a glyph; every other Face entry is left unset.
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
  // uiFont is a global; TearDown resets it so that later tests do not inherit this font.
  void SetUp() override { uiFont = evenFont(); }
  void TearDown() override { uiFont.reset(); }

  // Only each line's text is kept and its width is dropped; scale multiplies every glyph width, so
  // 0.5 makes each character 5 wide.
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
  // Spaces separate words, and a % following a word becomes a mark token of its own.
  EXPECT_EQ(splitWrapTokens(u"one two%three"), (Tokens{word(u"one"), word(u"two"), mark, word(u"three")}));
  // A run of spaces adds no empty token, and each % in "%%" is a separate mark.
  EXPECT_EQ(splitWrapTokens(u"a  %% b"), (Tokens{word(u"a"), mark, mark, word(u"b")}));
  EXPECT_EQ(splitWrapTokens(u"%lead"), (Tokens{word(u"%lead")})) << "a word's first character is taken whatever it is";
  EXPECT_EQ(splitWrapTokens(u"% off"), (Tokens{word(u"%"), word(u"off")})) << "a lone leading % is a word";
}

TEST_F(WithEvenFont, ALoneLeadingPercentIsDrawnAsAWord) {
  EXPECT_EQ(wrap(u"% off today", 1000), (Lines{u"% off today"}));
  // The first % is the start of a word, so it is drawn as the one-character word "%", and the mark
  // after it ends that line.
  EXPECT_EQ(wrap(u"%%next", 1000), (Lines{u"%", u"next"})) << "the second % is a mark";
}

TEST_F(WithEvenFont, MarksEndLinesAndParagraphs) {
  // One mark ends the current line.
  EXPECT_EQ(wrap(u"two words % third", 1000), (Lines{u"two words", u"third"}));
  // Two marks in a row leave one empty line between the two texts.
  EXPECT_EQ(wrap(u"first %% second", 1000), (Lines{u"first", u"", u"second"}));
  EXPECT_EQ(wrap(u"first %%% second", 1000), (Lines{u"first", u"", u"second"})) << "no two empty lines in a row";
  // Runs of spaces collapse into single spaces on the drawn line.
  EXPECT_EQ(wrap(u"runs   of    spaces", 1000), (Lines{u"runs of spaces"}));
}

TEST_F(WithEvenFont, WidthBreaksOnlyWhenExceeded) {
  // The test adds the next word's width to the line's without the space between them, so
  // "aaa" (30) + "bbb" (30) fits a limit of 60 exactly, while 59 breaks.
  EXPECT_EQ(wrap(u"aaa bbb ccc", 60), (Lines{u"aaa bbb", u"ccc"}));
  EXPECT_EQ(wrap(u"aaa bbb ccc", 59), (Lines{u"aaa", u"bbb", u"ccc"}));
  // The line's own width (70 with the space) is what the next word is added to.
  EXPECT_EQ(wrap(u"aaa bbb c", 100), (Lines{u"aaa bbb c"}));
  // With "c" the sum is 70 + 10 = 80, which is within 100; with "cccc" it is 70 + 40 = 110, which
  // is over 100 and breaks the line.
  EXPECT_EQ(wrap(u"aaa bbb cccc", 100), (Lines{u"aaa bbb", u"cccc"}));
  // At half scale everything is half as wide.
  EXPECT_EQ(wrap(u"aaa bbb ccc", 30, 0.5f), (Lines{u"aaa bbb", u"ccc"}));
}

TEST_F(WithEvenFont, AWordWiderThanTheBoxGetsALineOfItsOwn) {
  // "enormousword" is 120 wide, more than the limit of 50, and it is placed whole on its own line
  // rather than split; "b" then breaks again, since 120 + 10 exceeds 50.
  EXPECT_EQ(wrap(u"a enormousword b", 50), (Lines{u"a", u"enormousword", u"b"}));
}

TEST_F(WithEvenFont, LineWidthsAndLongestLine) {
  tBodyText body;
  body.Set(u"abc%abcdef", 1000, 0.5f);
  ASSERT_EQ(body.notifyBox->txt.size(), 2u);
  // At scale 0.5 "abc" measures 3 x 10 x 0.5 = 15; the longest line is "abcdef" at 30, returned as
  // an int. fullText keeps the unsplit text, mark included.
  EXPECT_FLOAT_EQ(body.notifyBox->txt[0].width, 15.0f);
  EXPECT_EQ(body.getLongestLine(), 30);
  EXPECT_EQ(body.notifyBox->fullText, u"abc%abcdef");
  EXPECT_FLOAT_EQ(body.notifyBox->lineSpacing, 12.0f);
}

// Empty input still yields one line, never zero.
TEST_F(WithEvenFont, EmptyTextGivesOneEmptyLine) { EXPECT_EQ(wrap(u"", 100), (Lines{u""})); }

TEST_F(WithEvenFont, DrawStopsAtMaxYAndReportsWhere) {
  tBodyText body;
  body.Set(u"a%b%c%d", 1000, 1.0f);
  // The last argument is the y limit, and the result reports where drawing stopped; with a limit
  // of -1 that is 0.
  EXPECT_EQ(body.Draw(0, 100, 0, nullptr, -1), 0);
  EXPECT_EQ(body.Draw(0, 100, 0, nullptr, 124), 124) << "the third line starts at 124, not below the limit";
  // Draw leaves the global draw scale at 1 after it returns.
  EXPECT_FLOAT_EQ(GetDrawScaleX(), 1.0f);
}

class ToolTipWithEvenFont : public WithEvenFont {
 protected:
  void SetUp() override {
    WithEvenFont::SetUp();
    // The display is 1024 wide, but the left or right choice is made in the 800-wide virtual
    // space, which is why x = 400 falls in the left half.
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
  // Right of the middle, justify becomes 2, which places the box to the left of the pointer (see
  // the placement formula in the next fixture's test).
  EXPECT_EQ(tip.justify, 2);
}

TEST_F(ToolTipWithEvenFont, BoxMeasuresHeaderAndBody) {
  tToolTip tip;
  tip.Set(u"Head", u"");
  // With a header alone, "Head" is 4 x 10 = 40 pixels at header scale 0.4, so the box is 16 by 8
  // after truncation.
  EXPECT_EQ(tip.boxWidth, int(40 * 0.4f));
  EXPECT_EQ(tip.boxHeight, int(20 * 0.4f));
  EXPECT_FALSE(tip.BODY);

  tip.Set(u"Head", u"one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen seventeen eighteen nineteen twenty");
  ASSERT_TRUE(tip.BODY);
  const auto lines = int(tip.BODY->notifyBox->txt.size());
  EXPECT_GT(lines, 1) << "a body wider than 250 pixels at 0.3 wraps";
  EXPECT_EQ(tip.boxWidth, tip.BODY->getLongestLine());
  // The height adds the header's scaled 8, a fixed 20, and 12 for each body line after the first;
  // with three lines that is 8 + 20 + 24 = 52.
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
  // Setting the same texts again after Clear only makes the tip visible again; it keeps both the
  // body object and the side it chose when it opened.
  EXPECT_EQ(tip.BODY, body) << "nothing is rebuilt";
  EXPECT_EQ(tip.justify, 0) << "nor re-placed";
  tip.Flush();
  // Flush resets boxWidth to -9999 and empties txt.
  EXPECT_EQ(tip.boxWidth, -9999);
  EXPECT_TRUE(tip.txt.empty());
}

namespace {

// The box drawn with every frame piece opaque, measured on the 800 by 600 picture.
class ToolTipOnThePicture : public WithEvenFont {
 protected:
  // This is captured when the fixture is constructed, before SetUp replaces the global, and
  // TearDown puts it back.
  std::shared_ptr<tMousePointer> savedPointer = mousePointer;

  void SetUp() override {
    WithEvenFont::SetUp();
    ASSERT_TRUE(OpenDisplay({800, 600, false, 60}));
    SetVirtualResolution(800, 600);
    mousePointer = std::make_shared<tMousePointer>();
    mousePointer->inWindow = 1;
    // The nine 8 by 8 frame pieces all have red 200, the value drawnBox searches for; the black
    // clear colour has red 0.
    tip.IMG = CreateImageFromFrames(std::vector<TPixmap>(9, TPixmap(8, 8, makePixel(255, 200, 40, 40))), 0);
  }
  void TearDown() override {
    mousePointer = savedPointer;
    WithEvenFont::TearDown();
  }

  struct tDrawnBox {
    // The start values lie past the opposite edges, so the first matching pixel sets all four; if
    // nothing matches, right stays below left.
    int left = 800, top = 600, right = -1, bottom = -1;  // right and bottom one past the box
  };
  tDrawnBox drawnBox() {
    SetClsColour(0, 0, 0);
    Cls();
    tip.Draw();
    // Every pixel of the grabbed picture is scanned, and the box is the bounding rectangle of all
    // pixels with red 200.
    const TPixmap picture = GrabBackBuffer(0, 0, 800, 600);
    tDrawnBox box;
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x)
        if (pixelRed(picture.ReadPixel(x, y)) == 200) {
          box.left = std::min(box.left, x), box.top = std::min(box.top, y);
          box.right = std::max(box.right, x + 1), box.bottom = std::max(box.bottom, y + 1);
        }
    return box;
  }

  tToolTip tip;
};

}  // namespace

TEST_F(ToolTipOnThePicture, StaysWhollyOnThePictureAndMovesOnlyWhenItWouldLeave) {
  const std::u16string tallBody =
      u"one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen";
  struct tCase {
    const char* where;
    float setX, setY;    // the pointer when the tooltip opens, which chooses its side
    float drawX, drawY;  // the pointer when it is drawn
    bool atRightEdge, atBottomEdge, atTopEdge;
  };
  // Where the pointer puts the box follows from the tip's own measurements, read back below.
  const tCase cases[] = {
      {"the middle of the picture", 100, 100, 100, 100, false, false, false},
      {"the bottom edge, opened right of the pointer", 100, 595, 100, 595, false, true, false},
      {"the bottom edge, opened left of the pointer", 700, 590, 700, 590, false, true, false},
      {"the right edge, opened on the left half and dragged right", 300, 300, 790, 300, true, false, false},
      {"the bottom-right corner", 300, 300, 799, 599, true, true, false},
      {"the top edge", 100, 4, 100, 4, false, false, true},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.where);
    tip.Flush();
    // The first Set fixes the side the tip opens on; the second Set with the same texts only
    // updates the position to the drawing pointer.
    ScriptMouseMove(c.setX, c.setY);
    tip.Set(u"Head", tallBody);
    ScriptMouseMove(c.drawX, c.drawY);
    tip.Set(u"Head", tallBody);
    // The drawn box is 16 larger than boxWidth and boxHeight, 8 pixels on each side, matching the
    // 8 by 8 frame pieces.
    const int outerWidth = tip.boxWidth + 16, outerHeight = tip.boxHeight + 16;
    ASSERT_GT(tip.BODY->notifyBox->txt.size(), 1u) << "the body must make the box tall";

    const tDrawnBox box = drawnBox();
    EXPECT_EQ(box.right - box.left, outerWidth) << "the whole width is on the picture";
    EXPECT_EQ(box.bottom - box.top, outerHeight) << "the whole height is on the picture";
    // For example, in the middle case with the pointer at (100, 100) and justify 0, left = 100 +
    // 24 - 8 = 116 and top = 100 - 24 - 8 = 68.
    const int besidePointer = tip.justify == 2 ? int(c.drawX) - 24 - tip.boxWidth - 8 : int(c.drawX) + 24 - 8;
    EXPECT_EQ(box.left, c.atRightEdge ? 800 - outerWidth : besidePointer);
    const int abovePointer = int(c.drawY) - 24 - 8;
    EXPECT_EQ(box.top, c.atBottomEdge ? 600 - outerHeight : c.atTopEdge ? 0 : abovePointer);
  }
}

TEST_F(ToolTipOnThePicture, ABoxThatJustReachesTheEdgesStaysWhereThePointerPutsIt) {
  ScriptMouseMove(100, 100);
  tip.Set(u"Head", u"");
  const int outerWidth = tip.boxWidth + 16, outerHeight = tip.boxHeight + 16;
  // Opened on the left half it stays right of the pointer when dragged to the right.
  const float x = float(800 - outerWidth - 24 + 8), y = float(600 - outerHeight + 24 + 8);
  ScriptMouseMove(x, y);
  tip.Set(u"Head", u"");
  const tDrawnBox box = drawnBox();
  EXPECT_EQ(box.left, int(x) + 24 - 8);
  EXPECT_EQ(box.top, int(y) - 24 - 8);
  EXPECT_EQ(box.right, 800);
  EXPECT_EQ(box.bottom, 600);
}
