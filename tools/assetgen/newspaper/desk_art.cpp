// The desk the paper lands on: walnut under a green leather blotter, a lamp's warm light from
// the upper left, and a pen, a cup of coffee and a magnifying glass where the paper leaves room.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/newspaper/newspaper_art.h"

namespace newsart {

namespace {

// Each noise layer below adds 1 to 4 to this seed, so the leather pores, board waves, fine grain
// and board tones each get their own pattern.
constexpr std::uint32_t kNewsDeskSeed = 6151;
constexpr tColour kNewsDeskWalnut = tColour::fromHex(0x5A3520), kNewsDeskWalnutDark = tColour::fromHex(0x2E1A10);
constexpr tColour kNewsDeskLeather = tColour::fromHex(0x2F5240), kNewsDeskLeatherDark = tColour::fromHex(0x1B3327);
// In desk pixels the blotter runs from x 120 to 904 and from y 34 to 734 on the 1024 x 768 desk.
constexpr tBox kBlotter{120, 34, 784, 700};

// Writes each pixel straight into the image memory. The flush before and the mark_dirty after are
// what cairo requires around direct access; without mark_dirty, cairo could go on using stale
// cached contents. Rows are found by stride, which can be more than width * 4.
void paintPixels(art::tCanvas& canvas, const std::function<tColour(int x, int y)>& colourAt) {
  cairo_surface_flush(canvas.surface());
  unsigned char* data = cairo_image_surface_get_data(canvas.surface());
  const int stride = cairo_image_surface_get_stride(canvas.surface());
  for (int y = 0; y < canvas.height(); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < canvas.width(); ++x) {
      const tColour c = colourAt(x, y);
      // Turns a 0..1 channel into a byte and clamps values outside that range: 0.5 becomes
      // lround(127.5) = 128, and 1.2 becomes 255.
      const auto channel = [](double v) { return std::uint32_t(std::clamp(std::lround(v * 255), 0L, 255L)); };
      // Alpha is always 0xFF, so the pixel is opaque and needs no premultiplying; red, green and
      // blue go into bits 16, 8 and 0 unchanged.
      row[x] = 0xFF000000u | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
    }
  }
  cairo_surface_mark_dirty(canvas.surface());
}

// The box is half-open, so its right and bottom edges fall outside: kBlotter covers x 120 to 903
// and y 34 to 733.
bool inside(const tBox& b, int x, int y) { return x >= b.x && x < b.right() && y >= b.y && y < b.bottom(); }

// Long wavy grain along the boards, and the leather's fine pores.
tColour surfaceAt(int x, int y) {
  if (inside(kBlotter, x, y)) {
    // pores ranges from 0 to 0.37, so the mix runs from 0.55 to 0.92 and the leather never reaches
    // either pure colour.
    const double pores = pixelNoise(x, y, kNewsDeskSeed) * 0.12 + smoothNoise(x, y, 60, kNewsDeskSeed + 1) * 0.25;
    return kNewsDeskLeatherDark.mixedWith(kNewsDeskLeather, 0.55 + pores);
  }
  // The row bends by up to 9 pixels on a sine with a period of 2 * pi * 140 pixels, plus up to 14
  // pixels of slow noise, so the grain runs along x but wavers.
  const double wave = y + 9 * std::sin(x / 140.0) + 14 * smoothNoise(x, y, 90, kNewsDeskSeed + 2);
  const double grain = 0.5 + 0.5 * std::sin(wave * 0.55 + 3 * smoothNoise(x, y * 3, 50, kNewsDeskSeed + 3));
  // Depends only on y / 96, so each band of 96 rows gets a single tone: y 0 to 95 is band 0, y 100
  // is band 1. These bands are the boards.
  const double board = pixelNoise(0, int(y / 96.0), kNewsDeskSeed + 4) * 0.2;
  // Before the clamp, 0.35 + grain * 0.45 + board lies between 0.35 and 1.
  return kNewsDeskWalnutDark.mixedWith(kNewsDeskWalnut, std::clamp(0.35 + grain * 0.45 + board, 0.0, 1.0));
}

void blotterEdge(cairo_t* cr) {
  const tBox& b = kBlotter;
  // The shadow must be drawn after paintPixels, which overwrites every pixel; drawDesk keeps that
  // order.
  art::softShadow(cr, kDeskWidth, kDeskHeight, [&](cairo_t* c) { cairo_rectangle(c, b.x, b.y, b.w, b.h); }, 0, 4, 10,
                  0.35);
  cairo_set_line_width(cr, 1.5);
  // The stitched line sits 10 pixels in from each side; the extra half pixel puts its centre on a
  // pixel centre.
  cairo_rectangle(cr, b.x + 10.5, b.y + 10.5, b.w - 21, b.h - 21);
  setColour(cr, palette::kBrassDark, 0.8);
  cairo_stroke(cr);
  // Leather corners holding the blotter.
  for (int corner = 0; corner < 4; ++corner) {
    // Corner 0 is top left, 1 top right, 2 bottom left and 3 bottom right. The signs turn both
    // legs inward; corner 3, for example, gives the triangle (904, 734), (840, 734), (904, 670).
    const double sx = corner % 2 ? -1 : 1, sy = corner / 2 ? -1 : 1;
    const double x = corner % 2 ? b.right() : b.x, y = corner / 2 ? b.bottom() : b.y;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + sx * 64, y);
    cairo_line_to(cr, x, y + sy * 64);
    cairo_close_path(cr);
    fillAndOutline(cr, kNewsDeskLeatherDark.mixedWith(palette::kInk, 0.3), palette::kBrass, 1, 0.7);
  }
}

// After the translate and the rotation of -1.15 radians, the pen's local x axis, from barrel to
// the nib point at x 128, points up and to the right. save/restore keeps this transform away from
// the coffee and the magnifier.
void pen(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 120, 430);
  cairo_rotate(cr, -1.15);
  const auto body = [](cairo_t* c) { roundedRectPath(c, -120, -7, 220, 14, 7); };
  art::softShadow(cr, kDeskWidth, kDeskHeight, body, 6, 8, 8, 0.35);
  body(cr);
  // The gradient runs from y -7 to 7 in the pen's own coordinates, so it shades across the barrel
  // rather than down the screen.
  fillVerticalGradient(cr, -7, 7, tColour::fromHex(0x3A1F2B), tColour::fromHex(0x150A10));
  cairo_rectangle(cr, 30, -7, 10, 14);  // the cap's band
  fillVerticalGradient(cr, -7, 7, palette::kAmber, palette::kBrassDark);
  // The nib is a triangle from the barrel's end at x 100 to a point at x 128.
  cairo_move_to(cr, 100, -5);
  cairo_line_to(cr, 128, 0);
  cairo_line_to(cr, 100, 5);
  cairo_close_path(cr);
  fillVerticalGradient(cr, -5, 5, palette::kAmber, palette::kBrassDark);
  cairo_restore(cr);
}

// Layers go bottom up: the saucer, a shade ring of radius 46, and the cup rim moved 2 pixels
// toward the lamp, which leaves only a crescent of shade at the lower right. Then come the coffee,
// the lamp's reflection and the handle.
void coffee(cairo_t* cr, double cx, double cy) {
  const auto saucer = [=](cairo_t* c) { art::circle(c, cx, cy, 70); };
  art::softShadow(cr, kDeskWidth, kDeskHeight, saucer, 5, 7, 10, 0.35);
  saucer(cr);
  fillVerticalGradient(cr, cy - 70, cy + 70, palette::kCardFace, tColour::fromHex(0xD8D2C4));
  art::circle(cr, cx, cy, 46);
  setColour(cr, tColour::fromHex(0xBDB5A6), 0.6);
  cairo_fill(cr);
  art::circle(cr, cx - 2, cy - 2, 44);
  setColour(cr, palette::kCardFace);
  cairo_fill(cr);
  art::circle(cr, cx - 2, cy - 2, 36);
  fillVerticalGradient(cr, cy - 38, cy + 34, tColour::fromHex(0x4A2A16), tColour::fromHex(0x24130A));
  art::circle(cr, cx - 12, cy - 14, 7);  // the lamp in the coffee
  setColour(cr, palette::kAmber, 0.35);
  cairo_fill(cr);
  cairo_set_line_width(cr, 9);
  // The handle is an arc centred 50 pixels right of the cup, from -1.2 to 1.2 radians, which gives
  // a C on the right. The cairo_fill before it emptied the path, so no line joins it to the
  // reflection.
  cairo_arc(cr, cx + 50, cy + 12, 12, -1.2, 1.2);
  setColour(cr, palette::kCardFace);
  cairo_stroke(cr);
}

void deskMagnifier(cairo_t* cr, double cx, double cy) {
  const auto glass = [=](cairo_t* c) {
    art::circle(c, cx, cy, 46);
    cairo_move_to(c, cx + 28, cy + 36);
    cairo_line_to(c, cx + 92, cy + 118);
    cairo_line_to(c, cx + 104, cy + 108);
    cairo_line_to(c, cx + 40, cy + 26);
    cairo_close_path(c);
  };
  // A single shadow covers the lens circle and a quad that runs along the handle.
  art::softShadow(cr, kDeskWidth, kDeskHeight, glass, 8, 10, 10, 0.35);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 16);
  cairo_move_to(cr, cx + 40, cy + 40);
  cairo_line_to(cr, cx + 96, cy + 110);
  setColour(cr, tColour::fromHex(0x2A1710));
  cairo_stroke(cr);
  // The tint has radius 40. The rim's 8-wide stroke at radius 44 spans 40 to 48, so it covers the
  // tint's edge and the end of the handle drawn before it.
  art::circle(cr, cx, cy, 40);
  setColour(cr, palette::kNightLight, 0.18);
  cairo_fill(cr);
  cairo_set_line_width(cr, 8);
  art::circle(cr, cx, cy, 44);
  setColour(cr, palette::kBrass);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 4);
  // Because y grows downward, the angles 3.6 to 4.4 radians lie up and to the left, the side that
  // faces the lamp at (260, 90).
  cairo_arc(cr, cx, cy, 30, 3.6, 4.4);  // the light on the glass
  setColour(cr, palette::kCardFace, 0.5);
  cairo_stroke(cr);
}

// Paints over the whole finished desk, objects included. The lamp glow fades from alpha 0.22 at
// (260, 90) to nothing 900 pixels away. The vignette is clear within 300 pixels of the centre
// (512, 384) and reaches 0.7 at 760; the corners, 640 away, get (640 - 300) / 460 ≈ 0.74 of it,
// which is about 0.52.
void lampLightAndVignette(cairo_t* cr) {
  cairo_pattern_t* lamp = cairo_pattern_create_radial(260, 90, 0, 260, 90, 900);
  cairo_pattern_add_color_stop_rgba(lamp, 0, palette::kAmber.r, palette::kAmber.g, palette::kAmber.b, 0.22);
  cairo_pattern_add_color_stop_rgba(lamp, 1, palette::kAmber.r, palette::kAmber.g, palette::kAmber.b, 0);
  cairo_set_source(cr, lamp);
  cairo_paint(cr);
  // Destroying the pattern here is fine, because cairo_set_source keeps its own reference until
  // the source changes.
  cairo_pattern_destroy(lamp);
  cairo_pattern_t* dark = cairo_pattern_create_radial(512, 384, 300, 512, 384, 760);
  cairo_pattern_add_color_stop_rgba(dark, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(dark, 1, palette::kNightDeep.r, palette::kNightDeep.g, palette::kNightDeep.b, 0.7);
  cairo_set_source(cr, dark);
  cairo_paint(cr);
  cairo_pattern_destroy(dark);
}

}  // namespace

// The order matters. paintPixels overwrites every pixel, so it must run first; the light and the
// vignette run last so they tint every object.
art::tCanvas drawDesk() {
  art::tCanvas canvas(kDeskWidth, kDeskHeight);
  paintPixels(canvas, surfaceAt);
  cairo_t* cr = canvas.cr();
  blotterEdge(cr);
  pen(cr);
  // The saucer spans x 842 to 982, so it overlaps the blotter's right edge at 904.
  coffee(cr, 912, 170);
  deskMagnifier(cr, 880, 560);
  lampLightAndVignette(cr);
  return canvas;
}

}  // namespace newsart
