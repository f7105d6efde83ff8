// A small headless display for pixel tests, with the drawing state reset around each test.
#pragma once

#include <gtest/gtest.h>

#include "platform/collision.h"
#include "platform/graphics.h"
#include "platform/image.h"

inline void ResetDrawState() {
  SetBlendMode(EBlend::ALPHA);
  SetDrawColour(255, 255, 255);
  SetDrawAlpha(1);
  SetDrawRotation(0);
  SetDrawScale(1, 1);
  SetDrawOrigin(0, 0);
  SetLineWidth(1);
  SetAutoImageCentre(false);
}

// One image of one colour; flags 0 so nothing is filtered.
inline TImagePtr SolidImage(int width, int height, tPixel colour, int flags = 0) {
  return CreateImageFromPixmap(TPixmap(width, height, colour), flags);
}

class HeadlessDisplay : public ::testing::Test {
 protected:
  static constexpr int WIDTH = 64;
  static constexpr int HEIGHT = 48;

  void SetUp() override {
    ASSERT_TRUE(OpenDisplay({WIDTH, HEIGHT, false, 60}));
    SetVirtualResolution(WIDTH, HEIGHT);
    ResetDrawState();
    SetClsColour(0, 0, 0);
    Cls();
  }
  void TearDown() override {
    ClearCollisionLayers(~0u);
    ResetDrawState();
    SetVirtualResolution(800, 600);
    CloseDisplay();
  }

  static tPixel PixelAt(int x, int y) { return GrabBackBuffer(x, y, 1, 1).ReadPixel(0, 0); }
};

// Colour channels equal within a tolerance (alpha ignored: the back buffer is opaque).
inline ::testing::AssertionResult NearColour(tPixel actual, int r, int g, int b, int tolerance = 2) {
  if (std::abs(pixelRed(actual) - r) <= tolerance && std::abs(pixelGreen(actual) - g) <= tolerance &&
      std::abs(pixelBlue(actual) - b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << int(pixelRed(actual)) << ", " << int(pixelGreen(actual))
                                       << ", " << int(pixelBlue(actual)) << "), want (" << r << ", " << g
                                       << ", " << b << ")";
}
