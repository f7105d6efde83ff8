// The end-of-level icon rows. They are shown at 0.4 scale, so every icon is one bold badge
// with one big number or glyph. Awards are a table of recipes, one row per award bit.
#include "tools/assetgen/art/level_end_art.h"

#include <cmath>
#include <string>

#include "tools/assetgen/art/art_text.h"
#include "tools/assetgen/art/icon_glyphs.h"

namespace art {

namespace {

constexpr int kCell = 64;

enum class tMedal {
  round,   // the 3-up, 4-up and 5-up awards and the special plays
  chain,   // runs of cards: a ring of chain links around the number
  plaque,  // the warrant plaques of the milestone cases
  none,    // no award
};

struct tAwardRecipe {
  tMedal medal;
  tColour face;
  const char* label;  // drawn big in the middle; empty for a glyph
  tGlyph glyph;
};

const tColour kBronze = palette::kBrassDark.mixedWith(palette::kSuitRed, 0.25);
const tColour kSilver = palette::kPaper.mixedWith(palette::kNightLight, 0.45);
const tColour kAwardGold = palette::kAmber;

const tAwardRecipe kAwardRecipes[] = {
    {tMedal::round, kBronze, "3", tGlyph::none},               // bit 0: 3-up
    {tMedal::round, kSilver, "4", tGlyph::none},               // bit 1: 4-up
    {tMedal::round, kAwardGold, "5", tGlyph::none},                 // bit 2: 5-up
    {tMedal::chain, palette::kPoliceBlue, "5", tGlyph::none},  // bits 3-10: runs of 5 to 40
    {tMedal::chain, palette::kPoliceBlue, "10", tGlyph::none},
    {tMedal::chain, palette::kPoliceBlue, "15", tGlyph::none},
    {tMedal::chain, palette::kPoliceBlue, "20", tGlyph::none},
    {tMedal::chain, palette::kPoliceBlue.mixedWith(palette::kSafeGreen, 0.5), "25", tGlyph::none},
    {tMedal::chain, palette::kPoliceBlue.mixedWith(palette::kSafeGreen, 0.5), "30", tGlyph::none},
    {tMedal::chain, palette::kPoliceBlue.mixedWith(palette::kSafeGreen, 0.5), "35", tGlyph::none},
    {tMedal::chain, palette::kSafeGreen, "40", tGlyph::none},
    {tMedal::plaque, palette::kBrass, "1", tGlyph::none},  // bits 11-16: warrants of cases
    {tMedal::plaque, palette::kBrass, "10", tGlyph::none},
    {tMedal::plaque, palette::kBrass, "20", tGlyph::none},
    {tMedal::plaque, palette::kAmber, "30", tGlyph::none},
    {tMedal::plaque, palette::kAmber, "40", tGlyph::none},
    {tMedal::plaque, palette::kAmber.mixedWith(palette::kPaper, 0.3), "50", tGlyph::none},
    {tMedal::round, palette::kSafeGreen, "", tGlyph::stopwatch},  // bit 17: speed play
    {tMedal::round, palette::kSuitRed, "", tGlyph::cardFan},      // bit 18: full house
    {tMedal::round, palette::kAmber, "", tGlyph::sparkle},        // bit 19: clean sweep
    {tMedal::none, palette::kNightLight, "", tGlyph::emptyDash},  // no award
};

void label(cairo_t* cr, const char* text, double cx, double cy, tColour face) {
  const bool twoDigits = std::string(text).size() > 1;
  useTypeface(cr, tTypeface::sansBold, twoDigits ? 25 : 31);
  centredTextPath(cr, text, cx, cy);
  // A dark face gets cream numbers, a light face ink numbers.
  const bool lightFace = face.r * 0.3 + face.g * 0.59 + face.b * 0.11 > 0.55;
  setColour(cr, lightFace ? palette::kPaper : palette::kNightDeep);
  cairo_set_line_width(cr, 4);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  setColour(cr, lightFace ? palette::kInk : palette::kPaper);
  cairo_fill(cr);
}

void chainLinks(cairo_t* cr, double cx, double cy, double radius) {
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6;
    cairo_save(cr);
    cairo_translate(cr, cx + radius * std::cos(a), cy + radius * std::sin(a));
    cairo_rotate(cr, a + M_PI / 2);
    roundedRectPath(cr, -4.5, -2.5, 9, 5, 2.5);
    cairo_restore(cr);
    setColour(cr, i % 2 ? palette::kAmber : palette::kBrassDark);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
  }
}

void plaque(cairo_t* cr, tColour face) {
  auto shape = [](cairo_t* c) {
    cairo_move_to(c, 32, 4);
    cairo_curve_to(c, 42, 8, 52, 7, 56, 6);
    cairo_curve_to(c, 58, 34, 50, 50, 32, 60);
    cairo_curve_to(c, 14, 50, 6, 34, 8, 6);
    cairo_curve_to(c, 12, 7, 22, 8, 32, 4);
    cairo_close_path(c);
  };
  softShadow(cr, kCell, kCell, shape, 0, 2, 3, 0.35);
  shape(cr);
  fillVerticalGradient(cr, 4, 60, face.mixedWith(palette::kPaper, 0.35), face.mixedWith(palette::kBrassDark, 0.4));
  shape(cr);
  setColour(cr, palette::kNightDeep);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

void drawAward(cairo_t* cr, const tAwardRecipe& recipe) {
  const double cy = recipe.medal == tMedal::plaque ? 30 : 32;
  switch (recipe.medal) {
    case tMedal::round:
      drawBadge(cr, kCell, 32, 32, 28, recipe.face, palette::kNightDeep.mixedWith(recipe.face, 0.4));
      break;
    case tMedal::chain:
      drawBadge(cr, kCell, 32, 32, 28, recipe.face, palette::kNightDeep);
      chainLinks(cr, 32, 32, 22);
      break;
    case tMedal::plaque:
      plaque(cr, recipe.face);
      break;
    case tMedal::none:
      circle(cr, 32, 32, 24);
      setColour(cr, recipe.face, 0.75);
      cairo_fill_preserve(cr);
      setColour(cr, palette::kPaper, 0.5);
      cairo_set_line_width(cr, 3);
      static constexpr double kDash[] = {6, 4};
      cairo_set_dash(cr, kDash, 2, 0);
      cairo_stroke(cr);
      cairo_set_dash(cr, nullptr, 0, 0);
      break;
  }
  if (recipe.label[0])
    label(cr, recipe.label, 32, cy, recipe.face);
  else
    drawGlyph(cr, recipe.glyph, 32, cy, 40);
}

}  // namespace

tCanvas drawInvestigationIcons() {
  return drawStrip(kCell, kCell, 3, [](cairo_t* cr, int cell) {
    // The handle is the middle of the right edge, so each badge fills its cell to the right.
    switch (cell) {
      case 0:
        drawBadge(cr, kCell, 33, 32, 28, palette::kNight, palette::kAmber);
        drawGlyph(cr, tGlyph::magnifier, 33, 32, 44);
        break;
      case 1:
        drawBadge(cr, kCell, 33, 32, 28, palette::kPoliceBlue, palette::kPaper);
        drawGlyph(cr, tGlyph::footprints, 33, 32, 44);
        break;
      default:
        drawAward(cr, kAwardRecipes[20]);
        break;
    }
  });
}

tCanvas drawAwardIcons() {
  constexpr int count = int(std::size(kAwardRecipes));
  return drawStrip(kCell, kCell, count, [](cairo_t* cr, int frame) { drawAward(cr, kAwardRecipes[frame]); });
}

}  // namespace art
