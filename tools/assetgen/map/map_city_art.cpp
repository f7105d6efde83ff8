// The map picture: ground, parks, side streets, river and sea (left see-through so the water
// effect moves beneath), railway, runway, the highway and the northern road, car parks, the
// square with its fountain, and the buildings.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/map/map_art.h"
#include "tools/assetgen/map/map_buildings.h"
#include "tools/assetgen/map/map_iso.h"

namespace mapart {

namespace {

using maptables::kMapHeight;
using maptables::kMapWidth;

const tColour kPavement = tColour::fromHex(0xB8AD93);
const tColour kGrass = tColour::fromHex(0x6F8B4E);
const tColour kVerge = tColour::fromHex(0x7E9A58);
const tColour kAsphalt = tColour::fromHex(0x4C4D53);
const tColour kStreet = tColour::fromHex(0x77726B);
const tColour kKerb = tColour::fromHex(0xD9D0BA);
const tColour kMarking = tColour::fromHex(0xEDE6CC);
const tColour kQuay = tColour::fromHex(0x8F8676);
const tColour kSea = tColour::fromHex(0x1E5A78);
const tColour kRiver = tColour::fromHex(0x2B6C88);
const tColour kBallast = tColour::fromHex(0x85796A);
const tColour kSleeper = tColour::fromHex(0x5A4636);
const tColour kRail = tColour::fromHex(0xCBCBD0);

// Starts a fresh path so the stroke never picks up a leftover one; ends are butt-capped unless a
// caller has changed the cap.
void strokeLine(cairo_t* cr, tPt a, tPt b, double width, tColour colour, double alpha = 1) {
  cairo_new_path(cr);
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  cairo_set_line_width(cr, width);
  setColour(cr, colour, alpha);
  cairo_stroke(cr);
}

// line needs at least one point. Round joins and caps smooth the bends; the cap goes back to butt
// afterwards so later strokeLine calls keep square ends, while the round join stays set.
void strokePolyline(cairo_t* cr, const std::vector<tPt>& line, double width, tColour colour, double alpha = 1) {
  cairo_new_path(cr);
  cairo_move_to(cr, line[0].x, line[0].y);
  for (std::size_t i = 1; i < line.size(); ++i) cairo_line_to(cr, line[i].x, line[i].y);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setColour(cr, colour, alpha);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// A line of constant y + x/2 (c) or y - x/2 (d) across the whole picture.
std::pair<tPt, tPt> streetAlongRoads(double c) { return {{-100, c + 50}, {kMapWidth + 100, c - (kMapWidth + 100) / 2.0}}; }
// Both street lines run 100 pixels past the picture's sides: y - x/2 = d holds at (-100, d - 50)
// and at the far end. The building placement blocks the same lines.
std::pair<tPt, tPt> streetAlongRails(double d) { return {{-100, d - 50}, {kMapWidth + 100, d + (kMapWidth + 100) / 2.0}}; }

// Blocks are shaded by (i * 31 + j * 17) % 7, a factor from 0.96 to 1.032; e.g. block (1, 2): 65 %
// 7 = 2, factor 0.984. The grass triangle is painted last, over any block in the top-left corner.
void drawGround(cairo_t* cr) {
  setColour(cr, kPavement);
  cairo_paint(cr);
  // Each block a shade of its own, parks in green.
  const int rows = int(blockEdgesAlongRoads().size()) - 1, columns = int(blockEdgesAlongRails().size()) - 1;
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < columns; ++j) {
      const tPt corners[] = {blockCorner(i, j), blockCorner(i + 1, j), blockCorner(i + 1, j + 1), blockCorner(i, j + 1)};
      const unsigned shade = unsigned(i * 31 + j * 17) % 7;
      fillPolygon(cr, corners, 4, isPark({i, j}) ? kGrass : shaded(kPavement, 0.96 + shade * 0.012));
    }
  // The airfield and the northern heath: everything north of the northern road.
  const tPt heath[] = {{-10, -10}, {800, -10}, {-10, 395}};
  fillPolygon(cr, heath, 3, kGrass);
}

// Each street is a kerb stroke 3 pixels wider with the street laid over it. The grass triangle, a
// little smaller than drawGround's, then paints over the streets where they cross the heath.
void drawSideStreets(cairo_t* cr) {
  for (double c : streetsAlongRoads()) {
    const auto [a, b] = streetAlongRoads(c);
    strokeLine(cr, a, b, 2 * kStreetHalfWidth + 3, kKerb);
    strokeLine(cr, a, b, 2 * kStreetHalfWidth, kStreet);
  }
  for (double d : streetsAlongRails()) {
    const auto [a, b] = streetAlongRails(d);
    strokeLine(cr, a, b, 2 * kStreetHalfWidth + 3, kKerb);
    strokeLine(cr, a, b, 2 * kStreetHalfWidth, kStreet);
  }
  // The heath north of the road has lanes of its own, not streets.
  const tPt heath[] = {{-10, -10}, {790, -10}, {-10, 385}};
  fillPolygon(cr, heath, 3, kGrass);
}

// Traces the sea along the coast, then out past the picture's bottom-right corner and back beneath
// the first coast point. Only the path is built; callers stroke, fill or clip with it, and
// coastLine must not be empty.
void seaPath(cairo_t* cr) {
  const std::vector<tPt>& coast = coastLine();
  cairo_new_path(cr);
  cairo_move_to(cr, coast[0].x, coast[0].y);
  for (const tPt& p : coast) cairo_line_to(cr, p.x, p.y);
  cairo_line_to(cr, kMapWidth + 50, kMapHeight + 50);
  cairo_line_to(cr, coast[0].x, kMapHeight + 50);
  cairo_close_path(cr);
}

// The water replaces what lies beneath it, keeping its own alpha, so the picture is see-through
// there. The river is cut off at the coast so its mouth opens into the sea.
void drawWater(cairo_t* cr) {
  // The 14-pixel quay stroke goes along the coast first; the fill then uses SOURCE, replacing
  // every pixel inside, the inner half of the quay included, with sea at alpha 0.6 instead of
  // blending over it. That leaves 7 pixels of quay on land and a see-through sea.
  seaPath(cr);
  setColour(cr, kQuay);
  cairo_set_line_width(cr, 14);
  cairo_stroke_preserve(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  setColour(cr, kSea, kSeaAlpha);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  // The even-odd clip of the sea plus a rectangle larger than the picture keeps only ground
  // outside the sea, so the river stops at the coast; the river is also drawn with SOURCE to stay
  // see-through.
  cairo_save(cr);
  seaPath(cr);
  cairo_rectangle(cr, -100, -100, kMapWidth + 200, kMapHeight + 200);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_clip(cr);
  strokePolyline(cr, riverLine(), 2 * kRiverHalfWidth + 10, kQuay);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  strokePolyline(cr, riverLine(), 2 * kRiverHalfWidth, kRiver, kRiverAlpha);
  cairo_restore(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  // Ripples: lighter strokes along the river's run and across the open sea.
  const auto& line = riverLine();
  // About nineteen ripples for t from 0.05 to below 0.9 of the river's run; at = t * (points - 1)
  // splits into a vertex index and a fraction, e.g. with 11 points t 0.05 gives at 0.5, halfway
  // between the first two. riverLine needs at least two points.
  for (double t = 0.05; t < 0.9; t += 0.045) {
    const double at = t * (line.size() - 1);
    const std::size_t i = std::size_t(at);
    const tPt p = line[i] + (line[i + 1] - line[i]) * (at - i);
    strokeLine(cr, p + tPt{-7, 2}, p + tPt{5, -1}, 1.2, kMarking, 0.22);
  }
  // Sixty points spread by modular steps over x 1250 to 2049 and y 1250 to 1539; a ripple is drawn
  // only where the point 20 pixels higher is still below the coast, keeping it off the shore.
  for (int i = 0; i < 60; ++i) {
    const tPt p{1250.0 + (i * 137) % 800, 1250.0 + (i * 89) % 290};
    if (!isBelowCoast(p + tPt{0, -20})) continue;
    strokeLine(cr, p, p + tPt{14, -7}, 1.4, kMarking, 0.18);
  }
}

// Bridges where the side streets cross the river: a deck and two parapets.
void drawStreetBridges(cairo_t* cr) {
  const auto& river = riverLine();
  // Intersects the street segment a to b with each river segment: t is the position along the
  // street and u along the river segment, both within 0 to 1 at a real crossing. Parallel segments
  // are skipped, and a crossing whose point kRiverHalfWidth higher is already below the coast lies
  // in the sea and gets no bridge.
  auto crossings = [&](tPt a, tPt b) {
    std::vector<tPt> points;
    for (std::size_t i = 0; i + 1 < river.size(); ++i) {
      const tPt p = river[i], q = river[i + 1];
      const double den = (b.x - a.x) * (q.y - p.y) - (b.y - a.y) * (q.x - p.x);
      if (std::abs(den) < 1e-9) continue;
      const double t = ((p.x - a.x) * (q.y - p.y) - (p.y - a.y) * (q.x - p.x)) / den;
      const double u = ((p.x - a.x) * (b.y - a.y) - (p.y - a.y) * (b.x - a.x)) / den;
      const tPt at = a + (b - a) * t;
      if (t >= 0 && t <= 1 && u >= 0 && u <= 1 && !isBelowCoast(at + tPt{0, -kRiverHalfWidth})) points.push_back(at);
    }
    return points;
  };
  // along must be a unit direction: the deck reaches kRiverHalfWidth + 16 each way from the
  // crossing, on a quay-coloured base 6 pixels wider, with a kerb-coloured parapet
  // kStreetHalfWidth + 2 to each side.
  auto bridge = [&](tPt centre, tPt along) {
    const double reach = kRiverHalfWidth + 16;
    const tPt a = centre - along * reach, b = centre + along * reach;
    strokeLine(cr, a, b, 2 * kStreetHalfWidth + 6, kQuay);
    strokeLine(cr, a, b, 2 * kStreetHalfWidth, kStreet);
    const tPt side{-along.y * (kStreetHalfWidth + 2), along.x * (kStreetHalfWidth + 2)};
    strokeLine(cr, a + side, b + side, 2, kKerb);
    strokeLine(cr, a - side, b - side, 2, kKerb);
  };
  // hypot(1, 0.5) is the length of a step of one pixel across and half a pixel up or down, the
  // slope of both street families; the axes are scaled by its inverse.
  const double unit = std::hypot(1.0, 0.5);
  for (double c : streetsAlongRoads()) {
    const auto [a, b] = streetAlongRoads(c);
    for (const tPt& p : crossings(a, b)) bridge(p, kAlongRoads * (1 / unit));
  }
  for (double d : streetsAlongRails()) {
    const auto [a, b] = streetAlongRails(d);
    for (const tPt& p : crossings(a, b)) bridge(p, kAlongRails * (1 / unit));
  }
}

void drawHarbourWorks(cairo_t* cr) {
  // Two piers and a breakwater reaching out from the quay, and a few boats at anchor.
  const tColour deck = tColour::fromHex(0x9C7A55);
  // Each pier's a is its width and b its length; the deck is first filled 4 pixels lower in a
  // darker shade as its side, then again on top.
  const tFootprint piers[] = {{{1524, 1412}, 22, 144}, {{1882, 1256}, 22, 144}};
  for (const tFootprint& pier : piers) {
    // b reaches back toward the quay: the deck runs from the coast out to sea.
    fillFootprint(cr, {pier.front + tPt{0, 4}, pier.a, pier.b}, shaded(deck, 0.6));
    fillFootprint(cr, pier, deck);
    // A plank seam every 6 pixels along the length, running across the width.
    for (double t = 6; t < pier.b; t += 6) {
      const tPt a = pier.front + tPt{-t, -t / 2}, b = a + tPt{pier.a, -pier.a / 2};
      strokeLine(cr, a, b, 0.8, shaded(deck, 0.7));
    }
  }
  // The breakwater is stroked twice, an 18-pixel darker band under a 13-pixel one, leaving a
  // 2.5-pixel edge each side.
  strokePolyline(cr, {{1995, 1085}, {1990, 1250}, {1935, 1380}}, 18, shaded(kQuay, 0.8));
  strokePolyline(cr, {{1995, 1085}, {1990, 1250}, {1935, 1380}}, 13, kQuay);
  struct {
    tPt at;
    double length;
    tColour hull;
  } boats[] = {{{1560, 1420}, 26, tColour::fromHex(0xE9E2CF)},
               {{1780, 1440}, 34, tColour::fromHex(0xA5432F)},
               {{1640, 1300}, 20, tColour::fromHex(0x2B4468)},
               {{2010, 1190}, 24, tColour::fromHex(0xE9E2CF)}};
  for (const auto& boat : boats) {
    // Each boat lies along the (2, 1) diagonal centred on at; a shadow offset by (2, 3) at alpha
    // 0.25 goes first, then the hull, then a deck stripe from 20% to 55% of its length from the
    // stern.
    const tPt bow = boat.at + tPt{boat.length * 0.5, boat.length * 0.25};
    const tPt stern = boat.at - tPt{boat.length * 0.5, boat.length * 0.25};
    strokeLine(cr, stern + tPt{2, 3}, bow + tPt{2, 3}, 8, palette::kNightDeep, 0.25);
    strokeLine(cr, stern, bow, 8, boat.hull);
    strokeLine(cr, stern + (bow - stern) * 0.2, stern + (bow - stern) * 0.55, 4, kMarking);
  }
}

void drawRailway(cairo_t* cr) {
  for (const tLane& track : railTracks()) {
    // dir and side are unit vectors along and across the track; sleepers 14 long every 7 pixels go
    // over the ballast, then the two rails 4 pixels either side of the centre.
    const tPt dir = (track.to - track.from) * (1 / std::hypot(track.to.x - track.from.x, track.to.y - track.from.y));
    const tPt side{-dir.y, dir.x};
    strokeLine(cr, track.from, track.to, 2 * kTrackHalfWidth, kBallast);
    const double length = std::hypot(track.to.x - track.from.x, track.to.y - track.from.y);
    for (double t = 0; t < length; t += 7) {
      const tPt p = track.from + dir * t;
      strokeLine(cr, p - side * 7, p + side * 7, 2.5, kSleeper);
    }
    strokeLine(cr, track.from + side * 4, track.to + side * 4, 1.6, kRail);
    strokeLine(cr, track.from - side * 4, track.to - side * 4, 1.6, kRail);
  }
}

void drawRunway(cairo_t* cr) {
  const tLane runway = runwayLine();
  const double length = std::hypot(runway.to.x - runway.from.x, runway.to.y - runway.from.y);
  const tPt dir = (runway.to - runway.from) * (1 / length), side{-dir.y, dir.x};
  // A darker grass border 4 pixels each side, centre-line dashes 13 long every 26 from 30 pixels
  // in to 20 short of the end, and seven threshold bars 4.5 apart near the start.
  strokeLine(cr, runway.from, runway.to, 2 * kRunwayHalfWidth + 8, shaded(kGrass, 0.85));
  strokeLine(cr, runway.from, runway.to, 2 * kRunwayHalfWidth, tColour::fromHex(0x7A7C80));
  for (double t = 30; t < length - 20; t += 26) strokeLine(cr, runway.from + dir * t, runway.from + dir * (t + 13), 2, kMarking);
  for (int i = -3; i <= 3; ++i) {
    const tPt p = runway.from + dir * 6 + side * (i * 4.5);
    strokeLine(cr, p, p + dir * 16, 2.2, kMarking);
  }
}

void drawRoads(cairo_t* cr) {
  // At least six lanes are needed. Each layer is drawn for every lane before the next layer, so
  // one lane's verge never covers another's kerb.
  const std::vector<tLane> lanes = roadLanes();
  // Grass verges, then kerbs, then the surface, lane by lane.
  for (const tLane& lane : lanes) strokeLine(cr, lane.from, lane.to, 2 * kLaneHalfWidth + 16, kVerge);
  for (const tLane& lane : lanes) strokeLine(cr, lane.from, lane.to, 2 * kLaneHalfWidth + 4, kKerb);
  for (const tLane& lane : lanes) strokeLine(cr, lane.from, lane.to, 2 * kLaneHalfWidth + 2, kAsphalt);
  // The highway's two carriageways are joined into one surface with a planted strip between.
  const tLane& l3 = lanes[2];
  const tLane& l4 = lanes[3];
  const tLane& l5 = lanes[4];
  const tLane& l6 = lanes[5];
  const tLane& l1 = lanes[0];
  const tLane& l2 = lanes[1];
  auto between = [&](const tLane& p, const tLane& q, double width, tColour colour) {
    strokeLine(cr, (p.from + q.to) * 0.5, (p.to + q.from) * 0.5, width, colour);
  };
  // Width 20 fills the gap within each pair with asphalt; the 9-pixel verge between l4 and l5,
  // with a darker 5-pixel core, is the planted strip.
  between(l3, l4, 20, kAsphalt);
  between(l5, l6, 20, kAsphalt);
  between(l1, l2, 20, kAsphalt);
  between(l4, l5, 9, kVerge);
  between(l4, l5, 5, shaded(kVerge, 0.8));
  // Dashes between lanes of one direction, a broken centre line on the northern road.
  auto dashes = [&](tPt a, tPt b, tColour colour) {
    cairo_new_path(cr);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    const double pattern[] = {12, 12};
    // 12 on, 12 off; the dash is cleared after the stroke so every later line is solid.
    cairo_set_dash(cr, pattern, 2, 0);
    cairo_set_line_width(cr, 1.6);
    setColour(cr, colour, 0.9);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
  };
  dashes((l3.from + l4.from) * 0.5, (l3.to + l4.to) * 0.5, kMarking);
  dashes((l5.from + l6.from) * 0.5, (l5.to + l6.to) * 0.5, kMarking);
  // The northern road's centre line is yellow, the highway's lane dashes white.
  dashes((l1.from + l2.to) * 0.5, (l1.to + l2.from) * 0.5, tColour::fromHex(0xE8C15A));
}

// Where the highway crosses the river: a girder on the far side (the near one is an overlay).
void drawHighwayBridge(cairo_t* cr) {
  const std::vector<tLane> lanes = roadLanes();
  const tLane& north = lanes[2];
  // side (dir.y, -dir.x) is a unit normal; t solves the lane's straight line for x 900, e.g. a
  // lane from x 600 to 1200 gives t 0.5. The girder is 96 long with nine posts 12 apart, each 8
  // high, under a lighter top rail.
  const tPt dir = (north.to - north.from) * (1 / std::hypot(north.to.x - north.from.x, north.to.y - north.from.y));
  const tPt side{dir.y, -dir.x};
  // The lane's point nearest x 900, pushed to the road's northern edge.
  const double t = (900 - north.from.x) / (north.to.x - north.from.x);
  const tPt centre = north.from + (north.to - north.from) * t + side * (kLaneHalfWidth + 3);
  const tPt a = centre - dir * 48, b = centre + dir * 48;
  const tColour steel = tColour::fromHex(0x7F8790);
  strokeLine(cr, a, b, 2, steel);
  for (double s = -48; s <= 48; s += 12) {
    const tPt p = centre + dir * s;
    strokeLine(cr, p, p + tPt{0, -8}, 1.5, steel);
  }
  strokeLine(cr, a + tPt{0, -8}, b + tPt{0, -8}, 2, shaded(steel, 1.2));
}

void drawCarParks(cairo_t* cr) {
  const auto& spots = maptables::kCarParkSpots;
  // A lot spans its first to its last spot plus 22 pixels past each end, and 22 each way along the
  // rails' axis. A bay line sits 13.5 pixels before each spot, plus one after the last spot to
  // close its bay, so 8 spots get 9 lines reaching 0.8 of the depth each way.
  auto lot = [&](int first, int last) {
    const tPt a{double(spots[first].x), double(spots[first].y)}, b{double(spots[last].x), double(spots[last].y)};
    const tPt along = (b - a) * (1 / std::hypot(b.x - a.x, b.y - a.y));
    // Spots run along the roads' axis; each bay reaches 22 pixels each way along the rails' axis.
    const tPt depth = kAlongRails * (22 / std::hypot(1.0, 0.5));
    const tPt start = a - along * 22, end = b + along * 22;
    const tPt surface[] = {start - depth, end - depth, end + depth, start + depth};
    fillPolygon(cr, surface, 4, shaded(kAsphalt, 1.15));
    for (int i = first; i <= last + 1; ++i) {
      const tPt spot = i <= last ? tPt{double(spots[i].x), double(spots[i].y)} : b + along * 27;
      const tPt edge = spot - along * 13.5;
      strokeLine(cr, edge - depth * 0.8, edge + depth * 0.8, 1.4, kMarking, 0.85);
    }
  };
  // The three lots use spots 0 to 26, so kCarParkSpots must hold at least 27.
  lot(0, 7);
  lot(8, 16);
  lot(17, 26);
}

void drawSquare(cairo_t* cr) {
  const tPt f{double(maptables::kFountainSpot.x), double(maptables::kFountainSpot.y)};
  // The scale halves the height, so rx is a circle's radius in the ground plane; restore comes
  // before the fill so colour and fill act on the unscaled canvas.
  auto ellipse = [&](double rx, tColour colour) {
    cairo_save(cr);
    cairo_translate(cr, f.x, f.y);
    cairo_scale(cr, 1, 0.5);
    cairo_arc(cr, 0, 0, rx, 0, 2 * M_PI);
    cairo_restore(cr);
    setColour(cr, colour);
    cairo_fill(cr);
  };
  ellipse(kSquareRadius, tColour::fromHex(0xD8CCAE));
  // Eight trees at 45-degree steps on a ring 8 pixels inside the square's edge, pushed 4 pixels
  // down; the fountain's rim, water and centre go on top of them.
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4;
    drawTree(cr, f + tPt{std::cos(a) * (kSquareRadius - 8), std::sin(a) * (kSquareRadius - 8) * 0.5 + 4}, 7,
             tColour::fromHex(0x5C8A46));
  }
  ellipse(24, tColour::fromHex(0xA79C86));
  ellipse(20, tColour::fromHex(0x3E86A8));
  ellipse(5, tColour::fromHex(0xCFC6B0));
}

}  // namespace

art::tCanvas drawCityMap() {
  // Layers go back to front: streets before water so the water's SOURCE fill replaces them,
  // bridges after the river, roads after rail and runway, buildings last over everything.
  art::tCanvas canvas(kMapWidth, kMapHeight);
  cairo_t* cr = canvas.cr();
  drawGround(cr);
  drawSideStreets(cr);
  drawWater(cr);
  drawStreetBridges(cr);
  drawHarbourWorks(cr);
  drawRailway(cr);
  drawRunway(cr);
  drawRoads(cr);
  drawHighwayBridge(cr);
  drawCarParks(cr);
  drawSquare(cr);
  drawBuildings(cr);
  return canvas;
}

}  // namespace mapart
