// Award pictures: a brass rosette with a ribbon, carrying the award's short title.
#include <cmath>
#include <string>

#include "tools/assetgen/cards/card_painter.h"
#include "tools/assetgen/cards/level_extras_art.h"
#include "tools/assetgen/core/generator.h"

namespace cardart {

namespace {

// One award picture: file is the PNG's base name, top and bottom are the two lines of text on the
// rosette, and ribbon is a 0xRRGGBB colour for its tails.
struct tAwardLook {
  const char* file;
  const char* top;
  const char* bottom;
  unsigned ribbon;
};

const tAwardLook kAwards[] = {
    {"3up", "3", "UP", 0x3C6E9F},           {"4up", "4", "UP", 0x3C6E9F},
    {"5up", "5", "UP", 0x3C6E9F},           {"chain5", "5", "RUN", 0x4F7F5A},
    {"chain10", "10", "RUN", 0x4F7F5A},     {"chain15", "15", "RUN", 0x4F7F5A},
    {"chain20", "20+", "RUN", 0x4F7F5A},    {"speedplay", "FAST", "PLAY", 0xD23A2E},
    {"fullhouse", "13", "HOUSE", 0x5B3A75}, {"cleansweep", "CLEAN", "SWEEP", 0x2A6F77},
    {"perfect", "TOP", "CASE", 0xC0262D},
};

// Paints into a 160 by 170 frame around c = 80, with the rosette's centre 10 pixels higher, at
// (80, 70). The ribbon tails are filled first so the rosette covers their upper ends.
void rosette(cairo_t* cr, const tAwardLook& look) {
  const double c = 80;
  setColour(cr, hex(look.ribbon));
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, c + side * 8, c + 20);
    cairo_line_to(cr, c + side * 40, c + 76);
    cairo_line_to(cr, c + side * 24, c + 70);
    cairo_line_to(cr, c + side * 16, c + 80);
    cairo_line_to(cr, c - side * 10, c + 24);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  // Twenty-four points 15 degrees apart alternate between radius 56 and 50 to make a serrated
  // edge. The first line_to has no current point, so it starts the path.
  for (int i = 0; i < 24; ++i) {
    const double a = i * M_PI / 12;
    cairo_line_to(cr, c + std::cos(a) * (i % 2 ? 50 : 56), c - 10 + std::sin(a) * (i % 2 ? 50 : 56));
  }
  cairo_close_path(cr);
  setColour(cr, kBrass);
  cairo_fill(cr);
  cairo_arc(cr, c, c - 10, 44, 0, 2 * M_PI);
  setColour(cr, kAmber);
  cairo_fill(cr);
  cairo_arc(cr, c, c - 10, 38, 0, 2 * M_PI);
  setColour(cr, hex(0xFFF3D6), 0.6);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // A top line longer than three characters, such as "CLEAN" or "FAST", drops from 28 to 18 pixels
  // so it fits; "20+" keeps 28.
  const bool longTop = std::string(look.top).size() > 3;
  outlinedText(cr, look.top, c, c - 20, longTop ? 18 : 28, kNightDeep, hex(0xFFF3D6), 2);
  outlinedText(cr, look.bottom, c, c + 8, 14, kNightDeep, hex(0xFFF3D6), 2);
}

}  // namespace

void writeAwardArt(tGenContext& ctx) {
  for (const auto& look : kAwards) {
    writeImage(ctx, std::string("graphics/awardfx/") + look.file + ".png", 160, 170,
               [&look](cairo_t* cr) { rosette(cr, look); });
  }
}

}  // namespace cardart
