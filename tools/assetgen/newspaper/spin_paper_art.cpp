// The copy of the front page that spins in: the same page at 1 / 1.25 of its size, its texts
// set as grey lines of type, which at that speed read as a newspaper.
#include <cmath>

#include "tools/assetgen/newspaper/newspaper_art.h"

namespace newsart {

namespace {

constexpr std::uint32_t kSeed = 4471;

// A line of type: words as grey bars of a text's height, up to `width`.
void typeLine(cairo_t* cr, double x, double y, double width, double height, int line, double alpha) {
  double at = x;
  for (int word = 0;; ++word) {
    const double w = height * (1.5 + pixelNoise(line, word, kSeed) * 4.5);
    if (at + w > x + width) break;
    cairo_rectangle(cr, at, y, w, height);
    at += w + height * 0.9;
  }
  setColour(cr, palette::kInk, alpha);
  cairo_fill(cr);
}

// Lines of type from `top` while they start above `bottom`; a paragraph ends short now and then.
void typeBlock(cairo_t* cr, double x, double top, double bottom, double width, double spacing, double height,
               int firstLine, double alpha) {
  int line = firstLine;
  for (double y = top; y < bottom; y += spacing, ++line) {
    const bool lastOfParagraph = pixelNoise(line, 99, kSeed) > 0.82;
    typeLine(cr, x, y, lastOfParagraph ? width * 0.55 : width, height, line, alpha);
  }
}

}  // namespace

art::tCanvas drawSpinPaper() {
  art::tCanvas canvas(kSpinWidth, kSpinHeight);
  const double w = kPaperWidth / kSpinScale, h = kPictureSize / kSpinScale;
  const double left = (kSpinWidth - w) / 2, top = (kSpinHeight - h) / 2;
  fillNewsprint(canvas, {std::floor(left), std::floor(top), std::ceil(w), std::ceil(h)}, kSeed);

  // From here on, in the page picture's pixels.
  cairo_t* cr = canvas.cr();
  cairo_translate(cr, left, top);
  cairo_scale(cr, 1 / kSpinScale, 1 / kSpinScale);
  cairo_translate(cr, -kPaperLeft, 0);
  drawPageFurniture(cr, pressPhoto(int(kPhoto.w), int(kPhoto.h)));

  typeLine(cr, 112, 12, 288, 22, 0, 0.8);  // the masthead
  typeLine(cr, 46, 57, 90, 6, 1, 0.45);
  typeLine(cr, 386, 57, 80, 6, 2, 0.45);
  cairo_rectangle(cr, 46, 69.5, 420, 3);
  setColour(cr, palette::kInk, 0.7);
  cairo_fill(cr);

  // The lead story, a rule, and the two reports in the left column.
  typeBlock(cr, 46, 78, 100, 130, 12, 8, 10, 0.6);
  typeBlock(cr, 46, 110, 260, 130, 9, 4, 20, 0.35);
  cairo_rectangle(cr, 46, 264, 145, 2);
  cairo_rectangle(cr, 190, 264, 2, 212);
  setColour(cr, palette::kInk, 0.6);
  cairo_fill(cr);
  typeBlock(cr, 46, 272, 290, 130, 12, 8, 60, 0.6);
  typeBlock(cr, 46, 298, 456, 130, 9, 4, 70, 0.35);

  // The crime box: heading, text and the two figures.
  typeLine(cr, 420, 282, 46, 6, 90, 0.45);
  typeBlock(cr, 200, 350, 390, 260, 13, 6, 91, 0.45);
  typeLine(cr, 200, 442, 90, 10, 95, 0.65);
  typeLine(cr, 430, 442, 36, 10, 96, 0.65);
  typeLine(cr, 200, 462, 70, 10, 97, 0.65);
  typeLine(cr, 452, 462, 14, 10, 98, 0.65);
  return canvas;
}

}  // namespace newsart
