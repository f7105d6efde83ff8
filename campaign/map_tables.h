// The city map's built-in tables: parked-car spots, overlay corners, traffic routes, chimneys and
// the numbered map spots. The game reads them and the asset generator draws the map from them,
// so both compile this one file and the picture always lines up with what the game expects.
#pragma once

#include <array>

namespace maptables {

struct tCarParkRow {
  int x, y;
  int direction;  // 1 or 2: which strip of parked cars fits the spot
};
struct tPointRow {
  int x, y;
};
struct tRouteRow {
  int index;
  int startX, startY, endX, endY;
  int direction;  // roads: 1 even frames, 2 odd frames; rails: 3 frame 0, 4 frame 1
  int fastLane;
};
struct tNodeRow {
  int id;
  int x, y;
};

inline constexpr int kMapWidth = 2048;
inline constexpr int kMapHeight = 1536;
inline constexpr int kTileSize = 256;
inline constexpr int kTilesAcross = 8;
inline constexpr int kTilesDown = 6;

inline constexpr int kHeadquartersNodeId = 999;
inline constexpr int kOverlayCount = 14;
inline constexpr int kWallCount = 3;
inline constexpr int kRouteCount = 9;

extern const std::array<tCarParkRow, 27> kCarParkSpots;
extern const std::array<tPointRow, kOverlayCount> kOverlayCorners;
extern const std::array<tRouteRow, kRouteCount> kRoutes;
extern const std::array<tPointRow, 37> kChimneySpots;
extern const std::array<tNodeRow, 118> kMapNodes;

// Top-left corners of the three car-park walls blended into the map picture.
extern const std::array<tPointRow, kWallCount> kWallCorners;
inline constexpr tPointRow kFountainSpot{1343, 687};
// Where the water effect runs; its manager is drawn before the map, so the see-through sea
// shows it moving beneath.
inline constexpr tPointRow kWaterSpot{1653, 1346};

}  // namespace maptables
