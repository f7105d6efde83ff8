// Isometric boxes, roofs, stacks and trees for the map picture.
#include "tools/assetgen/map/map_iso.h"

#include <algorithm>
#include <cmath>

namespace mapart {

// Multiplies each channel by the factor and clamps it to 0..1, so factors above 1 brighten and can
// saturate a channel: a red of 0.8 shaded by 1.3 gives 1.04, which clamps to 1.
tColour shaded(tColour c, double factor) {
  auto f = [factor](double v) { return std::clamp(v * factor, 0.0, 1.0); };
  return {f(c.r), f(c.g), f(c.b)};
}

// Starts a new path so that no earlier unfilled segment joins the polygon; points[0] is read
// whatever the count, so callers must pass at least one point.
void pathPolygon(cairo_t* cr, const tPt* points, int count) {
  cairo_new_path(cr);
  cairo_move_to(cr, points[0].x, points[0].y);
  for (int i = 1; i < count; ++i) cairo_line_to(cr, points[i].x, points[i].y);
  cairo_close_path(cr);
}

void fillPolygon(cairo_t* cr, const tPt* points, int count, tColour colour, double alpha) {
  pathPolygon(cr, points, count);
  setColour(cr, colour, alpha);
  cairo_fill(cr);
}

// The corners front, right, back and left trace the diamond that the footprint covers on the
// ground.
void fillFootprint(cairo_t* cr, const tFootprint& f, tColour colour, double alpha) {
  const tPt corners[] = {f.front, f.right(), f.back(), f.left()};
  fillPolygon(cr, corners, 4, colour, alpha);
}

namespace {

// Screen y grows downward, so raising a point by h subtracts h from its y.
tPt up(tPt p, double h) { return {p.x, p.y - h}; }

void outline(cairo_t* cr, const tPt* points, int count, tColour colour) {
  pathPolygon(cr, points, count);
  setColour(cr, colour, 0.55);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

void drawWalls(cairo_t* cr, const tFootprint& f, double h, tColour wall) {
  const tPt leftWall[] = {f.front, f.left(), up(f.left(), h), up(f.front, h)};
  const tPt rightWall[] = {f.front, f.right(), up(f.right(), h), up(f.front, h)};
  // The left wall keeps the full colour and the right wall gets 0.72 of it, so the light falls
  // from the left.
  fillPolygon(cr, leftWall, 4, shaded(wall, 1.0));
  fillPolygon(cr, rightWall, 4, shaded(wall, 0.72));
  // Rows of windows: small dark panes on both walls.
  setColour(cr, shaded(wall, 0.45), 0.8);
  // A row of panes starts every 7 px above the ground, while a 3 px pane still fits under the top:
  // with h = 20 the rows sit at 5 and 12, and 19 is dropped because 19 + 3 is not below 20.
  for (double y = 5; y + 3 < h; y += 7) {
    for (double t = 4; t + 2 < f.b; t += 6) {
      // Stepping t left and up half as far follows the left wall's 2:1 slope; the loop below uses
      // +t for the right wall and runs along a.
      const tPt p = f.front + tPt{-t, -t / 2 - y};
      cairo_rectangle(cr, p.x - 1.2, p.y - 2, 2.4, 3);
    }
    for (double t = 4; t + 2 < f.a; t += 6) {
      const tPt p = f.front + tPt{t, -t / 2 - y};
      cairo_rectangle(cr, p.x - 1.2, p.y - 2, 2.4, 3);
    }
  }
  // All panes from both walls form one path and are filled once; the outlines come after them so
  // the wall edges stay on top.
  cairo_fill(cr);
  outline(cr, leftWall, 4, shaded(wall, 0.4));
  outline(cr, rightWall, 4, shaded(wall, 0.4));
}

void drawFlatRoof(cairo_t* cr, const tFootprint& f, double h, tColour roof) {
  const tPt top[] = {up(f.front, h), up(f.right(), h), up(f.back(), h), up(f.left(), h)};
  fillPolygon(cr, top, 4, roof);
  // A parapet: the roof's inner part a shade darker.
  const tFootprint inner{f.front + tPt{0, -2}, f.a - 3, f.b - 3};
  const tPt innerTop[] = {up(inner.front, h), up(inner.right(), h), up(inner.back(), h), up(inner.left(), h)};
  fillPolygon(cr, innerTop, 4, shaded(roof, 0.85));
  outline(cr, top, 4, shaded(roof, 0.5));
}

// Ridge running right-back, from the middle of the left edge to the middle of the far edge.
void drawPitchedRoof(cairo_t* cr, const tFootprint& f, double h, const tBuildingStyle& s) {
  const tPt frontEave = up(f.front, h), rightEave = up(f.right(), h);
  const tPt leftEave = up(f.left(), h), backEave = up(f.back(), h);
  // The ridge runs from the midpoint of the front-left eave to the midpoint of the right-back
  // eave, each raised by roofHeight.
  const tPt ridgeNear = up((frontEave + leftEave) * 0.5, s.roofHeight);
  const tPt ridgeFar = up((rightEave + backEave) * 0.5, s.roofHeight);
  // The back slope is drawn first, then the gable on the left face, then the front slope, so the
  // nearer surfaces cover whatever they overlap.
  const tPt backSlope[] = {ridgeNear, ridgeFar, backEave, leftEave};
  fillPolygon(cr, backSlope, 4, shaded(s.roof, 1.12));
  const tPt gable[] = {frontEave, leftEave, ridgeNear};
  fillPolygon(cr, gable, 3, shaded(s.wall, 0.95));
  const tPt frontSlope[] = {frontEave, rightEave, ridgeFar, ridgeNear};
  fillPolygon(cr, frontSlope, 4, shaded(s.roof, 0.82));
  // Tile courses across the front slope.
  setColour(cr, shaded(s.roof, 0.6), 0.5);
  cairo_set_line_width(cr, 0.7);
  // t takes the values 0.25, 0.5 and 0.75, which gives three courses, each joining matching
  // fractions of the two slope edges.
  for (double t = 0.25; t < 1; t += 0.25) {
    const tPt a = frontEave + (ridgeNear - frontEave) * t, b = rightEave + (ridgeFar - rightEave) * t;
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
  }
  cairo_stroke(cr);
  outline(cr, frontSlope, 4, shaded(s.roof, 0.45));
}

void drawHippedRoof(cairo_t* cr, const tFootprint& f, double h, const tBuildingStyle& s) {
  const tPt e[] = {up(f.front, h), up(f.right(), h), up(f.back(), h), up(f.left(), h)};
  // The apex stands above the midpoint of the front and back eave corners, which is the middle of
  // the diamond.
  const tPt centre = up((e[0] + e[2]) * 0.5, s.roofHeight);
  const double factors[] = {0.8, 1.12, 1.05, 0.95};
  // Far faces first, then the two facing the viewer.
  const int order[] = {1, 2, 3, 0};
  for (int i : order) {
    const tPt face[] = {e[i], e[(i + 1) % 4], centre};
    fillPolygon(cr, face, 3, shaded(s.roof, factors[i]));
  }
  const tPt front[] = {e[0], e[1], centre, e[3]};
  outline(cr, front, 4, shaded(s.roof, 0.45));
}

}  // namespace

void drawBuilding(cairo_t* cr, const tFootprint& f, double height, const tBuildingStyle& style) {
  // The shadow's reach grows with height: a 20 px building throws it 16 px right and 4 px down.
  const double reach = height * 0.6 + 4;
  // The shadow comes first and starts on the front-right edge, so the walls drawn next cover its
  // base.
  const tPt shadow[] = {f.front, f.right(), f.right() + tPt{reach, reach * 0.25}, f.front + tPt{reach, reach * 0.25}};
  fillPolygon(cr, shadow, 4, palette::kNightDeep, 0.28);
  drawWalls(cr, f, height, style.wall);
  // There is no default case; a roofKind outside these three would leave the building with walls
  // only.
  switch (style.roofKind) {
    case tRoof::flat: drawFlatRoof(cr, f, height, style.roof); break;
    case tRoof::pitched: drawPitchedRoof(cr, f, height, style); break;
    case tRoof::hipped: drawHippedRoof(cr, f, height, style); break;
  }
}

void drawChimneyStack(cairo_t* cr, tPt top, double height) {
  // The front corner is placed 2 + height below top, so its raised top sits at top.y + 2 and the
  // 3.5 px diamond's centre comes out about 0.25 px below top.
  const tFootprint foot{{top.x, top.y + 2 + height}, 3.5, 3.5};
  const tColour brick = tColour::fromHex(0x9A4E38);
  drawWalls(cr, foot, height, brick);
  const tPt rim[] = {up(foot.front, height), up(foot.right(), height), up(foot.back(), height), up(foot.left(), height)};
  // The dark diamond over the walls' top edge stands for the stack's open mouth.
  fillPolygon(cr, rim, 4, tColour::fromHex(0x2A2422));
}

void drawTree(cairo_t* cr, tPt foot, double radius, tColour leaves) {
  // The matrix is squashed only while the arc is added, so the path becomes a flat ellipse but the
  // fill runs under the restored matrix; the ellipse is shifted half a radius to the right.
  cairo_save(cr);
  cairo_translate(cr, foot.x + radius * 0.5, foot.y);
  cairo_scale(cr, 1, 0.5);
  cairo_arc(cr, 0, 0, radius, 0, 2 * M_PI);
  cairo_restore(cr);
  setColour(cr, palette::kNightDeep, 0.3);
  cairo_fill(cr);
  const tPt crown{foot.x, foot.y - radius * 0.9};
  // The gradient's bright centre sits up and left of the crown's middle, matching the left-hand
  // light of the walls.
  cairo_pattern_t* light = cairo_pattern_create_radial(crown.x - radius * 0.35, crown.y - radius * 0.4, radius * 0.1,
                                                       crown.x, crown.y, radius);
  const tColour bright = shaded(leaves, 1.3), dark = shaded(leaves, 0.7);
  cairo_pattern_add_color_stop_rgb(light, 0, bright.r, bright.g, bright.b);
  cairo_pattern_add_color_stop_rgb(light, 1, dark.r, dark.g, dark.b);
  cairo_arc(cr, crown.x, crown.y, radius, 0, 2 * M_PI);
  cairo_set_source(cr, light);
  cairo_fill(cr);
  // The pattern can be released once the fill has used it.
  cairo_pattern_destroy(light);
}

}  // namespace mapart
