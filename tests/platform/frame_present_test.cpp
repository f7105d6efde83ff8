// Frames that repeat the last one are neither drawn nor shown again, a hidden window draws
// nothing, and pictures scaled once and cached read back as the renderer's own stretching does.
#include <gtest/gtest.h>


#include "headless_display.h"
#include "platform/display_window.h"
#include "platform/input.h"

namespace {

class FramePresent : public HeadlessDisplay {
 protected:
  void TearDown() override {
    ScriptMinimise(false);
    PollSystem();
    HeadlessDisplay::TearDown();
  }
  // One frame of the game loop's shape: clear, draw the square at x, flip.
  void frameWithSquareAt(float x) {
    Cls();
    DrawImage(square, x, 10);
    Flip(false);
  }
  TImagePtr square = SolidImage(8, 8, 0xFFFF8000u);
};

TEST_F(FramePresent, APausedScreenIsShownOnceAndAMovingOneEveryFrame) {
  Flip(false);
  const long long start = PresentedFrameCount();
  for (int i = 0; i < 5; ++i) frameWithSquareAt(20);
  EXPECT_EQ(PresentedFrameCount() - start, 1) << "the same picture five times is shown once";
  for (int i = 0; i < 5; ++i) frameWithSquareAt(21.f + float(i));
  EXPECT_EQ(PresentedFrameCount() - start, 6) << "a moving square is shown every frame";
  EXPECT_EQ(PixelAt(25, 12), 0xFFFF8000u);
  EXPECT_EQ(PixelAt(24, 12), 0xFF000000u);
}

TEST_F(FramePresent, AFrameChangedInASmallPartIsShownThereOnlyAndTheWindowMatchesTheBackBuffer) {
  const TImagePtr backdrop = SolidImage(WIDTH, HEIGHT, 0xFF203040u);
  const TImagePtr caret = SolidImage(2, 6, 0xFFFFFFFFu);
  auto frame = [&](bool caretShown) {
    Cls();
    DrawImage(backdrop, 0, 0);
    if (caretShown) DrawImage(caret, 30, 20);
    Flip(false);
  };
  frame(true);
  frame(true);
  const long long framesBefore = PresentedFrameCount(), pixelsBefore = PresentedPixelCount();
  for (bool shown : {false, true, false}) {
    frame(shown);
    const TPixmap window = ReadWindowPicture();
    const TPixmap drawn = GrabBackBuffer(0, 0, WIDTH, HEIGHT);
    ASSERT_EQ(window.width(), WIDTH);
    ASSERT_EQ(window.height(), HEIGHT);
    for (int y = 0; y < HEIGHT; ++y)
      for (int x = 0; x < WIDTH; ++x)
        ASSERT_EQ(window.ReadPixel(x, y), drawn.ReadPixel(x, y)) << "caret " << shown << " at " << x << "," << y;
  }
  EXPECT_EQ(PresentedFrameCount() - framesBefore, 3) << "each blink is shown";
  EXPECT_LE(PresentedPixelCount() - pixelsBefore, 3 * 2 * 6) << "only the caret's place is shown again";
  // A change everywhere is shown whole.
  const long long pixelsBeforeClear = PresentedPixelCount();
  SetClsColour(90, 0, 0);
  Cls();
  Flip(false);
  EXPECT_EQ(PresentedPixelCount() - pixelsBeforeClear, 1LL * WIDTH * HEIGHT);
}

TEST_F(FramePresent, ABackgroundWindowGoesQuietOnceNothingButACaretChangesAndWakesForMovement) {
  const TImagePtr caret = SolidImage(2, 6, 0xFFFFFFFFu);
  auto frame = [&](float squareX, bool caretShown) {
    Cls();
    DrawImage(square, squareX, 10);
    if (caretShown) DrawImage(caret, 40, 30);
    Flip(false);
  };
  PollSystem();  // the new window's own events (shown, exposed) ask for a whole picture
  frame(20, true);
  frame(20, true);
  frame(20, true);
  EXPECT_FALSE(NobodyNeedsNewFrames()) << "a window with the focus always gets its frames";
  ScriptFocusChange(false);
  PollSystem();
  frame(20, true);
  frame(20, true);
  EXPECT_TRUE(NobodyNeedsNewFrames()) << "in the background, repeating itself";
  frame(20, false);
  frame(20, true);
  EXPECT_TRUE(NobodyNeedsNewFrames()) << "a blinking caret keeps it quiet";
  SetClsColour(40, 0, 0);
  frame(20, true);
  EXPECT_FALSE(NobodyNeedsNewFrames()) << "a change over the whole picture brings the frames back";
  ScriptFocusChange(true);
  PollSystem();
}

TEST_F(FramePresent, APictureBlendedOrAddedAtNoAlphaChangesNothingAndIsNotDrawn) {
  const TImagePtr backdrop = SolidImage(WIDTH, HEIGHT, 0xFF203040u);
  const TImagePtr sky = SolidImage(WIDTH, HEIGHT, 0xFFE0F0FFu);
  struct tCase {
    EBlend blend;
    float alpha;
    bool changes;
  };
  const tCase cases[] = {
      {EBlend::ALPHA, 0, false}, {EBlend::LIGHT, 0, false}, {EBlend::ALPHA, 0.001f, false},
      // The smallest alpha that reaches the renderer, and blends that draw at any alpha.
      {EBlend::ALPHA, 0.003f, true}, {EBlend::SOLID, 0, true},
  };
  for (const tCase& c : cases) {
    auto frame = [&](bool withSky) {
      Cls();
      DrawImage(backdrop, 0, 0);
      if (withSky) {
        SetBlendMode(c.blend);
        SetDrawAlpha(c.alpha);
        DrawImage(sky, 0, 0);
        ResetDrawState();
      }
      DrawImage(square, 20, 10);
    };
    for (int i = 0; i < 2; ++i) {
      frame(false);
      Flip(false);
    }
    const TPixmap without = GrabBackBuffer(0, 0, WIDTH, HEIGHT);
    const long long shown = PresentedFrameCount();
    frame(true);
    const TPixmap with = GrabBackBuffer(0, 0, WIDTH, HEIGHT);
    Flip(false);
    EXPECT_EQ(PresentedFrameCount() - shown, c.changes ? 1 : 0) << int(c.blend) << " at alpha " << c.alpha;
    int differing = 0;
    for (int y = 0; y < HEIGHT; ++y)
      for (int x = 0; x < WIDTH; ++x) differing += with.ReadPixel(x, y) != without.ReadPixel(x, y);
    EXPECT_EQ(differing > 0, c.changes) << int(c.blend) << " at alpha " << c.alpha;
  }
}

TEST_F(FramePresent, ARepeatedFrameStillReadsBackWhole) {
  frameWithSquareAt(30);
  Cls();
  DrawImage(square, 30, 10);
  // Read mid-frame, as the game's loop does before each flip: the picture must be there.
  EXPECT_EQ(PixelAt(33, 13), 0xFFFF8000u);
  DrawImage(square, 0, 0);
  EXPECT_EQ(PixelAt(1, 1), 0xFFFF8000u) << "drawing after the read lands on the repeated frame";
  const long long before = PresentedFrameCount();
  Flip(false);
  EXPECT_EQ(PresentedFrameCount() - before, 1);
}

TEST_F(FramePresent, ChangedPixelsOfTheSameImageAreShown) {
  frameWithSquareAt(20);
  square->editFrame(0).WritePixel(0, 0, 0xFF00FF00u);
  square->frameChanged(0);
  const long long before = PresentedFrameCount();
  frameWithSquareAt(20);
  EXPECT_EQ(PresentedFrameCount() - before, 1);
  EXPECT_EQ(PixelAt(20, 10), 0xFF00FF00u);
}

TEST_F(FramePresent, AFrameDrawnOverTheLastIsAlwaysDrawn) {
  // No clear: half-transparent white over the last frame brightens it each time.
  SetDrawAlpha(0.5f);
  TImagePtr white = SolidImage(4, 4, 0xFFFFFFFFu);
  tPixel previous = PixelAt(2, 2);
  for (int i = 0; i < 3; ++i) {
    DrawImage(white, 0, 0);
    Flip(false);
    const tPixel now = PixelAt(2, 2);
    EXPECT_GT(pixelRed(now), pixelRed(previous)) << "frame " << i;
    previous = now;
  }
}

TEST_F(FramePresent, AHiddenWindowDrawsNothingAndResumesAtOnce) {
  frameWithSquareAt(20);
  ScriptMinimise(true);
  PollSystem();
  ASSERT_TRUE(IsWindowShowingNothing());
  const long long before = PresentedFrameCount();
  for (int i = 0; i < 4; ++i) frameWithSquareAt(30.f + float(i));
  EXPECT_EQ(PresentedFrameCount(), before) << "nothing is shown while minimised";
  ScriptMinimise(false);
  PollSystem();
  // The very frame after restoring is shown, even one that repeats the last shown.
  frameWithSquareAt(20);
  EXPECT_EQ(PresentedFrameCount() - before, 1);
  frameWithSquareAt(40);
  const TPixmap resumed = GrabBackBuffer(0, 0, WIDTH, HEIGHT);
  CloseDisplay();
  ASSERT_TRUE(OpenDisplay({WIDTH, HEIGHT, false, 60}));
  frameWithSquareAt(40);
  const TPixmap fresh = GrabBackBuffer(0, 0, WIDTH, HEIGHT);
  for (int y = 0; y < HEIGHT; ++y)
    for (int x = 0; x < WIDTH; ++x) ASSERT_EQ(resumed.ReadPixel(x, y), fresh.ReadPixel(x, y)) << x << "," << y;
}

TEST_F(FramePresent, ANewWindowIsShownWhateverTheLastOneWas) {
  ScriptMinimise(true);
  PollSystem();
  ASSERT_TRUE(IsWindowShowingNothing());
  CloseDisplay();
  ASSERT_TRUE(OpenDisplay({WIDTH, HEIGHT, false, 60}));
  EXPECT_FALSE(IsWindowShowingNothing());
  EXPECT_FALSE(IsAppSuspended());
  frameWithSquareAt(5);
  EXPECT_EQ(PixelAt(6, 11), 0xFFFF8000u);
}

TEST_F(FramePresent, EventsLeftByAClosedWindowDoNotReachTheNext) {
  // The old window loses the focus as it goes; that must not suspend the game in the new one.
  ScriptFocusChange(false);
  CloseDisplay();
  ASSERT_TRUE(OpenDisplay({WIDTH, HEIGHT, false, 60}));
  PollSystem();
  EXPECT_FALSE(IsAppSuspended());
  // A window that lost the focus before it closed leaves none of that to the next.
  ScriptFocusChange(false);
  PollSystem();
  ASSERT_TRUE(IsAppSuspended());
  CloseDisplay();
  ASSERT_TRUE(OpenDisplay({WIDTH, HEIGHT, false, 60}));
  EXPECT_FALSE(IsAppSuspended());
  // The new window's own events still count.
  ScriptFocusChange(false);
  PollSystem();
  EXPECT_TRUE(IsAppSuspended());
  ScriptFocusChange(true);
  PollSystem();
  EXPECT_FALSE(IsAppSuspended());
}

// A clear followed by opaque pictures that cover the whole back buffer may be left out; where
// they leave a gap, even one pixel wide, the clear must still show there.
TEST_F(FramePresent, AClearIsLeftOutOnlyWhereOpaquePicturesCoverEverything) {
  const tPixel tile = 0xFF2040C0u;
  struct tCase {
    const char* name;
    float secondX;    // where the second of two tiles 32 wide and the full height starts
    bool gapAt32;     // the clear's colour shows in column 32
  } cases[] = {{"abutting tiles", 32, false}, {"a gap of one pixel", 33, true}, {"overlapping tiles", 30, false}};
  const TImagePtr half = SolidImage(WIDTH / 2 + 2, HEIGHT, tile);
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A frame of another colour first, so that a clear left out wrongly shows its pixels.
    SetClsColour(0, 255, 0);
    Cls();
    Flip(false);
    SetClsColour(255, 0, 0);
    Cls();
    DrawImage(half, -2, 0);
    DrawImage(half, c.secondX, 0);
    EXPECT_EQ(PixelAt(32, 20), c.gapAt32 ? 0xFFFF0000u : tile);
    EXPECT_EQ(PixelAt(0, 0), tile);
    EXPECT_EQ(PixelAt(WIDTH - 1, HEIGHT - 1), tile);
    Flip(false);
  }
  // Pictures not the full height never stand in for the clear.
  SetClsColour(0, 255, 0);
  Cls();
  Flip(false);
  SetClsColour(255, 0, 0);
  Cls();
  DrawImage(SolidImage(WIDTH, HEIGHT - 1, tile), 0, 1);
  EXPECT_EQ(PixelAt(10, 0), 0xFFFF0000u);
  EXPECT_EQ(PixelAt(10, 1), tile);
}

// A picture of soft edges and mixed alpha, so that both scalers and every blend show.
TImagePtr gradientImage(int flags) {
  TPixmap p(24, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 24; ++x)
      p.WritePixel(x, y, makePixel((x * 11 + y * 7) % 256, x * 10, y * 15, (x * y * 5) % 256));
  return CreateImageFromPixmap(p, flags);
}

TImagePtr opaqueImage(int flags) {
  TPixmap p(20, 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) p.WritePixel(x, y, makePixel(255, x * 12, y * 12, (x + y) * 6));
  return CreateImageFromPixmap(p, flags);
}

// The display is larger than the virtual screen, so every draw is scaled by 1.25 and more.
class ScaledOnce : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(OpenDisplay({100, 75, false, 60}));
    SetVirtualResolution(80, 60);
    ResetDrawState();
    SetClsColour(40, 60, 80);
  }
  void TearDown() override {
    ResetDrawState();
    SetVirtualResolution(800, 600);
    CloseDisplay();
  }
};

struct tScaledCase {
  const char* what;
  TImagePtr image;
  EBlend blend;
  float alpha;
  float x, y, scale;
  bool sub;
  bool mirrorX = false, mirrorY = false;
};

TEST_F(ScaledOnce, CachedScalingReadsBackAsStretchingEveryDraw) {
  const tScaledCase cases[] = {
      {"nearest, alpha", gradientImage(0), EBlend::ALPHA, 1, 10, 10, 1, false},
      {"filtered, alpha", gradientImage(IMAGE_FILTERED), EBlend::ALPHA, 1, 10.3f, 7.6f, 1.5f, false},
      {"filtered, half alpha", gradientImage(IMAGE_FILTERED), EBlend::ALPHA, 0.5f, 3, 4, 2, false},
      {"nearest, light", gradientImage(0), EBlend::LIGHT, 0.8f, 5, 5, 1.7f, false},
      {"nearest, shade", gradientImage(0), EBlend::SHADE, 1, 5, 5, 1.3f, false},
      {"filtered, mask", gradientImage(IMAGE_FILTERED | IMAGE_MASKED), EBlend::MASK, 1, 2, 2, 2.2f, false},
      {"opaque, clipped at the edges", opaqueImage(IMAGE_FILTERED), EBlend::ALPHA, 1, -7.5f, 50, 1.4f, false},
      {"opaque, nearest", opaqueImage(0), EBlend::ALPHA, 1, 33, 12, 2, false},
      {"part of a picture", gradientImage(IMAGE_FILTERED), EBlend::ALPHA, 1, 12, 9, 1, true},
      {"filtered, mask, shrunk", gradientImage(IMAGE_FILTERED | IMAGE_MASKED), EBlend::MASK, 1, 2, 2, 0.6f, false},
      {"filtered, alpha, shrunk", gradientImage(IMAGE_FILTERED), EBlend::ALPHA, 1, 2, 2, 0.6f, false},
      {"nearest, alpha, shrunk", gradientImage(0), EBlend::ALPHA, 1, 2, 2, 0.6f, false},
      {"nearest, alpha, mirrored", gradientImage(0), EBlend::ALPHA, 1, 40, 10, 1.3f, false, true, false},
      {"filtered, alpha, upside down", gradientImage(IMAGE_FILTERED), EBlend::ALPHA, 0.7f, 40, 30, 1.6f, false, false, true},
      {"nearest, mask, mirrored both ways", gradientImage(IMAGE_MASKED), EBlend::MASK, 1, 40, 30, 0.7f, false, true, true},
      {"opaque, mirrored, clipped at the edge", opaqueImage(0), EBlend::ALPHA, 1, 3, 20, 1.7f, false, true, false},
      {"nearest, light, mirrored", gradientImage(0), EBlend::LIGHT, 0.8f, 40, 20, 0.45f, false, true, false},
      {"part of a picture, mirrored", gradientImage(0), EBlend::ALPHA, 1, 60, 9, 1, true, true, false},
  };
  for (const tScaledCase& c : cases) {
    SetDrawColour(230, 200, 255);
    SetDrawAlpha(c.alpha);
    SetBlendMode(c.blend);
    SetDrawScale(c.mirrorX ? -c.scale : c.scale, c.mirrorY ? -c.scale : c.scale);
    std::vector<TPixmap> frames;
    // The first frame stretches as it draws; later ones copy the cached scaled picture.
    for (int frame = 0; frame < 3; ++frame) {
      Cls();
      if (c.sub)
        DrawSubImage(c.image, c.x, c.y, 30, 20, 4, 2, 15, 11);
      else
        DrawImage(c.image, c.x, c.y);
      frames.push_back(GrabBackBuffer(0, 0, 100, 75));
      Flip(false);
    }
    for (int y = 0; y < 75; ++y)
      for (int x = 0; x < 100; ++x) {
        const tPixel want = frames[0].ReadPixel(x, y), got = frames[2].ReadPixel(x, y);
        ASSERT_TRUE(NearColour(got, pixelRed(want), pixelGreen(want), pixelBlue(want)))
            << c.what << " at " << x << "," << y;
      }
    ResetDrawState();
  }
}

}  // namespace

namespace {

// Left third clear, middle third opaque, right third a soft alpha ramp, with a clear hole in the
// opaque part: a large picture whose copy goes in tiles.
TImagePtr regionsImage() {
  TPixmap p(210, 150);
  for (int y = 0; y < 150; ++y)
    for (int x = 0; x < 210; ++x) {
      tPixel colour = 0;
      if (x >= 70 && x < 140) colour = makePixel(255, 200, x, y);
      if (x >= 140) colour = makePixel((x - 140) * 3 + y % 20, 30, 220, y);
      if (x >= 90 && x < 100 && y >= 40 && y < 50) colour = 0;
      p.WritePixel(x, y, colour);
    }
  return CreateImageFromPixmap(p, 0);
}

// The picture as quarters too small to be cut into tiles: the renderer blends every pixel.
std::vector<TImagePtr> quarters(const TImagePtr& image) {
  std::vector<TImagePtr> parts;
  const TPixmap& whole = image->frame(0);
  for (int qy = 0; qy < 2; ++qy)
    for (int qx = 0; qx < 2; ++qx) {
      TPixmap part(whole.width() / 2, whole.height() / 2);
      for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
          part.WritePixel(x, y, whole.ReadPixel(qx * part.width() + x, qy * part.height() + y));
      parts.push_back(CreateImageFromPixmap(part, 0));
    }
  return parts;
}

TEST(TiledCopy, ClearOpaqueAndMixedPartsLandAsTheWholePictureBlended) {
  ASSERT_TRUE(OpenDisplay({240, 180, false, 60}));
  SetVirtualResolution(240, 180);
  ResetDrawState();
  const TImagePtr image = regionsImage();
  const std::vector<TImagePtr> parts = quarters(image);
  SetClsColour(10, 120, 60);
  for (float alpha : {1.f, 0.5f}) {
    SetDrawAlpha(alpha);
    Cls();
    DrawImage(image, 13, 17);
    const TPixmap tiled = GrabBackBuffer(0, 0, 240, 180);
    Flip(false);
    Cls();
    for (int q = 0; q < 4; ++q) DrawImage(parts[q], 13.f + float(q % 2) * 105.f, 17.f + float(q / 2) * 75.f);
    const TPixmap blended = GrabBackBuffer(0, 0, 240, 180);
    Flip(false);
    for (int y = 0; y < 180; ++y)
      for (int x = 0; x < 240; ++x)
        ASSERT_EQ(tiled.ReadPixel(x, y), blended.ReadPixel(x, y)) << "alpha " << alpha << " at " << x << "," << y;
  }
  ResetDrawState();
  SetVirtualResolution(800, 600);
  CloseDisplay();
}

}  // namespace

namespace {

// A busy frame: a picture over the whole buffer, a turned one, a stretched one, and a small
// square that moves or blinks.
void busyFrame(const TImagePtr& backdrop, const TImagePtr& square, float squareX, bool squareShown, bool clearAgain) {
  Cls();
  SetDrawAlpha(0.7f);
  DrawImage(backdrop, 0, 0);
  SetDrawAlpha(1);
  SetDrawRotation(30);
  DrawImage(square, 50, 10);
  SetDrawRotation(0);
  SetDrawScale(2.5f, 1.5f);
  DrawImage(square, 5, 30);
  SetDrawScale(1, 1);
  if (clearAgain) Cls();
  if (squareShown) DrawImage(square, squareX, 4);
  SetDrawAlpha(0.5f);
  DrawImage(square, 3, 3);
  SetDrawAlpha(1);
}

TEST(ChangedArea, AFrameDrawnOnlyWhereItChangedReadsBackAsAWholeOne) {
  struct tCase {
    const char* what;
    float fromX;
    bool fromShown;
    float toX;
    bool toShown;
    bool clearAgain;
  };
  const tCase cases[] = {
      {"a square moves across the rest", 10, true, 14, true, false},
      {"a caret blinks off", 20, true, 20, false, false},
      {"a caret blinks on", 20, false, 20, true, false},
      {"a square moves onto the turned one", 10, true, 48, true, false},
      {"a square moves onto the stretched one", 10, true, 8, true, false},
      {"a clear in the middle of the frame", 10, true, 14, true, true},
  };
  const TImagePtr backdrop = gradientImage(0);
  const TImagePtr square = SolidImage(6, 6, 0xFF30C040u);
  for (const tCase& c : cases) {
    ASSERT_TRUE(OpenDisplay({64, 48, false, 60}));
    SetVirtualResolution(64, 48);
    ResetDrawState();
    SetClsColour(20, 30, 40);
    // Twice, so the stretched picture is scaled once and kept before the frame that changes.
    for (int i = 0; i < 2; ++i) {
      busyFrame(backdrop, square, c.fromX, c.fromShown, c.clearAgain);
      Flip(false);
    }
    busyFrame(backdrop, square, c.toX, c.toShown, c.clearAgain);
    const TPixmap partly = GrabBackBuffer(0, 0, 64, 48);
    Flip(false);
    CloseDisplay();
    ASSERT_TRUE(OpenDisplay({64, 48, false, 60}));
    busyFrame(backdrop, square, c.toX, c.toShown, c.clearAgain);
    const TPixmap whole = GrabBackBuffer(0, 0, 64, 48);
    CloseDisplay();
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 64; ++x) ASSERT_EQ(partly.ReadPixel(x, y), whole.ReadPixel(x, y)) << c.what << " at " << x << "," << y;
  }
  ResetDrawState();
  SetVirtualResolution(800, 600);
}

}  // namespace

namespace {

// A frame shaped like the main menu at 128 x 96: a picture over the whole buffer, a band over the
// lower half that scrolls, small squares that fly about, an opaque panel and a half-transparent
// shade over everything; what moves is set by the scene.
struct tMenuScene {
  float bandX = 0;
  std::vector<float> squaresX{20};
  float underPanelX = 50;  // a square the panel hides whole
  bool mirroredSquare = false;
  bool turnedSquare = false;
  float turnedY = 80;
  float glowX = -1;  // glows added onto the band, when at 0 or more
  int glowCount = 2;
  float glowScale = 1;
  float puffScale = 0;  // a half-transparent puff stretched this much, when above 0
  struct tDot {
    float x, y;
  };
  std::vector<tDot> dots;  // squares over the panel
};

struct tMenuPictures {
  TImagePtr backdrop = CreateImageFromPixmap(TPixmap(128, 96, 0xFF304050u), 0);
  TImagePtr band = bandImage();
  TImagePtr square = SolidImage(6, 6, 0xFF30C040u);
  TImagePtr panel = SolidImage(40, 30, 0xFF806040u);
  TImagePtr shade = shadeImage();
  TImagePtr glow = glowImage();
  static TImagePtr glowImage() {
    TPixmap p(16, 16);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) p.WritePixel(x, y, makePixel(255 - (x + y) * 7, 90 + x * 9, 40, 200 - y * 11));
    return CreateImageFromPixmap(p, 0);
  }
  static TImagePtr bandImage() {
    TPixmap p(160, 50);
    for (int y = 0; y < 50; ++y)
      for (int x = 0; x < 160; ++x) p.WritePixel(x, y, (x / 3 + y / 5) % 2 ? 0xFFA0A0A0u : 0x80102030u);
    return CreateImageFromPixmap(p, 0);
  }
  static TImagePtr shadeImage() {
    TPixmap p(128, 96);
    for (int y = 0; y < 96; ++y)
      for (int x = 0; x < 128; ++x) p.WritePixel(x, y, makePixel((x + y) % 200, 0, 0, 0));
    return CreateImageFromPixmap(p, 0);
  }
};

void menuFrame(const tMenuPictures& p, const tMenuScene& s) {
  Cls();
  DrawImage(p.backdrop, 0, 0);
  DrawImage(p.band, -s.bandX, 46);
  for (float x : s.squaresX) DrawImage(p.square, x, 60);
  if (s.glowX >= 0) {
    SetBlendMode(EBlend::LIGHT);
    SetDrawScale(s.glowScale, s.glowScale);
    for (int k = 0; k < s.glowCount; ++k) DrawImage(p.glow, s.glowX + 9 * float(k), 70 + 4 * float(k));
    SetDrawScale(1, 1);
    SetBlendMode(EBlend::ALPHA);
  }
  DrawImage(p.square, s.underPanelX, 40);
  if (s.mirroredSquare) {
    SetDrawScale(-1, 1);
    DrawImage(p.square, 90, 70);
    SetDrawScale(1, 1);
  }
  if (s.turnedSquare) {
    SetDrawRotation(30);
    DrawImage(p.square, 100, s.turnedY);
    SetDrawRotation(0);
  }
  if (s.puffScale > 0) {
    SetDrawAlpha(0.7f);
    SetDrawScale(s.puffScale, s.puffScale);
    DrawImage(p.glow, 96, 8);
    SetDrawScale(1, 1);
    SetDrawAlpha(1);
  }
  DrawImage(p.panel, 44, 36);
  for (const tMenuScene::tDot& d : s.dots) DrawImage(p.square, d.x, d.y);
  DrawImage(p.shade, 0, 0);
}

TEST(ChangedParts, AMenuFrameDrawnOnlyWhereItChangedReadsBackAsAWholeOneAndShowsOnlyThere) {
  enum class eShown { NOTHING, PARTS, WHOLE };
  struct tCase {
    const char* what;
    tMenuScene from, to;
    eShown shown;
    long long mostPixels;  // shown at most, for PARTS
  };
  tMenuScene scrolled, twoApart, twoMoved, hiddenMoved, appeared, mirroredScrolled, mirrored, turned, turnedScrolled;
  tMenuScene turnedBobbed;
  tMenuScene glows, glowsMoved, glowBornDotMoved, stretchedGlows, stretchedGlowsGrown, dots, dotsMoved, puff, puffGrown;
  puff.puffScale = 1.5f;
  puffGrown.puffScale = 1.75f;
  glows.glowX = 10;
  glowsMoved.glowX = 13;
  glows.dots = {{5, 5}};
  glowBornDotMoved.glowX = 10;
  glowBornDotMoved.glowCount = 3;
  glowBornDotMoved.dots = {{6, 5}};
  stretchedGlows.glowX = stretchedGlowsGrown.glowX = 30;
  stretchedGlows.glowScale = 2;
  stretchedGlowsGrown.glowScale = 2.25f;
  // More squares far apart than parts are drawn: the nearest are drawn together, not all at once.
  for (float row = 0; row < 3; ++row)
    for (float column = 0; column < 4; ++column) {
      dots.dots.push_back({4 + 34 * column, 4 + 38 * row});
      dotsMoved.dots.push_back({5 + 34 * column, 4 + 38 * row});
    }
  scrolled.bandX = 1;
  twoApart.squaresX = {4, 110};
  twoMoved.squaresX = {6, 112};
  hiddenMoved.underPanelX = 56;
  appeared.squaresX = {20, 100};
  mirrored.mirroredSquare = true;
  mirroredScrolled.mirroredSquare = true;
  mirroredScrolled.bandX = 1;
  turned.turnedSquare = true;
  turnedScrolled.turnedSquare = true;
  turnedScrolled.bandX = 1;
  turnedBobbed.turnedSquare = true;
  turnedBobbed.turnedY = 81;
  const tCase cases[] = {
      // The band's rows less the panel: more than a quarter of the buffer, less than all of it.
      {"the band scrolls under the panel and the shade", {}, scrolled, eShown::PARTS, 128 * 50},
      {"two squares far apart move", twoApart, twoMoved, eShown::PARTS, 2 * 8 * 6},
      {"a square moves wholly under the opaque panel", {}, hiddenMoved, eShown::NOTHING, 0},
      {"a square appears", {}, appeared, eShown::PARTS, 6 * 6},
      // Mirrored, a picture is a plain copy of its mirrored picture; turned, it is two triangles,
      // which land the same cut by the changed parts as drawn whole.
      {"a mirrored square in the band that scrolls", mirrored, mirroredScrolled, eShown::PARTS, 128 * 50},
      {"a turned square in the band that scrolls", turned, turnedScrolled, eShown::PARTS, 128 * 50},
      {"a turned square bobs by a pixel", turned, turnedBobbed, eShown::PARTS, 16 * 16},
      {"glows added up move in the band", glows, glowsMoved, eShown::PARTS, 40 * 24},
      // The pictures after a new one are the same pictures one place later: only the new glow's
      // place and the square's are drawn again, not the panel between.
      {"a glow is born and a square over the panel moves", glows, glowBornDotMoved, eShown::PARTS, 16 * 16 + 2 * 7 * 6},
      {"glows stretched and added up grow", stretchedGlows, stretchedGlowsGrown, eShown::PARTS, 64 * 50},
      // A size drawn for the first time is stretched by the renderer, not scaled once.
      {"a half-transparent puff grows", puff, puffGrown, eShown::PARTS, 30 * 30},
      {"twelve squares far apart move", dots, dotsMoved, eShown::PARTS, 12 * 7 * 6 + 4 * 34 * 6},
  };
  const tMenuPictures pictures;
  constexpr int W = 128, H = 96;
  for (const tCase& c : cases) {
    ASSERT_TRUE(OpenDisplay({W, H, false, 60}));
    SetVirtualResolution(W, H);
    ResetDrawState();
    SetClsColour(20, 30, 40);
    PollSystem();  // the new window's own events ask for a whole picture first
    for (int i = 0; i < 2; ++i) {
      menuFrame(pictures, c.from);
      Flip(false);
    }
    const long long frames = PresentedFrameCount(), pixels = PresentedPixelCount();
    menuFrame(pictures, c.to);
    const TPixmap partly = GrabBackBuffer(0, 0, W, H);
    Flip(false);
    const TPixmap window = ReadWindowPicture();
    const long long shownFrames = PresentedFrameCount() - frames, shownPixels = PresentedPixelCount() - pixels;
    CloseDisplay();
    ASSERT_TRUE(OpenDisplay({W, H, false, 60}));
    menuFrame(pictures, c.to);
    const TPixmap whole = GrabBackBuffer(0, 0, W, H);
    CloseDisplay();
    ASSERT_EQ(window.width(), W) << c.what;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        ASSERT_EQ(partly.ReadPixel(x, y), whole.ReadPixel(x, y)) << c.what << " at " << x << "," << y;
        ASSERT_EQ(window.ReadPixel(x, y) | 0xFF000000u, whole.ReadPixel(x, y)) << c.what << ": shown at " << x << "," << y;
      }
    switch (c.shown) {
      case eShown::NOTHING: EXPECT_EQ(shownFrames, 0) << c.what; break;
      case eShown::PARTS:
        EXPECT_EQ(shownFrames, 1) << c.what;
        EXPECT_GT(shownPixels, 0) << c.what;
        EXPECT_LE(shownPixels, c.mostPixels) << c.what;
        break;
      case eShown::WHOLE: EXPECT_EQ(shownPixels, 1LL * W * H) << c.what; break;
    }
  }
  ResetDrawState();
  SetVirtualResolution(800, 600);
}

}  // namespace

namespace {

// A turned picture in a frame where only a small square moves: the square's old and new places are
// redrawn, and the turned picture drawn there, cut by them, must land as it does drawn whole.
struct tTurnedScene {
  float angle;
  EBlend blend;
  float alpha;
  float scale;
};

void turnedFrame(const TImagePtr& backdrop, const TImagePtr& picture, const TImagePtr& square, const tTurnedScene& t,
                 float squareX, float squareY) {
  Cls();
  DrawImage(backdrop, 0, 0);
  DrawImage(square, squareX, squareY);
  SetBlendMode(t.blend);
  SetDrawAlpha(t.alpha);
  SetDrawRotation(t.angle);
  SetDrawScale(t.scale, t.scale);
  DrawImage(picture, 22, 10);
  ResetDrawState();
}

TEST(TurnedInParts, ATurnedPictureCutByTheChangedPartsReadsBackAsDrawnWhole) {
  const tTurnedScene scenes[] = {
      {15, EBlend::ALPHA, 1, 1},       {-15, EBlend::ALPHA, 1, 0.75f}, {30, EBlend::ALPHA, 0.6f, 1.3f},
      {137.5f, EBlend::LIGHT, 0.8f, 1}, {200, EBlend::SHADE, 1, 1.1f},  {-73, EBlend::SOLID, 1, 0.9f},
  };
  constexpr int W = 64, H = 48;
  const TImagePtr backdrop = gradientImage(0), picture = gradientImage(0);
  const TImagePtr square = SolidImage(3, 3, 0xFF30C040u), elsewhere = SolidImage(W, H, 0xFF102030u);
  ASSERT_TRUE(OpenDisplay({W, H, false, 60}));
  SetVirtualResolution(W, H);
  ResetDrawState();
  SetClsColour(20, 30, 40);
  for (const tTurnedScene& t : scenes) {
    // The square walks over and around the picture, so the edges of the parts cut it everywhere.
    for (float y = 4; y < 40; y += 5) {
      for (float x = 10; x < 52; x += 7) {
        // Drawn whole: the frame before it differs everywhere.
        Cls();
        DrawImage(elsewhere, 0, 0);
        Flip(false);
        turnedFrame(backdrop, picture, square, t, x, y);
        const TPixmap whole = GrabBackBuffer(0, 0, W, H);
        Flip(false);
        // Drawn in parts: the frame before it had the square one step back.
        turnedFrame(backdrop, picture, square, t, x - 3, y - 2);
        Flip(false);
        const long long pixels = PresentedPixelCount();
        turnedFrame(backdrop, picture, square, t, x, y);
        const TPixmap partly = GrabBackBuffer(0, 0, W, H);
        Flip(false);
        ASSERT_LT(PresentedPixelCount() - pixels, W * H) << t.angle << ": drawn whole, not in parts";
        for (int py = 0; py < H; ++py)
          for (int px = 0; px < W; ++px)
            ASSERT_EQ(partly.ReadPixel(px, py), whole.ReadPixel(px, py))
                << "turned " << t.angle << ", square at " << x << "," << y << ": pixel " << px << "," << py;
      }
    }
  }
  CloseDisplay();
  ResetDrawState();
  SetVirtualResolution(800, 600);
}

}  // namespace
