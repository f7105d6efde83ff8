// The city map's pictures as the game loads them, and whether the map is drawn where the
// game's tables put things: lanes on roads, tracks on the railway, a see-through sea where the
// water effect runs, chimney stacks under every smoke spot, and pins that share one outline.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "campaign/map_tables.h"
#include "map_pictures.h"
#include "tools/assetgen/map/map_layout.h"

namespace {

struct tStrip {
  const char* path;
  int frameWidth, frameHeight, frames;
};

const tStrip kMapStrips[] = {
    {"graphics/map/cars.png", 64, 64, 12},          {"graphics/map/trucks.png", 128, 128, 4},
    {"graphics/map/plane_big.png", 256, 256, 2},    {"graphics/map/plane_small.png", 128, 128, 2},
    {"graphics/map/trains.png", 256, 128, 2},       {"graphics/map/cars_carpark1.png", 64, 64, 10},
    {"graphics/map/cars_carpark2.png", 64, 64, 10}, {"graphics/map/map_pin.png", 64, 64, 4},
    {"graphics/map/nodepointer.png", 64, 64, 4},
};

int alpha(const art::tCanvas& c, int x, int y) { return int(c.pixel(x, y) >> 24); }

// Straight colour of a canvas pixel as 0..1 luminance; the canvas holds premultiplied values.
double canvasLuminance(const art::tCanvas& c, int x, int y) {
  const std::uint32_t p = c.pixel(x, y);
  const double a = (p >> 24) / 255.0;
  if (a == 0) return 0;
  const double r = ((p >> 16) & 255) / 255.0 / a, g = ((p >> 8) & 255) / 255.0 / a, b = (p & 255) / 255.0 / a;
  return 0.3 * r + 0.59 * g + 0.11 * b;
}

// Shadows are faint by design, so anything not wholly see-through counts.
int visibleCount(const TPixmap& p) {
  int n = 0;
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) n += pixelAlpha(p.ReadPixel(x, y)) > 0;
  return n;
}

TEST(MapArt, EveryStripLoadsAsItsFramesWithSomethingInEach) {
  for (const tStrip& strip : kMapStrips) {
    SCOPED_TRACE(strip.path);
    const art::tCanvas& canvas = mapCanvas(strip.path);
    EXPECT_EQ(canvas.width(), strip.frameWidth * strip.frames);
    EXPECT_EQ(canvas.height(), strip.frameHeight);
    const TImagePtr image = loadMapStrip(strip.path, strip.frameWidth, strip.frameHeight, strip.frames);
    ASSERT_TRUE(image);
    for (int f = 0; f < strip.frames; ++f) EXPECT_GT(visibleCount(image->frame(f)), 20) << "frame " << f;
  }
  const art::tCanvas& map = mapCanvas("graphics/map/gamemap.png");
  EXPECT_EQ(map.width(), 2048);
  EXPECT_EQ(map.height(), 1536);
}

TEST(MapArt, EveryPinHasTheHitShapeOfFrameZeroAroundTheGlowCentre) {
  const TImagePtr pins = loadMapStrip("graphics/map/map_pin.png", 64, 64, 4);
  ASSERT_TRUE(pins);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      ASSERT_EQ(isOpaque(pins->frame(0).ReadPixel(x, y)), isOpaque(pins->frame(1).ReadPixel(x, y))) << x << "," << y;
  // The glow rings turn about the tip moved by (13, -25): the head's centre.
  const int cx = 9 + 13, cy = 50 - 25;
  for (int d : {-10, 0, 10}) {
    EXPECT_TRUE(isOpaque(pins->frame(0).ReadPixel(cx + d, cy)));
    EXPECT_TRUE(isOpaque(pins->frame(0).ReadPixel(cx, cy + d)));
  }
  EXPECT_TRUE(isOpaque(pins->frame(0).ReadPixel(10, 48))) << "the needle reaches the tip";
  EXPECT_FALSE(isOpaque(pins->frame(0).ReadPixel(cx + 16, cy - 16)));
}

// An edge pointer must not pass for a pin: its sign is square where a pin's head is round, and
// the arrow that the game turns about the sign's centre (0, 32) reaches well past the sign.
TEST(MapArt, EdgePointersAreSquareSignsWithAnArrowReachingPastThem) {
  const TImagePtr pointers = loadMapStrip("graphics/map/nodepointer.png", 64, 64, 4);
  ASSERT_TRUE(pointers);
  for (int frame : {0, 1}) {
    SCOPED_TRACE(frame);
    const TPixmap& sign = pointers->frame(frame);
    // Corners a round badge of the same width would leave see-through.
    for (int dx : {-10, 10})
      for (int dy : {-10, 10}) EXPECT_TRUE(isOpaque(sign.ReadPixel(32 + dx, 32 + dy))) << dx << "," << dy;
    EXPECT_FALSE(isOpaque(sign.ReadPixel(32 + 16, 32))) << "the sign leaves room for the arrow";
  }
  const TPixmap& arrow = pointers->frame(2);
  int reach = 0, spread = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      if (isOpaque(arrow.ReadPixel(x, y))) {
        reach = std::max(reach, x);
        if (x > 18) spread = std::max(spread, std::abs(y - 32));
      }
  EXPECT_GE(reach, 40) << "the arrow's tip, seen from the sign's centre";
  EXPECT_GE(spread, 12) << "a broad head, not a thin sliver, outside the sign";
  EXPECT_FALSE(isOpaque(arrow.ReadPixel(2, 32))) << "nothing of it behind the pivot";
}

TEST(MapArt, VehiclesFacingOppositeWaysAreDifferentPictures) {
  for (const tStrip& strip : {kMapStrips[0], kMapStrips[1], kMapStrips[4]}) {
    const TImagePtr image = loadMapStrip(strip.path, strip.frameWidth, strip.frameHeight, strip.frames);
    ASSERT_TRUE(image);
    int differing = 0;
    for (int y = 0; y < strip.frameHeight; ++y)
      for (int x = 0; x < strip.frameWidth; ++x) differing += image->frame(0).ReadPixel(x, y) != image->frame(1).ReadPixel(x, y);
    EXPECT_GT(differing, 100) << strip.path;
  }
}

TEST(MapArt, RoadsRailsAndRunwayAreDrawnWhereTheRoutesRun) {
  const art::tCanvas& map = mapCanvas("graphics/map/gamemap.png");
  for (const auto& route : maptables::kRoutes) {
    if (route.index == 0) continue;
    SCOPED_TRACE(route.index);
    int dark = 0, samples = 0;
    for (double t = 0.02; t < 0.98; t += 0.02) {
      const int x = int(route.startX + (route.endX - route.startX) * t);
      const int y = int(route.startY + (route.endY - route.startY) * t);
      if (x < 0 || y < 0 || x >= 2048 || y >= 1536) continue;
      ++samples;
      dark += alpha(map, x, y) == 255 && canvasLuminance(map, x, y) < 0.55;
    }
    // Asphalt or ballast nearly all the way, much darker than the pavement around; the odd
    // sample falls on a marking or a rail.
    EXPECT_GT(dark, samples * 8 / 10) << dark << " of " << samples;
  }
  // The runway's concrete, a middle grey, except where the northern road crosses it.
  const mapart::tLane runway = mapart::runwayLine();
  int concrete = 0;
  for (int i = 1; i < 20; ++i) {
    const double t = i / 20.0;
    const double l = canvasLuminance(map, int(runway.from.x + (runway.to.x - runway.from.x) * t) + 6,
                               int(runway.from.y + (runway.to.y - runway.from.y) * t) - 3);
    concrete += l > 0.35 && l < 0.6;
  }
  EXPECT_GE(concrete, 17);
}

TEST(MapArt, TheSeaIsSeeThroughWhereTheWaterEffectShowsAndLandIsSolid) {
  const art::tCanvas& map = mapCanvas("graphics/map/gamemap.png");
  // The water's particles are drawn before the map with no viewport offset: on screen they sit
  // 44 pixels above the map point of the same number.
  const int wx = maptables::kWaterSpot.x, wy = maptables::kWaterSpot.y - 44;
  // The effect spreads towards the open sea, south and east of its spot; piers, a breakwater
  // and boats may stand in it.
  int seeThrough = 0, samples = 0;
  for (int dy = 30; dy <= 180; dy += 25)
    for (int dx = -100; dx <= 300; dx += 25) {
      const int a = alpha(map, wx + dx, wy + dy);
      ++samples;
      seeThrough += a > 40 && a < 220;
    }
  EXPECT_GE(seeThrough, samples * 85 / 100) << seeThrough << " of " << samples;
  for (const auto& node : maptables::kMapNodes) EXPECT_EQ(alpha(map, node.x, node.y), 255) << node.id;
}

TEST(MapArt, EverySmokeSpotIsTheTopOfAStack) {
  const art::tCanvas& map = mapCanvas("graphics/map/gamemap.png");
  const art::tCanvas& stack = mapCanvas("graphics/map/overlays/5.png");
  for (std::size_t i = 0; i < maptables::kChimneySpots.size(); ++i) {
    const auto& spot = maptables::kChimneySpots[i];
    const bool onOverlay = int(i) == mapart::kSmokestackChimney;
    const art::tCanvas& picture = onOverlay ? stack : map;
    const int x = onOverlay ? spot.x - maptables::kOverlayCorners[4].x : spot.x;
    const int y = onOverlay ? spot.y - maptables::kOverlayCorners[4].y : spot.y;
    // A sooty opening right at the spot, and brick below it.
    EXPECT_EQ(alpha(picture, x, y + 1), 255) << i;
    EXPECT_LT(canvasLuminance(picture, x, y + 1), 0.2) << i;
    EXPECT_LT(canvasLuminance(picture, x, y + 6), 0.5) << i;
  }
}

TEST(MapArt, OverlaysHoldSomethingAndStayOnTheMap) {
  for (int n = 1; n <= maptables::kOverlayCount; ++n) {
    const art::tCanvas& overlay = mapCanvas("graphics/map/overlays/" + std::to_string(n) + ".png");
    const auto corner = maptables::kOverlayCorners[n - 1];
    EXPECT_LE(corner.x + overlay.width(), 2048) << n;
    EXPECT_LE(corner.y + overlay.height(), 1536) << n;
    int opaque = 0;
    for (int y = 0; y < overlay.height(); ++y)
      for (int x = 0; x < overlay.width(); ++x) opaque += alpha(overlay, x, y) >= 128;
    EXPECT_GT(opaque, 200) << n;
  }
}

}  // namespace
