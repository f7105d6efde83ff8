// The shared parts every backdrop is built from: sky, skyline, house fronts, street, lamps,
// water and boats, trees, works buildings, rooms, and the night's darkening. Each part takes
// its own random choices from a seeded generator, so every place gets its own variety.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "tools/assetgen/backgrounds/scene_kinds.h"
#include "tools/assetgen/core/palette.h"

namespace backdrop {

// A small fixed random sequence (splitmix64), the same on every machine.
class tRandom {
 public:
  explicit tRandom(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  std::uint64_t next();
  double uniform(double low, double high);  // [low, high)
  int between(int low, int high);           // [low, high]
  bool chance(double p) { return uniform(0, 1) < p; }

 private:
  std::uint64_t state_;
};

// The colours of one scene: its sky and the tint of its walls and lights.
struct tSceneColours {
  tColour skyTop, skyHorizon, glow;  // dusk sky, from the top to the horizon and its lit band
  tColour wall, wallDark;            // the main buildings or the room's walls
  tColour lamp;                      // the warm light of lamps and windows
};

tSceneColours sceneColours(tRandom& random);

// Every part draws into the scene's own coordinates, w x h (the painter's working size).
void drawSky(cairo_t* cr, double w, double horizon, const tSceneColours& c, tRandom& random);
void drawSkyline(cairo_t* cr, double w, double base, double minHeight, double maxHeight, tColour colour,
                 double litWindows, tRandom& random);
void drawHouseFronts(cairo_t* cr, double w, double ground, const tSceneColours& c, tRandom& random);
void drawStreet(cairo_t* cr, double w, double h, double ground, const tSceneColours& c);
void drawLamp(cairo_t* cr, double x, double ground, double height, const tSceneColours& c);
void drawLightPool(cairo_t* cr, double x, double y, double radius, tColour colour, double strength);
void drawWater(cairo_t* cr, double w, double top, double bottom, const tSceneColours& c, tRandom& random);
void drawShip(cairo_t* cr, double x, double waterline, double length, tColour colour, tRandom& random);
void drawCrane(cairo_t* cr, double x, double ground, double height, tColour colour);
void drawLighthouse(cairo_t* cr, double x, double ground, double height, const tSceneColours& c);
void drawTrees(cairo_t* cr, double w, double ground, int count, tColour colour, tRandom& random);
void drawGrass(cairo_t* cr, double w, double h, double ground, tColour colour);
// A tank high on iron legs: a water tower or a silo.
void drawWorksTower(cairo_t* cr, double x, double ground, double height, const tSceneColours& c);
void drawWorksBuildings(cairo_t* cr, double w, double ground, const tSceneColours& c, tRandom& random);
// A room furnished as the landmark asks: a counter, shelves or a bare hall (any: at random).
void drawRoom(cairo_t* cr, double w, double h, tLandmark landmark, const tSceneColours& c, tRandom& random);
void drawPromenade(cairo_t* cr, double w, double h, double railTop, const tSceneColours& c, tRandom& random);
// The ground with its landmark: a hangar, a train shed or a grandstand (any: chosen at random).
void drawOpenGround(cairo_t* cr, double w, double h, double ground, tLandmark landmark, const tSceneColours& c,
                    tRandom& random);
// Night over the whole view and dark edges, so white cards stand out in the middle.
void drawNightAndVignette(cairo_t* cr, double w, double h);

}  // namespace backdrop
