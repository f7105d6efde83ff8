// The front page's photograph: drawn in greys, then printed as ink through a halftone screen.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/newspaper/newspaper_art.h"

namespace newsart {

namespace {

// Every colour here is a grey, which lets pressPhoto read the level from a single byte.
void grey(cairo_t* cr, double level, double alpha = 1) { cairo_set_source_rgba(cr, level, level, level, alpha); }

// A white radial gradient fading to clear at radius. The fill is limited to the same circle, so
// nothing outside it is touched.
void glow(cairo_t* cr, double x, double y, double radius, double strength) {
  cairo_pattern_t* light = cairo_pattern_create_radial(x, y, 0, x, y, radius);
  cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 1, strength);
  cairo_pattern_add_color_stop_rgba(light, 1, 1, 1, 1, 0);
  cairo_set_source(cr, light);
  cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(light);
}

// The sky grows lighter toward the horizon and the street grows darker toward the bottom, so the
// two are brightest where they meet.
void skyAndStreet(cairo_t* cr, double w, double h, double horizon) {
  cairo_rectangle(cr, 0, 0, w, horizon);
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, horizon);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.2, 0.2, 0.2);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0.5, 0.5, 0.5);  // fog lit by the city
  cairo_set_source(cr, sky);
  cairo_fill(cr);
  cairo_pattern_destroy(sky);
  cairo_rectangle(cr, 0, horizon, w, h - horizon);
  cairo_pattern_t* street = cairo_pattern_create_linear(0, horizon, 0, h);
  cairo_pattern_add_color_stop_rgb(street, 0, 0.32, 0.32, 0.32);
  cairo_pattern_add_color_stop_rgb(street, 1, 0.12, 0.12, 0.12);
  cairo_set_source(cr, street);
  cairo_fill(cr);
  cairo_pattern_destroy(street);
}

void skyline(cairo_t* cr, double w, double horizon) {
  // Warehouses and a harbour crane against the fog; a few windows still lit.
  double x = 0;
  // Buildings abut: each starts where the last one ended. The loop stops once x reaches w, so the
  // last building can run past the edge. Widths range from 18 to 44 and heights from 22 to 62.
  // Noise rows 1 to 3 with seed 71 give each building independent values by its index.
  for (int i = 0; x < w; ++i) {
    const double bw = 18 + pixelNoise(i, 1, 71) * 26;
    const double bh = 22 + pixelNoise(i, 2, 71) * 40;
    grey(cr, 0.16 + 0.05 * pixelNoise(i, 3, 71));
    // Each building is drawn one pixel wider than its step, so it overlaps its neighbour and
    // leaves no antialiased gap.
    cairo_rectangle(cr, x, horizon - bh, bw + 1, bh);
    cairo_fill(cr);
    for (double wy = horizon - bh + 5; wy < horizon - 6; wy += 8)
      for (double wx = x + 3; wx < x + bw - 4; wx += 7)
        if (pixelNoise(int(wx), int(wy), 72) > 0.78) {
          grey(cr, 0.85);
          cairo_rectangle(cr, wx, wy, 3, 4);
          cairo_fill(cr);
        }
    x += bw;
  }
  grey(cr, 0.14);
  cairo_set_line_width(cr, 2.5);
  // The crane stands at 78% of the width. Its mast runs from 30 to 88 above the horizon, with a
  // jib slanting down to the left, a short arm to the right, and a cable hanging 62 pixels left of
  // the mast.
  const double cx = w * 0.78;
  cairo_move_to(cr, cx, horizon - 30);
  cairo_line_to(cr, cx, horizon - 88);
  cairo_line_to(cr, cx - 70, horizon - 70);
  cairo_move_to(cr, cx, horizon - 88);
  cairo_line_to(cr, cx + 24, horizon - 80);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, cx - 62, horizon - 72);
  cairo_line_to(cr, cx - 62, horizon - 48);
  cairo_stroke(cr);
}

void streetLamp(cairo_t* cr, double x, double top, double foot) {
  // The glow is drawn first, so the post and bulb sit on top of it.
  glow(cr, x + 8, top + 4, 46, 0.55);
  // Its light on the wet street.
  for (int i = 0; i < 6; ++i) {
    grey(cr, 0.9, 0.12);
    // Six faint streaks 2.2 apart hang below the foot, each 3 shorter than the last (26 down to
    // 11): the lamp's reflection.
    cairo_rectangle(cr, x + 2 + i * 2.2, foot + 2, 2, 26 - i * 3);
    cairo_fill(cr);
  }
  grey(cr, 0.06);
  cairo_rectangle(cr, x - 1.5, top, 3, foot - top);
  cairo_fill(cr);
  cairo_move_to(cr, x, top + 2);
  cairo_curve_to(cr, x + 2, top - 6, x + 10, top - 6, x + 12, top);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  grey(cr, 1);
  cairo_arc(cr, x + 10, top + 3, 3.2, 0, 2 * M_PI);
  cairo_fill(cr);
}

// Stacked up from the foot: the coat to 30 above, with a curved top to about 36; the head centred
// 39 above; the brim at 43; the crown from 43 to 49.
void detective(cairo_t* cr, double x, double foot) {
  grey(cr, 0.05);
  // Coat, shoulders, hat brim and crown.
  cairo_move_to(cr, x - 9, foot);
  cairo_line_to(cr, x - 7, foot - 30);
  cairo_curve_to(cr, x - 7, foot - 36, x + 7, foot - 36, x + 7, foot - 30);
  cairo_line_to(cr, x + 9, foot);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_arc(cr, x, foot - 39, 4.5, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, x, foot - 43);
  // The brim is a unit circle under a 9 by 2 scale, which makes an 18 x 4 ellipse. The path keeps
  // its device coordinates through cairo_restore, so the fill after the restore fills the ellipse
  // while the scale is already undone.
  cairo_scale(cr, 9, 2);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_fill(cr);
  cairo_rectangle(cr, x - 4.5, foot - 49, 9, 6);
  cairo_fill(cr);
}

void policeCar(cairo_t* cr, double x, double foot) {
  // Headlight beams first, so the car stands in front of them.
  grey(cr, 0.95, 0.22);
  cairo_move_to(cr, x - 44, foot - 9);
  cairo_line_to(cr, x - 120, foot + 4);
  cairo_line_to(cr, x - 120, foot + 22);
  cairo_close_path(cr);
  cairo_fill(cr);
  glow(cr, x + 6, foot - 36, 34, 0.6);
  grey(cr, 0.07);
  roundedRectPath(cr, x - 46, foot - 24, 96, 18, 6);
  cairo_fill(cr);
  cairo_move_to(cr, x - 26, foot - 23);
  cairo_curve_to(cr, x - 20, foot - 36, x - 14, foot - 37, x, foot - 37);
  cairo_line_to(cr, x + 14, foot - 37);
  cairo_curve_to(cr, x + 24, foot - 37, x + 28, foot - 32, x + 32, foot - 23);
  cairo_close_path(cr);
  cairo_fill(cr);
  grey(cr, 0.42);
  cairo_rectangle(cr, x - 18, foot - 33, 14, 8);
  cairo_rectangle(cr, x - 1, foot - 33, 14, 8);
  cairo_fill(cr);
  grey(cr, 0.8);
  cairo_rectangle(cr, x - 44, foot - 18, 92, 3);  // the white door band
  cairo_fill(cr);
  grey(cr, 1);
  cairo_rectangle(cr, x + 2, foot - 41, 8, 4);  // roof light
  cairo_arc(cr, x - 43, foot - 12, 2.5, 0, 2 * M_PI);
  cairo_fill(cr);
  grey(cr, 0.02);
  for (double wheel : {x - 28, x + 30}) {
    cairo_arc(cr, wheel, foot - 5, 7, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

}  // namespace

art::tCanvas pressPhoto(int width, int height) {
  // The horizon sits at 56% of the height. For the 262 x 176 photograph this gives a horizon at
  // 98.56, the lamp at x 52.4, the detective at x 78.6 standing on y 151.36, and the car at x
  // 167.68 on y 158.4.
  const double w = width, h = height, horizon = h * 0.56;
  art::tCanvas scene(width, height);
  cairo_t* cr = scene.cr();
  skyAndStreet(cr, w, h, horizon);
  skyline(cr, w, horizon);
  streetLamp(cr, w * 0.2, h * 0.18, h * 0.78);
  detective(cr, w * 0.3, h * 0.86);
  policeCar(cr, w * 0.64, h * 0.9);
  // Flushes the drawing into memory before its bytes are read.
  cairo_surface_flush(scene.surface());

  // A 45-degree dot screen of about 3 pixels: what a press makes of the greys.
  art::tCanvas ink(width, height);
  cairo_surface_flush(ink.surface());
  const unsigned char* from = cairo_image_surface_get_data(scene.surface());
  unsigned char* to = cairo_image_surface_get_data(ink.surface());
  const int fromStride = cairo_image_surface_get_stride(scene.surface());
  const int toStride = cairo_image_surface_get_stride(ink.surface());
  const double period = 3.2, k = 2 * M_PI / period;
  for (int y = 0; y < height; ++y) {
    const auto* in = reinterpret_cast<const std::uint32_t*>(from + y * fromStride);
    auto* out = reinterpret_cast<std::uint32_t*>(to + y * toStride);
    for (int x = 0; x < width; ++x) {
      // Reads bits 8 to 15, the green byte. The scene holds only greys, so that byte carries the
      // grey level.
      const double level = double((in[x] >> 8) & 0xFF) / 255.0;
      // The coordinates are turned 45 degrees (0.7071 ≈ 1 / sqrt 2), so the rows of dots run
      // diagonally with a period of 3.2 pixels.
      const double u = (x + y) * 0.7071, v = (x - y) * 0.7071;
      // screen is 0.5 where both cosines are 1 and 0 where either is -1.
      const double screen = 0.25 * (std::cos(k * u) + 1) * (std::cos(k * v) + 1) / 2;  // 0 .. 0.5
      // For level 0.5 the tone gives 0.46 and the screen shifts it by ±0.0875, from 0.3725 where
      // screen is 0.5 to 0.5475 where it is 0. Black reaches 1.0075 and is capped at 0.95, so
      // paper always shows a little. White gets ink only where screen is below 0.25, at most
      // 0.0875.
      const double coverage = std::clamp((1 - level) * 0.92 + (0.25 - screen) * 0.35, 0.0, 0.95);
      const auto a = std::uint32_t(std::lround(coverage * 255));
      // The colour byte is the ink's red level times coverage, used for all three channels, so the
      // ink is a grey premultiplied by its alpha.
      const auto c = std::uint32_t(std::lround(palette::kInk.r * 255 * coverage));  // premultiplied grey ink
      out[x] = a << 24 | c << 16 | c << 8 | c;
    }
  }
  // Marks the surface dirty after the direct writes, so cairo picks up the new pixels.
  cairo_surface_mark_dirty(ink.surface());
  return ink;
}

}  // namespace newsart
