// The map's built-in tables keep the rows the game's other data relies on: the car parks'
// facings and ends, the overlays at the picture's edges, the first and last chimney, and the
// map spots 1 to 117 in order with headquarters last.
#include <gtest/gtest.h>

#include "campaign/map_tables.h"

// In the namespace under test rather than a using-directive, which would reach the files
// batched after this one.
namespace maptables {
namespace {

TEST(MapTables, CarParksFaceTheirWayFromEndToEnd) {
  for (int row = 0; row < 27; ++row) EXPECT_EQ(kCarParkSpots[row].direction, row < 8 ? 2 : 1) << row + 1;
  const struct {
    int row, x, y;
  } ends[] = {{0, 1216, 474}, {7, 1029, 568}, {8, 258, 1240}, {26, 60, 754}};
  for (const auto& end : ends) {
    EXPECT_EQ(kCarParkSpots[end.row].x, end.x) << end.row + 1;
    EXPECT_EQ(kCarParkSpots[end.row].y, end.y) << end.row + 1;
  }
  // The first car park is one straight line of spots.
  for (int row = 1; row < 7; ++row) {
    const double t = row / 7.0;
    EXPECT_NEAR(kCarParkSpots[row].x, 1216 + (1029 - 1216) * t, 1.0) << row + 1;
    EXPECT_NEAR(kCarParkSpots[row].y, 474 + (568 - 474) * t, 1.0) << row + 1;
  }
}

TEST(MapTables, OverlaysChimneysAndSpotsHoldTheirKnownRows) {
  EXPECT_EQ(kOverlayCorners[0].x, 0);
  EXPECT_EQ(kOverlayCorners[0].y, 832);
  EXPECT_EQ(kOverlayCorners[6].x, 1408);
  EXPECT_EQ(kOverlayCorners[6].y, 0);
  EXPECT_EQ(kOverlayCorners[13].x, 0);
  EXPECT_EQ(kOverlayCorners[13].y, 1280);
  EXPECT_EQ(kChimneySpots.front().x, 400);
  EXPECT_EQ(kChimneySpots.front().y, 665);
  EXPECT_EQ(kChimneySpots.back().x, 1221);
  EXPECT_EQ(kChimneySpots.back().y, 831);
  for (int i = 0; i < 117; ++i) EXPECT_EQ(kMapNodes[i].id, i + 1);
  EXPECT_EQ(kMapNodes[117].id, kHeadquartersNodeId);
  for (const auto& node : kMapNodes) {
    EXPECT_GE(node.x, 0);
    EXPECT_LT(node.x, kMapWidth);
    EXPECT_GE(node.y, 0);
    EXPECT_LT(node.y, kMapHeight);
  }
}

}  // namespace

}  // namespace maptables
