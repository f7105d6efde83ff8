// The city map's plan beyond the game's tables: river, coast, runway, side streets, car-park
// lots and the houses that carry the chimneys, in map pixels. The art and the placement
// checks both work from it, and from the tables the game reads (campaign/map_tables.h).
#pragma once

#include <vector>

#include "campaign/map_tables.h"

namespace mapart {

struct tPt {
  double x, y;
};

// Ground directions of the 2:1 isometric picture, one screen pixel long along x.
inline constexpr tPt kAlongRoads{-1.0, 0.5};  // the highway's axis, down-left
inline constexpr tPt kAlongRails{1.0, 0.5};   // the railway's axis, down-right

inline tPt operator+(tPt a, tPt b) { return {a.x + b.x, a.y + b.y}; }
inline tPt operator-(tPt a, tPt b) { return {a.x - b.x, a.y - b.y}; }
inline tPt operator*(tPt a, double k) { return {a.x * k, a.y * k}; }

// A route's line as drawn: the table's ends pushed well past the picture's edges.
struct tLane {
  tPt from, to;
  int index;
};
std::vector<tLane> roadLanes();  // routes 1 to 6
std::vector<tLane> railTracks();  // routes 7 and 8
tLane runwayLine();               // the part of route 0 that planes touch down on

// Half the width of a lane's paved surface and of a track's ballast, in pixels.
inline constexpr double kLaneHalfWidth = 12;
inline constexpr double kTrackHalfWidth = 11;
inline constexpr double kRunwayHalfWidth = 17;

const std::vector<tPt>& riverLine();  // centre line, from the top edge to the sea
inline constexpr double kRiverHalfWidth = 28;
const std::vector<tPt>& coastLine();  // land above it, sea below, left to right

// Side streets: lines of constant y + x/2 (along the roads) and y - x/2 (along the rails).
const std::vector<double>& streetsAlongRoads();
const std::vector<double>& streetsAlongRails();
inline constexpr double kStreetHalfWidth = 9;

// City blocks lie between the side streets and the main roads; a few of them are parks.
struct tBlock {
  int alongRoads, alongRails;  // indices between the block edges; -1 outside every block
};
tBlock blockOf(tPt p);
tPt blockCorner(int alongRoadsEdge, int alongRailsEdge);
const std::vector<double>& blockEdgesAlongRoads();
const std::vector<double>& blockEdgesAlongRails();
bool isPark(tBlock block);

// The foot of the house under each chimney: its front corner on the ground.
tPt chimneyHouseFoot(const maptables::tPointRow& chimney);
// The first chimney stands free beside the highway: its smokestack is an overlay.
inline constexpr int kSmokestackChimney = 0;
inline constexpr tPt kSmokestackFoot{400, 778};

// The fountain's square and headquarters' forecourt, kept free of other buildings.
inline constexpr double kSquareRadius = 58;

bool isBelowCoast(tPt p);

}  // namespace mapart
