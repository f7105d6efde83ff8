// The computer's nine-piece boxes (suspect panels, the dragged clue and the glow round a new
// one): each drawn once as a 24 x 24 box and cut into its 8 x 8 pieces, so the pieces meet
// without a seam and the edges and inside stretch evenly.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/hq/hq_art.h"
#include "tools/assetgen/hq/hq_layout.h"

namespace hqart {

namespace {

constexpr int kBox = 3 * kBoxPiece;
constexpr int kPieceOrder[9] = {0, 1, 2, 3, 4, 5, 6, 7, 8};

art::tCanvas cutBox(const art::tCanvas& box) { return art::cutCells(box, kBoxPiece, kBoxPiece, kPieceOrder, 9); }

// Every corner's curve ends a pixel before the edge pieces begin, so the corners' inner rows and
// columns are the edges' own.
// The border is the outer ring of 8 pixels (drawn outside the panel), the inside its fill.
art::tCanvas lineBox(tColour fill, double fillAlpha, tColour line) {
  art::tCanvas box(kBox, kBox);
  cairo_t* cr = box.cr();
  roundedRectPath(cr, 4, 4, kBox - 8, kBox - 8, 3);
  setColour(cr, fill, fillAlpha);
  cairo_fill(cr);
  roundedRectPath(cr, 4.5, 4.5, kBox - 9, kBox - 9, 2.5);
  setColour(cr, line);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  roundedRectPath(cr, 6.5, 6.5, kBox - 13, kBox - 13, 0.5);
  setColour(cr, line, 0.3);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  return box;
}

}  // namespace

art::tCanvas drawSuspectBorder() {
  return cutBox(lineBox(palette::kNightDeep, 0.8, tColour::fromHex(0x7FB2E0)));
}

art::tCanvas drawHeldClueBorder() {
  return cutBox(lineBox(tColour::fromHex(0x3A2A10), 0.9, palette::kAmber));
}

// A light that is brightest at the panel's edge and fades out over the border; the inside
// only tinted. Drawn additively.
art::tCanvas drawPanelGlowBorder() {
  art::tCanvas box(kBox, kBox);
  cairo_surface_flush(box.surface());
  unsigned char* data = cairo_image_surface_get_data(box.surface());
  const int stride = cairo_image_surface_get_stride(box.surface());
  for (int y = 0; y < kBox; ++y)
    for (int x = 0; x < kBox; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      const double dx = std::max({kBoxPiece - px, px - 2 * kBoxPiece, 0.0});
      const double dy = std::max({kBoxPiece - py, py - 2 * kBoxPiece, 0.0});
      // Rounded from half a pixel out, so each corner's inner row and column match the edges.
      const double d = std::hypot(std::max(dx - 0.5, 0.0), std::max(dy - 0.5, 0.0)) + 0.5;
      const double fade = std::clamp(1 - d / kBoxPiece, 0.0, 1.0);
      const double alpha = dx == 0 && dy == 0 ? 0.12 : 0.95 * fade * fade;
      const auto a = std::uint32_t(std::lround(alpha * 255));
      // Premultiplied warm white
      const auto r = std::uint32_t(std::lround(a * 1.0)), g = std::uint32_t(std::lround(a * 0.92)),
                 b = std::uint32_t(std::lround(a * 0.7));
      reinterpret_cast<std::uint32_t*>(data + y * stride)[x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  cairo_surface_mark_dirty(box.surface());
  return cutBox(box);
}

}  // namespace hqart
