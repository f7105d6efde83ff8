// The office's moving and glowing parts drawn over the office picture: the ceiling fan's five
// steps of turning, the monitor's glow (its hit shape) and the exit sign.
#include <cmath>

#include "tools/assetgen/art/art_text.h"
#include "tools/assetgen/hq/hq_art.h"
#include "tools/assetgen/hq/hq_layout.h"

namespace hqart {

void drawFanRod(cairo_t* cr, double centreX, double top, double bottom) {
  cairo_rectangle(cr, centreX - kFanRodHalfWidth, top, 2 * kFanRodHalfWidth, bottom - top);
  cairo_pattern_t* shine = cairo_pattern_create_linear(centreX - kFanRodHalfWidth, 0, centreX + kFanRodHalfWidth, 0);
  cairo_pattern_add_color_stop_rgb(shine, 0, palette::kBrassDark.r * 0.7, palette::kBrassDark.g * 0.7,
                                   palette::kBrassDark.b * 0.7);
  cairo_pattern_add_color_stop_rgb(shine, 0.4, palette::kAmber.r, palette::kAmber.g, palette::kAmber.b);
  cairo_pattern_add_color_stop_rgb(shine, 1, palette::kBrassDark.r * 0.6, palette::kBrassDark.g * 0.6,
                                   palette::kBrassDark.b * 0.6);
  cairo_set_source(cr, shine);
  cairo_fill(cr);
  cairo_pattern_destroy(shine);
}

namespace {

// The fan in its window's coordinates: the rod from the window's top, the motor, four blades
// seen a little from below, and a frosted bowl. The game places the window's top at the
// height of the upper plaques, so the fan hangs there, high over the room, and its blades
// sweep between the plaques' lower edge and the keepsakes' shelf; they end well inside the
// window, clear of the screen's right edge.
constexpr double kHubX = kFanWindowWidth / 2.0, kHubY = 25, kBladeReach = 92, kTilt = 0.15;

void blade(cairo_t* cr, double angle) {
  auto at = [](double r, double a) { return art::tPoint{kHubX + r * std::cos(a), kHubY + kTilt * r * std::sin(a)}; };
  art::polygonPath(cr, {at(18, angle - 0.12), at(kBladeReach, angle - 0.1), at(kBladeReach + 4, angle),
                        at(kBladeReach, angle + 0.1), at(18, angle + 0.12)});
  const double light = 0.75 + 0.25 * std::sin(angle);  // blades towards us catch the lamp
  fillAndOutline(cr, tColour::fromHex(0x6B3F22).mixedWith(palette::kBrass, 0.25 * light), palette::kAmber, 1, 0.5);
}

void drawFanStep(cairo_t* cr, int step) {
  drawFanRod(cr, kHubX, 0, kHubY - 14);
  const double turn = step * (M_PI / 2) / kFanFrames;  // four blades: a quarter turn repeats
  auto blades = [&](bool front) {
    for (int b = 0; b < 4; ++b) {
      const double a = turn + b * M_PI / 2 + 0.3;
      if ((std::sin(a) > 0) == front) blade(cr, a);
    }
  };
  blades(false);
  // Motor housing
  roundedRectPath(cr, kHubX - 22, kHubY - 16, 44, 20, 6);
  fillVerticalGradient(cr, kHubY - 16, kHubY + 4, palette::kAmber, palette::kBrassDark);
  blades(true);
  // The lamp bowl under the motor
  cairo_move_to(cr, kHubX - 16, kHubY + 4);
  cairo_curve_to(cr, kHubX - 16, kHubY + 26, kHubX + 16, kHubY + 26, kHubX + 16, kHubY + 4);
  cairo_close_path(cr);
  fillVerticalGradient(cr, kHubY + 4, kHubY + 24, palette::kPaper, tColour::fromHex(0xE8C98A));
  art::circle(cr, kHubX, kHubY + 22, 2.5);
  setColour(cr, palette::kBrassDark);
  cairo_fill(cr);
}

}  // namespace

art::tCanvas drawFan() {
  return art::drawStrip(kFanWindowWidth, kFanWindowHeight, kFanFrames, drawFanStep);
}

void monitorOutlinePath(cairo_t* cr) {
  roundedRectPath(cr, 3, 3, 196, 150, 14);
  art::polygonPath(cr, {{74, 150}, {130, 150}, {146, 186}, {58, 186}});
}

art::tCanvas drawMonitorGlow() {
  art::tCanvas canvas(kMonitorWidth, kMonitorHeight);
  cairo_t* cr = canvas.cr();
  monitorOutlinePath(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_pattern_t* light = cairo_pattern_create_radial(100, 78, 10, 100, 90, 120);
  // Added to the monitor at up to full strength: a cool lift, never a white-out.
  cairo_pattern_add_color_stop_rgb(light, 0, 0.16, 0.26, 0.34);
  cairo_pattern_add_color_stop_rgb(light, 1, 0.05, 0.11, 0.2);
  cairo_set_source(cr, light);
  cairo_fill(cr);
  cairo_pattern_destroy(light);
  return canvas;
}

art::tCanvas drawExitSign() {
  art::tCanvas canvas(kExitWidth, kExitHeight);
  cairo_t* cr = canvas.cr();
  art::softShadow(cr, kExitWidth, kExitHeight, [](cairo_t* c) { roundedRectPath(c, 2, 2, kExitWidth - 6, kExitHeight - 6, 5); },
                  2, 2, 3, 0.35);
  roundedRectPath(cr, 2, 2, kExitWidth - 6, kExitHeight - 6, 5);
  setColour(cr, palette::kBrass);
  cairo_fill(cr);
  roundedRectPath(cr, 4.5, 4.5, kExitWidth - 11, kExitHeight - 11, 3.5);
  fillVerticalGradient(cr, 4, kExitHeight - 6, tColour::fromHex(0x5E9469), palette::kSafeGreen);
  art::fitTypeface(cr, art::tTypeface::headline, "EXIT", 40, 20, 1.5);
  art::centredTextPath(cr, "EXIT", 30, kExitHeight / 2.0 - 1, 1.5);
  setColour(cr, palette::kPaper);
  cairo_fill(cr);
  // The arrow points out of the office.
  art::polygonPath(cr, {{54, 13}, {62, 13}, {62, 9}, {68, 16}, {62, 23}, {62, 19}, {54, 19}});
  cairo_fill(cr);
  return canvas;
}

}  // namespace hqart
