// The seven rank insignia, patrolman to commissioner: one enamel badge each, whose mark
// (chevrons, officer's bars, stars) and colours grow with the rank so it reads at a glance.
#include <cmath>

#include "tools/assetgen/art/icon_glyphs.h"
#include "tools/assetgen/hud/hud_art.h"

namespace art {

namespace {

// Selects which of drawChevrons, drawBars or drawStars drawInsignia calls for a rank.
enum class tRankMark { chevrons, bars, stars };

// One rank's look: face and rim go to drawBadge, mark and count pick the drawer and how many it
// draws, and wreath adds laurel leaves before the mark is drawn over them.
struct tRankRecipe {
  tColour face;
  tColour rim;
  tRankMark mark;
  int count;
  bool wreath;
};

// Indexed by frame number in drawRankInsignia, so entry i is the picture of rank i. For stars,
// count 1 gives one large star and any other count gives the fixed three-star cluster.
const tRankRecipe kRanks[kInsigniaFrames] = {
    {palette::kPoliceBlue, palette::kBrassDark, tRankMark::chevrons, 1, false},  // patrolman
    {palette::kPoliceBlue, palette::kBrassDark, tRankMark::chevrons, 2, false},  // corporal
    {palette::kPoliceBlue, palette::kBrass, tRankMark::chevrons, 3, false},      // sergeant
    {palette::kNight, palette::kBrass, tRankMark::bars, 1, false},               // lieutenant
    {palette::kNight, palette::kBrass, tRankMark::bars, 2, false},               // captain
    {palette::kNightDeep, palette::kAmber, tRankMark::stars, 1, false},          // inspector
    {palette::kNightDeep, palette::kAmber, tRankMark::stars, 3, true},           // commissioner
};

// Used as both the x and the y of the badge centre, so the badge sits at (30, 30) inside each 64 x
// 64 frame and spans 4 to 56 with radius 26.
constexpr double kInsigniaMid = kInsigniaCentre;

// Strokes the current path twice: a dark outline, then the mark's colour inside it.
void outlinedStroke(cairo_t* cr, tColour colour, double width) {
  // Round joins and caps are set once and hold for both strokes, so the chevron tips and arm ends
  // are rounded in the outline and in the colour alike.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setColour(cr, palette::kNightDeep);
  // The outline is 3 wider than the mark, leaving 1.5 px of dark on each side. stroke_preserve
  // keeps the path for the second stroke, and cairo_stroke then clears it.
  cairo_set_line_width(cr, width + 3);
  cairo_stroke_preserve(cr);
  setColour(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Fills the current path with a gold gradient over a dark outline.
void outlinedGold(cairo_t* cr, double top, double bottom) {
  // The dark stroke is centred on the edge, so the gold fill that follows covers its inner half
  // and only the outer half shows as an outline.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setColour(cr, palette::kNightDeep);
  cairo_set_line_width(cr, 3);
  cairo_stroke_preserve(cr);
  fillVerticalGradient(cr, top, bottom, palette::kAmber.mixedWith(palette::kPaper, 0.4), palette::kBrass);
}

void drawChevrons(cairo_t* cr, int count) {
  constexpr double kSpacing = 8, kHalfWidth = 13, kRise = 8;
  // Centres the stack vertically; the -4 is half of kRise. For count 3: 30 - 4 - 8 = 18, so the
  // tips are at 18, 26 and 34 and the arm ends at 26, 34 and 42. For count 1 the tip is at 26 and
  // the ends are at 34, which straddles 30.
  const double firstTip = kInsigniaMid - 4 - (count - 1) * kSpacing / 2;
  for (int i = 0; i < count; ++i) {
    const double tip = firstTip + i * kSpacing;
    cairo_move_to(cr, kInsigniaMid - kHalfWidth, tip + kRise);
    cairo_line_to(cr, kInsigniaMid, tip);
    cairo_line_to(cr, kInsigniaMid + kHalfWidth, tip + kRise);
    outlinedStroke(cr, palette::kPaper, 4.5);
  }
}

void drawBars(cairo_t* cr, int count) {
  constexpr double kWidth = 28, kHeight = 8, kSpacing = 13;
  // For count 2: 30 - 4 - 6.5 = 19.5, so the bars span 19.5 to 27.5 and 32.5 to 40.5, both centred
  // on 30. For count 1 the single bar spans 26 to 34.
  const double firstTop = kInsigniaMid - kHeight / 2 - (count - 1) * kSpacing / 2;
  for (int i = 0; i < count; ++i) {
    const double top = firstTop + i * kSpacing;
    roundedRectPath(cr, kInsigniaMid - kWidth / 2, top, kWidth, kHeight, 2);
    outlinedGold(cr, top, top + kHeight);
  }
}

void insigniaStarPath(cairo_t* cr, double cx, double cy, double radius) {
  // All insignia stars share one shape ratio, with the inner radius at 0.42 of the outer.
  art::starPath(cr, cx, cy, radius, radius * 0.42);
}

void drawStars(cairo_t* cr, int count) {
  if (count == 1) {
    // One large star, moved 1 px down. Its gradient spans the 28 px around the centre.
    insigniaStarPath(cr, kInsigniaMid, kInsigniaMid + 1, 15);
    outlinedGold(cr, kInsigniaMid - 14, kInsigniaMid + 14);
    return;
  }
  // A triangle of stars: one above the centre at y 23 and two below at y 35, 8.5 px to either
  // side. Each has radius 8 and gets its own 16 px gradient.
  const double centres[3][2] = {{kInsigniaMid, kInsigniaMid - 7}, {kInsigniaMid - 8.5, kInsigniaMid + 5}, {kInsigniaMid + 8.5, kInsigniaMid + 5}};
  for (const auto& centre : centres) {
    insigniaStarPath(cr, centre[0], centre[1], 8);
    outlinedGold(cr, centre[1] - 8, centre[1] + 8);
  }
}

// Laurel leaves along the lower half of the badge, inside the rim.
void drawWreath(cairo_t* cr) {
  // A radius of 20.5 keeps the leaves inside the rim at 26.
  constexpr double kRadius = kInsigniaRadius - 5.5;
  for (int side = -1; side <= 1; side += 2)
    for (int leaf = 0; leaf < 5; ++leaf) {
      // In cairo, pi/2 points straight down. side mirrors the leaves to left and right, and the
      // five leaves step from 0.3 to 1.58 rad away from the bottom, which is just past horizontal.
      const double angle = M_PI / 2 + side * (0.3 + leaf * 0.32);
      // The circle is built in a transformed space, making it an ellipse 8 long and 3.6 wide, laid
      // along the tangent. Cairo stores the path in device space, so the shape survives the
      // restore that comes before the fill.
      cairo_save(cr);
      cairo_translate(cr, kInsigniaMid + kRadius * std::cos(angle), kInsigniaMid + kRadius * std::sin(angle));
      cairo_rotate(cr, angle + M_PI / 2);
      cairo_scale(cr, 1, 0.45);
      circle(cr, 0, 0, 4);
      cairo_restore(cr);
      setColour(cr, palette::kAmber);
      cairo_fill(cr);
    }
}

void drawInsignia(cairo_t* cr, const tRankRecipe& rank) {
  // The badge goes first, then the wreath, then the mark, so the mark lies on top of the leaves.
  drawBadge(cr, 64, kInsigniaMid, kInsigniaMid, kInsigniaRadius, rank.face, rank.rim);
  if (rank.wreath) drawWreath(cr);
  switch (rank.mark) {
    case tRankMark::chevrons: drawChevrons(cr, rank.count); break;
    case tRankMark::bars: drawBars(cr, rank.count); break;
    case tRankMark::stars: drawStars(cr, rank.count); break;
  }
}

}  // namespace

tCanvas drawRankInsignia() {
  // Seven frames of 64 x 64; each frame draws the recipe of the rank equal to its frame number.
  return drawStrip(64, 64, kInsigniaFrames, [](cairo_t* cr, int frame) { drawInsignia(cr, kRanks[frame]); });
}

}  // namespace art
