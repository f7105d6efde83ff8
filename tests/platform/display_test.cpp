// The headless display: read-back, screenshots, window events, mode switches and virtual resolution.
#include <gtest/gtest.h>

#include "headless_display.h"
#include "platform/display_window.h"
#include "platform/input.h"

namespace {

using DisplayTest = HeadlessDisplay;

// The fixture has already opened the display; it reports depth 0 in a window, while the
// full-screen test below sees 32.
TEST_F(DisplayTest, HeadlessRunsOnTheSoftwareRenderer) {
  EXPECT_TRUE(IsDisplayOpen());
  EXPECT_EQ(GetRendererName(), "software");
  EXPECT_EQ(GetDisplayWidth(), WIDTH);
  EXPECT_EQ(GetDisplayHeight(), HEIGHT);
  EXPECT_FALSE(IsFullScreen());
  EXPECT_EQ(GetDisplayDepth(), 0);
  // A size the display cannot have is refused and leaves the open display as it was.
  EXPECT_FALSE(OpenDisplay({0, HEIGHT, false, 60}));
  EXPECT_TRUE(IsDisplayOpen());
  EXPECT_EQ(GetDisplayWidth(), WIDTH);
}

TEST_F(DisplayTest, ClearColourAndGrabbedRectangles) {
  SetClsColour(70, 70, 100);
  Cls();
  SetDrawColour(255, 0, 0);
  DrawRect(WIDTH - 2, 0, 2, 2);
  // The grab starts three columns left of the right edge and one row above the top. Column 3 and
  // row 0 fall outside and read 0, grab (0,1) is the clear colour at (WIDTH-3,0), and (1,1) is the
  // red rectangle's corner at (WIDTH-2,0).
  const TPixmap grab = GrabBackBuffer(WIDTH - 3, -1, 4, 3);
  ASSERT_EQ(grab.width(), 4);
  ASSERT_EQ(grab.height(), 3);
  EXPECT_EQ(grab.ReadPixel(0, 0), 0u);             // above the buffer
  EXPECT_EQ(grab.ReadPixel(3, 1), 0u);             // right of it
  EXPECT_EQ(grab.ReadPixel(0, 1), makePixel(255, 70, 70, 100));
  EXPECT_EQ(grab.ReadPixel(1, 1), 0xFFFF0000u);
  EXPECT_EQ(grab.ReadPixel(2, 2), 0xFFFF0000u);
  // A grab that lies wholly outside the buffer still gives a pixmap, and it reads 0.
  EXPECT_TRUE(GrabBackBuffer(WIDTH, 0, 2, 2).ReadPixel(0, 0) == 0u);
}

TEST_F(DisplayTest, ScreenshotHoldsTheBackBuffer) {
  SetClsColour(10, 20, 30);
  Cls();
  SetDrawColour(0, 255, 0);
  DrawRect(5, 6, 3, 2);
  const std::string path = ::testing::TempDir() + "shot.png";
  ASSERT_TRUE(SaveScreenshot(path));
  // Loads the file back to compare it with the buffer: the rectangle covers x 5..7 and y 6..7, so
  // (8,7) keeps the clear colour.
  auto saved = LoadPixmap(path);
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->width(), WIDTH);
  ASSERT_EQ(saved->height(), HEIGHT);
  EXPECT_EQ(saved->ReadPixel(5, 6), 0xFF00FF00u);
  EXPECT_EQ(saved->ReadPixel(7, 7), 0xFF00FF00u);
  EXPECT_EQ(saved->ReadPixel(8, 7), makePixel(255, 10, 20, 30));
  // A path into a folder that does not exist makes the save return false.
  EXPECT_FALSE(SaveScreenshot(::testing::TempDir() + "no/such/folder/shot.png"));
}

TEST_F(DisplayTest, FlipKeepsDrawingAndReadingBack) {
  TImagePtr image = SolidImage(4, 4, 0xFF0000FFu);
  for (int frame = 0; frame < 3; ++frame) {
    Cls();
    DrawImage(image, float(frame), 0);
    EXPECT_EQ(PixelAt(frame, 0), 0xFF0000FFu);
    // Flip's argument alternates true, false, true, and the drawing done after each flip still
    // reads back where it was put.
    Flip(frame % 2 == 0);
  }
}

TEST_F(DisplayTest, SuspensionFollowsFocusAndMinimising) {
  // Drains pending window events so that the next events read are the ones this test causes.
  while (PollWindowEvent() != 0) {
  }
  ScriptFocusChange(false);
  PollSystem();
  EXPECT_TRUE(IsAppSuspended());
  EXPECT_EQ(PollWindowEvent(), EVENT_APP_SUSPEND);
  // Minimised while the focus comes back: the app stays suspended while the window is minimised,
  // and no resume event is queued until the window is restored.
  ScriptMinimise(true);
  ScriptFocusChange(true);
  PollSystem();
  EXPECT_TRUE(IsAppSuspended());  // still minimised
  EXPECT_EQ(PollWindowEvent(), 0);
  ScriptMinimise(false);
  PollSystem();
  EXPECT_FALSE(IsAppSuspended());
  EXPECT_EQ(PollWindowEvent(), EVENT_APP_RESUME);
}

// A hidden window shows nothing yet suspends nothing: the screens' steps go on undrawn.
TEST_F(DisplayTest, AHiddenWindowShowsNothingAndKeepsRunning) {
  while (PollWindowEvent() != 0) {
  }
  ScriptHide(true);
  PollSystem();
  EXPECT_TRUE(IsWindowShowingNothing());
  EXPECT_FALSE(IsAppSuspended());
  ScriptHide(false);
  PollSystem();
  EXPECT_FALSE(IsWindowShowingNothing());
}

TEST_F(DisplayTest, CloseRequestIsLatchedAndReadOnce) {
  EXPECT_FALSE(IsTerminateRequested());
  // Two requests before one poll latch into a single request; reading it clears it, so a second
  // read gives false.
  ScriptCloseRequest();
  ScriptCloseRequest();
  PollSystem();
  EXPECT_TRUE(IsTerminateRequested());
  EXPECT_FALSE(IsTerminateRequested());
}

TEST_F(DisplayTest, SwitchingModesKeepsImagesAndCollisionLayers) {
  TImagePtr image = SolidImage(4, 4, 0xFF00FF00u);
  DrawImage(image, 1, 1);
  // Registered in layer 2 as id 77 before the mode changes; later rectangles test layer 2 and join
  // no layer, so they only look.
  CollideImageWithLayers(image, 10, 10, 0, 0, 2, 77);
  ScriptMaximise(true);
  PollSystem();
  EXPECT_TRUE(IsWindowMaximised());

  // Going full screen clears the maximised state and reports 32-bit depth, while images and
  // collision entries made before the switch keep working.
  ASSERT_TRUE(OpenDisplay({WIDTH, HEIGHT, true, 60}));
  EXPECT_TRUE(IsFullScreen());
  EXPECT_EQ(GetDisplayDepth(), 32);
  EXPECT_FALSE(IsWindowMaximised());
  Cls();
  DrawImage(image, 2, 2);
  EXPECT_EQ(PixelAt(2, 2), 0xFF00FF00u);
  EXPECT_EQ(CollideRectWithLayers(11, 11, 1, 1, 2, 0), (std::vector<tCollisionId>{77}));

  ASSERT_TRUE(OpenDisplay({WIDTH, HEIGHT, false, 60}));
  EXPECT_FALSE(IsFullScreen());
  EXPECT_FALSE(IsWindowMaximised());
  Cls();
  DrawImage(image, 3, 3);
  EXPECT_EQ(PixelAt(3, 3), 0xFF00FF00u);
  EXPECT_EQ(CollideRectWithLayers(11, 11, 1, 1, 2, 0), (std::vector<tCollisionId>{77}));
}

TEST_F(DisplayTest, FullScreenLetterboxesThePointer) {
  // A 2:1 picture on the 4:3 dummy desktop: scaled to its width, with bars above and below.
  ASSERT_TRUE(OpenDisplay({64, 32, true, 60}));
  float x = -1, y = -1;
  // The window's corner lies in the top bar; the call still returns true, and the coordinates it
  // gives are not checked.
  ASSERT_TRUE(WindowToBackBuffer(0, 0, x, y));
  const float scale = 1024.f / 64;  // the dummy driver's desktop is 1024 wide
  // Worked numbers: the scale is 16, so the picture is 512 rows tall and each bar is (768 - 512) /
  // 2 = 128 rows. Window (512,128) maps to (32,0), and (1024, 128 + 256) maps to (64,16).
  const float bar = (768 - 32 * scale) / 2;
  ASSERT_TRUE(WindowToBackBuffer(512, int(bar), x, y));
  EXPECT_FLOAT_EQ(x, 32);
  EXPECT_FLOAT_EQ(y, 0);
  ASSERT_TRUE(WindowToBackBuffer(1024, int(bar + 16 * scale), x, y));
  EXPECT_FLOAT_EQ(x, 64);
  EXPECT_FLOAT_EQ(y, 16);
}

TEST(ComposedPage, DrawnAtTheDisplaysOwnResolutionAndGrabbedExactly) {
  ASSERT_TRUE(OpenDisplay({1024, 768, false, 60}));
  ResetDrawState();
  // The page is built under 800 by 600 but drawn and grabbed with the virtual size equal to the
  // display's, so the 512-square page lands one to one. Switching back to 800 by 600 afterwards
  // leaves the grabbed pixels as they were.
  SetVirtualResolution(800, 600);
  TPixmap page(512, 512, 0xFFFFFFFFu);
  for (int i = 0; i < 512; ++i) page.WritePixel(i, i, 0xFF000000u | std::uint32_t(i));
  TImagePtr image = CreateImageFromPixmap(page);
  image->setHandle(256, 256);

  SetVirtualResolution(float(GetDisplayWidth()), float(GetDisplayHeight()));
  Cls();
  DrawImage(image, 256, 256);
  const TPixmap grabbed = GrabBackBuffer(0, 0, 512, 512);
  SetVirtualResolution(800, 600);
  EXPECT_EQ(GetVirtualWidth(), 800);
  for (int i = 0; i < 512; i += 37) {
    EXPECT_EQ(grabbed.ReadPixel(i, i), 0xFF000000u | std::uint32_t(i)) << i;
    // Every pixel off the main diagonal is white, so the mirrored diagonal reads white at each
    // checked step.
    EXPECT_EQ(grabbed.ReadPixel(511 - i, i), i == 511 - i ? 0xFF000000u | std::uint32_t(i) : 0xFFFFFFFFu) << i;
  }
  // This test has no fixture, so it closes the display it opened itself.
  CloseDisplay();
}

}  // namespace
