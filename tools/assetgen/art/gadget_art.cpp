// The GUI toolkit's frames and gadgets. Each is drawn once as a whole shape over a grid of
// cells and then cut, so corners, edges and middles always meet; the pieces the toolkit
// stretches are uniform along their stretch.
#include "tools/assetgen/art/gadget_art.h"

#include <array>
#include <numeric>

namespace art {

namespace {

// A rounded box filling a 3 x 3 grid of cells, cut into the nine pieces in reading order.
struct tFrameStyle {
  int cell;
  double margin;  // room left outside the box for its shadow
  double radius;
  tColour fill;
  double fillAlpha;
  tColour rimTop, rimBottom;
  double rimWidth;
  double bevelAlpha;  // the light line just inside the rim
  double shadowOpacity;
  double hairlineInset = 0;  // a thin brass line this far inside the rim (0: none)
};

tCanvas drawNinePatch(const tFrameStyle& style) {
  const int size = style.cell * 3;
  tCanvas grid(size, size);
  cairo_t* cr = grid.cr();
  const double m = style.margin;
  auto box = [&](cairo_t* c) { roundedRectPath(c, m, m, size - 2 * m, size - 2 * m, style.radius); };
  // Blurred so that it has faded out before the cell's edge, where a stretched piece would
  // otherwise show a seam of shadow.
  if (style.shadowOpacity > 0) softShadow(cr, size, size, box, 0, m / 5, m * 0.45, style.shadowOpacity);

  box(cr);
  setColour(cr, style.fill, style.fillAlpha);
  cairo_fill(cr);

  const double rimInset = m + style.rimWidth / 2;
  roundedRectPath(cr, rimInset, rimInset, size - 2 * rimInset, size - 2 * rimInset, style.radius - style.rimWidth / 2);
  cairo_set_line_width(cr, style.rimWidth);
  // The rim shades from top to bottom within the corner rows only: the side pieces are
  // stretched vertically and must be one colour along their length.
  cairo_pattern_t* rim = cairo_pattern_create_linear(0, m, 0, size - m);
  const tColour middle = style.rimTop.mixedWith(style.rimBottom, 0.5);
  const double firstMiddleRow = (style.cell - m) / (size - 2 * m);
  cairo_pattern_add_color_stop_rgb(rim, 0, style.rimTop.r, style.rimTop.g, style.rimTop.b);
  cairo_pattern_add_color_stop_rgb(rim, firstMiddleRow, middle.r, middle.g, middle.b);
  cairo_pattern_add_color_stop_rgb(rim, 1 - firstMiddleRow, middle.r, middle.g, middle.b);
  cairo_pattern_add_color_stop_rgb(rim, 1, style.rimBottom.r, style.rimBottom.g, style.rimBottom.b);
  cairo_set_source(cr, rim);
  cairo_stroke(cr);
  cairo_pattern_destroy(rim);

  if (style.bevelAlpha > 0) {
    const double inset = m + style.rimWidth + 1.5;
    roundedRectPath(cr, inset, inset, size - 2 * inset, size - 2 * inset, style.radius - style.rimWidth - 1);
    cairo_set_line_width(cr, 1);
    setColour(cr, palette::kPaper, style.bevelAlpha);
    cairo_stroke(cr);
  }
  if (style.hairlineInset > 0) {
    const double inset = m + style.rimWidth + style.hairlineInset;
    roundedRectPath(cr, inset, inset, size - 2 * inset, size - 2 * inset, style.radius - style.rimWidth - 2);
    cairo_set_line_width(cr, 1);
    setColour(cr, palette::kBrassDark, 0.9);
    cairo_stroke(cr);
  }
  std::array<int, 9> order{};
  std::iota(order.begin(), order.end(), 0);
  return cutCells(grid, style.cell, style.cell, order.data(), 9);
}

// A bar three cells wide and one high, cut into left cap, middle and right cap. The toolkit hangs
// the caps outside the gadget's own width, so each cap shows only in its kCapReach pixels next to
// the middle: gadgets laid side by side then never reach into one another.
constexpr double kCapReach = 8;
constexpr double kBarLeft = 32 - kCapReach, kBarWidth = 32 + 2 * kCapReach;

tCanvas cutBar(const tCanvas& bar) {
  const int order[3] = {0, 1, 2};
  return cutCells(bar, 32, 32, order, 3);
}

void strokeGradient(cairo_t* cr, double top, double bottom, tColour topColour, tColour bottomColour, double width) {
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, top, 0, bottom);
  cairo_pattern_add_color_stop_rgb(gradient, 0, topColour.r, topColour.g, topColour.b);
  cairo_pattern_add_color_stop_rgb(gradient, 1, bottomColour.r, bottomColour.g, bottomColour.b);
  cairo_set_source(cr, gradient);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_pattern_destroy(gradient);
}

// The amber tick of a checked box, with a dark edge so it reads on any panel.
void tick(cairo_t* cr) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(cr, 9, 16.5);
    cairo_line_to(cr, 14, 21.5);
    cairo_line_to(cr, 23.5, 9.5);
    setColour(cr, pass == 0 ? palette::kNightDeep : palette::kAmber);
    cairo_set_line_width(cr, pass == 0 ? 6 : 3.5);
    cairo_stroke(cr);
  }
}

}  // namespace

// A panel casts a broad dark shadow: a question opened over a page that the toolkit fades out
// (the leave question over the pause page) lifts clear of the faded words and cards around it.
tCanvas drawPanelFrame() {
  return drawNinePatch({32, 13, 12, palette::kNight, 1.0, palette::kAmber, palette::kBrassDark, 2, 0.22, 0.7});
}

tCanvas drawTooltipFrame() {
  return drawNinePatch({8, 0, 5, palette::kNightDeep, 0.92, palette::kBrass, palette::kBrassDark, 1, 0, 0});
}

tCanvas drawInfoBoxFrame() {
  // Darker than a panel with a heavier brass rim and a hairline inside it: an enamel plaque.
  return drawNinePatch({32, 7, 14, palette::kNightDeep, 1.0, palette::kAmber, palette::kBrass, 3, 0.0, 0.4, 6.5});
}

tCanvas drawButton() {
  tCanvas bar(96, 32);
  auto shape = [](cairo_t* c) { roundedRectPath(c, kBarLeft, 0, kBarWidth, 32, kCapReach); };
  // Everything inside the outline, so the opaque pixels are exactly the clickable shape.
  fillShapeWith(bar.cr(), shape, [](cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 96, 32);
    fillVerticalGradient(cr, 0, 32, palette::kNightLight.mixedWith(palette::kPoliceBlue, 0.35), palette::kNight);
    roundedRectPath(cr, kBarLeft + 1, 1, kBarWidth - 2, 30, kCapReach - 1);
    strokeGradient(cr, 0, 32, palette::kAmber, palette::kBrassDark, 2);
    // A soft sheen on the upper half, the enamel catching the lamp light.
    roundedRectPath(cr, kBarLeft + 3, 3, kBarWidth - 6, 12, 5);
    cairo_pattern_t* sheen = cairo_pattern_create_linear(0, 3, 0, 15);
    cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 1, 1, 0.22);
    cairo_pattern_add_color_stop_rgba(sheen, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr, sheen);
    cairo_fill(cr);
    cairo_pattern_destroy(sheen);
  });
  return cutBar(bar);
}

tCanvas drawTextBox() {
  tCanvas bar(96, 32);
  cairo_t* cr = bar.cr();
  roundedRectPath(cr, kBarLeft, 2, kBarWidth, 28, kCapReach);
  fillVerticalGradient(cr, 2, 30, palette::kNightDeep.mixedWith(palette::kInk, 0.4), palette::kNightDeep);
  roundedRectPath(cr, kBarLeft + 0.75, 2.75, kBarWidth - 1.5, 26.5, kCapReach - 0.75);
  strokeGradient(cr, 2, 30, palette::kNightDeep.mixedWith(palette::kInk, 0.6),
                 palette::kNightLight.mixedWith(palette::kPaper, 0.2), 1.5);
  return cutBar(bar);
}

tCanvas drawSlider() {
  tCanvas sheet(128, 32);
  cairo_t* cr = sheet.cr();
  // The groove runs a little past the gadget's ends, where the knob stops at 0 and at maximum.
  roundedRectPath(cr, kBarLeft, 12, kBarWidth, 8, 4);
  fillVerticalGradient(cr, 12, 20, palette::kNightDeep.mixedWith(palette::kInk, 0.5), palette::kNightLight);
  roundedRectPath(cr, kBarLeft + 0.5, 12.5, kBarWidth - 1, 7, 3.5);
  strokeGradient(cr, 12, 20, palette::kBrassDark, palette::kAmber, 1);

  auto knob = [](cairo_t* c) { circle(c, 112, 16, 11); };
  softShadow(cr, 128, 32, knob, 0, 1.5, 3, 0.35);
  knob(cr);
  cairo_pattern_t* brass = cairo_pattern_create_radial(108, 11, 1, 112, 16, 12);
  cairo_pattern_add_color_stop_rgb(brass, 0, palette::kPaper.r, palette::kPaper.g, palette::kPaper.b);
  cairo_pattern_add_color_stop_rgb(brass, 0.35, palette::kAmber.r, palette::kAmber.g, palette::kAmber.b);
  cairo_pattern_add_color_stop_rgb(brass, 1, palette::kBrassDark.r, palette::kBrassDark.g, palette::kBrassDark.b);
  cairo_set_source(cr, brass);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(brass);
  setColour(cr, palette::kNightDeep);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  circle(cr, 112, 16, 4);
  setColour(cr, palette::kBrassDark, 0.8);
  cairo_fill(cr);
  const int order[4] = {0, 1, 2, 3};
  return cutCells(sheet, 32, 32, order, 4);
}

tCanvas drawCheckbox() {
  return drawStrip(32, 32, 2, [](cairo_t* cr, int frame) {
    roundedRectPath(cr, 3, 3, 26, 26, 6);
    fillVerticalGradient(cr, 3, 29, palette::kNightDeep.mixedWith(palette::kInk, 0.4), palette::kNight);
    roundedRectPath(cr, 4, 4, 24, 24, 5);
    strokeGradient(cr, 3, 29, palette::kAmber, palette::kBrassDark, 2);
    if (frame == 1) tick(cr);
  });
}

}  // namespace art
