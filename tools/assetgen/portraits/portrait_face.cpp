// The face parts that are not hair: head with neck and clothes, eyes with brows, nose, ears
// and mouth, each placed on the shared face lines so every mix lines up.
#include <cmath>

#include "tools/assetgen/art/art_canvas.h"
#include "tools/assetgen/portraits/portrait_art.h"
#include "tools/assetgen/portraits/portrait_colours.h"

namespace portraits {

namespace {

struct tFaceShape {
  double halfWidth;
  double halfHeight;
  double jawSquareness;  // 0 a pointed chin, 1 a square jaw
};
// Shape 2 is the longest and has the squarest jaw; drawHead adds cheek lines to it alone.
constexpr tFaceShape kFaces[kHeadShapes] = {{24, 31, 0.45}, {26.5, 29, 0.35}, {23, 33, 0.75}};

// Traces a closed path from the left cheek over the crown, down the right side to the chin, and
// back up. The crown's controls at 1.1 ry put its top at cy - 0.825 ry; for shape 0 that is 60 -
// 25.6 = 34.4, with the chin at cy + ry = 91. Squareness moves the lower controls outward: shape
// 0's side control sits at 0.6075 ry below cy.
void faceOutline(cairo_t* cr, const tFaceShape& f) {
  const double cx = kFaceX, cy = kFaceY, rx = f.halfWidth, ry = f.halfHeight;
  cairo_new_path(cr);
  cairo_move_to(cr, cx - rx, cy);
  cairo_curve_to(cr, cx - rx, cy - ry * 1.1, cx + rx, cy - ry * 1.1, cx + rx, cy);
  cairo_curve_to(cr, cx + rx, cy + ry * (0.45 + 0.35 * f.jawSquareness), cx + rx * (0.25 + 0.45 * f.jawSquareness),
                 cy + ry, cx, cy + ry);
  cairo_curve_to(cr, cx - rx * (0.25 + 0.45 * f.jawSquareness), cy + ry, cx - rx,
                 cy + ry * (0.45 + 0.35 * f.jawSquareness), cx - rx, cy);
  cairo_close_path(cr);
}

// The path climbs from the cell's bottom corners to a neckline at y 97, which is 32 wide (x 48 to
// 80).
void shoulders(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 4, 128);
  cairo_curve_to(cr, 8, 108, 24, 100, 48, 97);
  cairo_line_to(cr, 80, 97);
  cairo_curve_to(cr, 104, 100, 120, 108, 124, 128);
  cairo_close_path(cr);
}

void drawClothes(cairo_t* cr, tGender gender, int headShape, tColour skin) {
  // Clothes are picked by head shape, so a given head shape always wears the same colour, and for
  // men the same tie from kTies.
  const tColour cloth = gender == tGender::man ? kMenClothes[headShape] : kWomenClothes[headShape];
  shoulders(cr);
  // The cloth is lightened toward the paper at the top and darkened toward the ink at the bottom.
  fillVerticalGradient(cr, 96, 128, cloth.mixedWith(palette::kPaper, 0.12), cloth.mixedWith(palette::kInk, 0.25));
  if (gender == tGender::man) {
    // Shirt front, collar points and tie.
    cairo_move_to(cr, 52, 97);
    cairo_line_to(cr, 76, 97);
    cairo_line_to(cr, 70, 128);
    cairo_line_to(cr, 58, 128);
    cairo_close_path(cr);
    setColour(cr, palette::kPaper);
    cairo_fill(cr);
    cairo_move_to(cr, 61, 104);
    cairo_line_to(cr, 67, 104);
    cairo_line_to(cr, 69, 128);
    cairo_line_to(cr, 59, 128);
    cairo_close_path(cr);
    setColour(cr, kTies[headShape]);
    cairo_fill(cr);
    for (int side : {-1, 1}) {
      cairo_move_to(cr, 64, 104);
      // Each collar point is a triangle from (64, 104), mirrored by side.
      cairo_line_to(cr, 64 + side * 13, 95);
      cairo_line_to(cr, 64 + side * 15, 106);
      cairo_close_path(cr);
      setColour(cr, palette::kPaper.mixedWith(palette::kInk, 0.08));
      cairo_fill(cr);
    }
  } else {
    // An open neckline showing a little skin, and a thin necklace.
    cairo_move_to(cr, 50, 97);
    cairo_line_to(cr, 78, 97);
    cairo_line_to(cr, 64, 114);
    cairo_close_path(cr);
    setColour(cr, skin.mixedWith(kShade, 0.08));
    cairo_fill(cr);
    // The lower half of a circle about (64, 96), from 45 to 135 degrees with y pointing down,
    // hangs to y 108, above the neckline's tip at 114. The fill before it emptied the path, so the
    // arc starts fresh.
    cairo_arc(cr, 64, 96, 12, 0.25 * M_PI, 0.75 * M_PI);
    setColour(cr, palette::kAmber, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
}

// The left corner sits at y + tilt and the right corner at y - tilt. Because the controls are at y
// - top and y + bottom, the lids actually reach only 0.75 of those distances.
void eyeShape(cairo_t* cr, double x, double y, double halfWidth, double top, double bottom, double tilt) {
  cairo_new_path(cr);
  cairo_move_to(cr, x - halfWidth, y + tilt);
  cairo_curve_to(cr, x - halfWidth * 0.5, y - top, x + halfWidth * 0.5, y - top, x + halfWidth, y - tilt);
  cairo_curve_to(cr, x + halfWidth * 0.5, y + bottom, x - halfWidth * 0.5, y + bottom, x - halfWidth, y + tilt);
  cairo_close_path(cr);
}

struct tEyeStyle {
  double halfWidth, top, bottom, tilt;
  double lid;  // how far the upper lid comes down over the iris, 0 to 1
};
// A positive tilt lifts both outer corners (style 5 by 1.3); style 4's negative tilt drops them by
// 0.4.
constexpr tEyeStyle kEyeShapes[kEyeStyles] = {
    {5.0, 4.2, 3.4, 0, 0.0}, {5.5, 3.4, 2.6, 0.6, 0.15}, {5.2, 2.4, 2.2, 0, 0.45},
    {5.6, 4.6, 3.6, 0, 0.0}, {5.2, 3.4, 2.8, -0.4, 0.35}, {5.4, 3.2, 2.6, 1.3, 0.1}};

void drawOneEye(cairo_t* cr, tGender gender, const tEyeStyle& s, double x, int side, int colour) {
  const double y = kEyeY;
  // The tilt is flipped for the left eye so the eyes mirror each other. For both sides, the outer
  // corner then ends up at y - s.tilt.
  const double tilt = s.tilt * side;
  eyeShape(cr, x, y, s.halfWidth, s.top, s.bottom, tilt);
  cairo_save(cr);
  // Clips to the eye while keeping the path for the white fill, so the iris, pupil, highlight and
  // lid shade stay inside the eye; the restore removes the clip.
  cairo_clip_preserve(cr);
  setColour(cr, palette::kCardFace.mixedWith(palette::kPaper, 0.5));
  cairo_fill(cr);
  // The iris has radius 2.8 and the pupil 1.3, both 0.3 below the eye line; a small highlight sits
  // up and to the right.
  art::circle(cr, x, y + 0.3, 2.8);
  setColour(cr, kIris[colour]);
  cairo_fill(cr);
  art::circle(cr, x, y + 0.3, 1.3);
  setColour(cr, palette::kInk);
  cairo_fill(cr);
  art::circle(cr, x + 0.9, y - 0.8, 0.7);
  setColour(cr, palette::kCardFace, 0.9);
  cairo_fill(cr);
  if (s.lid > 0) {
    // The shade runs from y - 8 down to y - top + lid * (top + 2.8). For style 2 that is y - 2.4 +
    // 0.45 * 5.2 ≈ y - 0.06, covering the top of the iris at y - 2.5. With lid 0 it would stop
    // above the eye, which is why that case is skipped.
    cairo_rectangle(cr, x - 8, y - 8, 16, 8 - s.top + s.lid * (s.top + 2.8));
    setColour(cr, kShade, 0.35);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // Upper lid line, with lashes for the women.
  cairo_new_path(cr);
  // The upper curve is stroked again after the restore, so the line is not clipped and covers the
  // white's edge.
  cairo_move_to(cr, x - s.halfWidth, y + tilt);
  cairo_curve_to(cr, x - s.halfWidth * 0.5, y - s.top, x + s.halfWidth * 0.5, y - s.top, x + s.halfWidth, y - tilt);
  setColour(cr, kBrow, 0.9);
  cairo_set_line_width(cr, gender == tGender::woman ? 1.6 : 1.1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  if (gender == tGender::woman) {
    const double outer = x + side * s.halfWidth;
    // y - side * tilt is the outer corner's height on either side, so the lash starts exactly at
    // the corner.
    cairo_move_to(cr, outer, y - side * tilt);
    cairo_line_to(cr, outer + side * 2.2, y - side * tilt - 2.0);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  // Brow: thin and arched for the women, straighter and heavier for the men.
  const double browY = y - s.top - (gender == tGender::woman ? 5.0 : 4.0);
  cairo_new_path(cr);
  // The brow runs from 5.5 inside the eye's centre to 6.5 outside it, mirrored by side.
  cairo_move_to(cr, x - side * 5.5, browY + 1.2);
  cairo_curve_to(cr, x - side * 2, browY - (gender == tGender::woman ? 2.2 : 1.0), x + side * 3,
                 browY - (gender == tGender::woman ? 2.0 : 1.2), x + side * 6.5, browY + 1.0);
  setColour(cr, kBrow, 0.8);
  cairo_set_line_width(cr, gender == tGender::woman ? 1.5 : 2.6);
  cairo_stroke(cr);
}

}  // namespace

// The neck spans y 72 to 112. The clothes, drawn next from y 97 down, cover its lower end, and the
// face and its shadow cover the top, so the order must stay neck, clothes, face.
void drawHead(cairo_t* cr, tGender gender, int headShape, int skinIndex) {
  const tColour skin = kSkin[skinIndex];
  const tFaceShape& face = kFaces[headShape];
  // Neck, shaded under the chin.
  cairo_rectangle(cr, kFaceX - 10.5, kFaceY + 12, 21, 40);
  // The gradient is darkest under the chin and eases off toward the collar.
  fillVerticalGradient(cr, kFaceY + 12, kFaceY + 44, skin.mixedWith(kShade, 0.3), skin.mixedWith(kShade, 0.12));
  drawClothes(cr, gender, headShape, skin);
  art::softShadow(cr, kCell, kCell, [&](cairo_t* c) { faceOutline(c, face); }, 0, 2, 3, 0.25);
  faceOutline(cr, face);
  fillVerticalGradient(cr, kFaceY - face.halfHeight, kFaceY + face.halfHeight, skin.mixedWith(palette::kPaper, 0.08),
                       skin.mixedWith(kShade, 0.1));
  // Soft cheeks, and the lines of a longer face, which reads a little older.
  for (int side : {-1, 1}) {
    // The cheeks sit 13 either side of centre, 12 below the face line; women's cheeks are twice as
    // strong.
    art::circle(cr, kFaceX + side * 13, kFaceY + 12, 5.5);
    setColour(cr, palette::kSuitRed, gender == tGender::woman ? 0.12 : 0.06);
    cairo_fill(cr);
    if (headShape == 2) {
      cairo_move_to(cr, kFaceX + side * 8, kFaceY + 8);
      cairo_curve_to(cr, kFaceX + side * 11, kFaceY + 14, kFaceX + side * 10, kFaceY + 18, kFaceX + side * 9,
                     kFaceY + 21);
      setColour(cr, kShade, 0.18);
      cairo_set_line_width(cr, 1.0);
      cairo_stroke(cr);
    }
  }
  // The first outline was used up by its fill, so it is traced again to be stroked over the
  // cheeks.
  faceOutline(cr, face);
  setColour(cr, kShade, 0.35);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
}

void drawEyes(cairo_t* cr, tGender gender, int style, int colour) {
  // With kEyeSpread 10.5, the eye centres sit at x 53.5 and 74.5.
  for (int side : {-1, 1}) drawOneEye(cr, gender, kEyeShapes[style], kFaceX + side * kEyeSpread, side, colour);
}

void drawNose(cairo_t* cr, tGender gender, int size) {
  // Women have one nose whatever the size value; for men, size 0 is the smaller nose and any other
  // size the larger.
  const double width = gender == tGender::woman ? 3.2 : (size == 0 ? 4.2 : 5.6);
  const double length = gender == tGender::woman ? 10 : (size == 0 ? 11.5 : 13.5);
  // The bridge starts just below the eye line at y 58. The tip lands at y 68 for women and at 69.5
  // or 71.5 for men.
  const double top = kEyeY + 1, tip = top + length;
  // The bridge's shaded side and the nostrils, in a see-through shade that suits every skin.
  cairo_move_to(cr, kFaceX + 1.5, top);
  cairo_curve_to(cr, kFaceX + 2.5, top + length * 0.5, kFaceX + width, tip - 3, kFaceX + width * 0.6, tip);
  setColour(cr, kShade, 0.32);
  cairo_set_line_width(cr, 1.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  for (int side : {-1, 1}) {
    cairo_save(cr);
    // Each nostril is a unit circle scaled 1.5 by 0.9, set 0.55 of the nose's width from centre.
    cairo_translate(cr, kFaceX + side * width * 0.55, tip);
    cairo_scale(cr, 1.5, 0.9);
    art::circle(cr, 0, 0, 1.0);
    cairo_restore(cr);
    setColour(cr, kShade, 0.45);
    cairo_fill(cr);
  }
  // This curve is the nose's underside, sagging 2.5 below the tip's ends.
  cairo_move_to(cr, kFaceX - width, tip - 1);
  cairo_curve_to(cr, kFaceX - width * 0.5, tip + 2.5, kFaceX + width * 0.5, tip + 2.5, kFaceX + width, tip - 1);
  setColour(cr, kShade, 0.22);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
}

void drawEars(cairo_t* cr, tGender gender, int size, int skinIndex) {
  const tColour skin = kSkin[skinIndex];
  const double grow = gender == tGender::man ? 0.4 : 0;
  // A man's size 2 ear is 5.8 by 10.8; a woman's size 0 ear is 4 by 8.
  const double rx = 4.0 + size * 0.7 + grow, ry = 8 + size * 1.2 + grow;
  for (int side : {-1, 1}) {
    // The ear centres sit at x 38.5 and 89.5.
    const double x = kFaceX + side * kEarSpread;
    cairo_save(cr);
    cairo_translate(cr, x, kEarY);
    cairo_scale(cr, rx, ry);
    art::circle(cr, 0, 0, 1);
    cairo_restore(cr);
    fillAndOutline(cr, skin.mixedWith(kShade, 0.05), kShade, 1.0, 0.35);
    // The inner fold.
    cairo_new_path(cr);
    // The right fold runs from -0.5 pi to 0.6 pi, from the top round the right side to the lower
    // part. The left fold mirrors it from 0.5 pi to 1.4 pi, so both folds follow the outer rim.
    // cairo_new_path stops a line joining it to the ear.
    cairo_arc(cr, x + side * 0.8, kEarY - 1, rx * 0.5, side > 0 ? -0.5 * M_PI : 0.5 * M_PI,
              side > 0 ? 0.6 * M_PI : 1.4 * M_PI);
    setColour(cr, kShade, 0.3);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    if (gender == tGender::woman) {
      // The earring hangs 1.5 inside the ear's lowest point.
      art::circle(cr, x, kEarY + ry - 1.5, 1.4);
      setColour(cr, palette::kAmber);
      cairo_fill(cr);
    }
  }
}

void drawMouth(cairo_t* cr, tGender gender, int size) {
  // Sizes 0, 1 and 2 give half-widths of 6, 7.8 and 9.6.
  const double half = 6.0 + size * 1.8;
  const double y = kMouthY;
  const bool lipstick = gender == tGender::woman;
  // Upper lip with a small bow, lower lip fuller.
  cairo_move_to(cr, kFaceX - half, y);
  // Peaks either side of centre with the middle dipping to y - 1.8 form the bow.
  cairo_curve_to(cr, kFaceX - half * 0.6, y - 2.6, kFaceX - 2, y - 3.2, kFaceX, y - 1.8);
  cairo_curve_to(cr, kFaceX + 2, y - 3.2, kFaceX + half * 0.6, y - 2.6, kFaceX + half, y);
  // The lower controls at 4.2 with lipstick, or 3.0 without, put the lip's lowest point about 3.15
  // or 2.25 below y.
  cairo_curve_to(cr, kFaceX + half * 0.6, y + (lipstick ? 4.2 : 3.0), kFaceX - half * 0.6,
                 y + (lipstick ? 4.2 : 3.0), kFaceX - half, y);
  cairo_close_path(cr);
  if (lipstick)
    setColour(cr, tColour::fromHex(0xB0393F), 0.88);
  else
    setColour(cr, tColour::fromHex(0x8E4B3E), 0.45);
  cairo_fill(cr);
  // The line between the lips, turning up a little at the corners.
  cairo_move_to(cr, kFaceX - half, y - 0.4);
  // The middle sits at y + 0.5 and the corners at y - 0.4, so the corners sit 0.9 higher.
  cairo_curve_to(cr, kFaceX - half * 0.4, y + 0.8, kFaceX + half * 0.4, y + 0.8, kFaceX + half, y - 0.4);
  setColour(cr, kShade, 0.6);
  cairo_set_line_width(cr, 1.0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

}  // namespace portraits
