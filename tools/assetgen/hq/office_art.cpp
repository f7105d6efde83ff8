// The headquarters office seen across the desk: panelled wall with the trophy shelves, a dusk
// window, the door under the exit sign, the fan's down-rod, and on the desk the monitor (where
// its glow goes), the lamp, files, the telephone and the coffee cup under the smoke.
#include <cmath>

#include "tools/assetgen/art/art_text.h"
#include "tools/assetgen/hq/hq_art.h"
#include "tools/assetgen/hq/hq_layout.h"

namespace hqart {

namespace {

constexpr tColour kWall = tColour::fromHex(0x2E4B47), kWallDark = tColour::fromHex(0x1B2E2D);
constexpr tColour kWood = tColour::fromHex(0x6B3F22), kWoodDark = tColour::fromHex(0x3A2216);
constexpr tColour kLeather = tColour::fromHex(0x2F5A3C), kLeatherDark = tColour::fromHex(0x1F3D2A);
// Picture rows of the desk top's back edge and its front lip; the blotter, the brass edge and the
// front panel are all placed from these two.
constexpr double kDeskTop = 512, kDeskFront = 650;

// Adds a rectangle to the path and fills it with a gradient over its own height, so the top colour
// sits at y and the bottom colour at y + h.
void fillRect(cairo_t* cr, double x, double y, double w, double h, tColour top, tColour bottom) {
  cairo_rectangle(cr, x, y, w, h);
  fillVerticalGradient(cr, y, y + h, top, bottom);
}

// Painted first and over the whole picture, so everything else lies on top. Stripes every 22 px
// from x = 8 run from y 40 to 440 and vanish under the wainscot drawn from 420.
void drawWall(cairo_t* cr) {
  fillRect(cr, 0, 0, kPictureWidth, kPictureHeight, kWall, kWallDark);
  for (int x = 8; x < kPictureWidth; x += 22) {  // quiet wallpaper stripes
    cairo_rectangle(cr, x, 40, 3, 400);
    setColour(cr, palette::kPaper, 0.035);
    cairo_fill(cr);
  }
  // Ceiling cornice and the picture rail
  fillRect(cr, 0, 0, kPictureWidth, 30, kWoodDark, kWood);
  fillRect(cr, 0, 30, kPictureWidth, 6, palette::kBrassDark, kWoodDark);
  fillRect(cr, 0, 84, kPictureWidth, 4, kWood, kWoodDark);
  // Wainscot behind the desk
  fillRect(cr, 0, 420, kPictureWidth, 110, kWood, kWoodDark);
  // The brass line goes on after the wainscot, so it covers the wainscot's top 3 px rather than
  // sitting under them.
  fillRect(cr, 0, 418, kPictureWidth, 5, palette::kBrassDark, kWoodDark);
  for (int x = 20; x < kPictureWidth; x += 120) {
    roundedRectPath(cr, x, 436, 100, 80, 3);
    setColour(cr, kWoodDark, 0.5);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
}

void drawWindow(cairo_t* cr) {
  const double x = 12, y = 92, w = 84, h = 170;
  // The frame is the window widened by 6 px on each side and filled first, so the sky leaves a 6
  // px wooden border.
  fillRect(cr, x - 6, y - 6, w + 12, h + 12, kWood, kWoodDark);
  cairo_rectangle(cr, x, y, w, h);
  cairo_pattern_t* dusk = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgb(dusk, 0, 0.11, 0.18, 0.29);
  cairo_pattern_add_color_stop_rgb(dusk, 0.6, 0.45, 0.35, 0.42);
  cairo_pattern_add_color_stop_rgb(dusk, 1, 0.95, 0.62, 0.30);
  cairo_set_source(cr, dusk);
  cairo_fill(cr);
  cairo_pattern_destroy(dusk);
  // Roofs across the street with their first lit windows
  const double roofs[][2] = {{0, 118}, {14, 100}, {30, 126}, {46, 92}, {62, 112}, {76, 120}};
  cairo_move_to(cr, x, y + h);
  for (const auto& r : roofs) {
    cairo_line_to(cr, x + r[0], y + r[1]);
    cairo_line_to(cr, x + r[0] + 14, y + r[1]);
  }
  cairo_line_to(cr, x + w, y + h);
  cairo_close_path(cr);
  setColour(cr, palette::kNightDeep);
  cairo_fill(cr);
  for (int i = 0; i < 9; ++i) {
    // The modulos scatter nine lit windows without a table. For i = 3 the offsets are (5 + 87 %
    // 74, 130 + 51 % 30) = (18, 151), and every window starts below the lowest roof top at y +
    // 126.
    cairo_rectangle(cr, x + 5 + (i * 29) % 74, y + 130 + (i * 17) % 30, 3, 4);
    setColour(cr, palette::kAmber, 0.85);
    cairo_fill(cr);
  }
  // Ten 4 px slats, 7 px apart from y + 4, cover the upper sky after the city is drawn. The bar
  // after the loop is drawn last so it crosses the slats.
  for (double by = y + 4; by < y + 70; by += 7) {  // the blind, half drawn
    fillRect(cr, x, by, w, 4, palette::kPaper.mixedWith(kWall, 0.3), palette::kPaper.mixedWith(kWall, 0.5));
  }
  fillRect(cr, x + w / 2 - 2, y, 4, h, kWood, kWoodDark);
}

void drawDoor(cairo_t* cr) {
  const double x = 914, y = 150, w = 100, h = 300;
  // The surround is 6 px wider on each side and above, but only h + 6 tall, so its foot meets the
  // door's foot at y + h.
  fillRect(cr, x - 6, y - 6, w + 12, h + 6, kWoodDark, kWoodDark);
  fillRect(cr, x, y, w, h, kWood, kWoodDark);
  cairo_rectangle(cr, x + 14, y + 16, w - 28, 110);
  fillVerticalGradient(cr, y + 16, y + 126, tColour::fromHex(0xD8D2BE), tColour::fromHex(0xA9A48F));
  // The word is fitted to 60 px, leaving 6 px on each side of the 72 px glass panel.
  art::fitTypeface(cr, art::tTypeface::headline, "POLICE", w - 40, 16, 1);
  art::centredTextPath(cr, "POLICE", x + w / 2, y + 60, 1);
  setColour(cr, palette::kNightDeep, 0.8);
  cairo_fill(cr);
  art::circle(cr, x + 16, y + 200, 5);
  setColour(cr, palette::kAmber);
  cairo_fill(cr);
}

// The boards the keepsakes stand on, each under its row of extras.
void drawShelf(cairo_t* cr, double left, double right, double top) {
  // The dark strip lies just under the 8 px board, as its shadow on the wall.
  cairo_rectangle(cr, left, top + 8, right - left, 6);
  setColour(cr, palette::kNightDeep, 0.35);
  cairo_fill(cr);
  fillRect(cr, left, top, right - left, 8, kWood.mixedWith(palette::kBrass, 0.2), kWoodDark);
  // Two brackets hang under the board, 12 px in from its left end and 18 px in from its right end.
  for (double x : {left + 12, right - 18}) fillRect(cr, x, top + 8, 6, 10, kWoodDark, kWoodDark);
}

void drawShelves(cairo_t* cr) {
  // The board spans the keepsakes of awards firstAward to lastAward. It runs from their leftmost x
  // to their rightmost x + kExtraWidth, 10 px past each end, with its top at the lowest foot, so
  // every keepsake stands on or above it. Both calls cover at least one award, so the ±1e9 starts
  // are always replaced.
  auto shelfUnder = [&](int firstAward, int lastAward) {
    double left = 1e9, right = -1e9, top = 0;
    for (int i = firstAward; i <= lastAward; ++i) {
      left = std::min(left, double(extraPlace(i).x));
      right = std::max(right, double(extraPlace(i).x + kExtraWidth));
      top = std::max(top, double(extraPlace(i).y + kExtraHeight));
    }
    drawShelf(cr, left - 10, right + 10, top);
  };
  // The warrants' cuttings hang on the wall (see drawCutting).
  shelfUnder(0, 10);
  // Awards 11 to 16 fall between the two ranges and get no board.
  shelfUnder(17, 19);
}

void drawMonitor(cairo_t* cr) {
  cairo_save(cr);
  // Scaling by 1 / kScreenScale lets the monitor be drawn in screen pixels, the units of
  // kMonitorScreenX/Y and of the glow image. Screen (0, 213) lands at picture (0, 272.64). The
  // restore at the end keeps this scale off every later drawing.
  cairo_scale(cr, 1 / kScreenScale, 1 / kScreenScale);
  cairo_translate(cr, kMonitorScreenX, kMonitorScreenY);
  // Uses the glow picture's own outline, so the glow covers exactly the bezel and stand drawn
  // here.
  art::softShadow(cr, kMonitorWidth + 20, kMonitorHeight + 10, monitorOutlinePath, 6, 4, 8, 0.4);
  monitorOutlinePath(cr);
  // The gradient ends at 186, the foot of the stand in monitorOutlinePath.
  fillVerticalGradient(cr, 0, 186, tColour::fromHex(0xCFC4A4), tColour::fromHex(0x8F8468));
  // The glass, already showing the computer's dark screen and a few lines of text
  roundedRectPath(cr, 18, 16, 166, 118, 18);
  fillVerticalGradient(cr, 16, 134, palette::kNightLight, palette::kNightDeep);
  for (int line = 0; line < 6; ++line) {
    cairo_rectangle(cr, 34, 32 + line * 15, line % 3 == 2 ? 70 : 118, 4);
    setColour(cr, tColour::fromHex(0x9ED3E6), 0.55);
    cairo_fill(cr);
  }
  roundedRectPath(cr, 26, 20, 70, 30, 14);
  setColour(cr, palette::kPaper, 0.08);
  cairo_fill(cr);
  art::circle(cr, 176, 142, 3);
  setColour(cr, tColour::fromHex(0x7CD67C));
  cairo_fill(cr);
  cairo_restore(cr);
}

void drawDesk(cairo_t* cr) {
  // Top, seen from above and in front, with a leather blotter
  cairo_move_to(cr, 0, kDeskTop);
  cairo_line_to(cr, kPictureWidth, kDeskTop);
  cairo_line_to(cr, kPictureWidth, kDeskFront);
  cairo_line_to(cr, 0, kDeskFront);
  cairo_close_path(cr);
  fillVerticalGradient(cr, kDeskTop, kDeskFront, kWood, kWood.mixedWith(kWoodDark, 0.4));
  // The blotter is a trapezoid, 460 px wide at the back and 500 px at the front, to suit a view
  // from above and in front.
  cairo_move_to(cr, 300, kDeskTop + 26);
  cairo_line_to(cr, 760, kDeskTop + 26);
  cairo_line_to(cr, 780, kDeskFront - 14);
  cairo_line_to(cr, 280, kDeskFront - 14);
  cairo_close_path(cr);
  fillVerticalGradient(cr, kDeskTop + 26, kDeskFront - 14, kLeather, kLeatherDark);
  fillRect(cr, 0, kDeskFront, kPictureWidth, 14, palette::kBrassDark, kWoodDark);
  // The front panel fills the rest of the picture, running 104 px from row 664 down to 768.
  fillRect(cr, 0, kDeskFront + 14, kPictureWidth, kPictureHeight - kDeskFront - 14, kWoodDark, kWoodDark);
}

void drawLamp(cairo_t* cr) {
  const double cx = 640;
  // The light pool goes down before the lamp so it lies on the desk beneath it. It fades from 35 %
  // alpha to nothing between radius 10 and radius 200.
  cairo_pattern_t* pool = cairo_pattern_create_radial(cx, 560, 10, cx, 560, 200);
  cairo_pattern_add_color_stop_rgba(pool, 0, 1.0, 0.82, 0.45, 0.35);
  cairo_pattern_add_color_stop_rgba(pool, 1, 1.0, 0.82, 0.45, 0);
  cairo_set_source(cr, pool);
  cairo_arc(cr, cx, 560, 200, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(pool);
  fillRect(cr, cx - 3, 478, 6, 60, palette::kAmber, palette::kBrassDark);
  cairo_save(cr);
  cairo_translate(cr, cx, 560);
  cairo_scale(cr, 1, 0.3);
  art::circle(cr, 0, 0, 34);
  // The path is built under the squash and survives the restore. The base therefore fills as a 68
  // x 20.4 oval, while its gradient uses the unscaled rows 548 to 572.
  cairo_restore(cr);
  fillVerticalGradient(cr, 548, 572, palette::kAmber, palette::kBrassDark);
  cairo_move_to(cr, cx - 70, 492);
  cairo_curve_to(cr, cx - 60, 456, cx + 60, 456, cx + 70, 492);
  cairo_close_path(cr);
  fillVerticalGradient(cr, 462, 492, tColour::fromHex(0x3F8A55), tColour::fromHex(0x1F4E2E));
  cairo_rectangle(cr, cx - 70, 490, 140, 4);
  setColour(cr, tColour::fromHex(0xFFE6A8), 0.9);
  cairo_fill(cr);
}

void drawPapers(cairo_t* cr) {
  // Each row holds x, y and a turn in radians. Later folders overlap earlier ones, and
  // save/restore stops each transform from adding to the next.
  const double folders[][3] = {{330, 560, -0.06}, {352, 548, 0.04}, {440, 566, 0.1}};
  const tColour colours[] = {tColour::fromHex(0xD9C08A), palette::kPaper, tColour::fromHex(0xC9A66B)};
  for (int i = 0; i < 3; ++i) {
    cairo_save(cr);
    cairo_translate(cr, folders[i][0], folders[i][1]);
    cairo_rotate(cr, folders[i][2]);
    art::softShadow(cr, 170, 100, [](cairo_t* c) { cairo_rectangle(c, 0, 0, 120, 70); }, 3, 4, 5, 0.3);
    cairo_rectangle(cr, 0, 0, 120, 70);
    setColour(cr, colours[i]);
    cairo_fill(cr);
    for (int l = 0; l < 4; ++l) {
      cairo_rectangle(cr, 12, 14 + l * 12, l == 3 ? 50 : 90, 3);
      setColour(cr, palette::kInk, 0.3);
      cairo_fill(cr);
    }
    cairo_restore(cr);
  }
}

void drawTelephone(cairo_t* cr) {
  const double x = 720, y = 560;
  roundedRectPath(cr, x, y, 70, 40, 10);
  fillVerticalGradient(cr, y, y + 40, tColour::fromHex(0x2A2A2E), tColour::fromHex(0x151518));
  art::circle(cr, x + 35, y + 20, 13);
  setColour(cr, palette::kPaper, 0.85);
  cairo_fill(cr);
  // The handset lies across the body's top, 6 px wider on each side and rising 12 px above it.
  roundedRectPath(cr, x - 6, y - 12, 82, 14, 7);
  fillVerticalGradient(cr, y - 12, y + 2, tColour::fromHex(0x3A3A40), tColour::fromHex(0x1A1A1E));
}

// The smoke rises from the cup's rim, at the office point under the effect's screen point.
void drawCoffeeCup(cairo_t* cr) {
  // Works back from the smoke's screen point: 645 / 0.78125 = 825.6 and 465 / 0.78125 = 595.2. The
  // rim sits 6 px lower, at 601.2, so the puffs start just above the coffee.
  const double cx = kCupSmokeScreenX / kScreenScale, rim = kCupSmokeScreenY / kScreenScale + 6;
  cairo_save(cr);
  cairo_translate(cr, cx, rim + 34);
  // The saucer is radius 38 squashed to 0.32, so about 12 px each way from its centre at rim + 34,
  // inside the gradient's rows rim + 22 to rim + 46.
  cairo_scale(cr, 1, 0.32);
  art::circle(cr, 0, 0, 38);
  cairo_restore(cr);
  fillVerticalGradient(cr, rim + 22, rim + 46, palette::kPaper, tColour::fromHex(0xBFB6A2));
  cairo_move_to(cr, cx - 20, rim);
  cairo_curve_to(cr, cx - 20, rim + 30, cx - 14, rim + 34, cx, rim + 34);
  cairo_curve_to(cr, cx + 14, rim + 34, cx + 20, rim + 30, cx + 20, rim);
  cairo_close_path(cr);
  fillVerticalGradient(cr, rim, rim + 34, palette::kPaper, tColour::fromHex(0xCFC6B2));
  cairo_arc(cr, cx + 22, rim + 12, 7, -M_PI / 2, M_PI / 2);
  setColour(cr, tColour::fromHex(0xDCD3BF));
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  cairo_save(cr);
  // Rim and coffee come last so they cover the body's top edge: a 20 px paper oval with a 17 px
  // dark one inside it, both squashed to 0.3.
  cairo_translate(cr, cx, rim);
  cairo_scale(cr, 1, 0.3);
  art::circle(cr, 0, 0, 20);
  setColour(cr, palette::kPaper);
  cairo_fill(cr);
  art::circle(cr, 0, 0, 17);
  setColour(cr, tColour::fromHex(0x3B2414));
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_rectangle(cr, cx - 20, rim + 14, 40, 3);
  setColour(cr, palette::kPoliceBlue, 0.8);
  cairo_fill(cr);
}

// Darker towards the edges, so the bars and the room's corners sink back.
void drawVignette(cairo_t* cr) {
  // Clear inside radius 280 and 55 % dark at 760. The corners are 637.6 px from the centre, about
  // 0.745 of the way out, so they get near 41 % alpha.
  cairo_pattern_t* shade = cairo_pattern_create_radial(kPictureWidth / 2.0, 380, 280, kPictureWidth / 2.0, 380, 760);
  cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(shade, 1, 0.02, 0.04, 0.07, 0.55);
  cairo_set_source(cr, shade);
  cairo_paint(cr);
  cairo_pattern_destroy(shade);
}

}  // namespace

// Draws back to front: wall, window, door, shelves, then the desk and its objects, then the
// monitor, and finally the vignette darkening all of them.
art::tCanvas drawOffice() {
  art::tCanvas canvas(kPictureWidth, kPictureHeight);
  cairo_t* cr = canvas.cr();
  drawWall(cr);
  drawWindow(cr);
  drawDoor(cr);
  drawShelves(cr);
  drawDesk(cr);
  drawLamp(cr);
  drawPapers(cr);
  drawTelephone(cr);
  drawCoffeeCup(cr);
  drawMonitor(cr);
  drawVignette(cr);
  // After the shading, so the rod meets the fan's own piece of it without a step in colour.
  art::circle(cr, kFanRodX, 38, 12);
  setColour(cr, palette::kBrassDark);
  cairo_fill(cr);
  drawFanRod(cr, kFanRodX, 36, kFanY + 2);
  return canvas;
}

}  // namespace hqart
