// The plan of the city map.
#include "tools/assetgen/map/map_layout.h"

#include <algorithm>
#include <cmath>

namespace mapart {

namespace {

// The unit vector divides by the row's length, so each route row needs distinct ends.
tLane stretched(const maptables::tRouteRow& row, double beyond) {
  const tPt a{double(row.startX), double(row.startY)}, b{double(row.endX), double(row.endY)};
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  const tPt unit{(b.x - a.x) / length, (b.y - a.y) / length};
  // Each end is pushed outward along the line by beyond: with 200, the lane gains 200 px past both
  // of the table's ends.
  return {a - unit * beyond, b + unit * beyond, row.index};
}

}  // namespace

std::vector<tLane> roadLanes() {
  std::vector<tLane> lanes;
  // Rows 1 to 6 of kRoutes are the roads; row 0 is the runway and rows 7 and 8 are the rails.
  for (int i = 1; i <= 6; ++i) lanes.push_back(stretched(maptables::kRoutes[i], 200));
  return lanes;
}

std::vector<tLane> railTracks() {
  return {stretched(maptables::kRoutes[7], 200), stretched(maptables::kRoutes[8], 200)};
}

tLane runwayLine() {
  // Planes start 128 pixels before the table's start and touch down 320 to 720 pixels on.
  const maptables::tRouteRow& row = maptables::kRoutes[0];
  const tPt a{double(row.startX), double(row.startY)}, b{double(row.endX), double(row.endY)};
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  const tPt unit{(b.x - a.x) / length, (b.y - a.y) / length};
  // The returned lane begins 128 px before a and then 290 px further on, which puts it 162 px past
  // the table's start; it ends 118 px beyond b.
  const tPt extendedStart = a - unit * 128;
  return {extendedStart + unit * 290, b + unit * 118, 0};
}

const std::vector<tPt>& riverLine() {
  static const std::vector<tPt> line{{900, -40},  {905, 150},   {890, 330},   {900, 470},   {950, 640},
                                     {1050, 830}, {1190, 1000}, {1350, 1140}, {1520, 1260}, {1600, 1380}};
  return line;
}

const std::vector<tPt>& coastLine() {
  static const std::vector<tPt> line{{1150, 1560}, {1280, 1440}, {1420, 1330}, {1520, 1290},
                                     {1640, 1240}, {1800, 1160}, {1950, 1090}, {2080, 1040}};
  return line;
}

const std::vector<double>& streetsAlongRoads() {
  static const std::vector<double> c{640, 1120, 1300, 1420, 1660, 1840};
  return c;
}

const std::vector<double>& streetsAlongRails() {
  static const std::vector<double> d{-700, -520, -340, -160, 20, 200, 380, 560, 740, 920, 1100};
  return d;
}

const std::vector<double>& blockEdgesAlongRoads() {
  // The northern road, then the side streets with the highway among them.
  static const std::vector<double> c{-2200, 396, 640, 900, 1120, 1300, 1420, 1660, 1840, 4200};
  return c;
}

const std::vector<double>& blockEdgesAlongRails() {
  // Built on first use from the rail streets, with ±3200 bounds at each end: 13 edges, so block
  // indices run from 0 to 11.
  static std::vector<double> d = [] {
    std::vector<double> edges{-3200};
    for (double street : streetsAlongRails()) edges.push_back(street);
    edges.push_back(3200);
    return edges;
  }();
  return d;
}

tBlock blockOf(tPt p) {
  // Intervals are half-open, [edge i, edge i+1); a value below the first edge or at or above the
  // last gives -1.
  auto index = [](const std::vector<double>& edges, double v) {
    for (std::size_t i = 0; i + 1 < edges.size(); ++i)
      if (v >= edges[i] && v < edges[i + 1]) return int(i);
    return -1;
  };
  // y + x/2 stays constant along the roads and y - x/2 along the rails. For example, p = (0, 700)
  // gives 700 on both axes: block 2 along the roads (640..900) and block 8 along the rails
  // (560..740).
  return {index(blockEdgesAlongRoads(), p.y + p.x / 2), index(blockEdgesAlongRails(), p.y - p.x / 2)};
}

tPt blockCorner(int alongRoadsEdge, int alongRailsEdge) {
  const double c = blockEdgesAlongRoads()[alongRoadsEdge], d = blockEdgesAlongRails()[alongRailsEdge];
  // This inverts the projection in blockOf: with x = c - d and y = (c + d)/2, y + x/2 gives back c
  // and y - x/2 gives back d.
  return {c - d, (c + d) / 2};
}

bool isPark(tBlock block) {
  // Road block 0 lies between -2200 and the northern road at 396, and it never becomes a park.
  if (block.alongRoads <= 0 || block.alongRails < 0) return false;  // the heath is grass already
  // The unsigned product wraps modulo 2^32, so the same block always hashes the same way; its top
  // byte, taken modulo 100, chooses about one block in eight.
  const unsigned mixed = unsigned(block.alongRoads * 7919 + block.alongRails * 104729) * 2654435761u;
  return (mixed >> 24) % 100 < 13;
}

// The house's front corner is 6 px left of the chimney and 34 px below it.
tPt chimneyHouseFoot(const maptables::tPointRow& chimney) { return {chimney.x - 6.0, chimney.y + 34.0}; }

bool isBelowCoast(tPt p) {
  const std::vector<tPt>& coast = coastLine();
  // The coast must be sorted by x; the first segment that spans p.x decides, and points left or
  // right of the whole line count as land.
  for (std::size_t i = 0; i + 1 < coast.size(); ++i) {
    const tPt a = coast[i], b = coast[i + 1];
    if (p.x >= a.x && p.x <= b.x) return p.y > a.y + (p.x - a.x) / (b.x - a.x) * (b.y - a.y);
  }
  return false;
}

}  // namespace mapart
