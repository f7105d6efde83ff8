// Drawing in the map's 2:1 isometric view: boxes with lit and shaded walls, flat and pitched
// roofs, chimney stacks and round trees, each placed by the front corner of its footprint.
#pragma once

#include <cairo.h>

#include "tools/assetgen/core/palette.h"
#include "tools/assetgen/map/map_layout.h"

namespace mapart {

enum class tRoof { flat, pitched, hipped };

struct tBuildingStyle {
  tColour wall;
  tColour roof;
  tRoof roofKind = tRoof::flat;
  double roofHeight = 0;  // pitched and hipped roofs: rise of the ridge
};

// A footprint: front corner, then how far it reaches right-back (a) and left-back (b), in x.
struct tFootprint {
  tPt front;
  double a, b;
  tPt right() const { return {front.x + a, front.y - a / 2}; }
  tPt left() const { return {front.x - b, front.y - b / 2}; }
  tPt back() const { return {front.x + a - b, front.y - a / 2 - b / 2}; }
};

void pathPolygon(cairo_t* cr, const tPt* points, int count);
void fillPolygon(cairo_t* cr, const tPt* points, int count, tColour colour, double alpha = 1);
void fillFootprint(cairo_t* cr, const tFootprint& f, tColour colour, double alpha = 1);

// A soft shadow on the ground towards the lower right, then walls and roof.
void drawBuilding(cairo_t* cr, const tFootprint& f, double height, const tBuildingStyle& style);
// A brick stack whose open top is centred on `top`.
void drawChimneyStack(cairo_t* cr, tPt top, double height);
void drawTree(cairo_t* cr, tPt foot, double radius, tColour leaves);

tColour shaded(tColour c, double factor);

}  // namespace mapart
