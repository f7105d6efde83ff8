// The help pop-up's pictures. The events' icons are a table: each range of event ids shows
// the glyph of the thing it explains.
#include "tools/assetgen/art/help_art.h"

#include <cmath>

#include "tools/assetgen/art/icon_glyphs.h"
#include "tools/assetgen/map/map_art.h"

namespace art {

namespace {

constexpr int kIconSize = 56;

tCanvas helpBadge(tGlyph glyph) {
  tCanvas icon(kIconSize, kIconSize);
  drawBadge(icon.cr(), kIconSize, 28, 28, 25, palette::kNight, palette::kBrass);
  drawGlyph(icon.cr(), glyph, 28, 28, 38);
  return icon;
}

template <tGlyph glyph>
tCanvas drawHelpIcon() {
  return helpBadge(glyph);
}

struct tEventRange {
  int first, last;
  tCanvas (*draw)();
};

// The help events by who fires them: map messages, the card grid, the draw stack, the bonus
// wheel, the level, the ammo clip, headquarters, the police computer, clue matching, the paper.
constexpr tEventRange kEventRanges[] = {
    {1001, 1001, drawHelpIcon<tGlyph::mapPin>},      {1002, 1002, mapart::drawPinsHelpIcon},
    {1003, 1005, drawHelpIcon<tGlyph::mapPin>},      {2001, 2002, drawHelpIcon<tGlyph::card>},
    {2003, 2003, drawHelpIcon<tGlyph::cardStack>},   {2004, 2005, drawHelpIcon<tGlyph::wheel>},
    {2006, 2019, drawHelpIcon<tGlyph::card>},        {2020, 2020, drawHelpIcon<tGlyph::cardStack>},
    {2021, 2021, drawHelpIcon<tGlyph::bullet>},      {2022, 2022, drawHelpIcon<tGlyph::card>},
    {3001, 3004, drawHelpIcon<tGlyph::shield>},      {4001, 4009, drawHelpIcon<tGlyph::monitor>},
    {40041, 40041, drawHelpIcon<tGlyph::magnifier>}, {40046, 40046, drawHelpIcon<tGlyph::magnifier>},
    {5001, 5001, drawHelpIcon<tGlyph::newspaper>},
};

}  // namespace

tCanvas drawHelpStar() {
  tCanvas star(48, 48);
  cairo_t* cr = star.cr();
  // Sixteen soft rays: two of these turning against each other make a glow, not a shape.
  for (int i = 0; i < 32; ++i) {
    const double r = i % 2 ? 8 : (i % 4 ? 20 : 23.5);
    const double a = -M_PI / 2 + i * M_PI / 16;
    if (i == 0)
      cairo_move_to(cr, 24 + r * std::cos(a), 24 + r * std::sin(a));
    else
      cairo_line_to(cr, 24 + r * std::cos(a), 24 + r * std::sin(a));
  }
  cairo_close_path(cr);
  cairo_pattern_t* glow = cairo_pattern_create_radial(24, 24, 2, 24, 24, 24);
  cairo_pattern_add_color_stop_rgba(glow, 0, palette::kPaper.r, palette::kPaper.g, palette::kPaper.b, 0.9);
  cairo_pattern_add_color_stop_rgba(glow, 0.4, palette::kAmber.r, palette::kAmber.g, palette::kAmber.b, 0.7);
  cairo_pattern_add_color_stop_rgba(glow, 1, palette::kBrass.r, palette::kBrass.g, palette::kBrass.b, 0.0);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  return star;
}

tCanvas drawNoIcon() { return helpBadge(tGlyph::question); }

std::vector<tHelpIcon> helpEventIcons() {
  std::vector<tHelpIcon> icons;
  for (const tEventRange& range : kEventRanges)
    for (int id = range.first; id <= range.last; ++id) icons.push_back({id, range.draw});
  return icons;
}

}  // namespace art
