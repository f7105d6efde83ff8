// The drawn mouse pointer (shown at half size) and the loading indicator (shown at half size
// in the bottom-right corner while screens load).
#include "tools/assetgen/art/pointer_art.h"

#include <cmath>

#include "tools/assetgen/art/icon_glyphs.h"

namespace art {

namespace {

// The arrow's tip sits on the image's top-left pixel: the handle is the hot spot.
void arrowPath(cairo_t* cr) {
  polygonPath(cr, {{2, 2}, {2, 46}, {12.5, 36}, {20.5, 54}, {29, 50.5}, {21, 33}, {35.5, 33}});
}

constexpr int kLoaderSegments = 10;

void loaderSegment(cairo_t* cr, int index) {
  const double step = 2 * M_PI / kLoaderSegments;
  const double gap = 0.12;
  const double start = -M_PI / 2 + index * step + gap / 2;
  const double end = start + step - gap;
  cairo_new_sub_path(cr);
  cairo_arc(cr, 32, 32, 29, start, end);
  cairo_arc_negative(cr, 32, 32, 19, end, start);
  cairo_close_path(cr);
}

}  // namespace

tCanvas drawMousePointer() {
  return drawStrip(64, 64, 2, [](cairo_t* cr, int frame) {
    softShadow(cr, 64, 64, arrowPath, 3, 4, 4, 0.4);
    arrowPath(cr);
    // Frame 1 is the intro's pointer: lamp amber instead of paper.
    const tColour face = frame == 0 ? palette::kPaper : palette::kAmber;
    fillVerticalGradient(cr, 2, 54, face.mixedWith(palette::kCardFace, 0.4), face);
    arrowPath(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    setColour(cr, palette::kNightDeep);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // A brass hairline inside the outline, the house's lamp-lit edge.
    cairo_move_to(cr, 5, 9);
    cairo_line_to(cr, 5, 38);
    setColour(cr, palette::kBrass, 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  });
}

tCanvas drawLoader() {
  return drawStrip(64, 64, kLoaderSegments, [](cairo_t* cr, int frame) {
    softShadow(
        cr, 64, 64, [](cairo_t* c) { circle(c, 32, 32, 30); }, 0, 1, 3, 0.3);
    for (int s = 0; s < kLoaderSegments; ++s) {
      loaderSegment(cr, s);
      if (s <= frame)
        fillVerticalGradient(cr, 3, 61, palette::kAmber, palette::kBrassDark);
      else {
        setColour(cr, palette::kNightLight);
        cairo_fill(cr);
      }
      loaderSegment(cr, s);
      setColour(cr, palette::kNightDeep);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
    }
    drawBadge(cr, 64, 32, 32, 15, palette::kNight, palette::kBrass);
    drawGlyph(cr, tGlyph::magnifier, 32, 32, 24);
  });
}

}  // namespace art
