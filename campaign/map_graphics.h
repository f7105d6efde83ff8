// The city map's pictures, composed once per run: the map itself with a random third of its
// car-park spots filled and its walls blended in, cut into 48 tiles; the overlays that cover
// passing vehicles; the scene pins and the edge pointers.
#pragma once

#include <array>
#include <memory>

#include "campaign/map_tables.h"
#include "platform/image.h"
#include "platform/pixmap.h"

class tCarParkCoordPair {
 public:
  int x = 0;
  int y = 0;
  int direction = 0;  // 1 takes a car from the second parked-car strip, 2 from the first
};

class tMapOverlayCoordPair {
 public:
  int x = 0;
  int y = 0;
};

// Where each overlay image's top-left corner lies on the map.
class tMapOverlayCoords {
 public:
  tMapOverlayCoords();
  std::array<tMapOverlayCoordPair, maptables::kOverlayCount> coords;
};

class tMapGraphics {
 public:
  static constexpr int TILE_COUNT = maptables::kTilesAcross * maptables::kTilesDown;
  static constexpr int PARKED_CAR_FRAMES = 10;

  tMapGraphics();

  TImagePtr map;  // 48 frames of 256 by 256, the whole map in rows of 8
  std::array<TImagePtr, maptables::kOverlayCount> overlay;
  TImagePtr imgMapPin;       // 4 frames, handle (9, 50)
  TImagePtr imgNodePointer;  // 4 frames
};

// Blends a parked car onto about a third of the spots; the strips are chosen by direction.
void parkCars(TPixmap& picture, const TImagePtr& carpark1, const TImagePtr& carpark2);
// The picture as 48 tiles of 256 by 256, row by row.
TImagePtr cutMapTiles(const TPixmap& picture);

extern std::shared_ptr<tMapGraphics> mapGraphics;
