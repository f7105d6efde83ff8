// The game's name plate, window icon and splash pictures.
#include "tools/assetgen/art/brand_art.h"

#include <cmath>

#include "tools/assetgen/art/art_text.h"
#include "tools/assetgen/art/icon_glyphs.h"

namespace art {

namespace {

// A brass rule with a diamond in its middle, as on an enamel sign.
void ornamentRule(cairo_t* cr, double cx, double y, double halfWidth, tColour c) {
  // The two strokes stop 9 px either side of the centre, and the diamond, 6 px to each point, sits
  // in that gap; its fill reuses the stroke's colour.
  cairo_move_to(cr, cx - halfWidth, y);
  cairo_line_to(cr, cx - 9, y);
  cairo_move_to(cr, cx + 9, y);
  cairo_line_to(cr, cx + halfWidth, y);
  setColour(cr, c);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_move_to(cr, cx, y - 6);
  cairo_line_to(cr, cx + 6, y);
  cairo_line_to(cr, cx, y + 6);
  cairo_line_to(cr, cx - 6, y);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// The moon is built in a group so DEST_OUT cuts only the moon's own disc and not what is already
// on the canvas; popping the group restores the earlier operator for the waves.
void crescentOverWaves(cairo_t* cr, double cx, double cy) {
  // The crescent: a disc with a smaller disc taken out of its upper right.
  cairo_push_group(cr);
  circle(cr, cx, cy, 46);
  cairo_pattern_t* moon = cairo_pattern_create_linear(cx - 40, cy - 40, cx + 30, cy + 40);
  cairo_pattern_add_color_stop_rgb(moon, 0, palette::kAmber.r, palette::kAmber.g, palette::kAmber.b);
  cairo_pattern_add_color_stop_rgb(moon, 1, palette::kBrassDark.r, palette::kBrassDark.g, palette::kBrassDark.b);
  cairo_set_source(cr, moon);
  cairo_fill(cr);
  cairo_pattern_destroy(moon);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  circle(cr, cx + 22, cy - 16, 40);
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Each wave lies 13 px lower and starts 14 px further in; its arches are 20 px wide, so the
  // first wave runs from -70 to +70 in seven arches.
  for (int wave = 0; wave < 3; ++wave) {
    const double y = cy + 58 + wave * 13;
    const double half = 70 - wave * 14;
    cairo_move_to(cr, cx - half, y);
    for (double x = -half; x < half; x += 20) cairo_curve_to(cr, cx + x + 5, y - 6, cx + x + 15, y - 6, cx + x + 20, y);
    setColour(cr, palette::kNightLight.mixedWith(palette::kPoliceBlue, 0.5));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
}

}  // namespace

tCanvas drawGameLogo() {
  tCanvas logo(520, 150);
  cairo_t* cr = logo.cr();
  // The name fills the plate with a margin for its outline and shadow.
  constexpr double spacing = 3;
  fitTypeface(cr, tTypeface::headline, "QUARRENDEL", 470, 100, spacing);
  auto title = [](cairo_t* c) { centredTextPath(c, "QUARRENDEL", 260, 68, spacing); };
  // Shadow first. Then the same path is stroked 7 px wide and kept, and the gradient is painted
  // over the stroke's inner half, leaving a 3.5 px outline outside the letters. The path is traced
  // once more for the thin brass edge.
  softShadow(cr, 520, 150, title, 3, 5, 8, 0.4);
  title(cr);
  setColour(cr, palette::kNightDeep);
  cairo_set_line_width(cr, 7);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  fillVerticalGradient(cr, 30, 106, palette::kPaper, palette::kAmber);
  title(cr);
  setColour(cr, palette::kBrassDark);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  ornamentRule(cr, 260, 128, 190, palette::kBrass);
  return logo;
}

tCanvas drawWindowIcon() {
  tCanvas icon(64, 64);
  cairo_t* cr = icon.cr();
  // The magnifier is drawn after the card, down and to the right of it, so it lies on top.
  drawBadge(cr, 64, 32, 32, 29, palette::kNight, palette::kBrass);
  drawGlyph(cr, tGlyph::card, 27, 30, 50);
  drawGlyph(cr, tGlyph::magnifier, 36, 36, 34);
  return icon;
}

tCanvas drawMakerSplash() {
  tCanvas splash(1024, 768);
  cairo_t* cr = splash.cr();
  // A radial dusk covers the whole picture and is lightest a little above the centre.
  cairo_rectangle(cr, 0, 0, 1024, 768);
  cairo_pattern_t* night = cairo_pattern_create_radial(512, 360, 80, 512, 384, 700);
  cairo_pattern_add_color_stop_rgb(night, 0, palette::kNightLight.r, palette::kNightLight.g, palette::kNightLight.b);
  cairo_pattern_add_color_stop_rgb(night, 1, palette::kNightDeep.r, palette::kNightDeep.g, palette::kNightDeep.b);
  cairo_set_source(cr, night);
  cairo_fill(cr);
  cairo_pattern_destroy(night);

  // The card spans x 262 to 762 and y 174 to 594, centred on (512, 384); the two frames sit 14 and
  // 22 px inside its edge.
  auto card = [](cairo_t* c) { roundedRectPath(c, 262, 174, 500, 420, 26); };
  softShadow(cr, 1024, 768, card, 0, 12, 30, 0.4);
  card(cr);
  fillVerticalGradient(cr, 174, 594, palette::kPaper, palette::kPaper.mixedWith(palette::kBrass, 0.12));
  roundedRectPath(cr, 276, 188, 472, 392, 16);
  setColour(cr, palette::kBrass);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  roundedRectPath(cr, 284, 196, 456, 376, 11);
  setColour(cr, palette::kBrassDark, 0.6);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);

  crescentOverWaves(cr, 512, 300);
  // The fit uses the same spacing of 8 as the layout, so the spaced name stays within 400 px.
  fitTypeface(cr, tTypeface::headline, "MORVALUNE", 400, 62, 8);
  centredTextPath(cr, "MORVALUNE", 512, 468, 8);
  setColour(cr, palette::kNight);
  cairo_fill(cr);
  ornamentRule(cr, 512, 520, 150, palette::kBrassDark);
  return splash;
}

tCanvas drawBlackSplash() {
  tCanvas black(1024, 768);
  cairo_set_source_rgb(black.cr(), 0, 0, 0);
  cairo_paint(black.cr());
  return black;
}

}  // namespace art
