// The harbour city seen across the water at dusk, as one 1536 x 512 picture that the game cuts
// into three frames. The game only ever shows its right two thirds, so the landmarks stand
// there; the faded print is the same drawing turned into the tinted grey of an old television.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/assetgen/art/city_drawing.h"
#include "tools/assetgen/sequences/sequence_art.h"

namespace seqart {

namespace {

using art::circle;
using tDice = art::tSeededDice;

// City blocks stand on the waterline, and the sky gradient ends there. The quay lies 6 px lower,
// and the sheds and water start from it.
constexpr double kWaterline = 392;
constexpr double kPanoramaQuay = 398;
// The setting sun, low between the towers of the business district.
constexpr double kSunX = 1150;
constexpr double kSunY = 236;

// One set of dusk colours, built once in drawPanorama and passed by const reference to every
// layer, so all layers share the same tints.
struct tDusk {
  tColour skyTop = palette::kPoliceBlue.mixedWith(palette::kNightLight, 0.35);
  tColour skyMid = tColour::fromHex(0xA98493);
  tColour skyLow = palette::kAmber.mixedWith(palette::kBrass, 0.35);
  tColour far = tColour::fromHex(0x7E6F86);
  tColour mid = palette::kNightLight.mixedWith(tColour::fromHex(0x5A4A66), 0.45);
  tColour nearBlock = palette::kNight.mixedWith(palette::kNightDeep, 0.35);
};

// A soft round light: colour at the centre fading out to nothing at radius.
void panoramaGlow(cairo_t* cr, double cx, double cy, double radius, tColour colour, double alpha) {
  // A radial gradient from the centre out to radius: full alpha at the centre, 45% of it at 0.4 of
  // the radius, and none at the edge. The corners of the filled square lie beyond the radius, so
  // they take the last stop and stay transparent.
  cairo_pattern_t* light = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  cairo_pattern_add_color_stop_rgba(light, 0, colour.r, colour.g, colour.b, alpha);
  cairo_pattern_add_color_stop_rgba(light, 0.4, colour.r, colour.g, colour.b, alpha * 0.45);
  cairo_pattern_add_color_stop_rgba(light, 1, colour.r, colour.g, colour.b, 0);
  cairo_set_source(cr, light);
  cairo_rectangle(cr, cx - radius, cy - radius, 2 * radius, 2 * radius);
  cairo_fill(cr);
  // The context keeps its own reference to the source, so dropping ours after the fill is enough.
  cairo_pattern_destroy(light);
}

void sky(cairo_t* cr, const tDusk& dusk) {
  // The rectangle reaches the quay line at 398, but the gradient ends at 392. The last 6 rows take
  // the padded end colour, skyLow.
  cairo_rectangle(cr, 0, 0, kPanoramaWidth, kPanoramaQuay);
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, kWaterline);
  const tColour stops[] = {dusk.skyTop, dusk.skyTop.mixedWith(dusk.skyMid, 0.6), dusk.skyMid, dusk.skyLow};
  // Over the 392 px gradient these stops fall at about y = 0, 137, 267 and 392.
  const double at[] = {0, 0.35, 0.68, 1};
  for (int i = 0; i < 4; ++i) cairo_pattern_add_color_stop_rgb(gradient, at[i], stops[i].r, stops[i].g, stops[i].b);
  cairo_set_source(cr, gradient);
  cairo_fill(cr);
  cairo_pattern_destroy(gradient);
  // The sun goes down behind the towers on the right.
  panoramaGlow(cr, kSunX, kSunY, 420, palette::kAmber.mixedWith(palette::kPaper, 0.2), 0.55);
  circle(cr, kSunX, kSunY, 30);
  setColour(cr, palette::kPaper.mixedWith(palette::kAmber, 0.45), 0.95);
  cairo_fill(cr);
}

// Long streaks of cloud, lit warm from below.
void clouds(cairo_t* cr, const tDusk& dusk) {
  // A fixed seed, and every later cloud depends on how many draws come before it. Adding or
  // removing a draw reshuffles the rest.
  tDice dice(4242);
  for (int i = 0; i < 34; ++i) {
    const double y = dice.range(40, 270);
    const double x = dice.range(-100, kPanoramaWidth + 100);
    const double length = dice.range(90, 260);
    const double thickness = dice.range(5, 14);
    // Lower clouds are warmer: y = 40 mixes in about 0.27 of amber, y = 270 mixes in 0.7.
    const tColour tint = dusk.skyMid.mixedWith(palette::kAmber, 0.2 + 0.5 * y / 270);
    for (int puff = 0; puff < 4; ++puff) {
      const double px = x + dice.range(-length * 0.4, length * 0.4);
      const double py = y + dice.range(-thickness, thickness * 0.5);
      cairo_save(cr);
      cairo_translate(cr, px, py);
      // Scaling turns the unit circle into an ellipse about 0.35 to 0.6 of length wide and
      // thickness tall. The gradient is set in this scaled space, so it fades along the ellipse.
      cairo_scale(cr, length * dice.range(0.35, 0.6), thickness);
      cairo_pattern_t* soft = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
      cairo_pattern_add_color_stop_rgba(soft, 0, tint.r, tint.g, tint.b, 0.5);
      cairo_pattern_add_color_stop_rgba(soft, 1, tint.r, tint.g, tint.b, 0);
      cairo_set_source(cr, soft);
      circle(cr, 0, 0, 1);
      cairo_fill(cr);
      cairo_pattern_destroy(soft);
      // The restore undoes this puff's translate and scale before the next one.
      cairo_restore(cr);
    }
  }
}

// Insets the window area 5 px from the left, 6 px from the right, 8 px below the top and 10 px
// above the ground.
void windowGrid(cairo_t* cr, tDice& dice, double x, double top, double width, double ground, double litChance) {
  art::drawLitWindows(cr, dice, {x + 5, top + 8, x + width - 6, ground - 10, 8, 10, 3.5, 5}, litChance);
}

// A row of blocks from one end to the other; heights drawn between low and high.
void skylineRow(cairo_t* cr, std::uint32_t seed, double ground, double minWidth, double maxWidth, double low,
                double high, tColour body, double litChance) {
  tDice dice(seed);
  // Starts at −20 and runs past the right edge plus 20, so blocks cross both picture edges. Each
  // step adds width plus −8 to 4, so neighbours may overlap by up to 8 px or leave a gap of up to
  // 4.
  for (double x = -20; x < kPanoramaWidth + 20;) {
    const double width = dice.range(minWidth, maxWidth);
    const double height = dice.range(low, high);
    const double top = ground - height;
    cairo_rectangle(cr, x, top, width, height);
    // Both rectangles are in the same path, so one fill paints the block and its stepped top
    // together.
    if (dice.chance(0.3)) cairo_rectangle(cr, x + width * 0.25, top - 8, width * 0.5, 8);  // a stepped top
    setColour(cr, body);
    cairo_fill(cr);
    // The last of the west light on the sunward side of each block.
    cairo_rectangle(cr, x + width - 2, top, 2, height);
    setColour(cr, palette::kAmber, 0.18);
    cairo_fill(cr);
    // The windows draw from the same dice as the row. Any change in how many windows are drawn
    // shifts every later block's size.
    windowGrid(cr, dice, x, top, width, ground, litChance);
    x += width + dice.range(-8, 4);
  }
}

void clockTower(cairo_t* cr, double x, double ground, tColour body) {
  // A 36 × 250 shaft under a pointed roof 56 px high that overhangs 3 px on each side. It is
  // filled as one path.
  const double width = 36, height = 250;
  cairo_rectangle(cr, x, ground - height, width, height);
  cairo_move_to(cr, x - 3, ground - height);
  cairo_line_to(cr, x + width / 2, ground - height - 56);
  cairo_line_to(cr, x + width + 3, ground - height);
  cairo_close_path(cr);
  setColour(cr, body);
  cairo_fill(cr);
  // The clock face is centred 24 px below the top of the shaft.
  const double cy = ground - height + 24;
  circle(cr, x + width / 2, cy, 12);
  setColour(cr, palette::kPaper.mixedWith(palette::kAmber, 0.35), 0.95);
  cairo_fill(cr);
  cairo_set_line_width(cr, 2);
  setColour(cr, palette::kInk);
  // Two hands from the centre: one 8 px straight up, one 6 px right and 2 px down.
  cairo_move_to(cr, x + width / 2, cy);
  cairo_line_to(cr, x + width / 2, cy - 8);
  cairo_move_to(cr, x + width / 2, cy);
  cairo_line_to(cr, x + width / 2 + 6, cy + 2);
  cairo_stroke(cr);
}

void cityHall(cairo_t* cr, double x, double ground, tColour body) {
  // Body 130 × 110 with a 60 px drum centred at x + 65. A half-circle dome of radius 34 spans
  // angles π to 2π, its upper half since y grows downward. A 4 px mast stands from 74 to 54 px
  // above the roof.
  const double width = 130, height = 110;
  cairo_rectangle(cr, x, ground - height, width, height);
  cairo_rectangle(cr, x + 35, ground - height - 22, 60, 22);
  // Without a new sub-path, cairo_arc would join the rectangle's start point to the arc's start
  // with a straight line.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + 65, ground - height - 22, 34, M_PI, 2 * M_PI);
  cairo_rectangle(cr, x + 63, ground - height - 74, 4, 20);
  setColour(cr, body);
  cairo_fill(cr);
  // Amber strips every 14 px from x + 10 while below x + 122, which gives 8 strips. Each runs from
  // 26 px below the roof to 8 px above the ground.
  for (double cx = x + 10; cx < x + width - 8; cx += 14) {
    cairo_rectangle(cr, cx, ground - height + 26, 5, height - 34);
    setColour(cr, palette::kAmber, 0.35);
    cairo_fill(cr);
  }
}

// The stepped towers of the business district, each with a spire.
void tower(cairo_t* cr, tDice& dice, double x, double width, double height, double ground, tColour body) {
  // Body, two setbacks 0.7 and 0.4 of the width, and a 3 px spire to 80 px above the top, all
  // filled in one path.
  const double top = ground - height;
  cairo_rectangle(cr, x, top, width, height);
  cairo_rectangle(cr, x + width * 0.15, top - 22, width * 0.7, 22);
  cairo_rectangle(cr, x + width * 0.3, top - 40, width * 0.4, 18);
  cairo_rectangle(cr, x + width / 2 - 1.5, top - 80, 3, 40);
  setColour(cr, body);
  cairo_fill(cr);
  // Every tower takes the same dice, so their order in city() decides each one's windows.
  windowGrid(cr, dice, x, top, width, ground, 0.35);
  // The red light sits at the spire's tip, 80 px above the top.
  circle(cr, x + width / 2, top - 80, 2.5);
  setColour(cr, palette::kAlertRed);
  cairo_fill(cr);
}

void radioMast(cairo_t* cr, double x, double ground, tColour body) {
  cairo_set_line_width(cr, 2);
  setColour(cr, body);
  // Two legs rise from ±14 px at 150 px above the ground and meet 330 px up. The mast stands on
  // the skyline, not on the ground.
  cairo_move_to(cr, x - 14, ground - 150);
  cairo_line_to(cr, x, ground - 330);
  cairo_line_to(cr, x + 14, ground - 150);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1);
  // Braces every 22 px from 300 to 155 px up, which gives 7. Half is how far the left leg has come
  // inward at y: at 300 px up, half = 14 × 150 / 180 ≈ 11.7.
  for (double y = ground - 300; y < ground - 155; y += 22) {
    const double half = 14 * (ground - 150 - y) / 180;
    cairo_move_to(cr, x - 14 + half, y);
    cairo_line_to(cr, x + 14 - half, y + 22);
    cairo_stroke(cr);
  }
  // The warning light sits 2 px above the apex.
  panoramaGlow(cr, x, ground - 332, 10, palette::kAlertRed, 0.8);
  circle(cr, x, ground - 332, 2.5);
  setColour(cr, palette::kAlertRed);
  cairo_fill(cr);
}

void panoramaCrane(cairo_t* cr, double x, double ground, tColour body) {
  cairo_set_line_width(cr, 3);
  setColour(cr, body);
  // Two legs 12 px apart meet 110 px up. A jib from x − 30 to x + 60 rises 10 px to the right, and
  // a hook line hangs from x + 52 down to 60 px above the ground.
  cairo_move_to(cr, x, ground);
  cairo_line_to(cr, x + 6, ground - 110);
  cairo_line_to(cr, x + 12, ground);
  cairo_stroke(cr);
  cairo_move_to(cr, x - 30, ground - 104);
  cairo_line_to(cr, x + 60, ground - 114);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, x + 52, ground - 113);
  cairo_line_to(cr, x + 52, ground - 60);
  cairo_stroke(cr);
}

// Warehouses and sheds along the quay, the darkest and nearest layer.
void quay(cairo_t* cr, const tDusk& dusk) {
  // Each gap is 4 to 30 px, always positive, so sheds never overlap. Each gable peak rises 6 to 14
  // px above the eaves.
  tDice dice(913);
  for (double x = -10; x < kPanoramaWidth + 10;) {
    const double width = dice.range(50, 120);
    const double height = dice.range(18, 46);
    const double top = kPanoramaQuay - height;
    cairo_move_to(cr, x, kPanoramaQuay);
    cairo_line_to(cr, x, top);
    cairo_line_to(cr, x + width / 2, top - dice.range(6, 14));
    cairo_line_to(cr, x + width, top);
    cairo_line_to(cr, x + width, kPanoramaQuay);
    cairo_close_path(cr);
    setColour(cr, dusk.nearBlock);
    cairo_fill(cr);
    // The window area starts 4 px above the eaves, and few windows light (0.12).
    windowGrid(cr, dice, x, top - 4, width, kPanoramaQuay, 0.12);
    x += width + dice.range(4, 30);
  }
  // The cranes are drawn after the sheds, so they stand in front of them.
  for (double x : {560.0, 880.0, 1390.0}) panoramaCrane(cr, x, kPanoramaQuay, dusk.nearBlock);
  // A 4 px strip from 396 to 400 marks the quay edge along the whole width.
  cairo_rectangle(cr, 0, kPanoramaQuay - 2, kPanoramaWidth, 4);
  setColour(cr, dusk.nearBlock);
  cairo_fill(cr);
}

void water(cairo_t* cr, const tDusk& dusk) {
  // Water is painted after the city, so it covers anything drawn below the quay line.
  cairo_rectangle(cr, 0, kPanoramaQuay, kPanoramaWidth, kPanoramaHeight - kPanoramaQuay);
  fillVerticalGradient(cr, kPanoramaQuay, kPanoramaHeight, dusk.skyMid.mixedWith(palette::kNight, 0.45),
                       palette::kNightDeep.mixedWith(palette::kNight, 0.4));
  tDice dice(77);
  // The sun's path across the water, broken by the swell.
  for (double y = kPanoramaQuay + 4; y < kPanoramaHeight; y += dice.range(3, 6)) {
    const double spread = 20 + (y - kPanoramaQuay) * 0.9;
    const double width = dice.range(12, 40);
    cairo_rectangle(cr, kSunX + dice.range(-spread, spread) - width / 2, y, width, 1.5);
    setColour(cr, palette::kAmber.mixedWith(palette::kPaper, 0.3), dice.range(0.35, 0.8));
    cairo_fill(cr);
  }
  // Lamps of the quay shaken into short dashes.
  for (int i = 0; i < 260; ++i) {
    const double y = dice.range(kPanoramaQuay + 3, kPanoramaHeight - 2);
    const double width = dice.range(3, 11);
    cairo_rectangle(cr, dice.range(0, kPanoramaWidth), y, width, 1);
    setColour(cr, palette::kAmber, dice.range(0.2, 0.55));
    cairo_fill(cr);
  }
}

// Evening fog lying on the water at the foot of the city.
void fog(cairo_t* cr, const tDusk& dusk) {
  // The band runs from 342 to 432. It is clear at the top, peaks at 0.3 alpha at y = 396 (0.6 of
  // the way) and is clear again at the bottom.
  cairo_rectangle(cr, 0, kWaterline - 50, kPanoramaWidth, 90);
  cairo_pattern_t* band = cairo_pattern_create_linear(0, kWaterline - 50, 0, kWaterline + 40);
  const tColour c = dusk.skyLow.mixedWith(palette::kPaper, 0.3);
  cairo_pattern_add_color_stop_rgba(band, 0, c.r, c.g, c.b, 0);
  cairo_pattern_add_color_stop_rgba(band, 0.6, c.r, c.g, c.b, 0.3);
  cairo_pattern_add_color_stop_rgba(band, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, band);
  cairo_fill(cr);
  cairo_pattern_destroy(band);
}

// Layers go back to front: far row, landmarks, middle row, then city hall and the nearest tower.
// Fog goes over all of these, and the quay sits on top of the fog.
void city(cairo_t* cr, const tDusk& dusk) {
  skylineRow(cr, 17, kWaterline, 24, 60, 50, 150, dusk.far, 0.05);
  // One dice for all three towers, used in call order.
  tDice towers(61);
  clockTower(cr, 700, kWaterline, dusk.mid);
  tower(cr, towers, 1195, 62, 270, kWaterline, dusk.mid);
  tower(cr, towers, 1290, 48, 220, kWaterline, dusk.mid);
  radioMast(cr, 1470, kWaterline, dusk.mid);
  skylineRow(cr, 33, kWaterline, 30, 72, 60, 190, dusk.mid, 0.22);
  cityHall(cr, 940, kWaterline, dusk.mid.mixedWith(dusk.nearBlock, 0.4));
  tower(cr, towers, 1060, 54, 180, kWaterline, dusk.mid.mixedWith(dusk.nearBlock, 0.4));
  fog(cr, dusk);
  quay(cr, dusk);
}

// The television print: each pixel's brightness, flattened a little, between a cool dark and a
// warm paper white.
void fadeToTelevisionGrey(art::tCanvas& canvas) {
  // Flush before reading raw pixels; mark_dirty afterwards tells cairo they changed.
  cairo_surface_flush(canvas.surface());
  unsigned char* data = cairo_image_surface_get_data(canvas.surface());
  const int stride = cairo_image_surface_get_stride(canvas.surface());
  const tColour dark = palette::kNightDeep.mixedWith(palette::kInk, 0.3);
  const tColour light = palette::kPaper.mixedWith(palette::kPoliceBlue, 0.12);
  for (int y = 0; y < canvas.height(); ++y) {
    // Rows are found by stride, since a row may hold more bytes than width × 4.
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < canvas.width(); ++x) {
      const std::uint32_t p = row[x];
      // Each pixel is read as a 32-bit word with red, green and blue in bits 16–23, 8–15 and 0–7.
      // The weights add to 1, so lum lies in 0–1. t maps that to 0.08–0.92, so neither end colour
      // is reached: mid grey 128 gives lum ≈ 0.502 and t ≈ 0.50.
      const double lum = (0.3 * ((p >> 16) & 255) + 0.59 * ((p >> 8) & 255) + 0.11 * (p & 255)) / 255.0;
      const double t = 0.08 + 0.84 * lum;
      const tColour c = dark.mixedWith(light, t);
      // The alpha byte is set to 0xFF, so every pixel comes out opaque.
      row[x] = 0xFF000000u | std::uint32_t(std::lround(c.r * 255)) << 16 | std::uint32_t(std::lround(c.g * 255)) << 8 |
               std::uint32_t(std::lround(c.b * 255));
    }
  }
  cairo_surface_mark_dirty(canvas.surface());
}

}  // namespace

// Both tones draw the same scene. The faded tone is a pass over the finished pixels.
art::tCanvas drawPanorama(tPanoramaTone tone) {
  art::tCanvas canvas(kPanoramaWidth, kPanoramaHeight);
  cairo_t* cr = canvas.cr();
  const tDusk dusk;
  // Order matters: each layer paints over the ones before it.
  sky(cr, dusk);
  clouds(cr, dusk);
  city(cr, dusk);
  water(cr, dusk);
  if (tone == tPanoramaTone::faded) fadeToTelevisionGrey(canvas);
  return canvas;
}

}  // namespace seqart
