// The front end's backdrop. The skyline and the sky are panoramas whose last frame joins the
// first, since the game scrolls them endlessly; every random choice comes from a fixed seed.
#include "tools/assetgen/art/frontend_art.h"

#include <cmath>
#include <cstdint>

#include "tools/assetgen/art/city_drawing.h"

namespace art {

namespace {

constexpr int kPanoramaWidth = 1024;

// Where panorama x lands in the picture: shifted by the start column and wrapped, so a shape
// that crosses an end is drawn on both. A panorama drawn from another start column is the same
// picture rolled sideways, which is what makes it seamless.
class tPanorama {
 public:
  explicit tPanorama(int startColumn) : startColumn_(startColumn) {}
  template <typename tDraw>
  void place(double x, double width, tDraw drawAt) const {
    // The second fmod after adding the width brings negative offsets into 0 to 1024. For example,
    // x 10 at start 100 gives -90, then 934. A shape 100 wide there is also drawn at -90, so its
    // right part shows at the left edge. A shape is drawn at most twice.
    const double at = std::fmod(std::fmod(x - startColumn_, kPanoramaWidth) + kPanoramaWidth, kPanoramaWidth);
    drawAt(at);
    if (at + width > kPanoramaWidth) drawAt(at - kPanoramaWidth);
  }

 private:
  int startColumn_;
};

// There are five kinds, matching int(dice.range(0, 5)) in skylineLayer, which is 0 to 4 because
// unit() stays below 1.
enum class tRoof { flat, stepped, spire, dome, tank };

struct tBuilding {
  double x, width, height;
  tRoof roof;
};

// Adds the block and its roof as sub-paths of the current path, for the caller to fill in one go.
// In cairo's y-down space the dome's arc from pi to 2 pi passes straight up, so it is the upper
// half circle.
void roofPath(cairo_t* cr, const tBuilding& b, double x, double ground) {
  const double top = ground - b.height;
  cairo_rectangle(cr, x, top, b.width, b.height);
  switch (b.roof) {
    case tRoof::flat:
      break;
    case tRoof::stepped:
      cairo_rectangle(cr, x + b.width * 0.2, top - 5, b.width * 0.6, 5);
      cairo_rectangle(cr, x + b.width * 0.35, top - 9, b.width * 0.3, 4);
      break;
    case tRoof::spire:
      cairo_move_to(cr, x + b.width * 0.3, top);
      cairo_line_to(cr, x + b.width * 0.5, top - 18);
      cairo_line_to(cr, x + b.width * 0.7, top);
      cairo_close_path(cr);
      break;
    case tRoof::dome:
      cairo_new_sub_path(cr);
      cairo_arc(cr, x + b.width / 2, top, b.width * 0.3, M_PI, 2 * M_PI);
      cairo_close_path(cr);
      break;
    case tRoof::tank:
      cairo_rectangle(cr, x + b.width * 0.55, top - 6, 6, 6);
      cairo_rectangle(cr, x + b.width * 0.2, top - 4, 2, 4);
      break;
  }
}

void windows(cairo_t* cr, tSeededDice& dice, const tBuilding& b, double x, double ground, double litChance) {
  // The windows are 2 by 2.5 px on a 4 by 5 pitch, kept 3 px in from the sides, 4 px below the top
  // and 6 px above the ground.
  drawLitWindows(cr, dice, {x + 3, ground - b.height + 4, x + b.width - 3, ground - 6, 4, 5, 2, 2.5}, litChance);
}

void skylineLayer(cairo_t* cr, const tPanorama& view, std::uint32_t seed, double ground, double minHeight,
                  double maxHeight, tColour body, tColour rim, double litChance) {
  tSeededDice dice(seed);
  // Each block moves x on by its width plus -6 to 3, so neighbours overlap by up to 6 px or leave
  // up to 3 px of gap. Since widths are at least 16, the loop always advances.
  for (double x = 0; x < kPanoramaWidth;) {
    tBuilding b{x, dice.range(16, 44), dice.range(minHeight, maxHeight), tRoof(int(dice.range(0, 5)))};
    // Windows get their own dice, seeded from the layer seed and the block's x (seed 11 at x 30
    // gives 221), so the layer's rolls never depend on how many windows there are.
    tSeededDice windowDice(std::uint32_t(seed + x * 7));
    view.place(b.x, b.width, [&](double at) {
      roofPath(cr, b, at, ground);
      setColour(cr, body);
      cairo_fill(cr);
      // The last light of the west catches the left edge of each block.
      cairo_rectangle(cr, at, ground - b.height, 1.2, b.height);
      setColour(cr, rim, 0.5);
      cairo_fill(cr);
      // A fresh copy for each call, so a block drawn at both ends of the picture gets the same
      // windows twice.
      tSeededDice sameWindows = windowDice;
      windows(cr, sameWindows, b, at, ground, litChance);
    });
    x += b.width + dice.range(-6, 3);
  }
}

void harbourCrane(cairo_t* cr, const tPanorama& view, double x, double ground, tColour body) {
  // The mast's feet stand at the placed position and 8 px right of it and meet 70 px up. The jib
  // runs from 20 px left to 30 px right, and the cable hangs down to 40 px above the ground.
  view.place(x - 20, 50, [&](double at) {
    cairo_set_line_width(cr, 2);
    setColour(cr, body);
    cairo_move_to(cr, at, ground);
    cairo_line_to(cr, at + 4, ground - 70);
    cairo_line_to(cr, at + 8, ground);
    cairo_stroke(cr);
    cairo_move_to(cr, at - 20, ground - 66);
    cairo_line_to(cr, at + 30, ground - 72);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 0.8);
    cairo_move_to(cr, at + 26, ground - 71);
    cairo_line_to(cr, at + 26, ground - 40);
    cairo_stroke(cr);
    circle(cr, at + 4, ground - 71, 1.2);
    setColour(cr, palette::kAlertRed);
    cairo_fill(cr);
  });
}

void harbourWater(cairo_t* cr, const tPanorama& view, double top) {
  // The water fills from the ground line down to row 128, and the fixed seed 77 gives every build
  // the same 140 amber glints.
  cairo_rectangle(cr, 0, top, kPanoramaWidth, 128 - top);
  fillVerticalGradient(cr, top, 128, palette::kNightDeep.mixedWith(palette::kNightLight, 0.3), palette::kNightDeep);
  tSeededDice dice(77);
  for (int i = 0; i < 140; ++i) {
    const double x = dice.range(0, kPanoramaWidth);
    const double y = dice.range(top + 1, 127);
    const double w = dice.range(2, 7);
    view.place(x, w, [&](double at) {
      cairo_rectangle(cr, at, y, w, 0.8);
      setColour(cr, palette::kAmber, dice.range(0.25, 0.6));
      cairo_fill(cr);
    });
  }
}

void cloud(cairo_t* cr, const tPanorama& view, tSeededDice& dice, double cx, double cy, double size) {
  // int(range(5, 9)) gives 5 to 8 puffs. Each is an ellipse whose height is 0.3 to 0.45 of its
  // width.
  const int puffs = int(dice.range(5, 9));
  for (int p = 0; p < puffs; ++p) {
    const double px = cx + dice.range(-size, size);
    const double py = cy + dice.range(-size * 0.15, size * 0.15);
    const double rx = size * dice.range(0.35, 0.7);
    const double ry = rx * dice.range(0.3, 0.45);
    view.place(px - rx, 2 * rx, [&](double at) {
      // Scaling a unit circle makes the ellipse, and the gradient set under that scale stretches
      // with it; its focus above the centre lightens the top. Restore ends the scale before the
      // next puff.
      cairo_save(cr);
      cairo_translate(cr, at + rx, py);
      cairo_scale(cr, rx, ry);
      cairo_pattern_t* puff = cairo_pattern_create_radial(0, -0.3, 0, 0, 0, 1);
      const tColour top = palette::kNightLight.mixedWith(palette::kPaper, 0.18);
      const tColour under = palette::kNightLight.mixedWith(palette::kBrass, 0.35);
      cairo_pattern_add_color_stop_rgba(puff, 0, top.r, top.g, top.b, 0.35);
      cairo_pattern_add_color_stop_rgba(puff, 0.7, under.r, under.g, under.b, 0.18);
      cairo_pattern_add_color_stop_rgba(puff, 1, under.r, under.g, under.b, 0);
      cairo_set_source(cr, puff);
      circle(cr, 0, 0, 1);
      cairo_fill(cr);
      cairo_pattern_destroy(puff);
      cairo_restore(cr);
    });
  }
}

}  // namespace

tCanvas drawCitySkyline(int startColumn) {
  tCanvas city(kPanoramaWidth, 128);
  cairo_t* cr = city.cr();
  const tPanorama view(startColumn);
  const double ground = 118;
  // The back row comes first: taller, dimmer and with fewer lit windows. The cranes go between the
  // rows so the front row covers their feet, and the water comes last, below the ground line at
  // 118.
  skylineLayer(cr, view, 11, ground, 45, 100, palette::kNightLight.mixedWith(palette::kNight, 0.45), palette::kBrass,
               0.12);
  harbourCrane(cr, view, 180, ground, palette::kNight);
  harbourCrane(cr, view, 700, ground, palette::kNight);
  skylineLayer(cr, view, 29, ground, 18, 62, palette::kNightDeep.mixedWith(palette::kNight, 0.3), palette::kAmber,
               0.28);
  harbourWater(cr, view, ground);
  return city;
}

tCanvas drawCloudSky(int startColumn) {
  tCanvas sky(kPanoramaWidth, 512);
  cairo_t* cr = sky.cr();
  const tPanorama view(startColumn);
  cairo_rectangle(cr, 0, 0, kPanoramaWidth, 512);
  cairo_pattern_t* dusk = cairo_pattern_create_linear(0, 0, 0, 512);
  const tColour stops[] = {palette::kNightDeep, palette::kNight, palette::kNightLight,
                           palette::kNightLight.mixedWith(palette::kBrass, 0.45),
                           palette::kBrass.mixedWith(palette::kAmber, 0.3)};
  const double at[] = {0, 0.35, 0.62, 0.85, 1};
  for (int i = 0; i < 5; ++i) cairo_pattern_add_color_stop_rgb(dusk, at[i], stops[i].r, stops[i].g, stops[i].b);
  cairo_set_source(cr, dusk);
  cairo_fill(cr);
  cairo_pattern_destroy(dusk);

  tSeededDice dice(5);
  // There are 90 stars in the top 170 px. The same dice then places the clouds, so their positions
  // follow from the star rolls.
  for (int i = 0; i < 90; ++i) {
    const double x = dice.range(0, kPanoramaWidth), y = dice.range(0, 170);
    const double radius = dice.range(0.5, 1.1), alpha = dice.range(0.3, 0.8);
    view.place(x - radius, 2 * radius, [&](double at) {
      circle(cr, at + radius, y, radius);
      setColour(cr, palette::kPaper, alpha);
      cairo_fill(cr);
    });
  }
  for (int i = 0; i < 26; ++i) {
    const double y = dice.range(60, 400);
    // Lower clouds are larger: the factor 0.6 + y/500 is 0.72 at y 60 and 1.4 at y 400.
    cloud(cr, view, dice, dice.range(0, kPanoramaWidth), y, dice.range(40, 110) * (0.6 + y / 500));
  }
  return sky;
}

tCanvas drawBird() {
  return drawStrip(64, 64, 9, [](cairo_t* cr, int frame) {
    // One full wing beat over the nine frames: tips from high above the body to below it.
    const double beat = std::sin(2 * M_PI * frame / 9.0);
    // In frame 0 the tips are level with the body at 32. Frame 2 (beat 0.98) lifts them to about
    // 16 and frame 7 (beat -0.98) drops them to about 48. A tenth frame would repeat frame 0, so
    // the loop closes.
    const double tipY = 32 - 16 * beat;
    const double elbowY = 31 - 7 * beat;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, palette::kNightDeep);
    for (int side : {-1, 1}) {
      cairo_move_to(cr, 32, 32);
      // Two curves per wing, mirrored by side: from the body centre to an elbow 13 px out, then on
      // to the tip 28 px out.
      cairo_curve_to(cr, 32 + side * 6, elbowY - 2, 32 + side * 10, elbowY, 32 + side * 13, elbowY);
      cairo_curve_to(cr, 32 + side * 19, elbowY + 1, 32 + side * 24, tipY - 1, 32 + side * 28, tipY);
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
    }
    // Body with the head to the right, the way it flies.
    cairo_save(cr);
    cairo_translate(cr, 33, 33);
    cairo_scale(cr, 9, 3.6);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
    cairo_fill(cr);
    circle(cr, 42, 31.5, 3);
    cairo_fill(cr);
    cairo_move_to(cr, 44.5, 30.5);
    cairo_line_to(cr, 48.5, 32);
    cairo_line_to(cr, 44.5, 33);
    setColour(cr, palette::kBrassDark);
    cairo_fill(cr);
  });
}

tCanvas drawPlane() {
  // Drawn around the centre (80, 32) and tipped by atan 0.1, about 5.7 degrees; later parts cover
  // earlier ones.
  tCanvas plane(160, 64);
  cairo_t* cr = plane.cr();
  cairo_translate(cr, 80, 32);
  cairo_rotate(cr, std::atan(0.1));  // climbing as it flies left
  const tColour body = palette::kNight.mixedWith(palette::kNightLight, 0.5);
  auto fuselage = [](cairo_t* c) {
    cairo_move_to(c, -68, 2);
    cairo_curve_to(c, -68, -6, -60, -7, -50, -7);
    cairo_line_to(c, 40, -6);
    cairo_line_to(c, 68, -12);
    cairo_line_to(c, 70, -8);
    cairo_curve_to(c, 58, 2, 50, 6, 36, 7);
    cairo_line_to(c, -56, 7);
    cairo_curve_to(c, -64, 7, -68, 5, -68, 2);
    cairo_close_path(c);
  };
  // Tail fin and tailplane.
  cairo_move_to(cr, 44, -6);
  cairo_line_to(cr, 62, -28);
  cairo_line_to(cr, 70, -28);
  cairo_line_to(cr, 68, -9);
  cairo_close_path(cr);
  setColour(cr, body);
  cairo_fill(cr);
  cairo_rectangle(cr, 50, -10, 22, 3);
  cairo_fill(cr);
  // The far wing behind the body, then the body, then the near wing and engines.
  cairo_move_to(cr, -12, 0);
  cairo_line_to(cr, 8, -14);
  cairo_line_to(cr, 16, -14);
  cairo_line_to(cr, 6, 0);
  cairo_close_path(cr);
  setColour(cr, body.mixedWith(palette::kNightDeep, 0.4));
  cairo_fill(cr);
  fuselage(cr);
  fillVerticalGradient(cr, -7, 7, body.mixedWith(palette::kPaper, 0.15), body);
  cairo_move_to(cr, -52, 6.5);
  cairo_line_to(cr, 34, 6.5);
  setColour(cr, palette::kBrass, 0.7);  // lit from below by the city
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  for (double wx = -46; wx < 30; wx += 6) {
    cairo_rectangle(cr, wx, -3, 3, 2.5);
    setColour(cr, palette::kAmber, 0.95);
    cairo_fill(cr);
  }
  cairo_move_to(cr, -16, 3);
  cairo_line_to(cr, 14, 22);
  cairo_line_to(cr, 22, 22);
  cairo_line_to(cr, 8, 3);
  cairo_close_path(cr);
  setColour(cr, body.mixedWith(palette::kNightDeep, 0.2));
  cairo_fill(cr);
  for (double ex : {-6.0, 6.0}) {
    // The engines sit at -6 and 6. The term (ex + 6) * 0.6 drops the right one 7.2 px lower, and
    // each gets a pale ellipse at its front.
    roundedRectPath(cr, ex - 8, 6 + (ex + 6) * 0.6, 14, 5, 2.5);
    setColour(cr, body.mixedWith(palette::kNightDeep, 0.3));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, ex - 9, 8.5 + (ex + 6) * 0.6);
    cairo_scale(cr, 1.2, 6);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
    setColour(cr, palette::kPaper, 0.3);
    cairo_fill(cr);
  }
  // A red light on the near wing's outer edge, and a white one at the top of the fin.
  circle(cr, 19, 22, 1.5);
  setColour(cr, palette::kAlertRed);
  cairo_fill(cr);
  circle(cr, 69, -28, 1.3);
  setColour(cr, palette::kPaper);
  cairo_fill(cr);
  return plane;
}

tCanvas drawOverlay() {
  // The game tints this black: only the alpha counts, so the colour is white and never the
  // black that a masked load would punch out.
  tCanvas overlay(200, 150);
  cairo_t* cr = overlay.cr();
  // The unit radial becomes an ellipse 100 by 80 px about (100, 70). The stops run from radius
  // 0.35 to 1.45, so alpha is 0 within 35 px across and 28 px up or down of the centre. It is 0.28
  // at radius 0.955 and close to 0.8 at the corners, radius about 1.41.
  cairo_translate(cr, 100, 70);
  cairo_scale(cr, 100, 80);
  cairo_pattern_t* vignette = cairo_pattern_create_radial(0, 0, 0.35, 0, 0, 1.45);
  cairo_pattern_add_color_stop_rgba(vignette, 0, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(vignette, 0.55, 1, 1, 1, 0.28);
  cairo_pattern_add_color_stop_rgba(vignette, 1, 1, 1, 1, 0.8);
  cairo_set_source(cr, vignette);  // the gradient keeps the ellipse's coordinates
  // Back to pixel space, so the paint covers all 200 by 150 pixels.
  cairo_identity_matrix(cr);
  cairo_paint(cr);
  cairo_pattern_destroy(vignette);
  return overlay;
}

}  // namespace art
