// The empty front page: newsprint with everything the page prints around the game's texts.
#include "tools/assetgen/newspaper/newspaper_art.h"

#include <cmath>

namespace newsart {

namespace {

constexpr std::uint32_t kPaperSeed = 1931;
// A lighter tint under the crime box's heading, as a printed screen.
constexpr tColour kHeadingTint = tColour::fromHex(0xE3D7BD);

void ink(cairo_t* cr, double alpha) { setColour(cr, palette::kInk, alpha); }

void horizontalRule(cairo_t* cr, double y, double x1, double x2, double width, double alpha) {
  cairo_set_line_width(cr, width);
  cairo_move_to(cr, x1, y);
  cairo_line_to(cr, x2, y);
  ink(cr, alpha);
  cairo_stroke(cr);
}

// One shadowed figure against the height lines of a line-up wall: the person the case wants,
// still unknown. One alone, so the picture never disagrees with the suspect count printed below.
void lineUp(cairo_t* cr) {
  const tBox& l = kLineUp;
  for (int i = 0; i < 4; ++i) horizontalRule(cr, l.y + 3.5 + i * 8, l.x, l.right(), 0.6, 0.25);
  const double cx = l.x + l.w / 2, head = l.y + 9;
  cairo_new_path(cr);
  cairo_arc(cr, cx, head, 8, 0, 2 * M_PI);
  cairo_move_to(cr, cx - 30, l.bottom());
  cairo_curve_to(cr, cx - 30, head + 8, cx + 30, head + 8, cx + 30, l.bottom());
  cairo_close_path(cr);
  ink(cr, 0.7);
  cairo_fill(cr);
}

void crimeBoxFrame(cairo_t* cr) {
  const tBox& f = kCrimeBoxFrame;
  cairo_rectangle(cr, f.x + 3, f.y + 3, f.w - 6, 20);
  setColour(cr, kHeadingTint);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1.6);
  cairo_rectangle(cr, f.x + 0.5, f.y + 0.5, f.w - 1, f.h - 1);
  ink(cr, 0.75);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 0.8);
  cairo_rectangle(cr, f.x + 3.5, f.y + 3.5, f.w - 7, f.h - 7);
  ink(cr, 0.45);
  cairo_stroke(cr);
  horizontalRule(cr, f.y + 23.5, f.x + 3, f.right() - 3, 0.8, 0.45);
  // Above the goal and the suspects.
  horizontalRule(cr, 434.5, f.x + 8, f.right() - 8, 1, 0.4);
  lineUp(cr);
}

}  // namespace

void drawPageFurniture(cairo_t* cr, const art::tCanvas& photo) {
  horizontalRule(cr, 52.5, kMastheadLine.x, kMastheadLine.right(), 1, 0.55);
  // The page's fold, faint.
  horizontalRule(cr, 255.5, kPaperLeft, kPaperRight, 1, 0.05);

  cairo_set_source_surface(cr, photo.surface(), kPhoto.x, kPhoto.y);
  cairo_paint(cr);
  cairo_set_line_width(cr, 1);
  cairo_rectangle(cr, kPhoto.x - 0.5, kPhoto.y - 0.5, kPhoto.w + 1, kPhoto.h + 1);
  ink(cr, 0.75);
  cairo_stroke(cr);

  crimeBoxFrame(cr);
  horizontalRule(cr, 494.5, kMastheadLine.x, kMastheadLine.right(), 1, 0.5);
}

art::tCanvas drawFrontPage() {
  art::tCanvas canvas(kPictureSize, kPictureSize);
  fillNewsprint(canvas, {double(kPaperLeft), 0, double(kPaperWidth), double(kPictureSize)}, kPaperSeed);
  drawPageFurniture(canvas.cr(), pressPhoto(int(kPhoto.w), int(kPhoto.h)));
  return canvas;
}

}  // namespace newsart
