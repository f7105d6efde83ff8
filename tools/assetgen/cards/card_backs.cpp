// The back design: a cream border, a coloured field with a quiet lattice, a brass badge, and for
// locked cards a cream disc carrying the lock's silhouette.
#include "tools/assetgen/cards/card_backs.h"

#include <cmath>

#include "tools/assetgen/art/art_canvas.h"
#include "tools/assetgen/cards/card_painter.h"
#include "tools/assetgen/cards/layout_library.h"

namespace cardart {

namespace {

// One field colour per back colour, sized by kBackColours.
const unsigned kBackColourHex[kBackColours] = {0x9E2A2B, 0x2B4468, 0x2F6B4F, 0xB8732A,
                                               0x5B3A75, 0x2A6F77, 0x3A3F4A, 0x6E2039};

// The caller clips this to the field. Lines start at x from -200 up to 260 and slant 200 across,
// so both diagonals reach every point of the 128-wide field.
void lattice(cairo_t* cr, int colour) {
  // Each colour gets its own spacing so the eight designs differ in pattern as well as tint.
  const double step = 10 + colour % 3 * 2;
  cairo_set_source_rgba(cr, 1, 1, 1, 0.10);
  cairo_set_line_width(cr, 1.5);
  for (double d = -200; d < 260; d += step) {
    cairo_move_to(cr, d, 0);
    cairo_line_to(cr, d + 200, 200);
    cairo_move_to(cr, d + 200, 0);
    cairo_line_to(cr, d, 200);
  }
  cairo_stroke(cr);
}

// The plain back's emblem is a brass disc at (64, 96) with an amber ring and a cream letter.
void badge(cairo_t* cr) {
  setColour(cr, kBrass);
  cairo_arc(cr, 64, 96, 22, 0, 2 * M_PI);
  cairo_fill(cr);
  setColour(cr, kAmber);
  cairo_set_line_width(cr, 3);
  cairo_arc(cr, 64, 96, 17, 0, 2 * M_PI);
  cairo_stroke(cr);
  setColour(cr, hex(0xFFF3D6));
  centredText(cr, "Q", 64, 96, 22);
}

// The lock shapes are drawn in the ink that lockBadge sets and switch to amber only for their
// details, so the body must come first. The arc from pi to 2 pi is the upper half, giving the door
// a round top at y 68.
void doorShape(cairo_t* cr) {
  cairo_move_to(cr, 50, 122);
  cairo_line_to(cr, 50, 82);
  cairo_arc(cr, 64, 82, 14, M_PI, 2 * M_PI);
  cairo_line_to(cr, 78, 122);
  cairo_close_path(cr);
  cairo_fill(cr);
  setColour(cr, kAmber);
  cairo_arc(cr, 73, 104, 3, 0, 2 * M_PI);
  cairo_fill(cr);
}

void fuseShape(cairo_t* cr) {
  roundedRect(cr, 52, 70, 24, 52, 6);
  cairo_fill(cr);
  setColour(cr, kAmber);
  art::polygonPath(cr, {{67, 74}, {57, 98}, {65, 98}, {60, 118}, {72, 92}, {64, 92}});
  cairo_fill(cr);
}

void carShape(cairo_t* cr) {
  roundedRect(cr, 36, 94, 56, 16, 5);
  cairo_fill(cr);
  art::polygonPath(cr, {{46, 95}, {54, 80}, {76, 80}, {84, 95}});
  cairo_fill(cr);
  for (double wx : {48.0, 80.0}) {
    cairo_arc(cr, wx, 111, 7, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

void moneyShape(cairo_t* cr) {
  roundedRect(cr, 36, 78, 56, 36, 4);
  cairo_fill(cr);
  setColour(cr, hex(0x4F7F5A));
  roundedRect(cr, 40, 82, 48, 28, 3);
  cairo_fill(cr);
  setColour(cr, kPaper);
  centredText(cr, "$", 64, 96, 24);
}

// The arc is built under a 1.4 by 1 scale, so the body is an ellipse 30.8 wide and 22 high. The
// path keeps that shape after cairo_restore.
void helicopterShape(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 58, 100);
  cairo_scale(cr, 1.4, 1.0);
  cairo_arc(cr, 0, 0, 11, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_fill(cr);
  cairo_set_line_width(cr, 5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 70, 98);
  cairo_line_to(cr, 92, 92);
  cairo_move_to(cr, 58, 88);
  cairo_line_to(cr, 58, 80);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 4);
  cairo_move_to(cr, 34, 79);
  cairo_line_to(cr, 82, 79);
  cairo_move_to(cr, 46, 114);
  cairo_line_to(cr, 72, 114);
  cairo_stroke(cr);
}

// The disc uses the same numbers the layout checks use, centre (64, 98) and radius 36. A layout
// that passes those checks therefore shows the whole disc at the deal.
void lockBadge(cairo_t* cr, int lockKind) {
  // The layouts keep this disc clear of the cards dealt over a locked card.
  setColour(cr, kPaper);
  cairo_arc(cr, layouts::kEmblemFrameX, layouts::kEmblemFrameY, layouts::kEmblemFrameRadius, 0, 2 * M_PI);
  cairo_fill_preserve(cr);
  setColour(cr, kAmber);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  setColour(cr, kInk);
  switch (lockKind) {
    case 1: doorShape(cr); break;
    case 2: fuseShape(cr); break;
    case 3: carShape(cr); break;
    case 4: moneyShape(cr); break;
    default: helicopterShape(cr); break;
  }
  // A small padlock under the disc says "locked" whatever the kind.
  setColour(cr, kAmber);
  cairo_set_line_width(cr, 3);
  // Starts a fresh path so no line joins the shackle's arc to an earlier current point.
  cairo_new_path(cr);
  // Angles pi to 2 pi trace the upper half-circle, which is the shackle, over a body that runs
  // from y 146 to 162.
  cairo_arc(cr, 64, 146, 7, M_PI, 2 * M_PI);
  cairo_stroke(cr);
  roundedRect(cr, 54, 146, 20, 16, 3);
  cairo_fill(cr);
}

}  // namespace

void paintCardBack(cairo_t* cr, int colour, int lockKind) {
  cardShadow(cr);
  cardBodyPath(cr);
  setColour(cr, kPaper);
  cairo_fill(cr);
  // Colours 1 to 8 map to entries 0 to 7.
  const tRGB field = hex(kBackColourHex[(colour - 1) % kBackColours]);
  cairo_save(cr);
  roundedRect(cr, 9, 9, 110, 174, 6);
  // The clip keeps the field, the shine and the lattice inside the rounded field. Preserving the
  // path lets the same rectangle be filled next.
  cairo_clip_preserve(cr);
  setColour(cr, field);
  cairo_fill(cr);
  // The gradient spans the field's height, from y 9 to 183, lightening the top and darkening the
  // bottom.
  cairo_pattern_t* shine = cairo_pattern_create_linear(0, 9, 0, 183);
  cairo_pattern_add_color_stop_rgba(shine, 0, 1, 1, 1, 0.16);
  cairo_pattern_add_color_stop_rgba(shine, 1, 0, 0, 0, 0.18);
  cairo_set_source(cr, shine);
  cairo_paint(cr);
  cairo_pattern_destroy(shine);
  lattice(cr, colour);
  // Drops the clip before the cream inner frame line is stroked.
  cairo_restore(cr);
  roundedRect(cr, 13, 13, 102, 166, 4);
  cairo_set_source_rgba(cr, 1, 0.95, 0.85, 0.45);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  if (lockKind == 0) {
    badge(cr);
  } else {
    lockBadge(cr, lockKind);
  }
}

}  // namespace cardart
