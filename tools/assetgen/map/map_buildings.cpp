// Placing and drawing the buildings of the map picture, back to front.
#include "tools/assetgen/map/map_buildings.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "tools/assetgen/art/art_canvas.h"
#include "tools/assetgen/map/map_iso.h"

namespace mapart {

namespace {

using maptables::kMapHeight;
using maptables::kMapWidth;

// Where nothing may be built: roads with their verges, rails, runway, streets, water, car
// parks, the square, and every building placed so far.
class tBuildingGround {
 public:
  // The mask is a transparent picture the map's size; anything painted on it marks ground as
  // taken, so the fixed ground is painted before any building is tested.
  tBuildingGround() : mask_(kMapWidth, kMapHeight) { reserveFixedGround(); }

  // A point is free only while its pixel's alpha is zero; points off the picture count as taken,
  // so no building pokes past the edge.
  bool isFree(tPt p) const {
    if (p.x < 0 || p.y < 0 || p.x >= kMapWidth || p.y >= kMapHeight) return false;
    return (mask_.pixel(int(p.x), int(p.y)) >> 24) == 0;
  }
  // The footprint and the roof above it, sampled on a grid.
  bool fits(const tFootprint& f, double height) const {
    // A 5 by 5 grid of s and t in steps of 0.25 over the ground rhombus, each point tested on the
    // ground and again raised by height; the bound 1.001 keeps the last step at 1 despite rounding
    // in the sums.
    for (double s = 0; s <= 1.001; s += 0.25)
      for (double t = 0; t <= 1.001; t += 0.25) {
        const tPt ground = f.front + tPt{f.a * s, -f.a * s / 2} + tPt{-f.b * t, -f.b * t / 2};
        if (!isFree(ground) || !isFree(ground + tPt{0, -height})) return false;
      }
    return true;
  }
  // Paints the six-sided outline of the box as seen on the picture: front, right and left corners
  // on the ground, right, back and left corners raised by height. margin pushes the front corner
  // down and lengthens both sides, keeping a gap to the next house.
  void reserve(const tFootprint& f, double height, double margin) {
    cairo_t* cr = mask_.cr();
    const tFootprint grown{f.front + tPt{0, margin}, f.a + margin, f.b + margin};
    const tPt hull[] = {grown.front, grown.right(), grown.right() + tPt{0, -height}, grown.back() + tPt{0, -height},
                        grown.left() + tPt{0, -height}, grown.left()};
    fillPolygon(cr, hull, 6, {0, 0, 0});
  }

 private:
  void line(tPt a, tPt b, double width) {
    cairo_t* cr = mask_.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_set_line_width(cr, width);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_stroke(cr);
  }
  // Each stroke is the feature's full width plus a clearance, e.g. a road lane 2 * kLaneHalfWidth
  // wide blocks 9 more pixels on each side.
  void reserveFixedGround() {
    cairo_t* cr = mask_.cr();
    for (const tLane& lane : roadLanes()) line(lane.from, lane.to, 2 * kLaneHalfWidth + 18);
    for (const tLane& track : railTracks()) line(track.from, track.to, 2 * kTrackHalfWidth + 10);
    const tLane runway = runwayLine();
    line(runway.from, runway.to, 2 * kRunwayHalfWidth + 16);
    // The same lines the map draws as side streets: constant y + x/2 = c for one family, y - x/2 =
    // d for the other, run 100 pixels past each side.
    for (double c : streetsAlongRoads()) line({-100, c + 50}, {kMapWidth + 100.0, c - (kMapWidth + 100) / 2.0}, 2 * kStreetHalfWidth + 6);
    for (double d : streetsAlongRails()) line({-100, d - 50}, {kMapWidth + 100.0, d + (kMapWidth + 100) / 2.0}, 2 * kStreetHalfWidth + 6);
    const auto& river = riverLine();
    for (std::size_t i = 0; i + 1 < river.size(); ++i) line(river[i], river[i + 1], 2 * kRiverHalfWidth + 16);
    const auto& coast = coastLine();
    // The sea polygon with its coast raised by 10 pixels keeps buildings off the quay; it is
    // filled with the black source that the line calls above left set.
    cairo_new_path(cr);
    cairo_move_to(cr, coast[0].x, coast[0].y);
    for (const tPt& p : coast) cairo_line_to(cr, p.x, p.y - 10);
    cairo_line_to(cr, kMapWidth + 50, kMapHeight + 50);
    cairo_line_to(cr, coast[0].x, kMapHeight + 50);
    cairo_close_path(cr);
    cairo_fill(cr);
    // A 30-pixel disc around each car-park spot, then the square with 4 pixels to spare, then the
    // smokestack's foot.
    for (const auto& spot : maptables::kCarParkSpots) {
      cairo_arc(cr, spot.x, spot.y, 30, 0, 2 * M_PI);
      cairo_fill(cr);
    }
    cairo_arc(cr, maptables::kFountainSpot.x, maptables::kFountainSpot.y, kSquareRadius + 4, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_arc(cr, kSmokestackFoot.x, kSmokestackFoot.y - 6, 12, 0, 2 * M_PI);
    cairo_fill(cr);
  }

  art::tCanvas mask_;
};

// One building as drawBuildings paints it; foot.front.y is its depth in the back-to-front order.
struct tPlacedBuilding {
  tFootprint foot;
  double height;
  tBuildingStyle style;
  std::function<void(cairo_t*)> extra;  // drawn over the building: a stack, a lamp
};

const tColour kWalls[] = {tColour::fromHex(0xE8DCBE), tColour::fromHex(0xB4634A), tColour::fromHex(0xC9C2B4),
                          tColour::fromHex(0x9AA6B4), tColour::fromHex(0xD9B98C), tColour::fromHex(0xA88C74)};
const tColour kRoofs[] = {tColour::fromHex(0xB5563B), tColour::fromHex(0x5B6878), tColour::fromHex(0x5E9A86),
                          tColour::fromHex(0x7C4A3A), tColour::fromHex(0x4A4B52)};

// Splits pick into mixed-base digits: pick % 6 picks the wall, (pick / 6) % 5 the roof, (pick /
// 30) % 3 the roof shape. E.g. pick 47: wall 5, roof 2, shape 1, so hipped, with a roof 7 + 47 % 5
// = 9 high. Only shape 0 with height above 22 stays flat, and a flat roof takes a darker wall
// colour instead of a kRoofs colour.
tBuildingStyle styleFor(unsigned pick, double height) {
  tBuildingStyle style{kWalls[pick % 6], kRoofs[(pick / 6) % 5], tRoof::flat, 0};
  switch ((pick / 30) % 3) {
    case 0: style.roofKind = height > 22 ? tRoof::flat : tRoof::pitched; break;
    case 1: style.roofKind = tRoof::hipped; break;
    default: style.roofKind = tRoof::pitched; break;
  }
  if (style.roofKind != tRoof::flat) style.roofHeight = 7 + pick % 5;
  if (style.roofKind == tRoof::flat) style.roof = shaded(style.wall, 0.62);
  return style;
}

// An integer hash of shifts and multiplies, so an id yields the same style on every run while
// neighbouring ids differ.
unsigned mix(unsigned v) {
  v ^= v >> 16;
  v *= 0x7feb352dU;
  v ^= v >> 15;
  v *= 0x846ca68bU;
  v ^= v >> 16;
  return v;
}

// Placed first at a fixed spot, so nothing else can claim its ground; the lambda copies foot and
// height because it runs after this function has returned.
void addHeadquarters(std::vector<tPlacedBuilding>& out, tBuildingGround& ground) {
  const tPt spot{1630, 686};
  const tFootprint foot{spot + tPt{0, 2}, 40, 34};
  const double height = 32;
  tBuildingStyle style{tColour::fromHex(0xD8D0BE), tColour::fromHex(0x2B4468), tRoof::flat, 0};
  out.push_back({foot, height, style, [foot, height](cairo_t* cr) {
                   // A band of police blue under the eaves and the blue lamp over the door.
                   const tPt band[] = {foot.front + tPt{0, -height + 6}, foot.left() + tPt{0, -height + 6},
                                       foot.left() + tPt{0, -height + 11}, foot.front + tPt{0, -height + 11}};
                   fillPolygon(cr, band, 4, palette::kPoliceBlue);
                   const tPt lamp = foot.front + tPt{-4, -14};
                   cairo_arc(cr, lamp.x, lamp.y, 3.2, 0, 2 * M_PI);
                   setColour(cr, tColour::fromHex(0x9FD0FF));
                   cairo_fill(cr);
                   const tPt pole = foot.back() + tPt{0, -height};
                   cairo_move_to(cr, pole.x, pole.y);
                   cairo_line_to(cr, pole.x, pole.y - 22);
                   setColour(cr, palette::kInk);
                   cairo_set_line_width(cr, 1.2);
                   cairo_stroke(cr);
                   cairo_rectangle(cr, pole.x, pole.y - 22, 10, 6);
                   setColour(cr, palette::kPoliceBlue);
                   cairo_fill(cr);
                 }});
  // Margin 4 leaves a wider gap around headquarters than the 3 used for other houses.
  ground.reserve(foot, height, 4);
}

// Striped stalls on the highway's central strip, where the old fish market still trades.
void addMarketStalls(std::vector<tPlacedBuilding>& out, tPt spot) {
  // Three stalls 14 pixels apart along the roads' axis, the middle one red-roofed; they are not
  // reserved in ground.
  for (int i = -1; i <= 1; ++i) {
    const tFootprint foot{spot + kAlongRoads * (i * 14.0) + tPt{0, 5}, 6, 5};
    tBuildingStyle style{tColour::fromHex(0xE8DCBE), i == 0 ? palette::kSuitRed : palette::kPoliceBlue, tRoof::pitched, 3};
    out.push_back({foot, 4, style, nullptr});
  }
}

// Each node's id is hashed with mix to choose both the first size tried and the style; nodes
// earlier in the table claim ground first.
void addMapSpotBuildings(std::vector<tPlacedBuilding>& out, tBuildingGround& ground) {
  struct tSize {
    double a, b, h;
  };
  const tSize sizes[] = {{22, 18, 30}, {18, 16, 26}, {16, 14, 22}, {14, 12, 18}, {12, 10, 15}, {10, 8, 12}, {8, 7, 9}};
  for (const auto& node : maptables::kMapNodes) {
    const tPt spot{double(node.x), double(node.y)};
    // Headquarters already stands, placed and reserved by addHeadquarters, and node 56 gets market
    // stalls instead of a house.
    if (node.id == maptables::kHeadquartersNodeId) continue;
    if (node.id == 56) {
      addMarketStalls(out, spot);
      continue;
    }
    const unsigned pick = mix(unsigned(node.id) * 7919u);
    const int skip = int(pick % 2);  // not every landmark takes the biggest lot it could
    // Sizes run largest first and the loop takes the first that fits, counting 10 pixels of roof
    // above the walls; with skip 1 the search starts at 18 by 16. If none fits, the smallest, 8 by
    // 7 and 9 high, is used anyway.
    const tSize* chosen = &sizes[std::size(sizes) - 1];
    for (std::size_t i = skip; i < std::size(sizes); ++i) {
      const tFootprint foot{spot + tPt{0, 2}, sizes[i].a, sizes[i].b};
      if (ground.fits(foot, sizes[i].h + 10)) {
        chosen = &sizes[i];
        break;
      }
    }
    const tFootprint foot{spot + tPt{0, 2}, chosen->a, chosen->b};
    out.push_back({foot, chosen->h, styleFor(pick, chosen->h), nullptr});
    // Reserved with the roof's 10 pixels so later fillers keep clear of it.
    ground.reserve(foot, chosen->h + 10, 3);
  }
}

// Every chimney but the smokestack gets a 14 by 14 house with a 10-pixel pitched roof, placed
// without a fits test; it reserves 26 pixels of height, 2 more than walls and roof.
void addChimneyHouses(std::vector<tPlacedBuilding>& out, tBuildingGround& ground) {
  for (std::size_t i = 0; i < maptables::kChimneySpots.size(); ++i) {
    if (int(i) == kSmokestackChimney) continue;
    const auto& chimney = maptables::kChimneySpots[i];
    const tFootprint foot{chimneyHouseFoot(chimney), 14, 14};
    tBuildingStyle style = styleFor(mix(unsigned(i) * 104729u), 14);
    style.roofKind = tRoof::pitched;
    style.roofHeight = 10;
    const tPt top{double(chimney.x), double(chimney.y)};
    // The stack is drawn at the chimney's table spot through extra, after the house itself.
    out.push_back({foot, 14, style, [top](cairo_t* cr) { drawChimneyStack(cr, top, 7); }});
    ground.reserve(foot, 26, 3);
  }
}

// One sweep over the picture on a lattice along both ground axes.
struct tFillerSweep {
  // offset shifts the whole lattice; side and height are minima to which a random part of
  // sideRange and heightRange is added; trees allows trees; seed fixes the random sequence.
  double offset;
  double side, sideRange, height, heightRange;
  bool trees;
  unsigned seed;
};

// The lattice runs in ground coordinates c = y + x/2 and d = y - x/2, 24 pixels apart; at = (c -
// d, (c + d) / 2) maps back to the picture, e.g. c 100, d 40 gives (60, 70), jittered up to 4
// pixels across and 2 down. The ranges of c and d cover every picture point with 40 pixels to
// spare.
void addFillers(const tFillerSweep& sweep, std::vector<tPlacedBuilding>& out, tBuildingGround& ground,
                std::vector<std::pair<tPt, double>>& trees) {
  std::mt19937 random(sweep.seed);
  std::uniform_real_distribution<double> unit(0, 1);
  for (double c = -40 + sweep.offset; c < kMapHeight + kMapWidth / 2.0 + 40; c += 24)
    for (double d = -kMapWidth / 2.0 - 40 + sweep.offset; d < kMapHeight + 40; d += 24) {
      // How many values are drawn depends on earlier branches, since the tree tests draw more, so
      // any change to the ground shifts every later value in the sweep.
      const tPt at{c - d + (unit(random) - 0.5) * 8, (c + d) / 2 + (unit(random) - 0.5) * 4};
      const double a = sweep.side + unit(random) * sweep.sideRange, b = sweep.side + unit(random) * sweep.sideRange;
      const double h = sweep.height + unit(random) * sweep.heightRange;
      const unsigned pick = unsigned(unit(random) * 1e6);
      const tFootprint foot{at, a, b};
      const bool park = isPark(blockOf(at));
      // A sweep without trees leaves park blocks empty.
      if (park && !sweep.trees) continue;
      // Parks get trees only; elsewhere now and then a tree among the houses.
      if (park || (sweep.trees && unit(random) < 0.12)) {
        // A park cell plants a tree 45% of the time, any other cell that drew the 12% chance
        // always; either way the trunk and a point 14 pixels above must be free. The cell gets no
        // house even when no tree was planted.
        if ((!park || unit(random) < 0.45) && ground.isFree(at) && ground.isFree(at + tPt{0, -14})) {
          trees.push_back({at, park ? 7 + unit(random) * 5 : 6 + unit(random) * 4});
          // A small 8 by 8 patch beside the trunk, 10 high, keeps houses from growing through the
          // crown.
          ground.reserve({at + tPt{4, 0}, 8, 8}, 10, 1);
        }
        continue;
      }
      // Houses are tested with 10 pixels for the roof, as map-spot buildings are.
      if (!ground.fits(foot, h + 10)) continue;
      out.push_back({foot, h, styleFor(pick, h), nullptr});
      ground.reserve(foot, h + 10, 3);
    }
}

}  // namespace

// Placement runs in priority order (headquarters, map spots, chimney houses, then two filler
// sweeps), and nothing is drawn until all are placed, so drawing order does not follow placement
// order.
void drawBuildings(cairo_t* cr) {
  tBuildingGround ground;
  std::vector<tPlacedBuilding> buildings;
  std::vector<std::pair<tPt, double>> trees;
  addHeadquarters(buildings, ground);
  addMapSpotBuildings(buildings, ground);
  addChimneyHouses(buildings, ground);
  // Houses of all sizes with trees among them, then small ones in the gaps that are left.
  addFillers({0, 11, 11, 10, 20, true, 20261214}, buildings, ground, trees);
  // Offset 12 is half the lattice step, putting this sweep's cells between the first's; its houses
  // are 8 to 13 pixels a side and 8 to 16 high, against 11 to 22 and 10 to 30 in the first sweep.
  addFillers({12, 8, 5, 8, 8, false, 1214}, buildings, ground, trees);
  // The smokestack's foot: its shaft is an overlay, so vehicles pass behind it.
  cairo_save(cr);
  // The scale squashes a 13-pixel circle into a 26 by 13 ellipse; restoring before the fill keeps
  // the path but leaves the canvas unscaled.
  cairo_translate(cr, kSmokestackFoot.x, kSmokestackFoot.y);
  cairo_scale(cr, 1, 0.5);
  cairo_arc(cr, 0, 0, 13, 0, 2 * M_PI);
  cairo_restore(cr);
  setColour(cr, tColour::fromHex(0x7D6E60));
  cairo_fill(cr);

  // Buildings and trees are sorted together by the y of their front point, so whatever stands
  // lower on the picture is painted later and covers what stands behind it.
  struct tDrawable {
    double depth;
    std::function<void()> draw;
  };
  std::vector<tDrawable> drawables;
  for (const tPlacedBuilding& b : buildings)
    drawables.push_back({b.foot.front.y, [&cr, &b] {
                           drawBuilding(cr, b.foot, b.height, b.style);
                           if (b.extra) b.extra(cr);
                         }});
  const tColour leaves = tColour::fromHex(0x557F3F);
  for (const auto& [foot, radius] : trees)
    drawables.push_back({foot.y, [&cr, foot, radius, leaves] { drawTree(cr, foot, radius, leaves); }});
  // stable_sort keeps insertion order at equal depths, so at a tie a building is drawn before a
  // tree, and earlier placements before later ones.
  std::stable_sort(drawables.begin(), drawables.end(),
                   [](const tDrawable& l, const tDrawable& r) { return l.depth < r.depth; });
  for (const tDrawable& d : drawables) d.draw();
}

}  // namespace mapart
