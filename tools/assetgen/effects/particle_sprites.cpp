// Drawing the particle images: radial fades and simple shapes in white and grey.
#include "tools/assetgen/effects/particle_sprites.h"

#include <cmath>

namespace fx {

namespace {

// Fills a circle of diameter `size` with a radial fade of one grey: coreAlpha at the centre, 70%
// of it at innerStop (a fraction of the radius), transparent at the rim. sparkSprite's 16 px dot
// has full alpha at the centre and 0.7 at 2.4 px out.
art::tCanvas radialFade(int size, double innerStop, double grey, double coreAlpha) {
  art::tCanvas canvas(size, size);
  const double c = size / 2.0;
  cairo_pattern_t* fade = cairo_pattern_create_radial(c, c, 0, c, c, c);
  cairo_pattern_add_color_stop_rgba(fade, 0, grey, grey, grey, coreAlpha);
  cairo_pattern_add_color_stop_rgba(fade, innerStop, grey, grey, grey, coreAlpha * 0.7);
  cairo_pattern_add_color_stop_rgba(fade, 1, grey, grey, grey, 0);
  art::circle(canvas.cr(), c, c, c);
  cairo_set_source(canvas.cr(), fade);
  cairo_fill(canvas.cr());
  cairo_pattern_destroy(fade);
  return canvas;
}

// Over a soft glow of alpha 0.6, the path steps around in 45° turns from the top: even points
// reach the edge (right, bottom, left, top) and odd ones sit 2.2 px from the centre. This gives
// four narrow points.
art::tCanvas drawStar() {
  constexpr int kSize = 32;
  art::tCanvas canvas = radialFade(kSize, 0.15, 1, 0.6);
  cairo_t* cr = canvas.cr();
  const double c = kSize / 2.0;
  cairo_move_to(cr, c, 0);
  for (int i = 1; i <= 8; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 4, r = i % 2 ? 2.2 : c;
    cairo_line_to(cr, c + r * std::cos(a), c + r * std::sin(a));
  }
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_fill(cr);
  return canvas;
}

// Strokes the same circle three times, at widths 8 and 5 with alpha 0.25 and then 2 fully opaque,
// so a sharp line sits inside a soft halo. The widest stroke reaches 31 px from the centre, inside
// the 32 px half-size.
art::tCanvas drawRing() {
  constexpr int kSize = 64;
  art::tCanvas canvas(kSize, kSize);
  cairo_t* cr = canvas.cr();
  for (int pass = 0; pass < 3; ++pass) {
    art::circle(cr, kSize / 2.0, kSize / 2.0, 27);
    cairo_set_source_rgba(cr, 1, 1, 1, pass == 2 ? 1.0 : 0.25);
    cairo_set_line_width(cr, pass == 0 ? 8 : pass == 1 ? 5 : 2);
    cairo_stroke(cr);
  }
  return canvas;
}

art::tCanvas drawPuff() {
  constexpr int kSize = 48;
  art::tCanvas canvas(kSize, kSize);
  cairo_t* cr = canvas.cr();
  // Three overlapping soft lobes make an uneven cloud.
  const double lobes[3][3] = {{20, 26, 15}, {29, 22, 13}, {25, 30, 12}};
  // Each lobe is {centre x, centre y, radius}, fading from alpha 0.55 to 0. Where lobes overlap
  // their alpha builds up, making the cloud denser there.
  for (const auto& lobe : lobes) {
    cairo_pattern_t* fade = cairo_pattern_create_radial(lobe[0], lobe[1], 0, lobe[0], lobe[1], lobe[2]);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0.85, 0.85, 0.85, 0.55);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0.85, 0.85, 0.85, 0);
    art::circle(cr, lobe[0], lobe[1], lobe[2]);
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
  }
  return canvas;
}

}  // namespace

// `draw` is a function, so an image is only drawn when a library's archive is built.
tParticleImage sparkSprite() {
  return {"spark.png", [] { return radialFade(16, 0.3, 1, 1); }};
}
tParticleImage glowSprite() {
  return {"glow.png", [] { return radialFade(64, 0.1, 1, 0.8); }};
}
tParticleImage starSprite() { return {"star.png", drawStar}; }
tParticleImage ringSprite() { return {"ring.png", drawRing}; }
tParticleImage puffSprite() { return {"puff.png", drawPuff}; }

}  // namespace fx
