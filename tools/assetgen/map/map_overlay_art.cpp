// The pictures drawn over passing vehicles (footbridges, an overpass, a girder, trees, a
// station canopy, a smokestack) and the car-park walls blended into the map, each drawn in map
// coordinates and cut out at its corner from the table.
#include <cmath>
#include <functional>
#include <stdexcept>

#include "tools/assetgen/map/map_art.h"
#include "tools/assetgen/map/map_iso.h"

namespace mapart {

namespace {

const tColour kDeck = tColour::fromHex(0x8E8A82);
const tColour kParapet = tColour::fromHex(0xD9D0BA);
const tColour kSteel = tColour::fromHex(0x3C6E9F);
const tColour kLeaves = tColour::fromHex(0x4E7A3A);

struct tOverlayPlan {
  int width, height;
  std::function<void(cairo_t*)> draw;  // in map coordinates
};

// Shifting by minus the corner lets each draw callback work in map coordinates, so the map point
// at the corner lands on the canvas origin.
art::tCanvas drawAt(maptables::tPointRow corner, int width, int height, const std::function<void(cairo_t*)>& draw) {
  art::tCanvas canvas(width, height);
  cairo_t* cr = canvas.cr();
  cairo_translate(cr, -corner.x, -corner.y);
  draw(cr);
  return canvas;
}

// A deck from x0 to x1 raised over what passes beneath, with its side and two parapets; at(x,
// offset) is the point of the deck's axis at x, moved down by offset.
template <typename tAxis>
void bridgeDeck(cairo_t* cr, tAxis at, double x0, double x1, double halfWidth, tColour surface) {
  // The 6 px side strip under the deck's lower edge goes first so the deck covers its seam; each
  // parapet is a 4 px strip rising from one deck edge.
  const tPt side[] = {at(x0, halfWidth), at(x1, halfWidth), at(x1, halfWidth + 6), at(x0, halfWidth + 6)};
  fillPolygon(cr, side, 4, shaded(surface, 0.55));
  const tPt deck[] = {at(x0, -halfWidth), at(x1, -halfWidth), at(x1, halfWidth), at(x0, halfWidth)};
  fillPolygon(cr, deck, 4, surface);
  for (double offset : {-halfWidth, halfWidth}) {
    const tPt rail[] = {at(x0, offset - 4), at(x1, offset - 4), at(x1, offset), at(x0, offset)};
    fillPolygon(cr, rail, 4, kParapet);
  }
}

// Along the rails' axis (y = d + x/2).
void bridgeAlongRails(cairo_t* cr, double d, double x0, double x1, double halfWidth, tColour surface) {
  // Positive offsets move points down the screen, so -halfWidth is the deck's far edge.
  bridgeDeck(cr, [d](double x, double offset) { return tPt{x, d + x / 2 + offset}; }, x0, x1, halfWidth, surface);
}

// Along the roads' axis (y = c - x/2).
void bridgeAlongRoads(cairo_t* cr, double c, double x0, double x1, double halfWidth, tColour surface) {
  bridgeDeck(cr, [c](double x, double offset) { return tPt{x, c - x / 2 + offset}; }, x0, x1, halfWidth, surface);
}

void treeRow(cairo_t* cr, std::initializer_list<tPt> feet) {
  for (const tPt& foot : feet) drawTree(cr, foot, 14, kLeaves);
}

void girder(cairo_t* cr) {
  // Along the highway's southern edge where it crosses the river.
  auto edge = [](double x) { return tPt{x, 937 - 0.50485 * x + 15}; };
  const double x0 = 852, x1 = 948;
  auto line = [cr](tPt a, tPt b, double width) {
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  };
  setColour(cr, shaded(kSteel, 0.8));
  line(edge(x0), edge(x1), 3);
  line(edge(x0) + tPt{0, -16}, edge(x1) + tPt{0, -16}, 3);
  // Posts stand every 12 px from 852 to 936, and the diagonal from the last post reaches the top
  // chord at x1 = 948, giving eight panels.
  for (double x = x0; x < x1; x += 12) {
    line(edge(x), edge(x) + tPt{0, -16}, 2);
    line(edge(x), edge(x + 12) + tPt{0, -16}, 1.5);
  }
}

void smokestack(cairo_t* cr) {
  const tPt foot = kSmokestackFoot;
  const auto& top = maptables::kChimneySpots[kSmokestackChimney];
  // The stack tapers from 18 px wide at the foot to 12 px at a top 3 px below the chimney spot,
  // which keeps the smoke at the table's position.
  const double topY = top.y + 3;
  cairo_move_to(cr, foot.x - 9, foot.y);
  cairo_line_to(cr, foot.x - 6, topY);
  cairo_line_to(cr, foot.x + 6, topY);
  cairo_line_to(cr, foot.x + 9, foot.y);
  cairo_close_path(cr);
  // The horizontal gradient runs from light on the left to dark on the right, like the lit and
  // shaded walls.
  cairo_pattern_t* brick = cairo_pattern_create_linear(foot.x - 9, 0, foot.x + 9, 0);
  cairo_pattern_add_color_stop_rgb(brick, 0, 0.72, 0.40, 0.29);
  cairo_pattern_add_color_stop_rgb(brick, 1, 0.45, 0.24, 0.18);
  cairo_set_source(cr, brick);
  cairo_fill(cr);
  cairo_pattern_destroy(brick);
  setColour(cr, tColour::fromHex(0xE8DCBE), 0.8);
  for (double y : {topY + 10, topY + 16}) cairo_rectangle(cr, foot.x - 7, y, 14, 2);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, top.x, topY);
  // The scale flattens the 6.5 px circle into the open top; the matrix is restored before the
  // fill, as in drawTree.
  cairo_scale(cr, 1, 0.45);
  cairo_arc(cr, 0, 0, 6.5, 0, 2 * M_PI);
  cairo_restore(cr);
  setColour(cr, tColour::fromHex(0x2A2422));
  cairo_fill(cr);
}

void stationCanopy(cairo_t* cr) {
  // A glazed roof on iron columns over both tracks.
  auto at = [](double x, double d) { return tPt{x, d + x / 2}; };
  // Six columns, at x = 410 to 540 in steps of 26, stand on each of the two lines d = 1250 and d =
  // 1330, each 16 px tall.
  for (double x = 410; x <= 540; x += 26)
    for (double d : {1250.0, 1330.0}) {
      const tPt p = at(x, d);
      cairo_rectangle(cr, p.x - 1, p.y - 16, 2, 16);
    }
  setColour(cr, palette::kNight);
  cairo_fill(cr);
  // The roof sits 16 px up, on the column tops, and spans d from 1250 to 1334, slightly past the
  // second row of columns.
  const tPt roof[] = {at(400, 1250) + tPt{0, -16}, at(560, 1250) + tPt{0, -16}, at(560, 1334) + tPt{0, -16},
                      at(400, 1334) + tPt{0, -16}};
  fillPolygon(cr, roof, 4, tColour::fromHex(0x6F8FA3), 0.92);
  setColour(cr, tColour::fromHex(0xCFE3EE), 0.7);
  cairo_set_line_width(cr, 1);
  // Glazing bars lie at d = 1262, 1274 and so on up to 1322, six lines stroked together.
  for (double d = 1262; d < 1334; d += 12) {
    const tPt a = at(400, d) + tPt{0, -16}, b = at(560, d) + tPt{0, -16};
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
  }
  cairo_stroke(cr);
  // A 4 px strip along the near edge gives the roof its thickness.
  const tPt edge[] = {at(400, 1334) + tPt{0, -16}, at(560, 1334) + tPt{0, -16}, at(560, 1334) + tPt{0, -12},
                      at(400, 1334) + tPt{0, -12}};
  fillPolygon(cr, edge, 4, palette::kNightLight);
}

const std::vector<tOverlayPlan>& overlayPlans() {
  // Overlay n uses entry n - 1 here and kOverlayCorners[n - 1], so the two must stay in the same
  // order, and kOverlayCount must not exceed these 14 entries.
  static const std::vector<tOverlayPlan> plans{
      {170, 150, [](cairo_t* cr) { bridgeAlongRails(cr, 858, -10, 130, 7, kDeck); }},
      {100, 100, [](cairo_t* cr) { bridgeAlongRails(cr, 360, -10, 90, 7, kDeck); }},
      {130, 60, [](cairo_t* cr) { bridgeAlongRails(cr, -357, 690, 812, 7, kDeck); }},
      {120, 100, girder},
      {48, 190, smokestack},
      {110, 90, [](cairo_t* cr) { treeRow(cr, {{222, 322}, {256, 305}, {290, 288}}); }},
      {400, 170, [](cairo_t* cr) { bridgeAlongRails(cr, -700, 1490, 1720, 11, tColour::fromHex(0x77726B)); }},
      {160, 106, stationCanopy},
      {120, 90, [](cairo_t* cr) { treeRow(cr, {{1182, 368}, {1216, 351}, {1250, 334}}); }},
      {110, 90, [](cairo_t* cr) { treeRow(cr, {{642, 636}, {676, 619}, {710, 602}}); }},
      {110, 80, [](cairo_t* cr) { treeRow(cr, {{562, 152}, {594, 136}, {626, 120}}); }},
      {110, 90, [](cairo_t* cr) { treeRow(cr, {{1302, 306}, {1336, 289}, {1370, 272}}); }},
      {110, 90, [](cairo_t* cr) { treeRow(cr, {{172, 1420}, {206, 1437}, {240, 1454}}); }},
      {200, 180, [](cairo_t* cr) { bridgeAlongRoads(cr, 1420, -10, 200, 11, tColour::fromHex(0x77726B)); }},
  };
  return plans;
}

// A low brick wall along a car park's front edge, with a pillar at each end.
void lowWall(cairo_t* cr, tPt from, tPt to) {
  const tColour brick = tColour::fromHex(0xA65A3F);
  // The face is 6 px tall; the cap sits on top of it, shifted 2 px right and 1 px up to give it
  // depth.
  const tPt face[] = {from, to, to + tPt{0, -6}, from + tPt{0, -6}};
  fillPolygon(cr, face, 4, brick);
  const tPt cap[] = {from + tPt{0, -6}, to + tPt{0, -6}, to + tPt{2, -7}, from + tPt{2, -7}};
  fillPolygon(cr, cap, 4, tColour::fromHex(0xD9C9A8));
  for (const tPt& end : {from, to}) {
    // The pillars are drawn after the wall and start 1 px lower, so each covers an end of the
    // wall; drawBuilding also gives each one a small shadow.
    const tFootprint pillar{end + tPt{0, 1}, 3, 3};
    drawBuilding(cr, pillar, 9, {shaded(brick, 0.9), tColour::fromHex(0xD9C9A8), tRoof::flat, 0});
  }
}

}  // namespace

art::tCanvas drawOverlay(int n) {
  // n counts from 1, as the table's overlays do.
  if (n < 1 || n > maptables::kOverlayCount) throw std::runtime_error("no overlay " + std::to_string(n));
  const tOverlayPlan& plan = overlayPlans()[n - 1];
  return drawAt(maptables::kOverlayCorners[n - 1], plan.width, plan.height, plan.draw);
}

art::tCanvas drawWall(int n) {
  // Front edges of the three car parks, as far as each picture reaches.
  struct {
    int width, height;
    tPt from, to;
  } walls[] = {
      {230, 115, {8, 806}, {200, 710}},
      {170, 110, {1062, 575}, {1208, 502}},
      {120, 62, {240, 1272}, {330, 1228}},
  };
  if (n < 1 || n > maptables::kWallCount) throw std::runtime_error("no wall " + std::to_string(n));
  const auto& wall = walls[n - 1];
  return drawAt(maptables::kWallCorners[n - 1], wall.width, wall.height,
                [&wall](cairo_t* cr) { lowWall(cr, wall.from, wall.to); });
}

}  // namespace mapart
