// The seven hair styles of each sheet. Hair lies over the face, so each style is an outline
// with a window where the face shows; the styles that hide the ears cover their place, and
// the short ones stop above it.
#include <cmath>
#include <functional>

#include "tools/assetgen/art/art_canvas.h"
#include "tools/assetgen/portraits/portrait_art.h"
#include "tools/assetgen/portraits/portrait_colours.h"

namespace portraits {

namespace {

using tPath = std::function<void(cairo_t*)>;

// An opening from below the neck up to a top edge that sweeps in one curve from the left side,
// at leftTop, to the right side, at rightTop.
void sweptWindow(cairo_t* cr, double halfWidth, double leftTop, art::tPoint bend1, art::tPoint bend2,
                 double rightTop) {
  cairo_move_to(cr, kFaceX - halfWidth, 140);
  cairo_line_to(cr, kFaceX - halfWidth, leftTop);
  cairo_curve_to(cr, bend1.x, bend1.y, bend2.x, bend2.y, kFaceX + halfWidth, rightTop);
  cairo_line_to(cr, kFaceX + halfWidth, 140);
  cairo_close_path(cr);
}

// The face the hair leaves open: from a hairline at `top` down past the chin and neck.
void faceWindow(cairo_t* cr, double top, double halfWidth, bool parted) {
  const double cx = kFaceX;
  if (!parted) {
    sweptWindow(cr, halfWidth, top + 14, {cx - halfWidth, top - 2}, {cx + halfWidth, top - 2}, top + 14);
    return;
  }
  cairo_move_to(cr, cx - halfWidth, 140);
  cairo_line_to(cr, cx - halfWidth, top + 14);
  cairo_curve_to(cr, cx - halfWidth, top + 2, cx - 6, top - 1, cx, top + 4);
  cairo_curve_to(cr, cx + 6, top - 1, cx + halfWidth, top + 2, cx + halfWidth, top + 14);
  cairo_line_to(cr, cx + halfWidth, 140);
  cairo_close_path(cr);
}

// A straight fringe across the forehead.
void fringeWindow(cairo_t* cr, double fringeY, double halfWidth) {
  sweptWindow(cr, halfWidth, fringeY + 3, {kFaceX - halfWidth * 0.5, fringeY - 1},
              {kFaceX + halfWidth * 0.5, fringeY - 1}, fringeY + 3);
}

// The top of the head from ear level on one side to the other, as high as `crown`.
void cap(cairo_t* cr, double halfWidth, double crown, double sideBottom) {
  cairo_move_to(cr, kFaceX - halfWidth, sideBottom);
  cairo_line_to(cr, kFaceX - halfWidth, kFaceY - 8);
  cairo_curve_to(cr, kFaceX - halfWidth, crown - 4, kFaceX + halfWidth, crown - 4, kFaceX + halfWidth, kFaceY - 8);
  cairo_line_to(cr, kFaceX + halfWidth, sideBottom);
}

// Long hair: the cap, then both sides falling to `bottom`, flaring to `flare`.
void longOutline(cairo_t* cr, double halfWidth, double crown, double bottom, double flare) {
  cairo_move_to(cr, kFaceX - flare, bottom);
  cairo_curve_to(cr, kFaceX - halfWidth - 2, bottom - 30, kFaceX - halfWidth, kFaceY + 10, kFaceX - halfWidth,
                 kFaceY - 8);
  cairo_curve_to(cr, kFaceX - halfWidth, crown - 4, kFaceX + halfWidth, crown - 4, kFaceX + halfWidth, kFaceY - 8);
  cairo_curve_to(cr, kFaceX + halfWidth, kFaceY + 10, kFaceX + halfWidth + 2, bottom - 30, kFaceX + flare, bottom);
  cairo_curve_to(cr, kFaceX + 10, bottom + 2, kFaceX - 10, bottom + 2, kFaceX - flare, bottom);
  cairo_close_path(cr);
}

// A ring of bumps round (cx, cy): curls.
void curlyBlob(cairo_t* cr, double cx, double cy, double rx, double ry, int bumps) {
  for (int i = 0; i <= bumps; ++i) {
    const double a = 2 * M_PI * i / bumps;
    const double x = cx + rx * std::cos(a), y = cy + ry * std::sin(a);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else {
      const double mid = 2 * M_PI * (i - 0.5) / bumps;
      cairo_curve_to(cr, cx + rx * 1.16 * std::cos(mid - 0.08), cy + ry * 1.16 * std::sin(mid - 0.08),
                     cx + rx * 1.16 * std::cos(mid + 0.08), cy + ry * 1.16 * std::sin(mid + 0.08), x, y);
    }
  }
  cairo_close_path(cr);
}

void sideBurn(cairo_t* cr, int side, double top, double bottom, double inner, double outer) {
  cairo_move_to(cr, kFaceX + side * inner, top);
  cairo_line_to(cr, kFaceX + side * outer, top - 2);
  cairo_curve_to(cr, kFaceX + side * (outer + 1.5), (top + bottom) / 2, kFaceX + side * (outer + 1), bottom - 3,
                 kFaceX + side * (outer - 1), bottom);
  cairo_line_to(cr, kFaceX + side * inner, bottom - 2);
  cairo_close_path(cr);
}

// A hair outline and the face window cut out of it (none for a plain shape).
struct tHairShape {
  tPath outline;
  tPath window;
};

// Fills the hair with a gentle gradient, adds strands and a soft edge, then cuts the window.
void paintHair(cairo_t* cr, const tHairShape& shape, tColour colour, double top, double bottom, bool curly) {
  cairo_push_group(cr);
  art::softShadow(cr, kCell, kCell, shape.outline, 0, 1.5, 2, 0.25);
  art::fillShapeWith(cr, shape.outline, [&](cairo_t* c) {
    cairo_rectangle(c, 0, 0, kCell, kCell);
    fillVerticalGradient(c, top, bottom, colour.mixedWith(palette::kPaper, 0.14), colour.mixedWith(palette::kInk, 0.2));
    // Strands: curved streaks a shade lighter and darker.
    for (int i = 0; i < 14; ++i) {
      const double x = kFaceX - 36 + i * 5.5;
      if (curly) {
        for (int k = 0; k < 6; ++k) {
          art::circle(c, x + (k % 2) * 2.5, top + 6 + k * (bottom - top) / 6, 2.6);
          setColour(c, k % 2 ? colour.mixedWith(palette::kInk, 0.3) : colour.mixedWith(palette::kPaper, 0.2), 0.5);
          cairo_set_line_width(c, 0.9);
          cairo_stroke(c);
        }
      } else {
        cairo_move_to(c, x, top);
        cairo_curve_to(c, x + (x < kFaceX ? -4 : 4), top + (bottom - top) * 0.4, x + (x < kFaceX ? -2 : 2),
                       bottom - (bottom - top) * 0.3, x + (x < kFaceX ? -5 : 5), bottom);
        setColour(c, i % 2 ? colour.mixedWith(palette::kInk, 0.35) : colour.mixedWith(palette::kPaper, 0.25), 0.45);
        cairo_set_line_width(c, 1.0);
        cairo_stroke(c);
      }
    }
  });
  cairo_new_path(cr);
  shape.outline(cr);
  setColour(cr, colour.mixedWith(palette::kInk, 0.55), 0.55);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  if (shape.window) {
    cairo_new_path(cr);
    shape.window(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    setColour(cr, palette::kInk);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    // The hairline's edge, only where there is hair.
    cairo_save(cr);
    cairo_new_path(cr);
    shape.outline(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    shape.window(cr);
    setColour(cr, colour.mixedWith(palette::kInk, 0.55), 0.5);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

tHairShape withWindow(const tPath& outline, const tPath& window) { return {outline, window}; }

void drawManHair(cairo_t* cr, int style, tColour c) {
  switch (style) {
    case 0:  // short crop, stopping above the ears
      paintHair(cr, withWindow([](cairo_t* p) { cap(p, 26.5, 24, kEarY - 10); cairo_close_path(p); },
                               [](cairo_t* p) { faceWindow(p, 37, 22.5, false); }),
                c, 22, 52, false);
      break;
    case 1:  // side parting with a swept front, ears still free
      paintHair(cr, withWindow([](cairo_t* p) {
                  cap(p, 27.5, 19, kEarY - 9);
                  cairo_close_path(p);
                },
                               [](cairo_t* p) { sweptWindow(p, 22, 44, {kFaceX - 16, 34}, {kFaceX + 4, 42}, 36); }),
                c, 18, 52, false);
      break;
    case 2:  // a mop over the ears and brow
      paintHair(cr, withWindow([](cairo_t* p) { cap(p, 31, 20, 74); cairo_close_path(p); },
                               [](cairo_t* p) { fringeWindow(p, 44, 21); }),
                c, 18, 74, false);
      break;
    case 3:  // swept back over the ears to the collar
      paintHair(cr, withWindow([](cairo_t* p) { longOutline(p, 30, 17, 80, 27); },
                               [](cairo_t* p) { faceWindow(p, 34, 22, false); }),
                c, 15, 80, false);
      break;
    case 4:  // a full round of curls
      paintHair(cr, withWindow([](cairo_t* p) { curlyBlob(p, kFaceX, 50, 36, 33, 18); },
                               [](cairo_t* p) { faceWindow(p, 38, 21.5, false); }),
                c, 16, 84, true);
      break;
    case 5:  // receding: a fringe of hair round the sides, ears on top of it
      for (int side : {-1, 1})
        paintHair(cr, tHairShape{[side](cairo_t* p) {
          cairo_new_path(p);
          sideBurn(p, side, 40, 70, 22, 29);
        }, nullptr}, c.mixedWith(palette::kPaper, 0.1), 38, 70, false);
      paintHair(cr, tHairShape{[](cairo_t* p) {
        cairo_new_path(p);
        cairo_move_to(p, kFaceX - 24, 42);
        cairo_curve_to(p, kFaceX - 20, 30, kFaceX - 8, 29, kFaceX - 2, 31);
        cairo_curve_to(p, kFaceX - 10, 33, kFaceX - 18, 38, kFaceX - 21, 46);
        cairo_close_path(p);
      }, nullptr}, c, 28, 46, false);
      break;
    default:  // wavy, over the ears
      paintHair(cr, withWindow([](cairo_t* p) { cap(p, 31, 18, 72); cairo_close_path(p); },
                               [](cairo_t* p) {
                                 cairo_move_to(p, kFaceX - 21, 140);
                                 cairo_line_to(p, kFaceX - 21, 48);
                                 cairo_curve_to(p, kFaceX - 12, 36, kFaceX - 4, 46, kFaceX + 4, 38);
                                 cairo_curve_to(p, kFaceX + 12, 34, kFaceX + 18, 40, kFaceX + 21, 46);
                                 cairo_line_to(p, kFaceX + 21, 140);
                                 cairo_close_path(p);
                               }),
                c, 16, 72, true);
      break;
  }
}

void drawWomanHair(cairo_t* cr, int style, tColour c) {
  switch (style) {
    case 0:  // long and straight, parted in the middle
      paintHair(cr, withWindow([](cairo_t* p) { longOutline(p, 32, 20, 118, 38); },
                               [](cairo_t* p) { faceWindow(p, 34, 21, true); }),
                c, 18, 118, false);
      break;
    case 1:  // a bun on top, the sides drawn back
    case 2: {  // a ponytail over one shoulder
      const bool bun = style == 1;
      if (bun) {
        paintHair(cr, tHairShape{[](cairo_t* p) { cairo_new_path(p); art::circle(p, kFaceX, 20, 12); }, nullptr}, c, 8, 32, true);
      } else {
        paintHair(cr, tHairShape{[](cairo_t* p) {
          cairo_new_path(p);
          cairo_move_to(p, kFaceX + 18, 36);
          cairo_curve_to(p, kFaceX + 40, 44, kFaceX + 30, 80, kFaceX + 40, 112);
          cairo_curve_to(p, kFaceX + 30, 110, kFaceX + 22, 90, kFaceX + 22, 60);
          cairo_close_path(p);
        }, nullptr}, c, 36, 112, false);
      }
      paintHair(cr, withWindow([](cairo_t* p) { cap(p, 27.5, 22, 64); cairo_close_path(p); },
                               [](cairo_t* p) { faceWindow(p, 36, 22, true); }),
                c, 20, 64, false);
      break;
    }
    case 3:  // a bob with a straight fringe
      paintHair(cr, withWindow([](cairo_t* p) { longOutline(p, 32, 20, 88, 34); },
                               [](cairo_t* p) { fringeWindow(p, 45, 21); }),
                c, 18, 88, false);
      break;
    case 4:  // short, swept to one side
      paintHair(cr, withWindow([](cairo_t* p) { cap(p, 28, 20, 62); cairo_close_path(p); },
                               [](cairo_t* p) { sweptWindow(p, 22, 40, {kFaceX - 6, 38}, {kFaceX + 10, 50}, 48); }),
                c, 18, 62, false);
      break;
    case 5:  // a cloud of curls to the shoulders
      paintHair(cr, withWindow([](cairo_t* p) { curlyBlob(p, kFaceX, 62, 40, 44, 22); },
                               [](cairo_t* p) { faceWindow(p, 38, 21, false); }),
                c, 16, 106, true);
      break;
    default:  // rolls at the temples, waves to the collar
      paintHair(cr, withWindow([](cairo_t* p) { longOutline(p, 30, 22, 92, 31); },
                               [](cairo_t* p) { faceWindow(p, 37, 22, false); }),
                c, 16, 92, true);
      for (int side : {-1, 1})
        paintHair(cr, tHairShape{[side](cairo_t* p) {
          cairo_new_path(p);
          art::circle(p, kFaceX + side * 15, 26, 10);
        }, nullptr}, c, 16, 36, true);
      break;
  }
}

}  // namespace

void drawHair(cairo_t* cr, tGender gender, int style, int colour) {
  cairo_save(cr);
  if (gender == tGender::man)
    drawManHair(cr, style, kMenHair[colour]);
  else
    drawWomanHair(cr, style, kWomenHair[colour]);
  cairo_restore(cr);
}

}  // namespace portraits
