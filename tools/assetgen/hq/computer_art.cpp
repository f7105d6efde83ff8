// The police computer: the screen behind the panels, in its bezel, and the photo frame the
// suspects' portraits stand in.
#include <cmath>

#include "tools/assetgen/hq/hq_art.h"
#include "tools/assetgen/hq/hq_layout.h"

namespace hqart {

namespace {

constexpr tColour kBezel = tColour::fromHex(0x2A3340), kBezelDark = tColour::fromHex(0x141A22);
constexpr tColour kPhosphor = tColour::fromHex(0x9ED3E6);

void glassPath(cairo_t* cr) {
  roundedRectPath(cr, kGlassLeft, kGlassTop, kGlassRight - kGlassLeft, kGlassBottom - kGlassTop, 30);
}

// The force's star on a shield, left of the title the screen writes at (132, 45).
void drawComputerBadge(cairo_t* cr, double cx, double cy, double r) {
  cairo_move_to(cr, cx - r, cy - r * 0.8);
  cairo_curve_to(cr, cx - r * 0.4, cy - r * 0.9, cx - r * 0.2, cy - r * 1.1, cx, cy - r * 1.15);
  cairo_curve_to(cr, cx + r * 0.2, cy - r * 1.1, cx + r * 0.4, cy - r * 0.9, cx + r, cy - r * 0.8);
  cairo_curve_to(cr, cx + r, cy + r * 0.3, cx + r * 0.5, cy + r * 0.8, cx, cy + r * 1.1);
  cairo_curve_to(cr, cx - r * 0.5, cy + r * 0.8, cx - r, cy + r * 0.3, cx - r, cy - r * 0.8);
  cairo_close_path(cr);
  fillVerticalGradient(cr, cy - r, cy + r, palette::kAmber, palette::kBrassDark);
  art::starPath(cr, cx, cy, r * 0.62, r * 0.3);
  setColour(cr, palette::kNightDeep);
  cairo_fill(cr);
  art::circle(cr, cx, cy, r * 0.16);
  setColour(cr, palette::kAmber);
  cairo_fill(cr);
}

}  // namespace

art::tCanvas drawComputerScreen() {
  art::tCanvas canvas(kPictureWidth, kPictureHeight);
  cairo_t* cr = canvas.cr();
  cairo_rectangle(cr, 0, 0, kPictureWidth, kPictureHeight);
  fillVerticalGradient(cr, 0, kPictureHeight, kBezel, kBezelDark);
  roundedRectPath(cr, kGlassLeft - 6, kGlassTop - 6, kGlassRight - kGlassLeft + 12, kGlassBottom - kGlassTop + 12, 34);
  setColour(cr, palette::kPaper, 0.12);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The glass: deep blue, brighter in the middle, with scan lines and a faint grid.
  glassPath(cr);
  cairo_pattern_t* glow = cairo_pattern_create_radial(512, 384, 60, 512, 384, 640);
  cairo_pattern_add_color_stop_rgb(glow, 0, 0.09, 0.19, 0.29);
  cairo_pattern_add_color_stop_rgb(glow, 1, 0.03, 0.07, 0.12);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  cairo_save(cr);
  glassPath(cr);
  cairo_clip(cr);
  for (int x = kGlassLeft + 16; x < kGlassRight; x += 48) cairo_rectangle(cr, x, kGlassTop, 1, kGlassBottom - kGlassTop);
  for (int y = kGlassTop + 16; y < kGlassBottom; y += 48) cairo_rectangle(cr, kGlassLeft, y, kGlassRight - kGlassLeft, 1);
  setColour(cr, kPhosphor, 0.05);
  cairo_fill(cr);
  for (int y = kGlassTop; y < kGlassBottom; y += 3) cairo_rectangle(cr, kGlassLeft, y, kGlassRight - kGlassLeft, 1);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.12);
  cairo_fill(cr);
  // The title's rule and the badge beside the title
  cairo_rectangle(cr, 40, 124, 880, 2);
  setColour(cr, kPhosphor, 0.25);
  cairo_fill(cr);
  drawComputerBadge(cr, 118, 84, 30);
  // A soft reflection across the upper left of the glass
  cairo_move_to(cr, kGlassLeft, kGlassTop + 220);
  cairo_curve_to(cr, 200, 120, 420, 60, 640, kGlassTop);
  cairo_line_to(cr, kGlassLeft, kGlassTop);
  cairo_close_path(cr);
  setColour(cr, palette::kPaper, 0.035);
  cairo_fill(cr);
  cairo_restore(cr);
  // The set's power lamp in the bezel
  art::circle(cr, 990, 758, 3);
  setColour(cr, tColour::fromHex(0x7CD67C));
  cairo_fill(cr);
  return canvas;
}

// A mugshot card: a height chart behind the portrait (which stands on the handle's line) and
// a dark name board below it.
art::tCanvas drawPhotoFrame() {
  art::tCanvas canvas(kPhotoFrameSize, kPhotoFrameSize);
  cairo_t* cr = canvas.cr();
  roundedRectPath(cr, 2, 1, 124, 126, 6);
  fillVerticalGradient(cr, 1, 127, palette::kAmber, palette::kBrassDark);
  cairo_rectangle(cr, 10, 5, 108, kPhotoHandleY - 5);
  fillVerticalGradient(cr, 5, kPhotoHandleY, tColour::fromHex(0xC9D3DC), tColour::fromHex(0x8E9CAA));
  for (int y = 15; y < kPhotoHandleY; y += 12) {
    cairo_rectangle(cr, 10, y, y % 24 == 3 ? 108 : 14, 1.5);
    setColour(cr, palette::kNightDeep, 0.35);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, 10, kPhotoHandleY, 108, 14);
  setColour(cr, palette::kNightDeep);
  cairo_fill(cr);
  for (int i = 0; i < 6; ++i) {
    cairo_rectangle(cr, 30 + i * 12, kPhotoHandleY + 5, 7, 4);
    setColour(cr, palette::kPaper, 0.7);
    cairo_fill(cr);
  }
  return canvas;
}

}  // namespace hqart
