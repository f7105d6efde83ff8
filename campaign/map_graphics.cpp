// Composing the map picture once per run and loading the pictures drawn over it.
#include "campaign/map_graphics.h"

#include <string>
#include <vector>

#include "platform/random.h"
#include "shell/draw_routines.h"
#include "shell/game_paths.h"

std::shared_ptr<tMapGraphics> mapGraphics;

namespace {

std::string mapFile(const std::string& name) { return dataPath + "graphics/map/" + name; }

// A missing map picture leaves a see-through one of the right size rather than no map at all.
TPixmap loadMapPicture() {
  std::optional<TPixmap> picture = LoadPixmap(mapFile("gamemap.png"));
  // A picture of any other size is treated as missing, since the tiles are later cut at fixed
  // positions across kMapWidth by kMapHeight.
  if (picture && picture->width() == maptables::kMapWidth && picture->height() == maptables::kMapHeight)
    return std::move(*picture);
  return TPixmap(maptables::kMapWidth, maptables::kMapHeight);
}

}  // namespace

tMapOverlayCoords::tMapOverlayCoords() {
  // Copies each table corner so overlays can be placed by index.
  for (int i = 0; i < maptables::kOverlayCount; ++i)
    coords[i] = {maptables::kOverlayCorners[i].x, maptables::kOverlayCorners[i].y};
}

void parkCars(TPixmap& picture, const TImagePtr& carpark1, const TImagePtr& carpark2) {
  for (const maptables::tCarParkRow& row : maptables::kCarParkSpots) {
    const tCarParkCoordPair spot{row.x, row.y, row.direction};
    // Each spot is filled with a chance of one in three, so the parked cars differ from run to
    // run.
    if (RandomInt(1, 3) != 1) continue;
    const TImagePtr& strip = spot.direction == 1 ? carpark2 : carpark1;
    // When a strip failed to load, the frame range falls back to PARKED_CAR_FRAMES, keeping the
    // random frame within 0 to 9.
    const int frames = strip ? strip->frameCount() : tMapGraphics::PARKED_CAR_FRAMES;
    // Spots are car centres: the 64 by 64 frame goes 32 pixels left of and above them, so a spot
    // at (100, 200) puts its corner at (68, 168).
    blendImageOntoPixmap(strip, RandomInt(0, frames - 1), 1, picture, float(spot.x - 32), float(spot.y - 32));
  }
}

TImagePtr cutMapTiles(const TPixmap& picture) {
  std::vector<TPixmap> tiles;
  // Tiles are appended row by row, so a tile's frame is row * kTilesAcross + column; with 8
  // across, row 2 column 3 is frame 19.
  for (int row = 0; row < maptables::kTilesDown; ++row)
    for (int column = 0; column < maptables::kTilesAcross; ++column)
      tiles.push_back(picture.Window(column * maptables::kTileSize, row * maptables::kTileSize, maptables::kTileSize,
                                     maptables::kTileSize));
  return CreateImageFromFrames(std::move(tiles));
}

tMapGraphics::tMapGraphics() {
  // Set before any loading below, so every picture loaded here is placed by the handle this gives.
  SetAutoImageCentre(false);
  TPixmap picture = loadMapPicture();
  const TImagePtr carpark1 = LoadImageStrip(mapFile("cars_carpark1.png"), 64, 64, 0, PARKED_CAR_FRAMES);
  const TImagePtr carpark2 = LoadImageStrip(mapFile("cars_carpark2.png"), 64, 64, 0, PARKED_CAR_FRAMES);
  // Cars go in before the walls, so a wall blended later lies over any car beside it.
  parkCars(picture, carpark1, carpark2);
  for (int i = 0; i < maptables::kWallCount; ++i) {
    // Wall files are numbered from 1: wall 0 reads wallover1.png.
    const TImagePtr wall = LoadImage(mapFile("overlays/wallover" + std::to_string(i + 1) + ".png"));
    blendImageOntoPixmap(wall, 0, 1, picture, float(maptables::kWallCorners[i].x), float(maptables::kWallCorners[i].y));
  }
  // Cut only after all blending, so the tiles carry the parked cars and the walls.
  map = cutMapTiles(picture);
  // The map screen draws tiles from textures; in between the composed tiles stay deflated.
  PackImageFrames(map);
  for (int i = 0; i < maptables::kOverlayCount; ++i)
    overlay[i] = LoadImage(mapFile("overlays/" + std::to_string(i + 1) + ".png"));
  imgMapPin = LoadImageStrip(mapFile("map_pin.png"), 64, 64, 0, 4);
  // The handle is set only when the strip loaded; a missing file leaves imgMapPin null.
  if (imgMapPin) SetImageHandle(imgMapPin, 9, 50);
  imgNodePointer = LoadImageStrip(mapFile("nodepointer.png"), 64, 64, 0, 4);
}
