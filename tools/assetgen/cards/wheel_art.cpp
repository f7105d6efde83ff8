// The prize wheel: twelve segments of 30 degrees (segment k centred on image angle -30k, so it
// lies under the pointer on the right when the wheel has turned by 30k), a motion-blurred copy,
// the brass frame, the middle buttons, the pointer, a segment highlight and the blue light.
#include <cmath>
#include <string>

#include "tools/assetgen/cards/card_painter.h"
#include "tools/assetgen/cards/level_extras_art.h"
#include "tools/assetgen/core/generator.h"

namespace cardart {

namespace {

constexpr int kWheelSize = 320;
constexpr double kWheelRadius = 148;
constexpr double kSegment = M_PI / 6;

struct tSegmentLook {
  const char* label;
  unsigned colour;
};
// What each segment pays (cash up or down, cards back to the stack or drawn from it).
const tSegmentLook kSegments[12] = {
    {"+$50", 0x4F7F5A}, {"-$", 0xD23A2E}, {"-$", 0x9E2A2B}, {"+$", 0x4F7F5A}, {"BACK", 0x3C6E9F}, {"+$30", 0x2F6B4F},
    {"BACK", 0x2B4468}, {"BACK", 0x3C6E9F}, {"-$", 0xD23A2E}, {"DRAW", 0xB8732A}, {"+$", 0x4F7F5A}, {"BACK", 0x2B4468},
};

double segmentAngle(int k) { return -k * kSegment; }

void wheelFace(cairo_t* cr, bool blurred) {
  const double c = kWheelSize / 2.0;
  for (int k = 0; k < 12; ++k) {
    const double a = segmentAngle(k);
    cairo_move_to(cr, c, c);
    cairo_arc(cr, c, c, kWheelRadius, a - kSegment / 2, a + kSegment / 2);
    cairo_close_path(cr);
    setColour(cr, hex(kSegments[k].colour), blurred ? 0.75 : 1.0);
    cairo_fill_preserve(cr);
    setColour(cr, kPaper, blurred ? 0.3 : 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    if (blurred) continue;
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_rotate(cr, a);
    setColour(cr, kPaper);
    centredText(cr, kSegments[k].label, kWheelRadius * 0.7, 0, 18);
    cairo_restore(cr);
  }
  if (blurred) {
    // Rings of colour smeared around the wheel stand in for the spin's blur.
    for (int r = 20; r < kWheelRadius; r += 6) {
      cairo_arc(cr, c, c, r, 0, 2 * M_PI);
      cairo_set_source_rgba(cr, 1, 1, 1, 0.05);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
    }
  }
}

void wheelFrame(cairo_t* cr) {
  const double c = kWheelSize / 2.0;
  cairo_arc(cr, c, c, kWheelRadius + 8, 0, 2 * M_PI);
  cairo_arc_negative(cr, c, c, kWheelRadius - 2, 2 * M_PI, 0);
  setColour(cr, kBrass);
  cairo_fill(cr);
  for (int k = 0; k < 24; ++k) {
    const double a = k * M_PI / 12;
    cairo_arc(cr, c + std::cos(a) * (kWheelRadius + 3), c + std::sin(a) * (kWheelRadius + 3), 3, 0, 2 * M_PI);
    setColour(cr, k % 2 ? kAmber : hex(0xFFF3D6));
    cairo_fill(cr);
  }
}

// Frame 0 ready, 1 stop used, 2 the stop button's highlight, 3 the close button's highlight.
void wheelButtons(cairo_t* cr, int frame) {
  const double c = 64;
  auto half = [&](double from, double to) {
    cairo_move_to(cr, c, c);
    cairo_arc(cr, c, c, 44, from, to);
    cairo_close_path(cr);
  };
  if (frame >= 2) {
    frame == 2 ? half(M_PI, 2 * M_PI) : half(0, M_PI);
    cairo_set_source_rgba(cr, 1, 0.9, 0.6, 0.9);
    cairo_fill(cr);
    return;
  }
  half(M_PI, 2 * M_PI);
  setColour(cr, frame == 0 ? hex(0xD23A2E) : hex(0x6B6B6B));
  cairo_fill(cr);
  half(0, M_PI);
  setColour(cr, kNightLight);
  cairo_fill(cr);
  cairo_arc(cr, c, c, 44, 0, 2 * M_PI);
  setColour(cr, kBrass);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  setColour(cr, kPaper);
  centredText(cr, "STOP", c, c - 18, 16);
  centredText(cr, "CLOSE", c, c + 18, 13);
}

void wheelArrow(cairo_t* cr) {
  cairo_move_to(cr, 4, 24);
  cairo_line_to(cr, 44, 8);
  cairo_line_to(cr, 44, 40);
  cairo_close_path(cr);
  fillAndOutline(cr, kAmber, kInk, 2);
}

// The highlight is drawn with its handle (25, 64) 50 pixels out from the centre, so the wheel's
// centre sits 25 pixels left of the picture.
void segmentHighlight(cairo_t* cr) {
  const double ax = -25, ay = 64;
  cairo_move_to(cr, ax + 40 * std::cos(kSegment / 2), ay - 40 * std::sin(kSegment / 2));
  cairo_arc(cr, ax, ay, kWheelRadius, -kSegment / 2, kSegment / 2);
  cairo_arc_negative(cr, ax, ay, 40, kSegment / 2, -kSegment / 2);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 1, 0.95, 0.7, 0.8);
  cairo_fill(cr);
}

void blueLight(cairo_t* cr) {
  cairo_pattern_t* wash = cairo_pattern_create_radial(32, 40, 0, 32, 40, 60);
  cairo_pattern_add_color_stop_rgba(wash, 0, 0.4, 0.6, 1, 0.9);
  cairo_pattern_add_color_stop_rgba(wash, 1, 0.1, 0.2, 0.6, 0);
  cairo_set_source(cr, wash);
  cairo_paint(cr);
  cairo_pattern_destroy(wash);
}

}  // namespace

void writeWheelArt(tGenContext& ctx) {
  writeImage(ctx, "graphics/cards/wheel.png", kWheelSize, kWheelSize, [](cairo_t* cr) { wheelFace(cr, false); });
  writeImage(ctx, "graphics/cards/wheelblur.png", kWheelSize, kWheelSize, [](cairo_t* cr) { wheelFace(cr, true); });
  writeImage(ctx, "graphics/cards/wheelframe.png", kWheelSize, kWheelSize, wheelFrame);
  writeStrip(ctx, "graphics/cards/wheelmiddle.png", 128, 128, 4, wheelButtons);
  writeImage(ctx, "graphics/cards/wheelarrow.png", 48, 48, wheelArrow);
  writeImage(ctx, "graphics/cards/seghighlight.png", 128, 128, segmentHighlight);
  writeImage(ctx, "graphics/cards/blues.png", 64, 128, blueLight);
}

}  // namespace cardart
