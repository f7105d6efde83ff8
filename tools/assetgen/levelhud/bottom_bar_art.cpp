// The bottom bar of the card level: a night-blue band under a brass rim, a cream day plate at
// its left end (its dark number reads on paper), and recessed wells under the wheel icon, the
// five power-up slots and the ammo clip, so each part sits where the game draws it.
#include <cmath>

#include "tools/assetgen/levelhud/level_hud_art.h"

namespace art {

namespace {

constexpr int kBottomBarWidth = kGameHudFrames * 64, kBottomBarHeight = 64;
constexpr double kBodyTop = 4;

}  // namespace

void drawBarBody(cairo_t* cr) {
  // A faint shadow falls on the table just above the bar.
  cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, kBodyTop);
  cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(shade, 1, 0.02, 0.03, 0.05, 0.35);
  cairo_rectangle(cr, 0, 0, kBottomBarWidth, kBodyTop);
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);

  cairo_rectangle(cr, 0, kBodyTop, kBottomBarWidth, kBottomBarHeight - kBodyTop);
  fillVerticalGradient(cr, kBodyTop, kBottomBarHeight, palette::kNightLight, palette::kNightDeep);
  cairo_rectangle(cr, 0, kBodyTop, kBottomBarWidth, 2);
  fillVerticalGradient(cr, kBodyTop, kBodyTop + 2, palette::kAmber, palette::kBrassDark);
  cairo_rectangle(cr, 0, kBodyTop + 2, kBottomBarWidth, 1);
  setColour(cr, palette::kPaper, 0.15);
  cairo_fill(cr);
}

// A tear-off calendar page built around where the game writes on it: the label from (19, 17)
// on the red header, the day's number centred on x 48 from y 36 down on the paper, with room
// either side for three digits.
void drawDayPlate(cairo_t* cr) {
  constexpr double x = kDayNumberX - 38, y = 8, w = 76, h = 53, r = 5, headerBottom = kDayNumberY - 4;
  softShadow(
      cr, 96, 64, [](cairo_t* c) { roundedRectPath(c, x, y, w, h, r); }, 0, 2, 5, 0.4);
  roundedRectPath(cr, x, y, w, h, r);
  fillVerticalGradient(cr, y, y + h, palette::kPaper, palette::kPaper.mixedWith(palette::kBrass, 0.18));
  // The header band behind the label.
  cairo_save(cr);
  roundedRectPath(cr, x, y, w, h, r);
  cairo_clip(cr);
  cairo_rectangle(cr, x, y, w, headerBottom - y);
  fillVerticalGradient(cr, y, headerBottom, palette::kSuitRed.mixedWith(palette::kAmber, 0.15), palette::kSuitRed);
  cairo_rectangle(cr, x, headerBottom, w, 1);
  setColour(cr, palette::kInk, 0.35);
  cairo_fill(cr);
  cairo_restore(cr);
  for (double ringX : {x + 10, x + w - 10}) {
    circle(cr, ringX, y + 2, 2.2);
    setColour(cr, palette::kBrass);
    cairo_fill(cr);
  }
  roundedRectPath(cr, x + 0.5, y + 0.5, w - 1, h - 1, r);
  setColour(cr, palette::kBrassDark);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

namespace {

void drawClipChannel(cairo_t* cr) {
  const double left = kFirstBulletX - 18, right = kFirstBulletX + (kBulletSlots - 1) * kBulletSpacing + 18;
  roundedRectPath(cr, left, 8, right - left, 54, 9);
  fillVerticalGradient(cr, 8, 62, palette::kNightDeep.mixedWith(palette::kInk, 0.5), palette::kNightDeep);
  roundedRectPath(cr, left + 0.5, 8.5, right - left - 1, 53, 8.5);
  setColour(cr, palette::kBrassDark, 0.9);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (int i = 0; i < kBulletSlots; ++i) {
    const double cx = kFirstBulletX + i * kBulletSpacing;
    roundedRectPath(cr, cx - 9, kBulletY - 24, 18, 48, 8);
    setColour(cr, palette::kInk, 0.35);
    cairo_fill(cr);
  }
  for (double screwX : {left + 6, right - 6})
    for (double screwY : {14.0, 56.0}) {
      circle(cr, screwX, screwY, 2);
      setColour(cr, palette::kBrass);
      cairo_fill(cr);
    }
}

}  // namespace

void drawDivider(cairo_t* cr, double x) {
  cairo_rectangle(cr, x, 12, 1, 44);
  setColour(cr, palette::kBrassDark, 0.7);
  cairo_fill(cr);
  cairo_rectangle(cr, x + 1, 12, 1, 44);
  setColour(cr, palette::kNightDeep, 0.8);
  cairo_fill(cr);
}

void drawWell(cairo_t* cr, double cx, double cy, double radius) {
  circle(cr, cx, cy, radius + 1.5);
  setColour(cr, palette::kBrassDark, 0.9);
  cairo_fill(cr);
  circle(cr, cx, cy, radius);
  cairo_pattern_t* hollow = cairo_pattern_create_radial(cx, cy - radius * 0.4, radius * 0.2, cx, cy, radius);
  const tColour inner = palette::kNightDeep.mixedWith(palette::kInk, 0.6);
  cairo_pattern_add_color_stop_rgb(hollow, 0, palette::kNight.r, palette::kNight.g, palette::kNight.b);
  cairo_pattern_add_color_stop_rgb(hollow, 1, inner.r, inner.g, inner.b);
  cairo_set_source(cr, hollow);
  cairo_fill(cr);
  cairo_pattern_destroy(hollow);
}

tCanvas drawRoundGlow(int size, double coreAlpha) {
  tCanvas glow(size, size);
  const double c = size / 2.0;
  cairo_pattern_t* light = cairo_pattern_create_radial(c, c, 0, c, c, c);
  cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 0.92, coreAlpha);
  cairo_pattern_add_color_stop_rgba(light, 0.35, palette::kAmber.r, palette::kAmber.g, palette::kAmber.b,
                                    coreAlpha * 0.6);
  cairo_pattern_add_color_stop_rgba(light, 1, palette::kBrass.r, palette::kBrass.g, palette::kBrass.b, 0);
  circle(glow.cr(), c, c, c);
  cairo_set_source(glow.cr(), light);
  cairo_fill(glow.cr());
  cairo_pattern_destroy(light);
  return glow;
}

tCanvas drawGameHud() {
  tCanvas bar(kBottomBarWidth, kBottomBarHeight);
  cairo_t* cr = bar.cr();
  drawBarBody(cr);
  drawDayPlate(cr);
  drawDivider(cr, 92);
  drawWell(cr, kWheelWellX, kSlotWellY, 29);
  drawDivider(cr, 180);
  for (int i = 0; i < kPowerUpSlots; ++i) drawWell(cr, kFirstSlotX + i * kSlotSpacing, kSlotWellY, 29);
  drawDivider(cr, 580);
  drawClipChannel(cr);
  return bar;
}

}  // namespace art
