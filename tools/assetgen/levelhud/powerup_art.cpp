// The five power-up slots as enamel badges with their pictures (undo arrow, scanner, magnifier,
// wild card, eye), in a muted form for a slot without charges and a bright one with charges;
// the empty slot, the gauge bar, the charge counter and the glow of a used slot.
#include <cmath>
#include <cstdint>

#include "tools/assetgen/art/icon_glyphs.h"
#include "tools/assetgen/levelhud/level_hud_art.h"

namespace art {

namespace {

// Each power-up frame is 64 x 64, with kPowerupMid at 32 as both the x and the y of the centre.
constexpr int kFrame = 64;
constexpr double kPowerupMid = kFrame / 2.0;

// The dark stroke is 2.5 wider than the colour, leaving 1.25 px of outline on each side. No cap or
// join is set here, so whatever the caller set applies.
void strokeOutlined(cairo_t* cr, tColour colour, double width) {
  setColour(cr, palette::kNightDeep);
  cairo_set_line_width(cr, width + 2.5);
  cairo_stroke_preserve(cr);
  setColour(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void undoArrow(cairo_t* cr) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // An arc of radius 11 around (32, 34), running clockwise on screen from just above the left side
  // round to just left of the bottom.
  cairo_arc(cr, kPowerupMid, kPowerupMid + 2, 11, -M_PI * 0.95, M_PI * 0.55);
  strokeOutlined(cr, palette::kPaper, 4);
  // The head at the arc's start, pointing back against the turn.
  const double tipX = kPowerupMid - 11 * std::cos(M_PI * 0.05), tipY = kPowerupMid + 2 - 11 * std::sin(M_PI * 0.05);
  // The triangle is built around that start, with its apex at (tip + 1, tip - 9).
  cairo_move_to(cr, tipX - 7, tipY - 1);
  cairo_line_to(cr, tipX + 1, tipY - 9);
  cairo_line_to(cr, tipX + 6, tipY + 1);
  cairo_close_path(cr);
  fillAndOutline(cr, palette::kPaper, palette::kNightDeep, 1.2);
}

// A hand scanner: a dark box with a glowing screen and radio waves.
void scannerPicture(cairo_t* cr) {
  // A 20 x 24 body, then a 13 x 10 screen inside it, then two wave arcs above the body. Fill and
  // stroke clear the path, so neither arc picks up a joining line from an earlier point.
  roundedRectPath(cr, kPowerupMid - 10, kPowerupMid - 8, 20, 24, 3);
  fillAndOutline(cr, palette::kNightDeep, palette::kPaper, 1.5);
  roundedRectPath(cr, kPowerupMid - 6.5, kPowerupMid - 4.5, 13, 10, 1.5);
  setColour(cr, palette::kSafeGreen.mixedWith(palette::kPaper, 0.45));
  cairo_fill(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 1; i <= 2; ++i) {
    cairo_arc(cr, kPowerupMid, kPowerupMid - 9, 5.5 * i, -M_PI * 0.8, -M_PI * 0.2);
    setColour(cr, palette::kPaper);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
}

// Tilts the card by -0.18 rad about the frame centre. cairo_new_path drops any leftover path or
// current point, so the star starts clean in the same tilted space.
void wildCardIcon(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, kPowerupMid, kPowerupMid);
  cairo_rotate(cr, -0.18);
  roundedRectPath(cr, -10, -14, 20, 28, 3);
  fillAndOutline(cr, palette::kCardFace, palette::kNightDeep, 1.5);
  cairo_new_path(cr);
  art::starPath(cr, 0, 0, 8.5, 3.5);
  fillAndOutline(cr, palette::kAmber, palette::kBrassDark, 1);
  cairo_restore(cr);
}

void eye(cairo_t* cr) {
  // An almond shape between (17, 32) and (47, 32). The iris, pupil and a highlight up and to the
  // left are then filled over it.
  cairo_move_to(cr, kPowerupMid - 15, kPowerupMid);
  cairo_curve_to(cr, kPowerupMid - 7, kPowerupMid - 11, kPowerupMid + 7, kPowerupMid - 11, kPowerupMid + 15, kPowerupMid);
  cairo_curve_to(cr, kPowerupMid + 7, kPowerupMid + 11, kPowerupMid - 7, kPowerupMid + 11, kPowerupMid - 15, kPowerupMid);
  cairo_close_path(cr);
  fillAndOutline(cr, palette::kPaper, palette::kNightDeep, 2);
  circle(cr, kPowerupMid, kPowerupMid, 6.5);
  setColour(cr, palette::kPoliceBlue);
  cairo_fill(cr);
  circle(cr, kPowerupMid, kPowerupMid, 3);
  setColour(cr, palette::kInk);
  cairo_fill(cr);
  circle(cr, kPowerupMid - 2, kPowerupMid - 2.5, 1.4);
  setColour(cr, palette::kCardFace);
  cairo_fill(cr);
}

// Indexes without a check, so slot must be 0 to 4.
tColour slotFace(int slot) {
  static const tColour faces[kPowerUpSlots] = {palette::kPoliceBlue, palette::kSafeGreen, palette::kBrassDark,
                                               palette::kSuitRed, palette::kNightLight};
  return faces[slot];
}

// Slot 4, or any slot not matched by an earlier case, draws the eye.
void drawSlotFace(cairo_t* cr, int slot) {
  drawBadge(cr, kFrame, kPowerupMid, kPowerupMid, kSlotRadius, slotFace(slot), palette::kAmber);
  switch (slot) {
    case 0:
      undoArrow(cr);
      break;
    case 1:
      scannerPicture(cr);
      break;
    case 2:
      drawGlyph(cr, tGlyph::magnifier, kPowerupMid, kPowerupMid, 40);
      break;
    case 3:
      wildCardIcon(cr);
      break;
    default:
      eye(cr);
      break;
  }
}

// Greys and darkens every pixel of one frame: the same slot without charges.
void muteFrame(const tCanvas& canvas, int frameX) {
  // Flushing before direct pixel access and marking the surface dirty afterwards is how cairo
  // requires image data to be edited.
  cairo_surface_flush(canvas.surface());
  unsigned char* data = cairo_image_surface_get_data(canvas.surface());
  const int stride = cairo_image_surface_get_stride(canvas.surface());
  for (int y = 0; y < kFrame; ++y) {
    // Rows are addressed through the stride. x counts across the whole strip, so frameX picks the
    // frame. The alpha byte is kept and RGB sits in the lower three bytes.
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = frameX; x < frameX + kFrame; ++x) {
      const std::uint32_t p = row[x];
      const double r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      const double grey = 0.3 * r + 0.59 * g + 0.11 * b;
      // Each channel is 25% original and 75% grey, then scaled to 55%. Pure red gives grey 76.5, a
      // red channel of (63.75 + 57.4) * 0.55 ≈ 67, and green and blue of 57.4 * 0.55 ≈ 32.
      // Channels only shrink, so they stay at or below alpha.
      auto channel = [&](double v) { return std::uint32_t(std::lround((v * 0.25 + grey * 0.75) * 0.55)); };
      row[x] = (p & 0xFF000000u) | (channel(r) << 16) | (channel(g) << 8) | channel(b);
    }
  }
  cairo_surface_mark_dirty(canvas.surface());
}

}  // namespace

tCanvas drawPowerUps() {
  // Ten frames, where frame % 5 gives the slot, so frames 0 to 4 and 5 to 9 start out identical.
  tCanvas strip = drawStrip(kFrame, kFrame, 2 * kPowerUpSlots,
                            [](cairo_t* cr, int frame) { drawSlotFace(cr, frame % kPowerUpSlots); });
  // Muting edits finished pixels, so it has to follow drawStrip. It greys only the first five
  // frames, which become the no-charge forms, while frames 5 to 9 stay bright.
  for (int slot = 0; slot < kPowerUpSlots; ++slot) muteFrame(strip, slot * kFrame);
  return strip;
}

tCanvas drawEmptyPowerUp() {
  tCanvas slot(kFrame, kFrame);
  cairo_t* cr = slot.cr();
  circle(cr, kPowerupMid, kPowerupMid, kSlotRadius);
  setColour(cr, palette::kNightDeep, 0.9);
  cairo_fill_preserve(cr);
  const double dash[] = {4, 3};
  cairo_set_dash(cr, dash, 2, 0);
  setColour(cr, palette::kBrassDark, 0.8);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The dash is reset before the padlock, so its shackle is drawn solid.
  cairo_set_dash(cr, nullptr, 0, 0);
  // A padlock: the power-up comes with a later rank.
  roundedRectPath(cr, kPowerupMid - 8, kPowerupMid - 2, 16, 13, 2);
  setColour(cr, palette::kNightLight.mixedWith(palette::kPaper, 0.3));
  cairo_fill(cr);
  // The top half of a circle above the body. It is stroked in the body's colour, which is still
  // set from the fill.
  cairo_arc(cr, kPowerupMid, kPowerupMid - 3, 5, M_PI, 2 * M_PI);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  return slot;
}

tCanvas drawPowerUpGauge() {
  // Two frames of 64 x 16: frame 0 is the empty trough and frame 1 adds an amber fill inset by
  // 1.5.
  return drawStrip(64, 16, 2, [](cairo_t* cr, int frame) {
    roundedRectPath(cr, 6, 4, 52, 9, 4.5);
    setColour(cr, palette::kNightDeep.mixedWith(palette::kInk, 0.5));
    cairo_fill(cr);
    if (frame == 1) {
      roundedRectPath(cr, 7.5, 5.5, 49, 6, 3);
      fillVerticalGradient(cr, 5.5, 11.5, palette::kAmber.mixedWith(palette::kPaper, 0.3), palette::kBrass);
    }
    // Half-pixel coordinates put the 1 px rim onto whole pixels.
    roundedRectPath(cr, 6.5, 4.5, 51, 8, 4);
    setColour(cr, palette::kBrassDark);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  });
}

tCanvas drawGaugeCounter() {
  tCanvas counter(28, 28);
  // A red badge of radius 11 centred in a 28 x 28 canvas.
  drawBadge(counter.cr(), 28, 14, 14, 11, palette::kAlertRed.mixedWith(palette::kInk, 0.2), palette::kAmber);
  return counter;
}

// The glow is 80 wide, larger than a 64 frame, with its core at alpha 0.85.
tCanvas drawPowerUpGlow() { return drawRoundGlow(80, 0.85); }

}  // namespace art
