// The composed map drawn on the headless display and saved under build/screenshots/: the
// whole map with routes, spots and chimneys marked over it, and windows as a player sees them
// (tiles, traffic under way, overlays over the traffic, pins on the spots).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "campaign/map_graphics.h"
#include "campaign/map_nodes.h"
#include "campaign/map_roads.h"
#include "campaign/map_smoke.h"
#include "campaign/map_tables.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/particles.h"
#include "platform/random.h"
#include "shell/draw_routines.h"
#include "shell/game_clock.h"
#include "shell/game_paths.h"

namespace {

namespace fs = std::filesystem;

// Height of the top band: the map window runs from y 44 to 556, 512 high, with black bands of 44
// above and below on the 800 by 600 screen.
constexpr int kViewportTop = 44;

class MapScreenshots : public ::testing::Test {
 protected:
  // Runs once for the suite: a driven clock, a 1024 by 768 display, the game folder as dataPath,
  // and a fixed random seed so traffic and smoke come out the same each run.
  static void SetUpTestSuite() {
    SetDrivenClock(true, 1000);
    ASSERT_TRUE(OpenDisplay({1024, 768, false, 60}));
    dataPath = std::string(QUARRENDEL_GAME_DIR) + "/";
    tickClock = std::make_shared<TTickClock>(10);
    SeedRandom(2026);
    graphics = std::make_shared<tMapGraphics>();
    ASSERT_TRUE(graphics->map) << "the map is generated with the game folder: build everything first";
  }
  // Undoes SetUpTestSuite in reverse order.
  static void TearDownTestSuite() {
    graphics.reset();
    tickClock.reset();
    dataPath.clear();
    CloseDisplay();
    SetDrivenClock(false);
  }
  static fs::path shotPath(const std::string& name) {
    const fs::path folder = fs::path(QUARRENDEL_TEST_BINARY_DIR) / "screenshots";
    fs::create_directories(folder);
    return folder / (name + ".png");
  }

  // The tiles and overlays for the camera at (mapX, mapY), with the origin at the window's corner.
  static void drawMap(double mapX, double mapY, int width, int height) {
    setDrawState(EBlend::ALPHA, 255, 255, 255, 0, 1, 1, 1);
    // Tiles are 256 square; for the camera at x 1230, ox is 1230 % 256 = 206 and c0 is 4, so
    // column 4 is drawn from x -206; each row starts kTilesAcross frames further on, and frames 48
    // and up are not drawn.
    const int ox = int(mapX) % 256, oy = int(mapY) % 256, c0 = int(mapX) / 256;
    int row = int(mapY) / 256;
    for (int y = -oy; y < height; y += 256, ++row) {
      int frame = c0 + row * maptables::kTilesAcross;
      for (int x = -ox; x < width; x += 256, ++frame)
        if (frame < 48) DrawImage(graphics->map, float(x), float(y), frame);
    }
  }
  // Each overlay is drawn at its table corner less the camera position.
  static void drawOverlays(double mapX, double mapY) {
    setDrawState(EBlend::ALPHA, 255, 255, 255, 0, 1, 1, 1);
    tMapOverlayCoords corners;
    for (int i = 0; i < maptables::kOverlayCount; ++i)
      drawIfLoaded(graphics->overlay[i], float(corners.coords[i].x - mapX), float(corners.coords[i].y - mapY));
  }
  static void drawPins(double mapX, double mapY) {
    // nullptr: the pins need places only, not names.
    tMapNodes nodes(nullptr);
    std::vector<tMapNodePtr> byHeight;
    for (const auto& [key, node] : nodes.map) byHeight.push_back(node);
    // A stable sort by y, so pins lower on the map draw later and cover those above them, with
    // ties kept in key order.
    std::stable_sort(byHeight.begin(), byHeight.end(), [](const auto& a, const auto& b) { return a->y < b->y; });
    setDrawState(EBlend::ALPHA, 255, 255, 255, 0, 1, 1, 1);
    for (const auto& node : byHeight) {
      const float px = float(node->x - mapX), py = float(node->y - mapY);
      // Frame 2 is drawn first, then frame 0 for headquarters or 1 for any other spot on top of it
      // at the same point.
      DrawImage(graphics->imgMapPin, px, py, 2);
      DrawImage(graphics->imgMapPin, px, py, node->id == tMapNodes::hqNodeId ? 0 : 1);
    }
  }

  // Shared by every test in the suite, made once in SetUpTestSuite.
  static std::shared_ptr<tMapGraphics> graphics;
};

std::shared_ptr<tMapGraphics> MapScreenshots::graphics;

TEST_F(MapScreenshots, WholeMapWithRoutesSpotsAndChimneysMarked) {
  // The whole 2048 by 1536 map at once; on the 1024 by 768 display each map pixel lands at half
  // its coordinates.
  SetVirtualResolution(2048, 1536);
  SetClsColour(70, 70, 100);
  Cls();
  SetDrawOrigin(0, 0);
  drawMap(0, 0, 2048, 1536);
  drawOverlays(0, 0);
  tMapRoads roads;
  SetLineWidth(3);
  for (const auto& [key, road] : roads.map) {
    // Routes in translucent yellow, chimney spots in orange, map spots in magenta with
    // headquarters (999) in blue, which the pixel check below reads.
    setDrawState(EBlend::ALPHA, 255, 230, 0, 0, 1, 1, 0.8f);
    DrawLine(float(road->startX), float(road->startY), float(road->endX), float(road->endY));
  }
  for (const auto& spot : maptables::kChimneySpots) {
    setDrawState(EBlend::SOLID, 255, 120, 0, 0, 1, 1, 1);
    DrawRect(float(spot.x - 4), float(spot.y - 4), 8, 8);
  }
  for (const auto& node : maptables::kMapNodes) {
    setDrawState(EBlend::SOLID, node.id == 999 ? 0 : 255, 0, 255, 0, 1, 1, 1);
    DrawRect(float(node.x - 5), float(node.y - 5), 10, 10);
  }
  const fs::path file = shotPath("map_overview");
  ASSERT_TRUE(SaveScreenshot(file.string()));
  // Headquarters' marker shows at half the map's size on the 1024 by 768 display.
  const tPixel hq = GrabBackBuffer(1630 / 2, 686 / 2, 1, 1).ReadPixel(0, 0);
  EXPECT_EQ(pixelRed(hq), 0);
  EXPECT_EQ(pixelBlue(hq), 255);
  // Put back to 800 by 600 for the next test.
  SetVirtualResolution(800, 600);
}

TEST_F(MapScreenshots, PlayerViewsWithTrafficOverlaysAndPins) {
  SetVirtualResolution(800, 600);
  struct {
    const char* name;
    double mapX, mapY;
  } views[] = {{"map_view_headquarters", 1230, 430}, {"map_view_harbour", 1248, 980},
               {"map_view_fish_market", 24, 429},   {"map_view_airfield", 0, 0},
               {"map_view_station", 0, 980}};
  tMapRoads roads;
  tickClock->SetTicks(0);
  // Traffic started at tick 0, five more vehicles placed on routes 1, 2, 0, 7 and 8, then 120
  // updates spread them along their routes for every view.
  roads.populateVehicles();
  roads.addVehicle(1, 0);
  roads.addVehicle(2, 0);
  roads.addVehicle(0, 250);
  roads.addVehicle(7, 300);
  roads.addVehicle(8, 350);
  for (int step = 0; step < 120; ++step) roads.updateVehicles();
  // The water beneath the sea and the smoke over the roofs, as the map screen runs them.
  const TEffectsLibraryPtr fxLib = LoadEffectsLibrary(dataPath + "fx/map.eff");
  ASSERT_TRUE(fxLib);
  const TParticleManagerPtr water = CreateParticleManager(40, 1);
  water->setScreenSize(800, 600);
  TEffectPtr waterEffect = CopyEffect(fxLib, "water");
  ASSERT_TRUE(waterEffect);
  waterEffect->setPosition(float(maptables::kWaterSpot.x), float(maptables::kWaterSpot.y));
  water->addEffect(waterEffect, 0, 100);
  tMapSmokeCoords smoke(fxLib);
  // Two hundred updates so water and smoke have particles out before the first picture.
  for (int step = 0; step < 200; ++step) {
    water->Update();
    smoke.particleManager->Update();
  }
  for (const auto& view : views) {
    SCOPED_TRACE(view.name);
    SetClsColour(70, 70, 100);
    Cls();
    // Both particle origins follow the camera centre, 400 and 300 past the view's corner.
    for (const auto& manager : {water, smoke.particleManager})
      manager->setOrigin(float(400 + view.mapX), float(300 + view.mapY), 1);
    SetDrawOrigin(0, 0);
    // Water goes under everything with origin 0; then tiles, vehicles, overlays, smoke and pins in
    // the window, and black bands hide what spills above and below it.
    DrawParticles(water);
    SetDrawOrigin(0, kViewportTop);
    drawMap(view.mapX, view.mapY, 800, 512);
    roads.drawVehicles(view.mapX, view.mapY);
    drawOverlays(view.mapX, view.mapY);
    DrawParticles(smoke.particleManager);
    drawPins(view.mapX, view.mapY);
    SetDrawOrigin(0, 0);
    setDrawState(EBlend::SOLID, 0, 0, 0, 0, 1, 1, 1);
    DrawRect(0, 0, 800, kViewportTop);
    DrawRect(0, 556, 800, 44);
    ASSERT_TRUE(SaveScreenshot(shotPath(view.name).string()));
  }
  // Centred on headquarters its pin stands in the middle of the window: its blue head is round
  // the tip (400, 300) moved by (13, -25); below the star at (13, -17), on a 1024 by 768 display.
  SetClsColour(70, 70, 100);
  Cls();
  SetDrawOrigin(0, kViewportTop);
  drawMap(1230, 430, 800, 512);
  drawPins(1230, 430);
  SetDrawOrigin(0, 0);
  // For the view at (1230, 430), headquarters at (1630, 686) sits at 1630 - 1230 = 400 and 686 -
  // 430 + 44 = 300; the sample is (400 + 13, 300 - 17), times 1.28 = 1024 / 800 for the display.
  const tPixel head = GrabBackBuffer(int(413 * 1.28), int(283 * 1.28), 1, 1).ReadPixel(0, 0);
  EXPECT_GT(pixelBlue(head), pixelRed(head) + 30);
}

}  // namespace
