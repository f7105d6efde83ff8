// Spinning cards, hint and undo glows, the wild and exit cards, the pile frame, the bullet hole
// and the cash glow.
#include <cmath>

#include "tools/assetgen/cards/card_backs.h"
#include "tools/assetgen/cards/card_faces.h"
#include "tools/assetgen/cards/card_painter.h"
#include "tools/assetgen/cards/level_extras_art.h"
#include "tools/assetgen/core/generator.h"

namespace cardart {

namespace {

// A glow hugging the card body: bright at the edge, fading outwards and faintly over the card.
void cardGlow(cairo_t* cr, const tRGB& colour) {
  // Twelve rings are stroked from widest to narrowest, each at 7% alpha. Ring i sits i/2 pixels
  // outside the body with a line i*1.2 wide, so ring 12 is centred 6 pixels out with a 14.4-pixel
  // line. The overlapping strokes stack alpha near the edge and thin out further away.
  for (int i = 12; i >= 1; --i) {
    roundedRect(cr, kBodyX - i * 0.5, kBodyY - i * 0.5, kBodyW + i, kBodyH + i, kBodyRadius + i * 0.5);
    setColour(cr, colour, 0.07);
    cairo_set_line_width(cr, i * 1.2);
    cairo_stroke(cr);
  }
  // The faint wash over the card itself goes on after the rings, at 18% alpha, so the body tints
  // under the brightest edge.
  cardBodyPath(cr);
  setColour(cr, colour, 0.18);
  cairo_fill(cr);
}

void wildCard(cairo_t* cr) {
  paintPlainCard(cr, kCardWhite);
  const double cx = 64, cy = 96;
  // The four suits sit at 45, 135, 225 and 315 degrees on an ellipse 34 wide and 46 tall around
  // (64, 96). Suit 0 lands near (88.0, 128.5), leaving the middle free for the star.
  for (int suit = 0; suit < 4; ++suit) {
    const double a = M_PI / 4 + suit * M_PI / 2;
    suitShape(cr, suit, cx + std::cos(a) * 34, cy + std::sin(a) * 46, 30);
  }
  // A brass star in the middle: it takes any card.
  setColour(cr, kAmber);
  // The path starts at the top outer point (radius 26, straight up) and adds vertices 1 to 9 in
  // 36-degree steps. Odd vertices use the inner radius 11 and even ones the outer radius 26,
  // giving a five-pointed star that close_path completes.
  cairo_move_to(cr, cx, cy - 26);
  for (int i = 1; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5;
    const double r = i % 2 ? 11 : 26;
    cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
  }
  cairo_close_path(cr);
  cairo_fill(cr);
  outlinedText(cr, "WILD", 64, 28, 24, kSuitRed, kCardWhite, 3);
  outlinedText(cr, "WILD", 64, 166, 24, kSuitRed, kCardWhite, 3);
}

void exitCard(cairo_t* cr) {
  // A paper panel (38,52, 52 by 92) with a darker inset (44,58, 40 by 86) drawn over it leaves a
  // 6-pixel rim on the top and sides. The inset ends at y 144 like the panel, so there is no rim
  // along the bottom.
  paintPlainCard(cr, hex(0x2B4468));
  setColour(cr, kPaper);
  roundedRect(cr, 38, 52, 52, 92, 6);
  cairo_fill(cr);
  setColour(cr, hex(0x1C2E4A));
  roundedRect(cr, 44, 58, 40, 86, 4);
  cairo_fill(cr);
  setColour(cr, kAmber);
  cairo_arc(cr, 76, 102, 4, 0, 2 * M_PI);
  cairo_fill(cr);
  outlinedText(cr, "EXIT", 64, 28, 28, kAmber, hex(0x0F1B2D), 4);
  outlinedText(cr, "END", 64, 168, 20, kPaper, hex(0x0F1B2D), 3);
}

// Index 0 to 8 picks column index % 3 and row index / 3 of the panel. Index 5, for example, is
// column 2, row 1, shifted by (-64, -32), so its 32 by 32 slice shows panel pixels x 64 to 96, y
// 32 to 64.
void deckFrameSlice(cairo_t* cr, int index) {
  // Each slice is a window on one 96 by 96 bevelled panel, so the pieces join seamlessly.
  cairo_translate(cr, -(index % 3) * 32, -(index / 3) * 32);
  // fill_preserve keeps the outer path, so the 3-pixel brass border strokes exactly the edge of
  // the dark fill.
  roundedRect(cr, 2, 2, 92, 92, 14);
  setColour(cr, kNightDeep, 0.78);
  cairo_fill_preserve(cr);
  setColour(cr, kBrass);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  roundedRect(cr, 6, 6, 84, 84, 11);
  setColour(cr, kAmber, 0.35);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void bulletHole(cairo_t* cr) {
  setColour(cr, kInk, 0.6);
  cairo_set_line_width(cr, 1.5);
  // Nine cracks in 40-degree steps, offset by 0.3 rad, run from radius 8 out to 16, 19 or 22 as i
  // % 3 cycles. This varies their length, and all nine are stroked in one call.
  for (int i = 0; i < 9; ++i) {
    const double a = i * 2 * M_PI / 9 + 0.3;
    cairo_move_to(cr, 24 + std::cos(a) * 8, 24 + std::sin(a) * 8);
    cairo_line_to(cr, 24 + std::cos(a) * (16 + i % 3 * 3), 24 + std::sin(a) * (16 + i % 3 * 3));
  }
  cairo_stroke(cr);
  // The gradient runs from radius 2 to 11: near-black at the centre, brown at 70%, fully
  // transparent at the rim, so the hole's edge fades into the cracks.
  cairo_pattern_t* hole = cairo_pattern_create_radial(24, 24, 2, 24, 24, 11);
  cairo_pattern_add_color_stop_rgba(hole, 0, 0.06, 0.05, 0.05, 1);
  cairo_pattern_add_color_stop_rgba(hole, 0.7, 0.2, 0.15, 0.12, 1);
  cairo_pattern_add_color_stop_rgba(hole, 1, 0.4, 0.3, 0.2, 0);
  cairo_set_source(cr, hole);
  cairo_arc(cr, 24, 24, 11, 0, 2 * M_PI);
  cairo_fill(cr);
}

void glowStar(cairo_t* cr) {
  // Eight thin rays, 0.24 rad wide and reaching 46 pixels, plus a disc of radius 18, are all
  // filled in one call with this gradient. Brightness therefore falls with distance from the
  // centre, from 0.9 alpha white down to nothing at 46.
  cairo_pattern_t* glow = cairo_pattern_create_radial(48, 48, 0, 48, 48, 46);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.9);
  cairo_pattern_add_color_stop_rgba(glow, 0.3, 1, 0.95, 0.8, 0.35);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.9, 0.6, 0);
  cairo_set_source(cr, glow);
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4;
    cairo_move_to(cr, 48, 48);
    cairo_line_to(cr, 48 + std::cos(a - 0.12) * 46, 48 + std::sin(a - 0.12) * 46);
    cairo_line_to(cr, 48 + std::cos(a + 0.12) * 46, 48 + std::sin(a + 0.12) * 46);
    cairo_close_path(cr);
  }
  cairo_arc(cr, 48, 48, 18, 0, 2 * M_PI);
  cairo_fill(cr);
}

}  // namespace

void writeSpecialCards(tGenContext& ctx) {
  // Spin cards are 192 high: one plain face, then one back for each colour from 1 to kBackColours,
  // each drawn with paintCardBack's last argument at 0.
  writeImage(ctx, "graphics/cards/spincard.png", kFrameW, 192, [](cairo_t* cr) { paintPlainCard(cr, kCardWhite); });
  for (int colour = 1; colour <= kBackColours; ++colour) {
    writeImage(ctx, "graphics/cards/spincard_" + std::to_string(colour) + ".png", kFrameW, 192,
               [colour](cairo_t* cr) { paintCardBack(cr, colour, 0); });
  }
  // Both highlights come from cardGlow and differ only in colour: amber for the card highlight,
  // pale blue for undo.
  writeImage(ctx, "graphics/cards/cardhighlight.png", kFrameW, kFrameH, [](cairo_t* cr) { cardGlow(cr, kAmber); });
  writeImage(ctx, "graphics/cards/undohighlight.png", kFrameW, kFrameH,
             [](cairo_t* cr) { cardGlow(cr, hex(0x9FD0FF)); });
  writeImage(ctx, "graphics/cards/wildcard.png", kFrameW, kFrameH, wildCard);
  writeImage(ctx, "graphics/cards/exitcard.png", kFrameW, kFrameH, exitCard);
  // The nine 32 by 32 slices from deckFrameSlice together cover the 96 by 96 panel as a 3 by 3
  // grid.
  writeStrip(ctx, "graphics/cards/deckframe.png", 32, 32, 9, deckFrameSlice, 3);
  writeImage(ctx, "graphics/cards/bullethole.png", 48, 48, bulletHole);
  writeImage(ctx, "graphics/cards/star.png", 96, 96, glowStar);
}

}  // namespace cardart
