// Drawing the parts of the backdrops: flat, soft shapes in the house palette, lit by warm lamps
// under a dusk sky. They are drawn at a small working size and enlarged, which softens them
// into the impressionistic look the scenes want.
#include "tools/assetgen/backgrounds/scene_parts.h"

#include <algorithm>
#include <cmath>

namespace backdrop {

namespace {

// Builds a rectangle path and fills it at once, so no path is left on the context for the next
// shape; alpha defaults to fully opaque.
void fillSceneRect(cairo_t* cr, double x, double y, double w, double h, tColour colour, double alpha = 1) {
  cairo_rectangle(cr, x, y, w, h);
  setColour(cr, colour, alpha);
  cairo_fill(cr);
}

// Lays the rectangle path first and hands its top and bottom edges to fillVerticalGradient as the
// span of the blend, so the colour runs from top at y to bottom at y + h.
void verticalGradient(cairo_t* cr, double x, double y, double w, double h, tColour top, tColour bottom) {
  cairo_rectangle(cr, x, y, w, h);
  fillVerticalGradient(cr, y, y + h, top, bottom);
}

// Windows in a grid on a front; lit ones glow with the scene's lamp colour.
void drawWindows(cairo_t* cr, double x, double y, double w, double h, double size, double lit, tColour lamp,
                 tColour dark, tRandom& random) {
  // Each window takes a cell about 2.2 sizes wide and 2.6 sizes tall; std::max keeps at least one
  // row and column when the area is small or its height goes negative. For a 100-wide house front
  // the area is 84 wide with size 9, so 84 / 19.8 gives 4 columns 21 apart.
  const int columns = std::max(1, int(w / (size * 2.2))), rows = std::max(1, int(h / (size * 2.6)));
  const double gapX = w / columns, gapY = h / rows;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      // One chance draw per window, plus one uniform draw when lit, so the count of lit windows
      // changes how far the shared random sequence advances for everything drawn after.
      const bool on = random.chance(lit);
      // Centres each window in its cell: with gapX 21 and size 9 the window starts 6 in from the
      // cell edge.
      const double wx = x + c * gapX + (gapX - size) / 2, wy = y + r * gapY + (gapY - size * 1.4) / 2;
      fillSceneRect(cr, wx, wy, size, size * 1.4, on ? lamp : dark, on ? random.uniform(0.6, 0.95) : 0.9);
    }
}

}  // namespace

// Advances the state by a fixed odd increment on every call, then mixes the bits with xor-shifts
// and multiplies; the same starting state always yields the same sequence, which is what makes
// each backdrop reproducible.
std::uint64_t tRandom::next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double tRandom::uniform(double low, double high) {
  // Keeps the top 53 bits and divides by 2^53, giving a fraction in [0, 1), so the result lies in
  // [low, high) and never reaches high.
  return low + (high - low) * double(next() >> 11) / double(1ull << 53);
}

// Both ends are included: between(0, 3) yields 0, 1, 2 or 3, which is why the callers pass the
// last array index rather than the array size.
int tRandom::between(int low, int high) { return low + int(next() % std::uint64_t(high - low + 1)); }

tSceneColours sceneColours(tRandom& random) {
  // Dusk from blue hour to a last violet-amber glow; walls from brick to stone to painted plaster.
  const tColour skies[] = {palette::kNight, palette::kNightLight, tColour::fromHex(0x3A3560),
                           tColour::fromHex(0x24405A)};
  const tColour glows[] = {tColour::fromHex(0xC9784A), tColour::fromHex(0xB8732A), tColour::fromHex(0x9A5A78),
                           tColour::fromHex(0x6A8FB0)};
  const tColour walls[] = {tColour::fromHex(0x6B3A2E), tColour::fromHex(0x5A5048), tColour::fromHex(0x3F5A52),
                           tColour::fromHex(0x4A3F5E), tColour::fromHex(0x6A5A3A), tColour::fromHex(0x2F4A66)};
  // Picks are made in a fixed order, each consuming random numbers, so reordering these lines
  // changes every colour of every scene built from the same seed.
  tSceneColours c;
  c.skyTop = palette::kNightDeep.mixedWith(skies[random.between(0, 3)], random.uniform(0.2, 0.6));
  c.glow = glows[random.between(0, 3)];
  // The horizon draws its own sky entry independently of skyTop, so the two ends of the sky
  // gradient may come from different dusk colours, then lean toward the chosen glow.
  c.skyHorizon = skies[random.between(0, 3)].mixedWith(c.glow, random.uniform(0.25, 0.5));
  c.wall = walls[random.between(0, 5)];
  c.wallDark = c.wall.mixedWith(palette::kNightDeep, 0.55);
  c.lamp = palette::kAmber.mixedWith(palette::kPaper, random.uniform(0.1, 0.4));
  return c;
}

void drawSky(cairo_t* cr, double w, double horizon, const tSceneColours& c, tRandom& random) {
  // The sky gradient covers only the band above the horizon; callers paint the ground or water
  // below it.
  verticalGradient(cr, 0, 0, w, horizon, c.skyTop, c.skyHorizon);
  // The last light lies low over the horizon.
  cairo_pattern_t* band = cairo_pattern_create_linear(0, horizon * 0.55, 0, horizon);
  cairo_pattern_add_color_stop_rgba(band, 0, c.glow.r, c.glow.g, c.glow.b, 0);
  cairo_pattern_add_color_stop_rgba(band, 1, c.glow.r, c.glow.g, c.glow.b, 0.55);
  cairo_rectangle(cr, 0, horizon * 0.55, w, horizon * 0.45);
  cairo_set_source(cr, band);
  cairo_fill(cr);
  // The context keeps its own reference to a pattern set as source, so dropping ours right after
  // the fill is enough.
  cairo_pattern_destroy(band);
  // Forty tiny stars, kept in the upper half of the sky where the glow band does not reach.
  for (int i = 0; i < 40; ++i) {
    const double x = random.uniform(0, w), y = random.uniform(0, horizon * 0.5);
    cairo_arc(cr, x, y, random.uniform(0.3, 0.8), 0, 2 * M_PI);
    setColour(cr, palette::kPaper, random.uniform(0.3, 0.8));
    cairo_fill(cr);
  }
  // A few long clouds catching the glow from below.
  for (int i = 0; i < 4; ++i) {
    const double cx = random.uniform(0, w), cy = random.uniform(horizon * 0.15, horizon * 0.7);
    // The ellipse is drawn as a unit circle under a scaled matrix; the path keeps that stretched
    // shape after cairo_restore, while the fill runs under the restored matrix.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, random.uniform(40, 90), random.uniform(3, 7));
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setColour(cr, c.skyHorizon.mixedWith(c.glow, 0.4), 0.35);
    cairo_fill(cr);
  }
}

void drawSkyline(cairo_t* cr, double w, double base, double minHeight, double maxHeight, tColour colour,
                 double litWindows, tRandom& random) {
  // Starting at -10 and running past w + 10 lets blocks overhang both edges so no gap shows at the
  // sides.
  for (double x = -10; x < w + 10;) {
    const double bw = random.uniform(18, 48), bh = random.uniform(minHeight, maxHeight);
    // The extra pixel of width overlaps the next block and hides hairline seams between
    // neighbours.
    fillSceneRect(cr, x, base - bh, bw + 1, bh, colour);
    // Roofs take 35% of blocks; chimneys take 40% of the rest, about 26% of all blocks.
    if (random.chance(0.35)) {  // a pitched roof
      cairo_move_to(cr, x, base - bh);
      cairo_line_to(cr, x + bw / 2, base - bh - bw * 0.3);
      cairo_line_to(cr, x + bw, base - bh);
      setColour(cr, colour);
      cairo_fill(cr);
    } else if (random.chance(0.4)) {  // a chimney stack
      fillSceneRect(cr, x + bw * random.uniform(0.1, 0.7), base - bh - 6, 4, 6, colour);
    }
    // Zero or negative litWindows skips the window grid entirely, saving its random draws as well.
    if (litWindows > 0)
      drawWindows(cr, x + 3, base - bh + 5, bw - 6, bh - 8, 2.2, litWindows, palette::kAmber,
                  colour.mixedWith(palette::kInk, 0.2), random);
    x += bw;
  }
}

void drawHouseFronts(cairo_t* cr, double w, double ground, const tSceneColours& c, tRandom& random) {
  // Fronts are 80 to 150 wide and 110 to 190 tall; each front's wall colour is darkened by its own
  // random amount so neighbours differ.
  for (double x = -20; x < w + 20;) {
    const double bw = random.uniform(80, 150), bh = random.uniform(110, 190);
    const tColour wall = c.wall.mixedWith(palette::kNightDeep, random.uniform(0.2, 0.55));
    verticalGradient(cr, x, ground - bh, bw, bh, wall, wall.mixedWith(palette::kNightDeep, 0.4));
    fillSceneRect(cr, x, ground - bh, bw, 5, wall.mixedWith(palette::kPaper, 0.15));  // cornice
    // The bottom 70 units of the front are left out of the window grid for the shop front and door
    // below; with bh of at least 110 the grid keeps at least 40 units.
    drawWindows(cr, x + 8, ground - bh + 12, bw - 16, bh - 70, 9, 0.45, c.lamp, wall.mixedWith(palette::kInk, 0.5),
                random);
    // A shop front: a lit window under an awning, and a door.
    const double shopTop = ground - 52;
    fillSceneRect(cr, x + 8, shopTop, bw * 0.55, 40, c.lamp, random.uniform(0.3, 0.5));
    // Mullions split the shop window into thirds: for bw 120 the window is 66 wide, so bars fall
    // 22 and 44 in from its left edge and the loop stops before the right edge.
    for (double mx = x + 8 + bw * 0.55 / 3; mx < x + 8 + bw * 0.55 - 2; mx += bw * 0.55 / 3)
      fillSceneRect(cr, mx - 1, shopTop, 2, 40, wall.mixedWith(palette::kInk, 0.5));
    const tColour awnings[] = {palette::kSuitRed, palette::kSafeGreen, palette::kPoliceBlue, palette::kBrassDark};
    const tColour awning = awnings[random.between(0, 3)];
    // The awning is a trapezoid from 10 above the shop window to 2 into it, wider at the bottom
    // than the top.
    cairo_move_to(cr, x + 4, shopTop - 10);
    cairo_line_to(cr, x + 12 + bw * 0.55, shopTop - 10);
    cairo_line_to(cr, x + 16 + bw * 0.55, shopTop + 2);
    cairo_line_to(cr, x, shopTop + 2);
    cairo_close_path(cr);
    setColour(cr, awning.mixedWith(palette::kNightDeep, 0.3));
    cairo_fill(cr);
    // The door sits at 70% of the front's width, 18% wide and 44 tall, clear of the shop window
    // that ends at 63%.
    fillSceneRect(cr, x + bw * 0.7, ground - 44, bw * 0.18, 44, wall.mixedWith(palette::kInk, 0.6));
    // The random gap of up to 6 between fronts lets whatever was drawn behind show through.
    x += bw + random.uniform(0, 6);
  }
}

void drawStreet(cairo_t* cr, double w, double h, double ground, const tSceneColours& c) {
  // Layers downward from the ground line: a 10-tall pavement, a 2-tall kerb, then the road to the
  // bottom edge.
  fillSceneRect(cr, 0, ground, w, 10, palette::kNightLight.mixedWith(c.wall, 0.2));              // pavement
  fillSceneRect(cr, 0, ground + 10, w, 2, palette::kPaper.mixedWith(palette::kNightDeep, 0.6));  // kerb
  verticalGradient(cr, 0, ground + 12, w, h - ground - 12, palette::kNightDeep.mixedWith(c.skyHorizon, 0.35),
                   palette::kNightDeep);
  // Wet cobbles: faint rows of light.
  for (double y = ground + 18; y < h; y += 9) fillSceneRect(cr, 0, y, w, 1, c.glow, 0.07);
}

// Light is strength alpha at the centre fading to none at the radius.
void drawLightPool(cairo_t* cr, double x, double y, double radius, tColour colour, double strength) {
  cairo_pattern_t* pool = cairo_pattern_create_radial(x, y, 0, x, y, radius);
  cairo_pattern_add_color_stop_rgba(pool, 0, colour.r, colour.g, colour.b, strength);
  cairo_pattern_add_color_stop_rgba(pool, 1, colour.r, colour.g, colour.b, 0);
  cairo_save(cr);
  // The ADD operator brightens what lies beneath, so overlapping pools build up instead of
  // covering each other; save and restore put the previous operator back.
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
  cairo_set_source(cr, pool);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_pattern_destroy(pool);
}

void drawLamp(cairo_t* cr, double x, double ground, double height, const tSceneColours& c) {
  const tColour iron = palette::kNightDeep.mixedWith(palette::kInk, 0.4);
  // The post runs from the ground up height units, standing on an 8 by 4 foot.
  fillSceneRect(cr, x - 1.5, ground - height, 3, height, iron);
  fillSceneRect(cr, x - 4, ground - 4, 8, 4, iron);
  // The lamp head is a trapezoid from 2 to 12 units above the post, narrower at the top.
  cairo_move_to(cr, x - 5, ground - height - 2);
  cairo_line_to(cr, x + 5, ground - height - 2);
  cairo_line_to(cr, x + 3.5, ground - height - 12);
  cairo_line_to(cr, x - 3.5, ground - height - 12);
  cairo_close_path(cr);
  setColour(cr, c.lamp);
  cairo_fill(cr);
  // One glow around the head and a fainter pool on the pavement just below the ground line.
  drawLightPool(cr, x, ground - height - 7, 34, c.lamp, 0.45);
  drawLightPool(cr, x, ground + 6, 28, c.lamp, 0.2);
}

void drawWater(cairo_t* cr, double w, double top, double bottom, const tSceneColours& c, tRandom& random) {
  // The surface takes the horizon colour at its top and sinks to deep night at the bottom.
  verticalGradient(cr, 0, top, w, bottom - top, c.skyHorizon.mixedWith(palette::kNightDeep, 0.45), palette::kNightDeep);
  for (int i = 0; i < 90; ++i) {
    // Streaks lengthen with depth below the top: at top + 40 the factor is 60 / 60 = 1, at top + 2
    // it is 22 / 60, about 0.37, giving a sense of distance.
    const double y = random.uniform(top + 2, bottom), len = random.uniform(6, 30) * (y - top + 20) / 60;
    const double x = random.uniform(-10, w);
    // About 30% of reflections take the lamp colour, the rest the sky glow.
    fillSceneRect(cr, x, y, len, 1, random.chance(0.3) ? c.lamp : c.glow, random.uniform(0.08, 0.3));
  }
}

void drawShip(cairo_t* cr, double x, double waterline, double length, tColour colour, tRandom& random) {
  // The hull is 16% of the length tall; the bottom edge is inset at both ends so bow and stern
  // slope.
  const double hull = length * 0.16;
  cairo_move_to(cr, x, waterline - hull);
  cairo_line_to(cr, x + length, waterline - hull);
  cairo_line_to(cr, x + length * 0.92, waterline);
  cairo_line_to(cr, x + length * 0.06, waterline);
  cairo_close_path(cr);
  setColour(cr, colour);
  cairo_fill(cr);
  const double deck = waterline - hull;
  // A light cabin amidships, then a red-tinted funnel rising above it.
  fillSceneRect(cr, x + length * 0.35, deck - hull * 0.8, length * 0.3, hull * 0.8, colour.mixedWith(palette::kPaper, 0.15));
  fillSceneRect(cr, x + length * 0.45, deck - hull * 1.9, length * 0.07, hull * 1.1,
           palette::kSuitRed.mixedWith(colour, 0.5));
  // Two masts at 15% and 80% of the length, three hull heights tall.
  for (int i = 0; i < 2; ++i) fillSceneRect(cr, x + length * (0.15 + 0.65 * i), deck - hull * 3, 1.2, hull * 3, colour);
  // Four portholes in the cabin, each lit with a 60% chance.
  for (int i = 0; i < 4; ++i)
    if (random.chance(0.6))
      fillSceneRect(cr, x + length * (0.38 + i * 0.06), deck - hull * 0.55, 2, 2, palette::kAmber, 0.9);
}

// Drawn as strokes only: an A-frame of legs, a jib sloping up across the top, and a hanging line
// from its far part down to half height. The line width set here stays on the context after
// return.
void drawCrane(cairo_t* cr, double x, double ground, double height, tColour colour) {
  setColour(cr, colour);
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, x - 8, ground);
  cairo_line_to(cr, x, ground - height);
  cairo_line_to(cr, x + 8, ground);
  cairo_move_to(cr, x - height * 0.3, ground - height + 4);
  cairo_line_to(cr, x + height * 0.6, ground - height - 6);
  cairo_move_to(cr, x + height * 0.5, ground - height - 5);
  cairo_line_to(cr, x + height * 0.5, ground - height * 0.5);
  cairo_stroke(cr);
}

void drawLighthouse(cairo_t* cr, double x, double ground, double height, const tSceneColours& c) {
  // A tapering tower, 16 wide at the base and 10 at the top.
  cairo_move_to(cr, x - 8, ground);
  cairo_line_to(cr, x - 5, ground - height);
  cairo_line_to(cr, x + 5, ground - height);
  cairo_line_to(cr, x + 8, ground);
  cairo_close_path(cr);
  setColour(cr, palette::kPaper.mixedWith(palette::kNightDeep, 0.55));
  cairo_fill(cr);
  // Three red bands at a quarter, half and three quarters of the height.
  for (int i = 1; i < 4; ++i)
    fillSceneRect(cr, x - 7, ground - height * i / 4, 14, 4, palette::kSuitRed.mixedWith(palette::kNightDeep, 0.4));
  fillSceneRect(cr, x - 4, ground - height - 8, 8, 8, c.lamp);
  drawLightPool(cr, x, ground - height - 4, 40, c.lamp, 0.5);
  // The beam sweeping out to sea.
  cairo_move_to(cr, x, ground - height - 4);
  cairo_line_to(cr, x + 160, ground - height - 24);
  cairo_line_to(cr, x + 160, ground - height + 14);
  cairo_close_path(cr);
  setColour(cr, c.lamp, 0.12);
  cairo_fill(cr);
}

void drawTrees(cairo_t* cr, double w, double ground, int count, tColour colour, tRandom& random) {
  for (int i = 0; i < count; ++i) {
    // Trees scatter past both edges; each base jitters from 6 above to 10 below the ground line so
    // they do not stand in a row.
    const double x = random.uniform(-20, w + 20), size = random.uniform(22, 48);
    const double base = ground + random.uniform(-6, 10);
    fillSceneRect(cr, x - 2, base - size * 0.9, 4, size * 0.9, colour.mixedWith(palette::kInk, 0.5));
    const tColour leaves = colour.mixedWith(palette::kNightDeep, random.uniform(0, 0.4));
    // Five leaf blobs per tree, each leaning a little more toward green, from 0 to 0.24 of the
    // mix.
    for (int blob = 0; blob < 5; ++blob) {
      cairo_arc(cr, x + random.uniform(-size * 0.4, size * 0.4), base - size * random.uniform(0.9, 1.4),
                size * random.uniform(0.3, 0.5), 0, 2 * M_PI);
      setColour(cr, leaves.mixedWith(palette::kSafeGreen, blob * 0.06));
      cairo_fill(cr);
    }
  }
}

void drawGrass(cairo_t* cr, double w, double h, double ground, tColour colour) {
  verticalGradient(cr, 0, ground, w, h - ground, colour, palette::kNightDeep);
  // A path curving away to the horizon.
  cairo_move_to(cr, w * 0.42, h);
  cairo_curve_to(cr, w * 0.45, h * 0.85, w * 0.55, ground + 20, w * 0.5, ground);
  cairo_line_to(cr, w * 0.53, ground);
  cairo_curve_to(cr, w * 0.6, ground + 20, w * 0.62, h * 0.85, w * 0.64, h);
  cairo_close_path(cr);
  setColour(cr, palette::kPaper.mixedWith(palette::kNightDeep, 0.7), 0.7);
  cairo_fill(cr);
}

void drawWorksTower(cairo_t* cr, double x, double ground, double height, const tSceneColours& c) {
  const tColour iron = palette::kNightDeep.mixedWith(palette::kInk, 0.35);
  // For height 100: the tank spans from ground - 100 to ground - 65 and is 40 wide; the legs start
  // at plus and minus 16 and splay to about 20.8 at the ground.
  const double tankTop = ground - height, tankBottom = tankTop + height * 0.35, half = height * 0.2;
  cairo_set_line_width(cr, 2.5);
  setColour(cr, iron);
  for (double leg : {-half * 0.8, half * 0.8}) {
    cairo_move_to(cr, x + leg, tankBottom);
    cairo_line_to(cr, x + leg * 1.3, ground);
  }
  // Two crossing braces between the legs, stroked together with them in one call.
  cairo_move_to(cr, x - half * 0.85, tankBottom + 10);
  cairo_line_to(cr, x + half * 1.1, ground - 6);
  cairo_move_to(cr, x + half * 0.85, tankBottom + 10);
  cairo_line_to(cr, x - half * 1.1, ground - 6);
  cairo_stroke(cr);
  cairo_rectangle(cr, x - half, tankTop, 2 * half, tankBottom - tankTop);
  fillVerticalGradient(cr, tankTop, tankBottom, c.wall.mixedWith(palette::kPaper, 0.15), c.wallDark);
  cairo_move_to(cr, x - half - 3, tankTop);
  cairo_line_to(cr, x, tankTop - half * 0.5);
  cairo_line_to(cr, x + half + 3, tankTop);
  cairo_close_path(cr);
  setColour(cr, iron);
  cairo_fill(cr);
  // A red warning light at the peak of the tank's conical roof.
  drawLightPool(cr, x, tankTop - half * 0.5, 18, palette::kAlertRed, 0.4);
}

void drawWorksBuildings(cairo_t* cr, double w, double ground, const tSceneColours& c, tRandom& random) {
  const tColour brick = c.wall.mixedWith(palette::kNightDeep, 0.45);
  // A low distant skyline first, with only 10% of its windows lit, so the chimneys and sheds drawn
  // after it stand in front.
  drawSkyline(cr, w, ground, 30, 70, c.skyHorizon.mixedWith(palette::kNightDeep, 0.6), 0.1, random);
  // Tall chimneys with drifting smoke.
  for (int i = 0; i < random.between(2, 4); ++i) {
    const double x = random.uniform(20, w - 20), height = random.uniform(140, 220);
    cairo_move_to(cr, x - 8, ground);
    cairo_line_to(cr, x - 5, ground - height);
    cairo_line_to(cr, x + 5, ground - height);
    cairo_line_to(cr, x + 8, ground);
    cairo_close_path(cr);
    setColour(cr, brick.mixedWith(palette::kInk, 0.3));
    cairo_fill(cr);
    for (int puff = 0; puff < 6; ++puff) {
      // Each puff moves right and up, grows by 2.2 in radius and fades from 0.18 to 0.08 alpha,
      // giving smoke drifting with the wind.
      cairo_arc(cr, x + puff * 9 + random.uniform(0, 4), ground - height - 6 - puff * 5, 5 + puff * 2.2, 0, 2 * M_PI);
      setColour(cr, palette::kPaper.mixedWith(c.skyHorizon, 0.6), 0.18 - puff * 0.02);
      cairo_fill(cr);
    }
  }
  // Sheds with saw-tooth roofs, a gas holder or silo among them.
  for (double x = -10; x < w + 10;) {
    const double bw = random.uniform(70, 130), bh = random.uniform(50, 90);
    fillSceneRect(cr, x, ground - bh, bw, bh, brick);
    // Saw-tooth teeth every 16 units, each rising 10 above the shed roof with the steep face on
    // the right.
    for (double t = x; t < x + bw; t += 16) {
      cairo_move_to(cr, t, ground - bh);
      cairo_line_to(cr, t + 12, ground - bh - 10);
      cairo_line_to(cr, t + 16, ground - bh);
      setColour(cr, brick.mixedWith(palette::kNightDeep, 0.3));
      cairo_fill(cr);
    }
    drawWindows(cr, x + 6, ground - bh + 10, bw - 12, bh * 0.5, 6, 0.55, c.lamp, brick.mixedWith(palette::kInk, 0.5),
                random);
    // In 30% of sheds a gas holder or silo stands 10 past the shed, with five uprights a quarter
    // of its width apart.
    if (random.chance(0.3)) {
      const double gx = x + bw + 10, gr = random.uniform(28, 40);
      fillSceneRect(cr, gx, ground - gr * 2, gr * 2, gr * 2, palette::kNightLight.mixedWith(palette::kNightDeep, 0.4));
      for (int k = 0; k <= 4; ++k)
        fillSceneRect(cr, gx + k * gr / 2, ground - gr * 2 - 6, 1.5, gr * 2 + 6, palette::kInk, 0.7);
      // Skipping past the holder as well: the next shed then begins 10 plus the random gap beyond
      // the holder's right edge, so the two never overlap.
      x += gr * 2 + 20;
    }
    x += bw + random.uniform(4, 20);
  }
}

void drawRoom(cairo_t* cr, double w, double h, tLandmark landmark, const tSceneColours& c, tRandom& random) {
  // The floor takes the bottom 30 to 38 percent of the view.
  const double floorTop = h * random.uniform(0.62, 0.7);
  // Drawn before the landmark test, so one number is consumed whether or not it is used and the
  // later draws stay in the same place in the sequence.
  const int drawn = random.between(0, 2);
  // A named room landmark wins; any other landmark, anyLandmark included, falls back to an even
  // random choice.
  const tLandmark furnishing =
      landmark == tLandmark::counter || landmark == tLandmark::shelves || landmark == tLandmark::hall ? landmark
      : drawn == 0 ? tLandmark::counter
      : drawn == 1 ? tLandmark::shelves
                   : tLandmark::hall;
  const bool shelves = furnishing == tLandmark::shelves;
  // Walls: wallpaper stripes above a wooden dado.
  verticalGradient(cr, 0, 0, w, floorTop, c.wall.mixedWith(palette::kNightDeep, 0.25), c.wallDark);
  const double stripe = random.uniform(10, 22);
  // Faint wallpaper stripes, each 40% of the stripe step wide.
  for (double x = 0; x < w; x += stripe) fillSceneRect(cr, x, 0, stripe * 0.4, floorTop, palette::kInk, 0.08);
  // The dado rail sits 40 to 70 above the floor, topped by a thin brass line.
  const double dado = floorTop - random.uniform(40, 70);
  verticalGradient(cr, 0, dado, w, floorTop - dado, palette::kBrassDark.mixedWith(palette::kInk, 0.55),
                   palette::kBrassDark.mixedWith(palette::kInk, 0.75));
  fillSceneRect(cr, 0, dado, w, 3, palette::kBrass, 0.5);
  // Tall windows with the dusk outside, arched in some rooms; shelves keep the side walls.
  const int windows = shelves ? 1 : furnishing == tLandmark::hall ? 3 : random.between(1, 3);
  // For a hall the chance is never drawn, because the left operand already decides.
  const bool arched = furnishing == tLandmark::hall || random.chance(0.25);
  const tColour curtain =
      (random.chance(0.5) ? palette::kSuitRed : palette::kSafeGreen).mixedWith(palette::kNightDeep, 0.5);
  for (int i = 0; i < windows; ++i) {
    // Windows are centred in equal slots: with w 400 and two windows, centres fall at 100 and 300.
    const double ww = random.uniform(50, 80), wx = (i + 0.5) * w / windows - ww / 2, wy = random.uniform(30, 60);
    // Each window reaches down to 20 above the dado, whatever its top.
    const double wh = dado - wy - 20;
    cairo_new_path(cr);
    if (arched) {
      cairo_move_to(cr, wx, wy + wh);
      cairo_line_to(cr, wx, wy + ww / 2);
      cairo_arc(cr, wx + ww / 2, wy + ww / 2, ww / 2, M_PI, 2 * M_PI);
      cairo_line_to(cr, wx + ww, wy + wh);
      cairo_close_path(cr);
    } else {
      cairo_rectangle(cr, wx, wy, ww, wh);
    }
    cairo_save(cr);
    // Clip to the window shape while keeping it as the path, so the dusk gradient and the two
    // glazing bars stay inside the window; the restore lifts the clip.
    cairo_clip_preserve(cr);
    fillVerticalGradient(cr, wy, wy + wh, c.skyTop, c.skyHorizon.mixedWith(c.glow, 0.4));
    fillSceneRect(cr, wx + ww / 2 - 1.5, wy, 3, wh, palette::kInk, 0.8);
    fillSceneRect(cr, wx, wy + wh * 0.45, ww, 3, palette::kInk, 0.8);
    cairo_restore(cr);
    // Clears the path left by cairo_clip_preserve so it is not filled again by the next shape.
    cairo_new_path(cr);
    // Only square windows get the frame and curtains; arched ones stand bare.
    if (!arched) {
      cairo_rectangle(cr, wx - 2, wy - 2, ww + 4, wh + 4);
      setColour(cr, palette::kBrassDark.mixedWith(palette::kInk, 0.5));
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
      for (int side = 0; side < 2; ++side) fillSceneRect(cr, side ? wx + ww - 6 : wx - 10, wy - 6, 16, wh + 14, curtain);
    }
  }
  // Floor boards running to a vanishing point, sometimes under a rug.
  verticalGradient(cr, 0, floorTop, w, h - floorTop, palette::kBrassDark.mixedWith(palette::kInk, 0.6),
                   palette::kInk.mixedWith(palette::kNightDeep, 0.5));
  // Seventeen boards fan from 18 apart at the floor's far edge to 70 apart at the bottom, meeting
  // toward the centre.
  for (int i = -8; i <= 8; ++i) {
    cairo_move_to(cr, w / 2 + i * 18, floorTop);
    cairo_line_to(cr, w / 2 + i * 70, h);
    setColour(cr, palette::kInk, 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  // Half of rooms get an oval rug, drawn as a unit circle under a scaled matrix like the sky
  // clouds.
  if (random.chance(0.5)) {
    cairo_save(cr);
    cairo_translate(cr, w / 2, floorTop + (h - floorTop) * 0.55);
    cairo_scale(cr, w * 0.32, (h - floorTop) * 0.28);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setColour(cr, curtain.mixedWith(palette::kBrassDark, 0.3), 0.8);
    cairo_fill(cr);
  }
  // A counter, or shelves of books and bottles along the side walls.
  if (furnishing == tLandmark::counter) {
    // The counter is 50 tall across 90% of the width; bottles of random height stand along its
    // top.
    fillSceneRect(cr, w * 0.05, floorTop - 50, w * 0.9, 50, palette::kBrassDark.mixedWith(palette::kInk, 0.65));
    fillSceneRect(cr, w * 0.05, floorTop - 52, w * 0.9, 4, palette::kBrass, 0.6);
    for (double bx = w * 0.08; bx < w * 0.92; bx += random.uniform(9, 16)) {  // bottles and jars behind it
      const double bh = random.uniform(8, 16);
      fillSceneRect(cr, bx, floorTop - 52 - bh, 4, bh,
               (random.chance(0.5) ? palette::kSafeGreen : palette::kBrassDark).mixedWith(palette::kNightDeep, 0.4));
    }
  } else if (furnishing == tLandmark::hall) {
    // Columns between the windows.
    for (int i = 0; i <= 3; ++i) {
      // Columns at 0, w/3, 2w/3 and w fall between the three window centres at (i + 0.5) * w / 3.
      const double cx = i * w / 3;
      verticalGradient(cr, cx - 9, 0, 18, floorTop, c.wall.mixedWith(palette::kPaper, 0.25), c.wallDark);
      fillSceneRect(cr, cx - 12, floorTop - 10, 24, 10, c.wallDark);
    }
  } else {
    const tColour spines[3] = {palette::kSuitRed, palette::kSafeGreen, palette::kPoliceBlue};
    for (int shelf = 0; shelf < 4; ++shelf) {
      // Four shelves, 30 apart, stepping up from 10 above the dado.
      const double sy = dado - 10 - shelf * 30;
      // Two banks, one from x = 8 and one from 70% of the width, each 28% of the width, leaving
      // the middle for the single window.
      for (double left : {8.0, w * 0.7}) {
        fillSceneRect(cr, left, sy, w * 0.28, 3, palette::kBrassDark);
        for (double bx = left + 2; bx < left + w * 0.28 - 4; bx += random.uniform(4, 7))
          fillSceneRect(cr, bx, sy - random.uniform(14, 22), 3.5, 22,
                   spines[random.between(0, 2)].mixedWith(palette::kNightDeep, random.uniform(0.35, 0.6)));
      }
    }
  }
  // A hall's lamps hang short, above its tall windows.
  const bool hall = furnishing == tLandmark::hall;
  // Lamps hang in equal slots across the width, like the windows.
  const int lamps = hall ? 3 : random.between(2, 4);
  for (int i = 0; i < lamps; ++i) {
    const double lx = (i + 0.5) * w / lamps, ly = hall ? random.uniform(12, 18) : random.uniform(40, 70);
    fillSceneRect(cr, lx - 0.5, 0, 1, ly, palette::kInk);
    // The shade is a half disc of radius 9 hanging from its cord, with the light pool just below.
    cairo_arc(cr, lx, ly, 9, M_PI, 2 * M_PI);
    setColour(cr, palette::kSafeGreen.mixedWith(palette::kBrassDark, 0.4));
    cairo_fill(cr);
    drawLightPool(cr, lx, ly + 6, 70, c.lamp, 0.35);
  }
}

void drawPromenade(cairo_t* cr, double w, double h, double railTop, const tSceneColours& c, tRandom& random) {
  // The deck starts 26 under the rail top, the height of the railing posts.
  const double deck = railTop + 26;
  verticalGradient(cr, 0, deck, w, h - deck, palette::kNightLight.mixedWith(c.glow, 0.15), palette::kNightDeep);
  // Plank lines every 8 units down the deck.
  for (double y = deck + 6; y < h; y += 8) fillSceneRect(cr, 0, y, w, 1, palette::kInk, 0.2);
  // Railings along the sea wall.
  fillSceneRect(cr, 0, railTop, w, 3, palette::kPaper.mixedWith(palette::kNightDeep, 0.45));
  fillSceneRect(cr, 0, railTop + 12, w, 2, palette::kPaper.mixedWith(palette::kNightDeep, 0.55));
  // Posts every 14 units join the top rail to the lower rail at 12 and reach the deck.
  for (double x = 4; x < w; x += 14)
    fillSceneRect(cr, x, railTop, 2, 26, palette::kPaper.mixedWith(palette::kNightDeep, 0.55));
  // Bathing huts or a pavilion dome on the far shore.
  if (random.chance(0.5)) {
    const tColour huts[] = {palette::kSuitRed, palette::kPoliceBlue, palette::kSafeGreen, palette::kAmber};
    // Seven huts 30 apart from x = 30 to x = 210, their colours cycling through the four entries.
    for (int i = 0; i < 7; ++i) {
      const double x = 30 + i * 30, base = railTop - 2;
      fillSceneRect(cr, x, base - 22, 22, 22, huts[i % 4].mixedWith(palette::kNightDeep, 0.5));
      cairo_move_to(cr, x - 2, base - 22);
      cairo_line_to(cr, x + 11, base - 32);
      cairo_line_to(cr, x + 24, base - 22);
      setColour(cr, palette::kPaper.mixedWith(palette::kNightDeep, 0.55));
      cairo_fill(cr);
    }
  } else {
    // The pavilion is 120 wide with a half-dome of radius 28 centred on its roof.
    const double px = random.uniform(w * 0.5, w * 0.8), base = railTop - 2;
    fillSceneRect(cr, px - 60, base - 40, 120, 40, palette::kPaper.mixedWith(palette::kNightDeep, 0.6));
    cairo_arc(cr, px, base - 40, 28, M_PI, 2 * M_PI);
    setColour(cr, palette::kSafeGreen.mixedWith(palette::kNightDeep, 0.4));
    cairo_fill(cr);
    // Nine lit windows 12 apart, from 54 left of centre to 42 right of it, each with a faint pool.
    for (int i = 0; i < 9; ++i) {
      fillSceneRect(cr, px - 54 + i * 12, base - 32, 6, 14, c.lamp, 0.8);
      drawLightPool(cr, px - 51 + i * 12, base - 25, 14, c.lamp, 0.2);
    }
  }
}

void drawOpenGround(cairo_t* cr, double w, double h, double ground, tLandmark landmark, const tSceneColours& c,
                    tRandom& random) {
  verticalGradient(cr, 0, ground, w, h - ground, palette::kNightLight.mixedWith(palette::kSafeGreen, 0.2),
                   palette::kNightDeep);
  // Rails or a runway running to the horizon.
  for (int i = -3; i <= 3; ++i) {
    cairo_move_to(cr, w / 2 + i * 6, ground);
    cairo_line_to(cr, w / 2 + i * 90, h);
    setColour(cr, palette::kPaper.mixedWith(palette::kNightDeep, 0.55), 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  // Cross lines widen with distance below the ground line and their spacing grows by a quarter
  // each step: ground + 4, then + 3, then + 3.75 and so on, reading as nearer sleepers or runway
  // marks.
  for (double y = ground + 4, step = 3; y < h; y += step, step *= 1.25)
    fillSceneRect(cr, w / 2 - (y - ground) * 1.4, y, (y - ground) * 2.8, 1, palette::kInk, 0.35);
  // A great arched hangar, a train shed with its engine, or a grandstand under floodlights.
  const int drawn = random.between(0, 2);
  // A named open-ground landmark picks the structure; anything else takes the random choice made
  // above.
  const int structure = landmark == tLandmark::hangar       ? 0
                        : landmark == tLandmark::trainShed  ? 1
                        : landmark == tLandmark::grandstand ? 2
                                                            : drawn;
  // The structure stands in the left third of the view, 150 to 220 wide and 60 to 90 tall.
  const double hx = random.uniform(w * 0.05, w * 0.35), hw = random.uniform(150, 220), hh = random.uniform(60, 90);
  const tColour body = c.wall.mixedWith(palette::kNightDeep, 0.5);
  if (structure == 0) {
    cairo_move_to(cr, hx, ground);
    cairo_line_to(cr, hx, ground - hh * 0.5);
    // The hangar rises to half height at the walls and curves over to an arched roof.
    cairo_curve_to(cr, hx + hw * 0.1, ground - hh * 1.2, hx + hw * 0.9, ground - hh * 1.2, hx + hw, ground - hh * 0.5);
    cairo_line_to(cr, hx + hw, ground);
    cairo_close_path(cr);
    setColour(cr, body);
    cairo_fill(cr);
    // A lit door across the middle 60% of the hangar, with a wide soft glow spilling from it.
    fillSceneRect(cr, hx + hw * 0.2, ground - hh * 0.45, hw * 0.6, hh * 0.45, c.lamp, 0.5);
    drawLightPool(cr, hx + hw * 0.5, ground - hh * 0.2, hw * 0.45, c.lamp, 0.25);
  } else if (structure == 1) {
    // The train shed is a triangular roof over posts every sixth of its width, with the engine and
    // its lit carriage windows beneath.
    cairo_move_to(cr, hx, ground - hh * 0.55);
    cairo_line_to(cr, hx + hw / 2, ground - hh);
    cairo_line_to(cr, hx + hw, ground - hh * 0.55);
    cairo_close_path(cr);
    setColour(cr, body);
    cairo_fill(cr);
    for (double px = hx + 6; px < hx + hw; px += hw / 6) fillSceneRect(cr, px, ground - hh * 0.55, 3, hh * 0.55, body);
    fillSceneRect(cr, hx + hw * 0.15, ground - 26, hw * 0.7, 20, palette::kInk.mixedWith(palette::kNightDeep, 0.4));
    fillSceneRect(cr, hx + hw * 0.15, ground - 36, 14, 12, palette::kInk.mixedWith(palette::kNightDeep, 0.4));
    for (double px = hx + hw * 0.3; px < hx + hw * 0.8; px += 14) fillSceneRect(cr, px, ground - 22, 7, 6, c.lamp, 0.85);
    drawLightPool(cr, hx + hw * 0.15, ground - 16, 26, c.lamp, 0.5);
  } else {
    // Five tiers each 8 in on both sides, narrower by 16 and raised by 15% of the height per step.
    for (int step = 0; step < 5; ++step)
      fillSceneRect(cr, hx + step * 8, ground - hh * 0.15 * (step + 1), hw - step * 16, hh * 0.15,
               body.mixedWith(palette::kPaper, step * 0.03));
    fillSceneRect(cr, hx, ground - hh * 0.9, hw, 6, body);
    // Floodlight masts at both ends, 1.6 times the stand height, each with a paper-white light.
    for (double px : {hx + 10, hx + hw - 10}) {
      fillSceneRect(cr, px - 2, ground - hh * 1.6, 4, hh * 1.6, palette::kInk);
      fillSceneRect(cr, px - 10, ground - hh * 1.7, 20, 10, palette::kPaper, 0.85);
      drawLightPool(cr, px, ground - hh * 1.65, 45, palette::kPaper, 0.3);
    }
  }
  // A tall thin tower toward the right with a lamp-coloured cabin and a red light, drawn whatever
  // structure was chosen.
  const double tx = random.uniform(w * 0.65, w * 0.9), th = random.uniform(110, 170);
  fillSceneRect(cr, tx - 5, ground - th, 10, th, palette::kNightDeep.mixedWith(palette::kInk, 0.3));
  fillSceneRect(cr, tx - 14, ground - th - 14, 28, 14, c.lamp, 0.75);
  drawLightPool(cr, tx, ground - th - 7, 30, palette::kAlertRed, 0.35);
}

void drawNightAndVignette(cairo_t* cr, double w, double h) {
  // A light night wash over the whole surface, then the vignette; both cover whatever is already
  // drawn, so only parts drawn before this call are darkened.
  fillSceneRect(cr, 0, 0, w, h, palette::kNightDeep, 0.22);
  const double cx = w / 2, cy = h * 0.42;
  // The vignette is clear inside a radius of 20% of the height around a point at 42% down,
  // reaching 0.45 alpha at 60% of the way out and 0.9 at 68% of the width.
  cairo_pattern_t* edge = cairo_pattern_create_radial(cx, cy, h * 0.2, cx, cy, w * 0.68);
  cairo_pattern_add_color_stop_rgba(edge, 0, 0.02, 0.03, 0.06, 0);
  cairo_pattern_add_color_stop_rgba(edge, 0.6, 0.02, 0.03, 0.06, 0.45);
  cairo_pattern_add_color_stop_rgba(edge, 1, 0.02, 0.03, 0.06, 0.9);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, edge);
  cairo_fill(cr);
  cairo_pattern_destroy(edge);
  // The top bar lies over the top rows: let lamps hung there fade under it.
  cairo_pattern_t* top = cairo_pattern_create_linear(0, 0, 0, h * 0.14);
  cairo_pattern_add_color_stop_rgba(top, 0, 0.02, 0.03, 0.06, 0.55);
  cairo_pattern_add_color_stop_rgba(top, 1, 0.02, 0.03, 0.06, 0);
  cairo_rectangle(cr, 0, 0, w, h * 0.14);
  cairo_set_source(cr, top);
  cairo_fill(cr);
  cairo_pattern_destroy(top);
}

}  // namespace backdrop
