// Palette, card outline, suit shapes, text and PNG output for the card art.
#include "tools/assetgen/cards/card_painter.h"

#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "tools/assetgen/core/generator.h"
#include "tools/assetgen/core/image_output.h"

namespace cardart {

void cardBodyPath(cairo_t* cr) { roundedRect(cr, kBodyX, kBodyY, kBodyW, kBodyH, kBodyRadius); }

// Each layer is shifted 1 right and 3 down and grows by i*0.6 in width and i in height, so the
// edge fades out. Where all six 0.05 layers stack, the alpha reaches 1 - 0.95^6, about 0.26. The
// body must be painted after the shadow so it covers the shadow's middle.
void cardShadow(cairo_t* cr) {
  // Layers of faint offset outlines make a blurred edge without a blur filter.
  for (int i = 6; i >= 1; --i) {
    roundedRect(cr, kBodyX + 1, kBodyY + 3, kBodyW + i * 0.6, kBodyH + i, kBodyRadius + i);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.05);
    cairo_fill(cr);
  }
}

// Hearts (0) and diamonds (2) are red; every other suit number is ink.
tRGB suitColour(int suit) { return (suit == 0 || suit == 2) ? kSuitRed : kInk; }

namespace {

// Only builds the path: the point lies at cy + s/2, and the two lobes meet in a dip at cy - s/4.
void heart(cairo_t* cr, double cx, double cy, double s) {
  const double w = s * 0.55;
  cairo_move_to(cr, cx, cy + s * 0.5);
  cairo_curve_to(cr, cx - w * 1.6, cy - s * 0.05, cx - w * 0.9, cy - s * 0.75, cx, cy - s * 0.25);
  cairo_curve_to(cr, cx + w * 0.9, cy - s * 0.75, cx + w * 1.6, cy - s * 0.05, cx, cy + s * 0.5);
  cairo_close_path(cr);
}

void stem(cairo_t* cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx, cy + s * 0.05);
  cairo_curve_to(cr, cx + s * 0.02, cy + s * 0.3, cx + s * 0.12, cy + s * 0.42, cx + s * 0.22, cy + s * 0.5);
  cairo_line_to(cr, cx - s * 0.22, cy + s * 0.5);
  cairo_curve_to(cr, cx - s * 0.12, cy + s * 0.42, cx - s * 0.02, cy + s * 0.3, cx, cy + s * 0.05);
  cairo_close_path(cr);
}

}  // namespace

// Sets its own colour. Clubs and spades fill their top part first and then build the stem, which
// the final cairo_fill paints; hearts and diamonds are filled only by that final fill.
void suitShape(cairo_t* cr, int suit, double cx, double cy, double s) {
  setColour(cr, suitColour(suit));
  switch (suit) {
    case 0:
      heart(cr, cx, cy, s);
      break;
    case 1: {
      const double r = s * 0.22;
      // A new sub-path for each circle stops cairo from joining one circle to the next with a
      // line.
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx, cy - s * 0.24, r, 0, 2 * M_PI);
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx - s * 0.24, cy + s * 0.06, r, 0, 2 * M_PI);
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx + s * 0.24, cy + s * 0.06, r, 0, 2 * M_PI);
      cairo_fill(cr);
      stem(cr, cx, cy, s);
      break;
    }
    case 2:
      cairo_move_to(cr, cx, cy - s * 0.5);
      cairo_line_to(cr, cx + s * 0.36, cy);
      cairo_line_to(cr, cx, cy + s * 0.5);
      cairo_line_to(cr, cx - s * 0.36, cy);
      cairo_close_path(cr);
      break;
    default: {
      // A spade is a heart upside down on a stem.
      cairo_save(cr);
      // Flipping y about a point 0.08 s above the centre turns the heart's point upwards. The path
      // built under the flip stays in place after cairo_restore.
      cairo_translate(cr, cx, cy - s * 0.08);
      cairo_scale(cr, 1, -1);
      heart(cr, 0, 0, s * 0.84);
      cairo_restore(cr);
      cairo_fill(cr);
      stem(cr, cx, cy, s);
      break;
    }
  }
  cairo_fill(cr);
}

void centredText(cairo_t* cr, const std::string& text, double cx, double cy, double size, bool bold) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  // Centres the ink box rather than the advance. With a width of 20, an x bearing of 1 and cx 64,
  // the pen starts at 53 and the glyphs span 54 to 74.
  cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
  cairo_show_text(cr, text.c_str());
}

void outlinedText(cairo_t* cr, const std::string& text, double cx, double cy, double size, const tRGB& fill,
                  const tRGB& outline, double outlineWidth) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
  cairo_text_path(cr, text.c_str());
  setColour(cr, outline);
  cairo_set_line_width(cr, outlineWidth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The stroke comes before the fill, so the fill covers the stroke's inner half and only
  // outlineWidth / 2 shows outside the letters. Round joins keep sharp corners from spiking.
  cairo_stroke_preserve(cr);
  setColour(cr, fill);
  cairo_fill(cr);
}

void writeStrip(tGenContext& ctx, const std::string& relative, int w, int h, int frames,
                const std::function<void(cairo_t*, int)>& paint, int columns) {
  // Columns of 0 or less put every frame in one row. Rows round up: 52 frames at 13 columns give 4
  // rows, and at 128 by 256 a 1664 by 1024 image.
  if (columns <= 0) columns = frames;
  const int rows = (frames + columns - 1) / columns;
  const tSurface surface = makeImageSurface(w * columns, h * rows);
  {
    const tCairo cr = makeCairo(surface.get());
    for (int i = 0; i < frames; ++i) {
      const int fx = (i % columns) * w, fy = (i / columns) * h;
      cairo_save(cr.get());
      cairo_rectangle(cr.get(), fx, fy, w, h);
      // The clip stops a frame's painting, such as its shadow, from spilling into a neighbour. The
      // restore undoes both the clip and the translation for the next frame.
      cairo_clip(cr.get());
      cairo_translate(cr.get(), fx, fy);
      paint(cr.get(), i);
      cairo_restore(cr.get());
    }
  }
  saveImage(ctx, surface.get(), relative);
}

void writeImage(tGenContext& ctx, const std::string& relative, int w, int h, const std::function<void(cairo_t*)>& paint) {
  // One frame in one row, so the image is exactly w by h.
  writeStrip(ctx, relative, w, h, 1, [&](cairo_t* cr, int) { paint(cr); });
}

}  // namespace cardart
