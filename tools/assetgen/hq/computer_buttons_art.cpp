// The computer's icons and buttons: the two info icons, the power button, the warrant and
// close-case button with its highlights, and the clue-matching button with its highlights.
// Every face is a round button whose disc is its click shape.
#include <cmath>

#include "tools/assetgen/art/art_text.h"
#include "tools/assetgen/hq/hq_art.h"

namespace hqart {

namespace {

// Faces sit on 64 x 64 frames centred at 32; the rim radius of 27 leaves 5 pixels of margin round
// each side.
constexpr double kButtonCentre = 32, kButtonRadius = 27;

void buttonFace(cairo_t* cr, double cx, double cy, double r, tColour top, tColour bottom) {
  // Layers are drawn bottom up: the shadow, the brass rim disc, the coloured face inset by 3
  // pixels, then a pale 1-pixel ring at r - 3.5.
  art::softShadow(cr, int(cx * 2), int(cy * 2), [=](cairo_t* c) { art::circle(c, cx, cy, r); }, 0, 2, 4, 0.4);
  art::circle(cr, cx, cy, r);
  fillVerticalGradient(cr, cy - r, cy + r, palette::kAmber, palette::kBrassDark);
  art::circle(cr, cx, cy, r - 3);
  // The gradient spans the full rim, cy - r to cy + r, even though the face disc is 3 pixels
  // smaller.
  fillVerticalGradient(cr, cy - r, cy + r, top, bottom);
  art::circle(cr, cx, cy, r - 3.5);
  setColour(cr, palette::kPaper, 0.3);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// The highlight that pulses round a button: a soft ring hugging its rim.
void pulseRing(cairo_t* cr) {
  // The gradient runs from radius 21 to 31, transparent at both ends and strongest at 0.55, which
  // is 21 + 5.5 = 26.5, right on the rim of 27.
  cairo_pattern_t* ring = cairo_pattern_create_radial(kButtonCentre, kButtonCentre, kButtonRadius - 6, kButtonCentre, kButtonCentre, 31);
  cairo_pattern_add_color_stop_rgba(ring, 0, 1, 0.85, 0.5, 0);
  cairo_pattern_add_color_stop_rgba(ring, 0.55, 1, 0.85, 0.5, 0.9);
  cairo_pattern_add_color_stop_rgba(ring, 1, 1, 0.85, 0.5, 0);
  cairo_set_source(cr, ring);
  // The filled circle matches the gradient's outer radius, so nothing is drawn beyond 31 pixels
  // from the centre, inside the 64-pixel frame.
  art::circle(cr, kButtonCentre, kButtonCentre, 31);
  cairo_fill(cr);
  cairo_pattern_destroy(ring);
}

// The hover light: the whole disc brightened, most at its centre.
void hoverDisc(cairo_t* cr) {
  // The inner circle sits at (32, 26), 6 pixels above the centre with radius 2, so the brightest
  // spot falls above the middle.
  cairo_pattern_t* light = cairo_pattern_create_radial(kButtonCentre, kButtonCentre - 6, 2, kButtonCentre, kButtonCentre, kButtonRadius);
  cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 1, 0.9);
  cairo_pattern_add_color_stop_rgba(light, 1, 0.8, 0.9, 1, 0.5);
  cairo_set_source(cr, light);
  art::circle(cr, kButtonCentre, kButtonCentre, kButtonRadius);
  cairo_fill(cr);
  cairo_pattern_destroy(light);
}

void paperSheet(cairo_t* cr, double x, double y, double w, double h) {
  cairo_rectangle(cr, x, y, w, h);
  setColour(cr, palette::kPaper);
  cairo_fill(cr);
  // Three ink rules 4 pixels apart start 4 pixels below the sheet's top and are inset 3 pixels on
  // each side.
  for (int l = 0; l < 3; ++l) {
    cairo_rectangle(cr, x + 3, y + 4 + l * 4, w - 6, 1.3);
    setColour(cr, palette::kInk, 0.45);
    cairo_fill(cr);
  }
}

void warrantFace(cairo_t* cr) {
  buttonFace(cr, kButtonCentre, kButtonCentre, kButtonRadius, tColour::fromHex(0xD8473F), tColour::fromHex(0x8E1E22));
  // The 24 x 30 sheet spans (20, 15) to (44, 45), so the seal at (38, 40) overlaps its lower right
  // corner.
  paperSheet(cr, 20, 15, 24, 30);
  art::circle(cr, 38, 40, 6);  // the court's seal
  setColour(cr, palette::kSuitRed);
  cairo_fill(cr);
  art::circle(cr, 38, 40, 3.5);
  setColour(cr, palette::kAmber);
  cairo_fill(cr);
}

void closeCaseFace(cairo_t* cr) {
  buttonFace(cr, kButtonCentre, kButtonCentre, kButtonRadius, tColour::fromHex(0x6D7C8C), tColour::fromHex(0x3B4654));
  // A shut case folder with its tab
  roundedRectPath(cr, 17, 20, 12, 6, 1.5);
  setColour(cr, tColour::fromHex(0xD9C08A));
  cairo_fill(cr);
  roundedRectPath(cr, 17, 23, 30, 21, 2);
  fillVerticalGradient(cr, 23, 44, tColour::fromHex(0xE3CC97), tColour::fromHex(0xC9A66B));
  cairo_rectangle(cr, 17, 31, 30, 4);
  setColour(cr, palette::kAlertRed, 0.85);
  cairo_fill(cr);
}

void assignFace(cairo_t* cr) {
  buttonFace(cr, kButtonCentre, kButtonCentre, kButtonRadius, tColour::fromHex(0x5A8CBC), tColour::fromHex(0x2B4F75));
  // Two clue cards joined, under a magnifying glass
  paperSheet(cr, 14, 16, 16, 20);
  // The second card is offset right and down, and the amber line from (26, 34) to (37, 30) joins
  // the two cards.
  paperSheet(cr, 33, 27, 16, 20);
  cairo_move_to(cr, 26, 34);
  cairo_line_to(cr, 37, 30);
  setColour(cr, palette::kAmber);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  art::circle(cr, 28, 28, 8);
  setColour(cr, palette::kNightDeep);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_move_to(cr, 34, 34);
  cairo_line_to(cr, 41, 42);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

void solvedCasesIcon(cairo_t* cr) {
  // The info icons use radius 24 instead of the buttons' 27, on the same 64-pixel frame.
  buttonFace(cr, kButtonCentre, kButtonCentre, 24, palette::kNightLight, palette::kNight);
  roundedRectPath(cr, 18, 21, 11, 5, 1.5);
  setColour(cr, tColour::fromHex(0xD9C08A));
  cairo_fill(cr);
  roundedRectPath(cr, 18, 24, 28, 20, 2);
  fillVerticalGradient(cr, 24, 44, tColour::fromHex(0xE3CC97), tColour::fromHex(0xC9A66B));
  cairo_move_to(cr, 24, 34);
  cairo_line_to(cr, 30, 39);
  cairo_line_to(cr, 41, 27);
  setColour(cr, palette::kSafeGreen);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
}

void warrantCostIcon(cairo_t* cr) {
  buttonFace(cr, kButtonCentre, kButtonCentre, 24, palette::kAmber, palette::kBrassDark);
  art::circle(cr, kButtonCentre, kButtonCentre, 15);
  setColour(cr, palette::kBrassDark, 0.8);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  art::fitTypeface(cr, art::tTypeface::headline, "$", 20, 24);
  // The dollar sign is centred on the button's centre, inside the thin ring of radius 15.
  art::centredTextPath(cr, "$", kButtonCentre, kButtonCentre);
  setColour(cr, palette::kNightDeep);
  cairo_fill(cr);
}

void powerButton(cairo_t* cr) {
  // The power button has its own 48 x 48 canvas, centred at 24 with radius 20.
  buttonFace(cr, 24, 24, 20, tColour::fromHex(0xD8473F), tColour::fromHex(0x8E1E22));
  // The arc leaves a 1.4-radian gap at the top, where the arc's top at y 16 falls inside the
  // upright line from y 13 to 24.
  cairo_arc(cr, 24, 25, 9, -M_PI / 2 + 0.7, 3 * M_PI / 2 - 0.7);
  setColour(cr, palette::kPaper);
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_move_to(cr, 24, 13);
  cairo_line_to(cr, 24, 24);
  cairo_stroke(cr);
}

}  // namespace

art::tCanvas drawInfoIcons() {
  // Frame 0 draws the solved-cases icon, and every other frame draws the warrant-cost icon.
  return art::drawStrip(64, 64, 2, [](cairo_t* cr, int frame) {
    if (frame == 0)
      solvedCasesIcon(cr);
    else
      warrantCostIcon(cr);
  });
}

art::tCanvas drawPowerButton() {
  art::tCanvas canvas(48, 48);
  powerButton(canvas.cr());
  return canvas;
}

art::tCanvas drawWarrantButtons() {
  // The frames are close case, warrant, pulse ring and hover disc; the last two draw only the
  // overlay, with no button under it.
  return art::drawStrip(64, 64, 4, [](cairo_t* cr, int frame) {
    switch (frame) {
      case 0: closeCaseFace(cr); break;
      case 1: warrantFace(cr); break;
      case 2: pulseRing(cr); break;
      default: hoverDisc(cr); break;
    }
  });
}

art::tCanvas drawAssignCluesButton() {
  // The same two overlay frames follow the assign face, reusing the warrant strip's ring and hover
  // light.
  return art::drawStrip(64, 64, 3, [](cairo_t* cr, int frame) {
    switch (frame) {
      case 0: assignFace(cr); break;
      case 1: pulseRing(cr); break;
      default: hoverDisc(cr); break;
    }
  });
}

}  // namespace hqart
