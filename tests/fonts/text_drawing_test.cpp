// Drawing text headless with the software renderer: layers, alignment, lines, scale, hooks,
// blend modes, rotation, wrapping and whole-pixel placement, read back from the back buffer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "support/fmf_fixture.h"
#include "fonts/bitmap_font.h"
#include "platform/graphics.h"

namespace {

// This matches the Cls colour set in SetUp, so a BLACK spot means nothing was drawn there.
constexpr tPixel BLACK = makePixel(255, 0, 0, 0);

// 'A': a 10 by 20 face advancing 12, a border one pixel larger all round, a shadow 3 pixels
// down and right. 'B': a face only, 8 wide, advancing 10. ' ': an empty face 20 high.
TBitmapFontPtr fixtureFont() {
  // Each rectangle reads offset x, offset y, width, height, advance, so 'A' has face, border and
  // shadow records in that order.
  tFmfBuilder file;
  file.glyph('A', {0, 0, 10, 20, 12}, {-1, -1, 12, 22, 12}, {3, 3, 10, 20, 12});
  file.record('B', "FACE", solidPng(8, 20, FIXTURE_FACE), {0, 0, 8, 20, 10});
  // The space face is fully transparent but 20 high; it sets the font height, and so the line
  // spacing, while drawing nothing.
  file.record(' ', "FACE", solidPng(6, 20, makePixel(0, 0, 0, 0)), {0, 0, 6, 20, 6});
  TBitmapFontPtr font = LoadBitmapFont(file.bytes());
  // ASSERT_* cannot be used in a function that returns a value, so a failed load throws instead.
  if (!font) throw std::runtime_error("fixture font did not load");
  return font;
}

// Only the three low bytes are compared, each allowed to differ by 2 to absorb blending rounding;
// the top byte is ignored.
bool near(tPixel a, tPixel b) {
  for (int shift : {0, 8, 16}) {
    if (std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)) > 2) return false;
  }
  return true;
}

struct tSpot {
  int x, y;
  tPixel colour;
};

struct tRecordedChar {
  std::int32_t status, code;
  float x, y, scaleX;
  std::int32_t blend;
};

// Records every glyph it is asked about, with the blend mode in force at that moment.
class tRecordingHook : public iTextRendererFXBase {
 public:
  std::vector<tRecordedChar> chars;
  int lineBegins = 0, lineEnds = 0;

  // The comma operator counts the call and then returns 0.
  std::int32_t DrawTextBegin(TDrawTextAction&) override { return ++lineBegins, 0; }
  std::int32_t DrawTextEnd(TDrawTextAction&) override { return ++lineEnds, 0; }
  std::int32_t DrawShadowChar(TDrawCharAction& a) override { return record(a); }
  std::int32_t DrawBorderChar(TDrawCharAction& a) override { return record(a); }
  std::int32_t DrawFaceChar(TDrawCharAction& a) override { return record(a); }

  // The filter keeps the draw order, so index 1 is the second glyph drawn on that layer.
  std::vector<tRecordedChar> layer(std::int32_t status) const {
    std::vector<tRecordedChar> out;
    for (const auto& c : chars)
      if (c.status == status) out.push_back(c);
    return out;
  }

 private:
  std::int32_t record(const TDrawCharAction& a) {
    // The blend is read at callback time, so each record shows the mode in force while that layer
    // was drawn.
    chars.push_back({a.Status, a.Char, a.X, a.Y, a.CurrentScaleX, EConstBlend::GetCurrent()});
    return 0;
  }
};

class TextDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    // Display and virtual resolution are equal, so virtual units are pixels. The draw state is
    // global and tests change it, so it is reset before each test.
    ASSERT_TRUE(OpenDisplay({800, 600, false, 60}));
    SetVirtualResolution(800, 600);
    SetBlendMode(EBlend::ALPHA);
    SetDrawColour(255, 255, 255);
    SetDrawAlpha(1);
    SetDrawRotation(0);
    SetDrawScale(1, 1);
    SetClsColour(0, 0, 0);
    Cls();
    font = fixtureFont();
  }

  // Only the face layer, so edges are easy to find.
  void facesOnly() {
    font->SetDrawShadow(0);
    font->SetDrawBorder(0);
  }

  void expectSpots(const std::vector<tSpot>& spots) {
    const TPixmap screen = GrabBackBuffer(0, 0, GetDisplayWidth(), GetDisplayHeight());
    for (const tSpot& s : spots) {
      EXPECT_TRUE(near(screen.ReadPixel(s.x, s.y), s.colour))
          << "at (" << s.x << ", " << s.y << ") found " << std::hex << screen.ReadPixel(s.x, s.y) << " wanted "
          << s.colour;
    }
  }

  std::shared_ptr<tRecordingHook> installRecorder() {
    auto hook = std::make_shared<tRecordingHook>();
    // Installing a recorder replaces the hook, so an earlier hook no longer sees any glyphs.
    font->RenderFX = hook;
    return hook;
  }

  TBitmapFontPtr font;
};

}  // namespace

TEST_F(TextDrawing, DrawsShadowThenBorderThenFace) {
  // The face covers x 100..109, the border 99..110 and the shadow 103..112, y 53..72. The spot at
  // (110, 60) shows the border drawn after the shadow, and (105, 60) shows the face drawn last.
  font->DrawText(u"A", 100, 50, 1, 0);
  expectSpots({
      {105, 60, FIXTURE_FACE},    // face over everything
      {99, 60, FIXTURE_BORDER},   // border ring left of the face
      {110, 60, FIXTURE_BORDER},  // and right of it, over the shadow
      {112, 72, FIXTURE_SHADOW},  // shadow below and right of the border
      {98, 60, BLACK},
      {114, 74, BLACK},
  });
}

TEST_F(TextDrawing, AlignsOnX) {
  facesOnly();
  // "AA" is 12 + 10 = 22 wide.
  const std::pair<std::uint8_t, int> cases[] = {{0, 100}, {1, 89}, {2, 78}, {7, 100}};
  for (auto [align, left] : cases) {
    SCOPED_TRACE(int(align));
    Cls();
    font->DrawText(u"AA", 100, 50, 1, align);
    expectSpots({{left - 1, 60, BLACK}, {left, 60, FIXTURE_FACE}, {left + 9, 60, FIXTURE_FACE},
                 {left + 10, 60, BLACK}, {left + 12, 60, FIXTURE_FACE}, {left + 22, 60, BLACK}});
  }
}

TEST_F(TextDrawing, ALineFeedStartsTheNextLineOneSpaceHeightLowerAtTheSameX) {
  facesOnly();
  font->DrawText(u"AA\nA", 100, 50, 1, 0);
  // The second line starts at y 70 (50 plus the space's height of 20). It holds a single 'A', so
  // (117, 75) is empty, and (105, 91) lies below that line's face, which ends at 89.
  expectSpots({{105, 60, FIXTURE_FACE}, {117, 60, FIXTURE_FACE}, {105, 75, FIXTURE_FACE}, {117, 75, BLACK},
               {105, 91, BLACK}});
  // Centred text is measured as one line and every line starts at the same shifted x.
  Cls();
  // "A\nA" measures 22, because the line feed has no glyph. Both lines start at 100 - 11 = 89, not
  // at the 95 each 10-wide line would get alone.
  font->DrawText(u"A\nA", 100, 50, 1, 1);
  expectSpots({{88, 60, BLACK}, {89, 60, FIXTURE_FACE}, {88, 75, BLACK}, {89, 75, FIXTURE_FACE}});
}

TEST_F(TextDrawing, ScalesGlyphsAndAdvances) {
  facesOnly();
  // At scale 2 the first face covers 100..119 and 50..89, and the second starts at 100 + 24 = 124
  // and ends at 143. That leaves 122 as gap and 145 beyond the text.
  SetDrawScale(2, 2);
  font->DrawText(u"AA", 100, 50, 1, 0);
  expectSpots({{101, 88, FIXTURE_FACE}, {118, 60, FIXTURE_FACE}, {122, 60, BLACK}, {125, 60, FIXTURE_FACE},
               {143, 60, FIXTURE_FACE}, {145, 60, BLACK}, {101, 91, BLACK}});
  Cls();
  // Scaled width is 2 × 22 = 44, so the first face starts at 56.
  font->DrawText(u"AA", 100, 50, 1, 2);  // ends at x: starts at 100 - 44
  expectSpots({{55, 60, BLACK}, {57, 60, FIXTURE_FACE}});
  EXPECT_FLOAT_EQ(GetDrawScaleX(), 2) << "drawing leaves the scale as it was";
}

TEST_F(TextDrawing, LayersStayAlignedPastAGlyphThatLacksOne) {
  // 'B' has no shadow or border; the 'A' after it must get its shadow under its own face.
  font->DrawText(u"BA", 100, 50, 1, 0);
  // 'B' fills 100..107 and the 'A' starts at 110. Its border runs from 109, and its shadow reaches
  // 122 on y 72, which is right only if the shadow pass also advanced by 10 past 'B'.
  expectSpots({{115, 60, FIXTURE_FACE}, {109, 60, FIXTURE_BORDER}, {122, 72, FIXTURE_SHADOW}, {104, 60, FIXTURE_FACE}});
}

TEST_F(TextDrawing, UsesEachLayersBlendOnlyWhenAskedAndRestoresTheBlendInForce) {
  font->SetShadowBlend(EConstBlend::Shade);
  font->SetBorderBlend(EConstBlend::Light);
  font->SetFaceBlend(EConstBlend::Mask);
  // Only 1 applies the font's own layer blends; 0 and 2 leave SOLID in force for every layer.
  for (std::int32_t useFontBlends : {1, 0, 2}) {
    SCOPED_TRACE(useFontBlends);
    auto hook = installRecorder();
    SetBlendMode(EBlend::SOLID);
    font->DrawText(u"A", 100, 50, useFontBlends, 0);
    // Whatever mode is used, the blend set before the call must be back afterwards.
    EXPECT_EQ(GetBlendMode(), EBlend::SOLID);
    const bool own = useFontBlends == 1;
    EXPECT_EQ(hook->layer(eDrawCharStatus::Shadow).at(0).blend, own ? EConstBlend::Shade : EConstBlend::Solid);
    EXPECT_EQ(hook->layer(eDrawCharStatus::Border).at(0).blend, own ? EConstBlend::Light : EConstBlend::Solid);
    EXPECT_EQ(hook->layer(eDrawCharStatus::Face).at(0).blend, own ? EConstBlend::Mask : EConstBlend::Solid);
  }
}

TEST_F(TextDrawing, HooksSeeEveryGlyphAndCanReplaceOrTakeOverIt) {
  auto first = installRecorder();
  struct tSwapToB : iTextRendererFXBase {
    std::int32_t DrawFaceChar(TDrawCharAction& a) override { return a.Char = 'B', 0; }
    std::int32_t DrawTextBegin(TDrawTextAction&) override { return ++begins, 0; }
    int begins = 0;
  };
  auto second = std::make_shared<tSwapToB>();
  // Every glyph first reaches the recorder; the chained hook then rewrites each face to 'B'.
  first->ChainFX = second;
  SetDrawScale(1, 1);
  font->DrawText(u"AA", 100, 50, 1, 0);

  EXPECT_EQ(first->lineBegins, 1);
  EXPECT_EQ(first->lineEnds, 1);
  EXPECT_EQ(second->begins, 0) << "only the first hook hears of the line";
  const auto shadows = first->layer(eDrawCharStatus::Shadow);
  const auto faces = first->layer(eDrawCharStatus::Face);
  ASSERT_EQ(shadows.size(), 2u);
  ASSERT_EQ(faces.size(), 2u);
  ASSERT_EQ(first->layer(eDrawCharStatus::Border).size(), 2u);
  EXPECT_FLOAT_EQ(shadows[0].scaleX, 0) << "shadow hooks get no scale";
  EXPECT_FLOAT_EQ(faces[0].scaleX, 1);
  // The shadow pass still advances by 'A's 12, while the face pass moved 10, the advance of the
  // substituted 'B'.
  EXPECT_FLOAT_EQ(shadows[1].x, 112);
  EXPECT_FLOAT_EQ(faces[1].x, 110) << "the face pass advanced by the replacement's width";
  // The 8-wide 'B' face ends at 107, uncovering the first 'A's border at 109.
  expectSpots({{109, 60, FIXTURE_BORDER}, {107, 60, FIXTURE_FACE}});  // B is 8 wide, A's border shows

  // A hook that draws the glyph itself: nothing of that layer is drawn for it.
  struct tTakeOverFaces : iTextRendererFXBase {
    // Setting Handled marks the face as drawn by the hook, so the renderer skips it.
    std::int32_t DrawFaceChar(TDrawCharAction& a) override { return a.Handled = 1, 0; }
  };
  font->RenderFX = std::make_shared<tTakeOverFaces>();
  Cls();
  font->DrawText(u"A", 100, 50, 1, 0);
  // With no face drawn, the border shows where the face would be.
  expectSpots({{105, 60, FIXTURE_BORDER}});
}

TEST_F(TextDrawing, RotationTurnsEachLineAboutItsStart) {
  struct Case {
    float degrees;
    float secondX, secondY;
  };
  // 0.005 degrees falls in the rotation dead zone, so the second glyph stays at 100 + 12. At 90
  // degrees the same 12 is laid out along y instead.
  const Case cases[] = {{0.005f, 112, 50}, {90, 100, 62}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    auto hook = installRecorder();
    SetDrawRotation(c.degrees);
    font->DrawText(u"AA\nA", 100, 50, 1, 0);
    const auto faces = hook->layer(eDrawCharStatus::Face);
    ASSERT_EQ(faces.size(), 3u);
    EXPECT_NEAR(faces[1].x, c.secondX, 1e-3);
    EXPECT_NEAR(faces[1].y, c.secondY, 1e-3);
    EXPECT_NEAR(faces[2].x, 100, 1e-3) << "the next line starts straight below";
    // The next line starts 20 straight below the first line's start, whatever the angle.
    EXPECT_NEAR(faces[2].y, 70, 1e-3);
  }
}

TEST_F(TextDrawing, WrapsAtTheMaximumWidthAndStopsBelowTheDisplay) {
  auto hook = installRecorder();
  // Four 'A's fit below 50 - 1 pixels; the fifth starts a line 20 lower.
  font->DrawTextMaxWidth(u"AAAAAAAAAA", 10, 100, 50, 1);
  const auto faces = hook->layer(eDrawCharStatus::Face);
  ASSERT_EQ(faces.size(), 10u);
  EXPECT_FLOAT_EQ(faces[3].y, 100);
  EXPECT_FLOAT_EQ(faces[4].x, 10);
  EXPECT_FLOAT_EQ(faces[4].y, 120);
  EXPECT_FLOAT_EQ(faces[9].y, 140);

  hook = installRecorder();
  // The line at 585 is kept and the next, at 605, is past the 600-high display, so only its four
  // glyphs are recorded.
  font->DrawTextMaxWidth(u"AAAAAAAAAA", 10, 585, 50, 1);
  EXPECT_EQ(hook->layer(eDrawCharStatus::Face).size(), 4u) << "lines below the display are dropped";

  hook = installRecorder();
  // The line feed and the code beyond 255 each start a new line, giving three 'A's on three lines.
  font->DrawTextMaxWidth(u"A\nA\u0141A", 10, 100, 500, 1);
  const auto broken = hook->layer(eDrawCharStatus::Face);
  ASSERT_EQ(broken.size(), 3u);
  EXPECT_FLOAT_EQ(broken[1].y, 120);
  EXPECT_FLOAT_EQ(broken[2].y, 140) << "a code beyond the font breaks the line too";
}

TEST_F(TextDrawing, WholePixelRoundingPutsFacesOnDisplayPixels) {
  // The display is 1024 wide over an 800-wide virtual screen, a factor of 1.28: 10.3 maps to
  // 13.184, so the face starts on pixel 13, and its 10 units span 12.8, rounded to 13 pixels,
  // 13..25.
  ASSERT_TRUE(OpenDisplay({1024, 768, false, 60}));
  SetVirtualResolution(800, 600);
  Cls();
  facesOnly();
  font->PhisicalPixelRounding = 1;
  // 10.3 virtual units are 13.18 pixels: the face starts on pixel 13 and is 13 pixels wide.
  font->DrawText(u"A", 10.3f, 10.3f, 1, 0);
  expectSpots({{12, 20, BLACK}, {13, 20, FIXTURE_FACE}, {25, 20, FIXTURE_FACE}, {26, 20, BLACK}});
  EXPECT_FLOAT_EQ(GetVirtualWidth(), 800);
  EXPECT_FLOAT_EQ(GetDrawScaleX(), 1);
  // This puts the display back to the size the other tests open.
  ASSERT_TRUE(OpenDisplay({800, 600, false, 60}));
}

TEST_F(TextDrawing, DrawBitmapTextReportsAMissingFontAndFailuresInside) {
  try {
    DrawBitmapText(nullptr, u"A", 0, 0, 1);
    ADD_FAILURE() << "no exception";
  } catch (const TDrawTextException& error) {
    // The exact text is compared, so any change to the wording fails this test.
    EXPECT_EQ(error.ToString(), "Can't draw text becouse the bitmapfont is null.");
    EXPECT_EQ(error.GetFontObject(), nullptr);
  }
  struct tFailingHook : iTextRendererFXBase {
    // DrawBitmapText must catch this and rethrow it as a TDrawTextException whose text holds the
    // exception's type and message.
    std::int32_t DrawFaceChar(TDrawCharAction&) override { throw std::runtime_error("boom"); }
  };
  font->RenderFX = std::make_shared<tFailingHook>();
  try {
    DrawBitmapText(font.get(), u"A", 0, 0, 1);
    ADD_FAILURE() << "no exception";
  } catch (const TDrawTextException& error) {
    EXPECT_EQ(error.ToString(),
              "There was an unhandled exception inside this drawtext operation. The exception source is: "
              "std::runtime_error:boom");
  }
}
