// Info boxes: the layout that add works out from its flags and texts, one box shown at a time,
// the close button's hover, and the frame drawn around the inner rectangle.
#include <gtest/gtest.h>

#include "fonts/bitmap_font.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "shell/game_fonts.h"
#include "shell/info_box.h"
#include "shell/mouse_pointer.h"
#include "shell/tooltip.h"

namespace {

// Every printable character 100 units wide: at scale 0.4 a word of n letters is 40 n wide, at
// 0.35 it is 35 n, so line counts are easy to set up.
TBitmapFontPtr wideFont() {
  auto font = std::make_shared<TBitmapFont>();
  for (int code = 32; code < 127; ++code) {
    auto glyph = std::make_shared<TBitMapChar>();
    glyph->Charwidth = 100;
    glyph->DrawWidth = 100;
    glyph->DrawHeight = 20;
    font->PrivateData->Face[std::size_t(code)] = glyph;
  }
  return font;
}

class InfoBoxTest : public ::testing::Test {
 protected:
  TBitmapFontPtr savedFont = uiFont;
  tInfoBoxQueue queue;

  void SetUp() override { uiFont = wideFont(); }
  void TearDown() override { uiFont = savedFont; }
};

// Words of one letter at 0.35 are 35 wide: a box 100 wide holds two a line ("a b" with the
// space measures 105, so the third breaks).
std::u16string bodyOfLines(int lines) {
  std::u16string text;
  for (int i = 0; i < lines * 2; ++i) text += i ? u" a" : u"a";
  return text;
}

TEST_F(InfoBoxTest, LayoutFollowsTheFlags) {
  struct {
    const char* what;
    int height;
    std::u16string title;  // at 0.4 each letter is 40 wide
    int bodyLines;         // 0: the body is empty
    std::uint8_t flags;
    int headerSpace, Height, boxY, bodyY, bodyJustify;
  } cases[] = {
      {"plain", 200, u"ab", 2, 0, 18, 200, 50, 68, 1},
      {"two title lines", 200, u"ab ab", 1, 4, 36, 200, 50, 86, 0},
      {"right", 200, u"ab", 1, 8, 18, 200, 50, 68, 2},
      {"left then right", 200, u"ab", 1, 4 | 8, 18, 200, 50, 68, 2},
      {"right then centre", 200, u"ab", 1, 8 | 16, 18, 200, 50, 68, 1},
      {"another flag only", 200, u"ab", 1, 64, 18, 200, 50, 68, 0},
      // Centred in the 182 below the title: 50 + 18 + 91 - (3 - 1) x 7.5 - 7.5 = 136.5.
      {"centred vertically", 200, u"ab", 3, 1, 18, 200, 50, 136, 0},
      {"centred, odd room", 201, u"ab", 1, 1, 18, 201, 50, 151, 0},  // 50 + 18 + 183 / 2 - 7.5
      {"centre ignored when fitting", 200, u"ab", 3, 1 | 2, 18, 18 + 45 + 9, 50, 68, 0},
      // 8 body lines need 18 + 120 + 9 = 147: the box moves down by 53 to keep its bottom.
      {"fit and keep the bottom", 200, u"ab", 8, 2 | 32, 18, 147, 103, 121, 0},
      {"keep the bottom alone does nothing", 200, u"ab", 8, 32, 18, 200, 50, 68, 0},
      {"fit an empty body", 200, u"ab", 0, 2, 18, 18, 50, 68, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto box = queue.add(30, 50, 100, c.height, c.title, c.bodyLines ? bodyOfLines(c.bodyLines) : u"", c.flags, 1,
                         u"");
    if (c.bodyLines) {
      ASSERT_NE(box->bodyText.notifyBox, nullptr);
      ASSERT_EQ(int(box->bodyText.notifyBox->txt.size()), c.bodyLines) << "the fixture's line count";
      EXPECT_EQ(box->bodyText.notifyBox->lineSpacing, 15);
    }
    EXPECT_EQ(box->titleText.notifyBox->lineSpacing, 18);
    EXPECT_EQ(box->headerSpace, c.headerSpace);
    EXPECT_EQ(box->Height, c.Height);
    EXPECT_EQ(box->y, c.boxY);
    EXPECT_EQ(box->titleY, c.boxY);
    EXPECT_EQ(box->bodyY, c.bodyY);
    EXPECT_EQ(box->bodyJustify, c.bodyJustify);
    EXPECT_EQ(box->headerJustify, 1);
    EXPECT_EQ(box->closeX, 120);
    EXPECT_EQ(box->closeY, c.boxY + 10);
  }
}

TEST_F(InfoBoxTest, ABodyOfSpacesIsNotWrappedAndFitsTheBoxToItsTitle) {
  auto box = queue.add(0, 100, 300, 200, u"abc", u"    ", 2 | 32, 0, u"");
  EXPECT_EQ(box->bodyText.notifyBox, nullptr);
  EXPECT_EQ(box->Height, box->headerSpace);
  EXPECT_EQ(box->y, 100 + 200 - 18);
}

TEST_F(InfoBoxTest, OneBoxIsShownAtATimeInTheOrderQueued) {
  auto first = queue.add(0, 0, 100, 100, u"one", u"", 0, 0, u"");
  auto second = queue.add(0, 0, 100, 100, u"two", u"", 0, 0, u"");
  EXPECT_TRUE(queue.visibleList.empty()) << "nothing shows before the first update";
  queue.Update();
  EXPECT_EQ(queue.currentInfoBox, first);
  EXPECT_EQ(queue.visibleList, std::list<tInfoBoxPtr>{first});
  for (int i = 0; i < 5; ++i) queue.Update();
  EXPECT_EQ(queue.queueList, std::list<tInfoBoxPtr>{second}) << "waits while the first is current";
  // The owner closes the current box.
  queue.visibleList.remove(first);
  queue.currentInfoBox = nullptr;
  queue.Update();
  EXPECT_EQ(queue.currentInfoBox, second);
  EXPECT_EQ(queue.visibleList, std::list<tInfoBoxPtr>{second});
  EXPECT_TRUE(queue.queueList.empty());
}

class InfoBoxDrawing : public InfoBoxTest {
 protected:
  std::shared_ptr<tMousePointer> savedPointer = mousePointer;
  std::shared_ptr<tToolTip> savedTip = toolTip;

  void SetUp() override {
    ASSERT_TRUE(OpenDisplay({800, 600, false, 60}));
    SetVirtualResolution(800, 600);
    InfoBoxTest::SetUp();
    uiFont.reset();  // the frame alone is under test
    mousePointer = std::make_shared<tMousePointer>();
    toolTip = std::make_shared<tToolTip>();
    // Each frame piece its own colour (piece n has red 20 n + 20), the close button green and
    // its highlight blue.
    std::vector<TPixmap> pieces;
    for (int n = 0; n < 9; ++n) pieces.push_back(TPixmap(32, 32, makePixel(255, 20 * n + 20, 0, 0)));
    queue.imgFrame = CreateImageFromFrames(pieces, 0);
    queue.imgClose = CreateImageFromFrames({TPixmap(32, 32, makePixel(255, 0, 200, 0)),
                                            TPixmap(32, 32, makePixel(255, 0, 0, 200))}, 0);
    SetImageHandle(queue.imgClose, 0, 32);
  }
  void TearDown() override {
    mousePointer = savedPointer;
    toolTip = savedTip;
    InfoBoxTest::TearDown();
  }
  TPixmap drawn() {
    SetClsColour(0, 0, 0);
    Cls();
    queue.Draw();
    return GrabBackBuffer(0, 0, 800, 600);
  }
  static tPixel piece(int n) { return makePixel(255, 20 * n + 20, 0, 0); }
};

TEST_F(InfoBoxDrawing, TheFrameSurroundsTheInnerRectangle) {
  queue.add(200, 150, 300, 100, u"", u"", 0, 0, u"");
  queue.Update();
  const TPixmap shot = drawn();
  struct {
    int x, y, piece;
  } spots[] = {
      {170, 120, 0}, {350, 120, 1}, {530, 120, 2}, {170, 200, 3}, {350, 200, 4},
      {530, 200, 5}, {170, 280, 6}, {350, 280, 7}, {530, 280, 8},
  };
  for (const auto& s : spots) EXPECT_EQ(shot.ReadPixel(s.x, s.y), piece(s.piece)) << s.x << "," << s.y;
  EXPECT_EQ(shot.ReadPixel(167, 200), makePixel(255, 0, 0, 0)) << "32 outside the inner rectangle";
  EXPECT_EQ(shot.ReadPixel(350, 283), makePixel(255, 0, 0, 0));
  // The close button hangs from (closeX, closeY) = (490, 160) upwards and rightwards.
  EXPECT_EQ(shot.ReadPixel(495, 155), makePixel(255, 0, 200, 0));
  EXPECT_EQ(shot.ReadPixel(495, 162), piece(4));
}

TEST_F(InfoBoxDrawing, TheCloseButtonLightsUpAndShowsItsTooltipUnderThePointer) {
  auto box = queue.add(200, 150, 300, 100, u"", u"", 0, 0, u"Close");
  queue.Update();
  ScriptMouseMove(300, 200);
  queue.Update();
  EXPECT_EQ(box->mouseOver, 0);
  EXPECT_EQ(toolTip->visible, 0);
  ScriptMouseMove(495, 150);
  queue.Update();
  EXPECT_EQ(box->mouseOver, 1);
  EXPECT_EQ(toolTip->visible, 1);
  EXPECT_EQ(toolTip->txt, u"Close");
  const TPixmap shot = drawn();
  const tPixel lit = shot.ReadPixel(500, 140);
  EXPECT_EQ(pixelGreen(lit), 200);
  EXPECT_NEAR(pixelBlue(lit), 100, 2) << "the highlight adds at one half";
  EXPECT_EQ(GetBlendMode(), EBlend::ALPHA);
  EXPECT_EQ(GetDrawAlpha(), 1.0f);
}

TEST_F(InfoBoxDrawing, NoTooltipWhenTheBoxHasNone) {
  auto box = queue.add(200, 150, 300, 100, u"", u"", 0, 0, u"");
  queue.Update();
  ScriptMouseMove(495, 150);
  queue.Update();
  EXPECT_EQ(box->mouseOver, 1);
  EXPECT_EQ(toolTip->visible, 0);
}

}  // namespace
