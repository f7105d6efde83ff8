// The city map's pictures: the map itself, its overlays and walls, the vehicles and parked
// cars, the scene pins and edge pointers; and the checks that every map spot can be used.
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/art/interface_art_catalogue.h"

namespace mapart {

inline constexpr double kSeaAlpha = 0.6;
inline constexpr double kRiverAlpha = 0.82;

art::tCanvas drawCityMap();
// Overlay n (1 to 14) and car-park wall n (1 to 3), each sized to what it holds.
art::tCanvas drawOverlay(int n);
art::tCanvas drawWall(int n);

art::tCanvas drawCars();
art::tCanvas drawTrucks();
art::tCanvas drawPlane(bool big);
art::tCanvas drawTrains();
// Strip 1 for spots of direction 2, strip 2 for direction 1.
art::tCanvas drawParkedCars(int strip);
art::tCanvas drawMapPins();
art::tCanvas drawNodePointers();
// The help picture of the tip on scenes: a scene pin and a signpost to a pin out of sight.
art::tCanvas drawPinsHelpIcon();

// Every picture under graphics/map/ except the map itself, with its game path.
std::vector<art::tInterfaceImage> mapSpriteImages();

}  // namespace mapart
