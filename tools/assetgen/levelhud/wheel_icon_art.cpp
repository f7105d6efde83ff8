// The prize-wheel icon of the bottom bar: a faint outline of the wheel while no token is held,
// and the token itself, a bright little prize wheel that spins in place (the click shape).
#include <cmath>

#include "tools/assetgen/levelhud/level_hud_art.h"

namespace art {

namespace {

// kWheelMid is the centre of the 64-pixel frame. A radius of 26 leaves a 6-pixel margin on every
// side for the soft shadow.
constexpr double kWheelMid = 32, kRadius = 26;

void drawToken(cairo_t* cr) {
  softShadow(
      cr, 64, 64, [](cairo_t* c) { circle(c, kWheelMid, kWheelMid, kRadius); }, 0, 2, 5, 0.4);
  circle(cr, kWheelMid, kWheelMid, kRadius);
  setColour(cr, palette::kBrass);
  cairo_fill(cr);
  const tColour segments[3] = {palette::kSuitRed, palette::kPaper, palette::kPoliceBlue};
  // Twelve wedges of π/6 (30 degrees) each. The colours cycle red, paper, blue, so each colour
  // appears four times. The wedges stop at kRadius - 4, leaving a 4-pixel brass rim around them.
  for (int i = 0; i < 12; ++i) {
    cairo_move_to(cr, kWheelMid, kWheelMid);
    cairo_arc(cr, kWheelMid, kWheelMid, kRadius - 4, i * M_PI / 6, (i + 1) * M_PI / 6);
    cairo_close_path(cr);
    setColour(cr, segments[i % 3]);
    cairo_fill(cr);
  }
  // Spokes run along the wedge borders at multiples of 30 degrees. Each rim dot is turned a
  // further π/12 (15 degrees), which puts it at the middle of its wedge, at radius kRadius - 2
  // inside the brass rim.
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6;
    cairo_move_to(cr, kWheelMid, kWheelMid);
    cairo_line_to(cr, kWheelMid + (kRadius - 4) * std::cos(a), kWheelMid + (kRadius - 4) * std::sin(a));
    setColour(cr, palette::kBrassDark);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    circle(cr, kWheelMid + (kRadius - 2) * std::cos(a + M_PI / 12), kWheelMid + (kRadius - 2) * std::sin(a + M_PI / 12), 1.2);
    setColour(cr, palette::kPaper);
    cairo_fill(cr);
  }
  // A 1.5-wide stroke on radius 25.25 covers 24.5 to 26, so the amber ring ends exactly at the
  // wheel's edge.
  circle(cr, kWheelMid, kWheelMid, kRadius - 0.75);
  setColour(cr, palette::kAmber);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // The hub's gradient runs only across its own 10-pixel height. The small paper dot up and to the
  // left reads as a highlight.
  circle(cr, kWheelMid, kWheelMid, 5);
  fillVerticalGradient(cr, kWheelMid - 5, kWheelMid + 5, palette::kAmber, palette::kBrassDark);
  circle(cr, kWheelMid - 1.5, kWheelMid - 1.5, 1.5);
  setColour(cr, palette::kPaper, 0.8);
  cairo_fill(cr);
}

// Half-transparent, so the empty icon is never a click shape.
void drawEmptyOutline(cairo_t* cr) {
  const double dash[] = {3, 3};
  cairo_set_dash(cr, dash, 2, 0);
  circle(cr, kWheelMid, kWheelMid, kRadius - 2);
  setColour(cr, palette::kPaper, 0.3);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The dash is cleared here so the spokes below are drawn solid.
  cairo_set_dash(cr, nullptr, 0, 0);
  // Six spokes, one every 60 degrees, from radius 5 to 18. They are gathered into one path and
  // stroked once at 0.2 alpha, so they stay fainter than the dashed ring.
  for (int i = 0; i < 6; ++i) {
    const double a = i * M_PI / 3;
    cairo_move_to(cr, kWheelMid + 5 * std::cos(a), kWheelMid + 5 * std::sin(a));
    cairo_line_to(cr, kWheelMid + 18 * std::cos(a), kWheelMid + 18 * std::sin(a));
  }
  setColour(cr, palette::kPaper, 0.2);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

}  // namespace

tCanvas drawWheelIcon() {
  // Frame 0 is the empty outline and frame 1 is the token, each 64 by 64.
  return drawStrip(64, 64, 2, [](cairo_t* cr, int frame) {
    if (frame == 0)
      drawEmptyOutline(cr);
    else
      drawToken(cr);
  });
}

}  // namespace art
