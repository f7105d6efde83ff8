// The click-for-more icon (a desk mouse whose left button blinks, and its glow) and the amber
// light laid over a hovered button of the map's bottom bar.
#include "tools/assetgen/levelhud/level_hud_art.h"
#include "tools/assetgen/maphud/map_hud_art.h"

namespace art {

namespace {

void mousePath(cairo_t* cr) { roundedRectPath(cr, 8, 3, 16, 26, 8); }

// The mouse: a dark body (the waiting count is written on it in white) under a brass edge;
// frame 1 lights the left button.
void drawMouse(cairo_t* cr, bool lit) {
  mousePath(cr);
  fillVerticalGradient(cr, 3, 29, palette::kNightLight, palette::kNightDeep);
  cairo_save(cr);
  mousePath(cr);
  cairo_clip(cr);
  cairo_rectangle(cr, 8, 3, 8, 10);
  setColour(cr, lit ? palette::kAmber : palette::kNightLight.mixedWith(palette::kPaper, 0.25));
  cairo_fill(cr);
  cairo_rectangle(cr, 8, 12.5, 16, 1);
  cairo_rectangle(cr, 15.5, 3, 1, 10);
  setColour(cr, palette::kBrassDark);
  cairo_fill(cr);
  cairo_restore(cr);
  roundedRectPath(cr, 8.5, 3.5, 15, 25, 7.5);
  setColour(cr, palette::kBrass);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

}  // namespace

tCanvas drawClickMouse() {
  const tCanvas glow = drawRoundGlow(kClickIconSize, 0.8);
  return drawStrip(kClickIconSize, kClickIconSize, 3, [&](cairo_t* cr, int frame) {
    if (frame < 2) {
      drawMouse(cr, frame == 1);
      return;
    }
    cairo_set_source_surface(cr, glow.surface(), 0, 0);
    cairo_paint(cr);
  });
}

tCanvas drawHudHover() {
  tCanvas light(kHoverSize, kHoverSize);
  cairo_t* cr = light.cr();
  // Over the button plate (x 4 to 60, y 9 to 59): strong enough everywhere to be its hit shape.
  cairo_pattern_t* glow = cairo_pattern_create_radial(32, 34, 4, 32, 34, 34);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.8, 0.95);
  cairo_pattern_add_color_stop_rgba(glow, 1, palette::kAmber.r, palette::kAmber.g, palette::kAmber.b, 0.6);
  roundedRectPath(cr, 4, 9, 56, 50, 9);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  return light;
}

}  // namespace art
