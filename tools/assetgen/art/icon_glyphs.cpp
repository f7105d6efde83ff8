// The small pictures the interface icons are made of.
#include "tools/assetgen/art/icon_glyphs.h"

#include <cmath>

#include "tools/assetgen/art/art_text.h"

namespace art {

namespace {

// Takes the path already built on cr and hands it to fillAndOutline with the same colours and
// width. The helpers below build a shape first, then pass an edge width scaled from the glyph
// size.
void outlineAndFill(cairo_t* cr, tColour fill, tColour edge, double edgeWidth) {
  fillAndOutline(cr, fill, edge, edgeWidth);
}

// The card is 1.4 times as tall as wide and is drawn in its own translated, rotated frame centred
// on 0. For example, w = 20 gives a 20 x 28 card with a 2.4 corner radius and a 1.2 edge.
void smallCard(cairo_t* cr, double cx, double cy, double w, double angle, bool redPip) {
  const double h = w * 1.4;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  roundedRectPath(cr, -w / 2, -h / 2, w, h, w * 0.12);
  outlineAndFill(cr, palette::kCardFace, palette::kInk, w * 0.06);
  // A heart pip: two lobes and a point.
  const double p = w * 0.22;
  // The heart is sized by p = 0.22 w: its point sits 1.2 p below the card's centre. With w = 20, p
  // = 4.4 and the point lies at y = 5.28.
  cairo_move_to(cr, 0, p * 1.2);
  cairo_curve_to(cr, -p * 2.2, -p * 0.3, -p * 0.9, -p * 1.9, 0, -p * 0.6);
  cairo_curve_to(cr, p * 0.9, -p * 1.9, p * 2.2, -p * 0.3, 0, p * 1.2);
  setColour(cr, redPip ? palette::kSuitRed : palette::kInk);
  cairo_fill(cr);
  // Restoring undoes the translate and rotate, so the caller's coordinates are unchanged for the
  // next card.
  cairo_restore(cr);
}

// The handle is stroked twice on the same preserved path, wide dark then narrower brass, which
// gives it a dark outline. The lens comes after, so its rim covers the handle's inner end. With s
// = 44, the handle runs from 5.28 to 17.6 pixels down-right of the centre and the lens radius is
// 11.88.
void magnifier(cairo_t* cr, double cx, double cy, double s) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, cx + s * 0.12, cy + s * 0.12);
  cairo_line_to(cr, cx + s * 0.4, cy + s * 0.4);
  setColour(cr, palette::kNightDeep);
  cairo_set_line_width(cr, s * 0.2);
  cairo_stroke_preserve(cr);
  setColour(cr, palette::kBrassDark);
  cairo_set_line_width(cr, s * 0.12);
  cairo_stroke(cr);
  circle(cr, cx - s * 0.1, cy - s * 0.1, s * 0.27);
  setColour(cr, palette::kPaper.mixedWith(palette::kPoliceBlue, 0.35), 0.9);
  cairo_fill_preserve(cr);
  setColour(cr, palette::kNightDeep);
  cairo_set_line_width(cr, s * 0.14);
  cairo_stroke_preserve(cr);
  setColour(cr, palette::kAmber);
  cairo_set_line_width(cr, s * 0.08);
  cairo_stroke(cr);
  // The arc from 1.05π to 1.45π lies on the lens's upper left and is drawn as the glint.
  cairo_arc(cr, cx - s * 0.1, cy - s * 0.1, s * 0.17, M_PI * 1.05, M_PI * 1.45);
  setColour(cr, palette::kCardFace, 0.8);
  cairo_set_line_width(cr, s * 0.05);
  cairo_stroke(cr);
}

// This only adds two ovals to the path; the caller fills them. Each oval is a unit circle scaled
// inside its own save/restore. Cairo keeps path points in device space, so undoing the scale does
// not change an oval that was already added. The heel sits 0.25 s along the rotated vertical axis.
void footprint(cairo_t* cr, double cx, double cy, double s, double angle) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_save(cr);
  cairo_scale(cr, s * 0.11, s * 0.17);
  circle(cr, 0, 0, 1);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 0, s * 0.25);
  cairo_scale(cr, s * 0.08, s * 0.08);
  circle(cr, 0, 0, 1);
  cairo_restore(cr);
  cairo_restore(cr);
}

// The path starts at the tip, 0.38 s below the centre. The arc goes from 0.8π round over the top
// to 2.2π, leaving open only the bottom of the head, and closing the path runs back to the tip.
// With s = 38, the head radius is 8.36.
void mapPin(cairo_t* cr, double cx, double cy, double s) {
  const double r = s * 0.22;
  const double top = cy - s * 0.12;
  cairo_move_to(cr, cx, cy + s * 0.38);
  cairo_arc(cr, cx, top, r, M_PI * 0.8, M_PI * 2.2);
  cairo_close_path(cr);
  outlineAndFill(cr, palette::kAlertRed, palette::kNightDeep, s * 0.06);
  circle(cr, cx, top, r * 0.4);
  setColour(cr, palette::kPaper);
  cairo_fill(cr);
}

// Eight wedges of π/4 alternate red and amber, odd ones amber. The paper ring is stroked over
// their outer edge, and the brass hub, 0.22 r across, covers the point where they meet.
void wheel(cairo_t* cr, double cx, double cy, double s) {
  const double r = s * 0.36;
  for (int i = 0; i < 8; ++i) {
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, r, i * M_PI / 4, (i + 1) * M_PI / 4);
    cairo_close_path(cr);
    setColour(cr, i % 2 ? palette::kAmber : palette::kSuitRed);
    cairo_fill(cr);
  }
  circle(cr, cx, cy, r);
  setColour(cr, palette::kPaper);
  cairo_set_line_width(cr, s * 0.07);
  cairo_stroke(cr);
  circle(cr, cx, cy, r * 0.22);
  outlineAndFill(cr, palette::kBrass, palette::kNightDeep, s * 0.03);
}

// The casing reaches from 0.02 s above the centre to 0.36 s below. The nose is built after it,
// from the casing's top up to a point 0.4 s above the centre, so it sits over the casing's upper
// edge.
void bullet(cairo_t* cr, double cx, double cy, double s) {
  const double w = s * 0.22;
  roundedRectPath(cr, cx - w / 2, cy - s * 0.02, w, s * 0.38, w * 0.1);
  outlineAndFill(cr, palette::kBrass, palette::kNightDeep, s * 0.04);
  cairo_move_to(cr, cx - w / 2, cy - s * 0.02);
  cairo_line_to(cr, cx - w / 2, cy - s * 0.14);
  cairo_curve_to(cr, cx - w / 2, cy - s * 0.32, cx, cy - s * 0.4, cx, cy - s * 0.4);
  cairo_curve_to(cr, cx, cy - s * 0.4, cx + w / 2, cy - s * 0.32, cx + w / 2, cy - s * 0.14);
  cairo_line_to(cr, cx + w / 2, cy - s * 0.02);
  cairo_close_path(cr);
  outlineAndFill(cr, palette::kBrassDark.mixedWith(palette::kSuitRed, 0.3), palette::kNightDeep, s * 0.04);
}

// The path runs from the top point to shoulders 0.36 s to each side, then to a bottom point 0.42 s
// below. Each curve repeats its end point as its last control point, which keeps the shoulders
// sharp. The function only builds the path.
void shieldPath(cairo_t* cr, double cx, double cy, double s) {
  const double w = s * 0.36;
  cairo_move_to(cr, cx, cy - s * 0.4);
  cairo_curve_to(cr, cx + w * 0.6, cy - s * 0.32, cx + w, cy - s * 0.34, cx + w, cy - s * 0.34);
  cairo_curve_to(cr, cx + w, cy + s * 0.05, cx + w * 0.7, cy + s * 0.3, cx, cy + s * 0.42);
  cairo_curve_to(cr, cx - w * 0.7, cy + s * 0.3, cx - w, cy + s * 0.05, cx - w, cy - s * 0.34);
  cairo_curve_to(cr, cx - w, cy - s * 0.34, cx - w * 0.6, cy - s * 0.32, cx, cy - s * 0.4);
  cairo_close_path(cr);
}

// Vertices alternate between the outer and inner radius, π/points apart. With turn 0 the first
// vertex points straight up. For example, points = 5 gives 10 vertices 36 degrees apart.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
  for (int i = 0; i < points * 2; ++i) {
    const double r = i % 2 ? inner : outer;
    const double a = turn - M_PI / 2 + i * M_PI / points;
    if (i == 0)
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void shield(cairo_t* cr, double cx, double cy, double s) {
  shieldPath(cr, cx, cy, s);
  outlineAndFill(cr, palette::kPoliceBlue, palette::kAmber, s * 0.06);
  starPath(cr, cx, cy, s * 0.18, s * 0.075, 5, 0);
  setColour(cr, palette::kAmber);
  cairo_fill(cr);
}

// The three text lines are 0.1 s apart, and the last is shorter (0.25 s against 0.42 s). The stand
// is drawn below the casing.
void monitor(cairo_t* cr, double cx, double cy, double s) {
  roundedRectPath(cr, cx - s * 0.38, cy - s * 0.32, s * 0.76, s * 0.52, s * 0.06);
  outlineAndFill(cr, palette::kPaper.mixedWith(palette::kNightLight, 0.4), palette::kNightDeep, s * 0.04);
  cairo_rectangle(cr, cx - s * 0.3, cy - s * 0.25, s * 0.6, s * 0.38);
  setColour(cr, palette::kNightDeep);
  cairo_fill(cr);
  for (int line = 0; line < 3; ++line) {
    cairo_rectangle(cr, cx - s * 0.24, cy - s * 0.19 + line * s * 0.1, s * (line == 2 ? 0.25 : 0.42), s * 0.045);
    setColour(cr, palette::kSafeGreen.mixedWith(palette::kPaper, 0.35));
    cairo_fill(cr);
  }
  cairo_rectangle(cr, cx - s * 0.16, cy + s * 0.22, s * 0.32, s * 0.1);
  outlineAndFill(cr, palette::kPaper.mixedWith(palette::kNightLight, 0.4), palette::kNightDeep, s * 0.03);
}

void newspaper(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The small tilt is applied inside save/restore, so the rotation ends with this glyph.
  cairo_rotate(cr, -0.12);
  roundedRectPath(cr, -s * 0.34, -s * 0.4, s * 0.68, s * 0.8, s * 0.03);
  outlineAndFill(cr, palette::kPaper, palette::kInk, s * 0.04);
  cairo_rectangle(cr, -s * 0.27, -s * 0.32, s * 0.54, s * 0.12);
  setColour(cr, palette::kInk);
  cairo_fill(cr);
  // These fills reuse the ink colour set for the masthead just above. The lines alternate between
  // half and full width.
  for (int line = 0; line < 4; ++line) {
    cairo_rectangle(cr, -s * 0.27, -s * 0.12 + line * s * 0.11, s * (line % 2 ? 0.54 : 0.25), s * 0.045);
    cairo_fill(cr);
  }
  // The picture block is drawn after the text lines, so it lies over them where they cross.
  cairo_rectangle(cr, s * 0.03, -s * 0.12, s * 0.24, s * 0.15);
  setColour(cr, palette::kNightLight);
  cairo_fill(cr);
  cairo_restore(cr);
}

void stopwatch(cairo_t* cr, double cx, double cy, double s) {
  roundedRectPath(cr, cx - s * 0.07, cy - s * 0.44, s * 0.14, s * 0.1, s * 0.02);
  outlineAndFill(cr, palette::kBrass, palette::kNightDeep, s * 0.03);
  circle(cr, cx, cy + s * 0.03, s * 0.33);
  outlineAndFill(cr, palette::kPaper, palette::kNightDeep, s * 0.06);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, cx, cy + s * 0.03);
  cairo_line_to(cr, cx + s * 0.14, cy - s * 0.14);
  // The red hand is stroked before the ink hub, so the hub covers the hand's root at the dial's
  // centre.
  setColour(cr, palette::kAlertRed);
  cairo_set_line_width(cr, s * 0.07);
  cairo_stroke(cr);
  circle(cr, cx, cy + s * 0.03, s * 0.04);
  setColour(cr, palette::kInk);
  cairo_fill(cr);
}

void sparkle(cairo_t* cr, double cx, double cy, double s) {
  // The large four-pointed star gets an outline; the small one, up and to the right, is only
  // filled.
  starPath(cr, cx, cy, s * 0.4, s * 0.1, 4, 0);
  outlineAndFill(cr, palette::kPaper, palette::kBrassDark, s * 0.03);
  starPath(cr, cx + s * 0.26, cy - s * 0.24, s * 0.14, s * 0.04, 4, 0);
  setColour(cr, palette::kPaper);
  cairo_fill(cr);
}

void emptyDash(cairo_t* cr, double cx, double cy, double s) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, cx - s * 0.2, cy);
  cairo_line_to(cr, cx + s * 0.2, cy);
  setColour(cr, palette::kPaper, 0.85);
  cairo_set_line_width(cr, s * 0.12);
  cairo_stroke(cr);
}

// The outline is stroked before the paper fill, so the fill covers the inner half of the outline
// and only a thin dark edge shows.
void question(cairo_t* cr, double cx, double cy, double s) {
  useTypeface(cr, tTypeface::headline, s * 0.7);
  centredTextPath(cr, "?", cx, cy);
  setColour(cr, palette::kNightDeep);
  cairo_set_line_width(cr, s * 0.06);
  cairo_stroke_preserve(cr);
  setColour(cr, palette::kPaper);
  cairo_fill(cr);
}

}  // namespace

// Wrapping everything in save/restore keeps the caps, joins, widths and colours the helpers set
// from reaching the caller. The round join applies to every glyph, and tGlyph::none draws nothing.
void drawGlyph(cairo_t* cr, tGlyph glyph, double cx, double cy, double size) {
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  switch (glyph) {
    case tGlyph::none:
      break;
    case tGlyph::magnifier:
      magnifier(cr, cx, cy, size);
      break;
    case tGlyph::footprints:
      // footprint only builds a path, so each print is filled on its own, one offset down-left and
      // one up-right.
      setColour(cr, palette::kPaper);
      footprint(cr, cx - size * 0.14, cy + size * 0.12, size, -0.25);
      cairo_fill(cr);
      setColour(cr, palette::kPaper);
      footprint(cr, cx + size * 0.14, cy - size * 0.14, size, 0.2);
      cairo_fill(cr);
      break;
    case tGlyph::emptyDash:
      emptyDash(cr, cx, cy, size);
      break;
    case tGlyph::question:
      question(cr, cx, cy, size);
      break;
    case tGlyph::mapPin:
      mapPin(cr, cx, cy, size);
      break;
    case tGlyph::card:
      smallCard(cr, cx, cy, size * 0.48, 0.1, true);
      break;
    case tGlyph::cardStack:
      // The three cards step right and up by 0.08 s and 0.06 s. Only the last card drawn, the top
      // one, gets a red heart.
      for (int i = 0; i < 3; ++i)
        smallCard(cr, cx - size * 0.08 + i * size * 0.08, cy + size * 0.06 - i * size * 0.06, size * 0.42, 0, i == 2);
      break;
    case tGlyph::wheel:
      wheel(cr, cx, cy, size);
      break;
    case tGlyph::bullet:
      bullet(cr, cx, cy, size);
      break;
    case tGlyph::shield:
      shield(cr, cx, cy, size);
      break;
    case tGlyph::monitor:
      monitor(cr, cx, cy, size);
      break;
    case tGlyph::newspaper:
      newspaper(cr, cx, cy, size);
      break;
    case tGlyph::stopwatch:
      stopwatch(cr, cx, cy, size);
      break;
    case tGlyph::cardFan:
      // i runs from -1 to 1: the outer cards turn by ±0.35 rad, sit 0.03 s lower and get red
      // hearts, while the middle card's heart is ink.
      for (int i = -1; i <= 1; ++i)
        smallCard(cr, cx + i * size * 0.14, cy + std::abs(i) * size * 0.03, size * 0.36, i * 0.35, i != 0);
      break;
    case tGlyph::sparkle:
      sparkle(cr, cx, cy, size);
      break;
  }
  cairo_restore(cr);
}

void drawBadge(cairo_t* cr, int canvasSize, double cx, double cy, double radius, tColour face, tColour rim) {
  // The shadow is drawn first so the badge face covers it.
  softShadow(
      cr, canvasSize, canvasSize, [&](cairo_t* c) { circle(c, cx, cy, radius); }, 0, radius * 0.08, radius * 0.2, 0.35);
  circle(cr, cx, cy, radius);
  // The gradient's inner circle sits up-left of the centre, so the lighter mix of the face with
  // paper lights the badge from that side.
  cairo_pattern_t* gradient =
      cairo_pattern_create_radial(cx - radius * 0.3, cy - radius * 0.4, radius * 0.1, cx, cy, radius);
  const tColour light = face.mixedWith(palette::kPaper, 0.3);
  cairo_pattern_add_color_stop_rgb(gradient, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(gradient, 1, face.r, face.g, face.b);
  cairo_set_source(cr, gradient);
  cairo_fill(cr);
  cairo_pattern_destroy(gradient);
  // The rim is stroked on a circle at 0.94 radius with a width of 0.12 radius, so it spans 0.88 to
  // 1.0 radius and stays inside the disc. With radius 25 it runs from 22 to 25.
  circle(cr, cx, cy, radius - radius * 0.06);
  setColour(cr, rim);
  cairo_set_line_width(cr, radius * 0.12);
  cairo_stroke(cr);
}

}  // namespace art
