// Small clickable pictures. The game hit-tests them by their opaque pixels, so the drawn
// button is exactly the clickable shape: no shadow or glow reaches past it.
#include "tools/assetgen/art/small_icon_art.h"

#include <cmath>

namespace art {

namespace {

void windowButtonShape(cairo_t* cr) { roundedRectPath(cr, 4, 4, 56, 56, 12); }

void crossGlyph(cairo_t* cr, double cx, double cy, double half, double width, tColour c) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, cx - half, cy - half);
  cairo_line_to(cr, cx + half, cy + half);
  cairo_move_to(cr, cx + half, cy - half);
  cairo_line_to(cr, cx - half, cy + half);
  setColour(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void windowButtonBackground(cairo_t* cr, tColour face) {
  // Painted inside the hit shape only, so what is drawn is exactly what is clicked.
  fillShapeWith(cr, windowButtonShape, [face](cairo_t* c) {
    cairo_rectangle(c, 0, 0, 64, 64);
    fillVerticalGradient(c, 4, 60, face.mixedWith(palette::kPaper, 0.2), face.mixedWith(palette::kNightDeep, 0.3));
    roundedRectPath(c, 6, 6, 52, 52, 10);
    setColour(c, palette::kPaper, 0.7);
    cairo_set_line_width(c, 4);
    cairo_stroke(c);
  });
}

}  // namespace

tCanvas drawWindowButtons() {
  return drawStrip(64, 64, 5, [](cairo_t* cr, int frame) {
    switch (frame) {
      case 0:  // back to a window: a window with its title bar
        cairo_rectangle(cr, 17, 19, 30, 26);
        setColour(cr, palette::kPaper);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        cairo_rectangle(cr, 17, 19, 30, 8);
        cairo_fill(cr);
        break;
      case 1:
        crossGlyph(cr, 32, 32, 12, 7, palette::kPaper);
        break;
      case 2:
        windowButtonShape(cr);
        setColour(cr, palette::kNightLight);
        cairo_fill(cr);
        break;
      case 3:
        windowButtonBackground(cr, palette::kNightLight);
        break;
      default:
        windowButtonBackground(cr, palette::kAlertRed);
        break;
    }
  });
}

tCanvas drawInfoBoxClose() {
  return drawStrip(32, 32, 2, [](cairo_t* cr, int frame) {
    circle(cr, 16, 16, 13);
    if (frame == 1) {
      // Added on top in light blend: a soft glow over the whole button.
      cairo_pattern_t* glow = cairo_pattern_create_radial(16, 16, 2, 16, 16, 13);
      cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.9);
      cairo_pattern_add_color_stop_rgba(glow, 1, palette::kAmber.r, palette::kAmber.g, palette::kAmber.b, 0.6);
      cairo_set_source(cr, glow);
      cairo_fill(cr);
      cairo_pattern_destroy(glow);
      return;
    }
    fillVerticalGradient(cr, 3, 29, palette::kAlertRed.mixedWith(palette::kAmber, 0.25),
                         palette::kSuitRed.mixedWith(palette::kNightDeep, 0.3));
    circle(cr, 16, 16, 12);
    setColour(cr, palette::kPaper);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    crossGlyph(cr, 16, 16, 5, 3, palette::kPaper);
  });
}

tCanvas drawTrashIcon() {
  tCanvas icon(32, 32);
  cairo_t* cr = icon.cr();
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The player list draws the icon turned 15 degrees about its top-left corner at 0.8 scale,
  // in the 40-pixel gap between two name buttons. Drawn turned back by those 15 degrees, the
  // bin stands upright on screen, and it is kept narrow enough to stay clear of both buttons'
  // caps (8 pixels each side of the gap).
  cairo_rotate(cr, -15 * M_PI / 180);
  // The bin, narrowing towards its foot.
  auto bin = [](cairo_t* c) {
    cairo_move_to(c, 14, 11);
    cairo_line_to(c, 26, 11);
    cairo_line_to(c, 24.5, 30);
    cairo_line_to(c, 15.5, 30);
    cairo_close_path(c);
  };
  bin(cr);
  fillVerticalGradient(cr, 11, 30, palette::kPaper, palette::kPaper.mixedWith(palette::kBrass, 0.35));
  bin(cr);
  for (double x : {17.0, 20.0, 23.0}) {
    cairo_move_to(cr, x, 14);
    cairo_line_to(cr, x, 27);
  }
  setColour(cr, palette::kNightDeep);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // The lid and its handle in alarm red: this button deletes.
  roundedRectPath(cr, 12.5, 8.5, 15, 3, 1.2);
  roundedRectPath(cr, 17, 6.2, 6, 2.8, 1.2);
  fillAndOutline(cr, palette::kAlertRed, palette::kNightDeep, 1.2);
  return icon;
}

}  // namespace art
