// Small clickable pictures. The game hit-tests them by their opaque pixels, so the drawn
// button is exactly the clickable shape: no shadow or glow reaches past it.
#include "tools/assetgen/art/small_icon_art.h"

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
  // The bin, narrowing towards its foot.
  auto bin = [](cairo_t* c) {
    cairo_move_to(c, 7, 10);
    cairo_line_to(c, 25, 10);
    cairo_line_to(c, 23, 29);
    cairo_line_to(c, 9, 29);
    cairo_close_path(c);
  };
  bin(cr);
  fillVerticalGradient(cr, 10, 29, palette::kPaper, palette::kPaper.mixedWith(palette::kBrass, 0.35));
  bin(cr);
  for (double x : {12.5, 16.0, 19.5}) {
    cairo_move_to(cr, x, 13);
    cairo_line_to(cr, x, 26);
  }
  setColour(cr, palette::kNightDeep);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  // The lid and its handle in alarm red: this button deletes.
  roundedRectPath(cr, 4, 5.5, 24, 4.5, 1.5);
  roundedRectPath(cr, 12, 2.5, 8, 4, 1.5);
  setColour(cr, palette::kAlertRed);
  cairo_fill_preserve(cr);
  setColour(cr, palette::kNightDeep);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  return icon;
}

}  // namespace art
