// The map's moving and pinned pictures: cars, trucks, trains and planes in the isometric view
// (handles centred by the game), parked cars, the scene pins and the edge pointers.
#include <cmath>

#include "tools/assetgen/art/art_canvas.h"
#include "tools/assetgen/map/map_art.h"
#include "tools/assetgen/map/map_iso.h"

namespace mapart {

namespace {

const tColour kCarColours[] = {tColour::fromHex(0xC0262D), tColour::fromHex(0x2B4468), tColour::fromHex(0xE9E2CF),
                               tColour::fromHex(0x4F7F5A), tColour::fromHex(0xF2B33D), tColour::fromHex(0x3A3A40),
                               tColour::fromHex(0x8FB3C9), tColour::fromHex(0xB8732A), tColour::fromHex(0x7A4F8A),
                               tColour::fromHex(0xA8A39A)};
const tColour kGlass = tColour::fromHex(0x23384F);

tPt unit(tPt v) {
  const double length = std::hypot(v.x, v.y);
  return {v.x / length, v.y / length};
}

// A box standing on the ground (z up the screen), centred at `centre`, reaching `along` and
// `across` each way; only the faces turned to the viewer are drawn, lit from the left.
void orientedBox(cairo_t* cr, tPt centre, tPt along, tPt across, double z0, double height, tColour colour) {
  const tPt lift{0, -z0};
  const tPt corners[] = {centre + along + across, centre + along - across, centre - along - across,
                         centre - along + across};
  for (int i = 0; i < 4; ++i) {
    const tPt a = corners[i], b = corners[(i + 1) % 4];
    const tPt mid = (a + b) * 0.5, outward = mid - centre;
    if (outward.y <= 0) continue;
    const tPt face[] = {a + lift, b + lift, b + lift + tPt{0, -height}, a + lift + tPt{0, -height}};
    fillPolygon(cr, face, 4, shaded(colour, outward.x < 0 ? 0.92 : 0.7));
  }
  const tPt top[] = {corners[0] + lift + tPt{0, -height}, corners[1] + lift + tPt{0, -height},
                     corners[2] + lift + tPt{0, -height}, corners[3] + lift + tPt{0, -height}};
  fillPolygon(cr, top, 4, shaded(colour, 1.08));
  pathPolygon(cr, top, 4);
  setColour(cr, shaded(colour, 0.45), 0.6);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
}

void groundShadow(cairo_t* cr, tPt centre, tPt along, tPt across) {
  const tPt shift{3, 2};
  const tPt corners[] = {centre + along + across + shift, centre + along - across + shift,
                         centre - along - across + shift, centre - along + across + shift};
  fillPolygon(cr, corners, 4, palette::kNightDeep, 0.3);
}

// A car seen from above and the side: body, cabin set back, windscreen facing `forward`.
void car(cairo_t* cr, tPt centre, tPt forward, double length, tColour colour) {
  const tPt f = unit(forward), side{f.y, -f.x};
  const tPt sideIso = unit(side.y < 0 ? side * -1 : side);
  const tPt across = sideIso * 6.5, along = f * (length / 2);
  groundShadow(cr, centre, along, across);
  orientedBox(cr, centre, along, across, 1.5, 5.5, colour);
  const tPt cabinCentre = centre - f * (length * 0.08);
  orientedBox(cr, cabinCentre, f * (length * 0.24), across * 0.85, 7, 4.5, shaded(colour, 1.05));
  // Windscreen: the cabin's forward slice in glass.
  const tPt screen = cabinCentre + f * (length * 0.2);
  orientedBox(cr, screen, f * 1.5, across * 0.8, 7.2, 3.8, kGlass);
}

void truck(cairo_t* cr, tPt centre, tPt forward, bool tanker, tColour cab) {
  const tPt f = unit(forward), side{f.y, -f.x};
  const tPt across = unit(side.y < 0 ? side * -1 : side) * 9;
  groundShadow(cr, centre, f * 30, across);
  const tPt cargo = centre - f * 7;
  if (tanker) {
    orientedBox(cr, cargo, f * 21, across * 0.9, 2, 4, tColour::fromHex(0x55575E));
    for (double s = -18; s <= 18; s += 3)
      orientedBox(cr, cargo + f * s, f * 1.6, across * 0.75, 6, 9, tColour::fromHex(0xC9CCD2));
  } else {
    orientedBox(cr, cargo, f * 21, across, 2, 17, tColour::fromHex(0xE6DDC8));
  }
  const tPt cabCentre = centre + f * 22;
  orientedBox(cr, cabCentre, f * 7, across, 2, 13, cab);
  orientedBox(cr, cabCentre + f * 5.5, f * 1.4, across * 0.85, 8, 4, kGlass);
}

void trainSet(cairo_t* cr, tPt centre, tPt forward) {
  const tPt f = unit(forward), side{f.y, -f.x};
  const tPt across = unit(side.y < 0 ? side * -1 : side) * 8.5;
  const tColour coach = tColour::fromHex(0x4F7F5A), engine = tColour::fromHex(0x2B4468);
  // Rear coach first so the nearer cars cover it where they meet.
  const double offsets[] = {-80, 0, 80};
  const bool farFirst = f.y > 0;
  for (int k = 0; k < 3; ++k) {
    const int i = farFirst ? k : 2 - k;
    const tPt c = centre + f * offsets[i];
    groundShadow(cr, c, f * 38, across);
    const bool isEngine = i == 2;
    orientedBox(cr, c, f * 38, across, 2, 14, isEngine ? engine : coach);
    // Windows along the coaches, a cream band along the engine.
    const int windows = isEngine ? 2 : 7;
    for (int w = 0; w < windows; ++w) {
      const double s = -30 + w * (60.0 / std::max(1, windows - 1));
      orientedBox(cr, c + f * s, f * 2.5, across * 1.02, 8, 4, isEngine ? palette::kAmber : kGlass);
    }
  }
}

void planeShape(cairo_t* cr, double size) {
  // Nose along +x, centred; wings and tailplane; unit = size / 100.
  const double u = size / 100;
  cairo_new_path(cr);
  cairo_move_to(cr, 48 * u, 0);
  cairo_curve_to(cr, 44 * u, -6 * u, 30 * u, -6 * u, 12 * u, -6 * u);
  cairo_line_to(cr, 0, -48 * u);
  cairo_line_to(cr, -10 * u, -48 * u);
  cairo_line_to(cr, -6 * u, -6 * u);
  cairo_line_to(cr, -36 * u, -5 * u);
  cairo_line_to(cr, -44 * u, -20 * u);
  cairo_line_to(cr, -50 * u, -20 * u);
  cairo_line_to(cr, -47 * u, 0);
  cairo_line_to(cr, -50 * u, 20 * u);
  cairo_line_to(cr, -44 * u, 20 * u);
  cairo_line_to(cr, -36 * u, 5 * u);
  cairo_line_to(cr, -6 * u, 6 * u);
  cairo_line_to(cr, -10 * u, 48 * u);
  cairo_line_to(cr, 0, 48 * u);
  cairo_line_to(cr, 12 * u, 6 * u);
  cairo_line_to(cr, 30 * u, 6 * u);
  cairo_curve_to(cr, 44 * u, 6 * u, 48 * u, 0, 48 * u, 0);
  cairo_close_path(cr);
}

// The approach's heading: the plane flies from the table's start towards its end.
double approachHeading() {
  const auto& r = maptables::kRoutes[0];
  return std::atan2(double(r.endY - r.startY), double(r.endX - r.startX));
}

void pinPath(cairo_t* cr) {
  // Tip at (9, 50), head centred at (22, 25): where the glow rings turn.
  cairo_new_path(cr);
  cairo_arc(cr, 22, 25, 12.5, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, 9, 50);
  cairo_line_to(cr, 17.5, 33);
  cairo_line_to(cr, 25.5, 36.5);
  cairo_close_path(cr);
}

void drawPin(cairo_t* cr, bool headquarters) {
  const tColour head = headquarters ? palette::kPoliceBlue : palette::kAlertRed;
  art::fillShapeWith(cr, pinPath, [&](cairo_t* c) {
    cairo_pattern_t* light = cairo_pattern_create_radial(17, 20, 2, 22, 25, 16);
    const tColour bright = shaded(head, 1.45), dark = shaded(head, 0.7);
    cairo_pattern_add_color_stop_rgb(light, 0, bright.r, bright.g, bright.b);
    cairo_pattern_add_color_stop_rgb(light, 1, dark.r, dark.g, dark.b);
    cairo_set_source(c, light);
    cairo_paint(c);
    cairo_pattern_destroy(light);
    // The needle in brass.
    art::polygonPath(c, {{9, 50}, {17.5, 33}, {25.5, 36.5}});
    setColour(c, palette::kBrass);
    cairo_fill(c);
  });
  pinPath(cr);
  setColour(cr, palette::kInk, 0.85);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  if (headquarters) {
    // A five-pointed star on the head.
    cairo_new_path(cr);
    art::starPath(cr, 22, 25, 7.5, 3.2);
    setColour(cr, palette::kPaper);
  } else {
    // A magnifier.
    cairo_new_path(cr);
    art::circle(cr, 20.5, 23.5, 5);
    setColour(cr, palette::kPaper);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    cairo_move_to(cr, 24, 27);
    cairo_line_to(cr, 28.5, 31.5);
    cairo_stroke(cr);
    return;
  }
  cairo_fill(cr);
}

void drawPinShadow(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 9, 50);
  cairo_scale(cr, 1, 0.45);
  art::circle(cr, 0, 0, 6);
  cairo_restore(cr);
  setColour(cr, palette::kNightDeep, 0.45);
  cairo_fill(cr);
  // The head's shadow falls along the ground to the right.
  cairo_save(cr);
  cairo_translate(cr, 30, 50);
  cairo_scale(cr, 1, 0.4);
  art::circle(cr, 0, 0, 11);
  cairo_restore(cr);
  setColour(cr, palette::kNightDeep, 0.3);
  cairo_fill(cr);
}

// A ring of soft arcs: turning it shows, as the game draws it rotated and scaled.
void drawGlowRing(cairo_t* cr) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 6; ++i) {
    const double a = i * M_PI / 3;
    cairo_new_path(cr);
    cairo_arc(cr, 32, 32, 15, a, a + M_PI / 4.5);
    setColour(cr, palette::kAmber, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
}

// A square cream sign, not a round head: at a glance it is no pin. It carries the mark of the
// pin it leads to (a magnifier for a scene, a star for headquarters), and the game turns the
// arrow around it so that the pair reads as a signpost towards the pin.
constexpr double kSignHalf = 12.5, kSignRadius = 4;

void signPath(cairo_t* cr) {
  roundedRectPath(cr, 32 - kSignHalf, 32 - kSignHalf, 2 * kSignHalf, 2 * kSignHalf, kSignRadius);
}

void drawBadge(cairo_t* cr, bool headquarters) {
  art::softShadow(cr, 64, 64, signPath, 1.5, 2.5, 3, 0.4);
  signPath(cr);
  fillVerticalGradient(cr, 32 - kSignHalf, 32 + kSignHalf, palette::kPaper, palette::kPaper.mixedWith(palette::kBrass, 0.3));
  roundedRectPath(cr, 32 - kSignHalf + 1, 32 - kSignHalf + 1, 2 * kSignHalf - 2, 2 * kSignHalf - 2, kSignRadius - 1);
  setColour(cr, headquarters ? palette::kPoliceBlue : palette::kAlertRed);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  signPath(cr);
  setColour(cr, palette::kInk, 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  if (headquarters) {
    cairo_new_path(cr);
    art::starPath(cr, 32, 32.5, 8, 3.4);
    setColour(cr, palette::kPoliceBlue);
    cairo_fill(cr);
    return;
  }
  cairo_new_path(cr);
  art::circle(cr, 30, 30, 5);
  setColour(cr, palette::kInk);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  cairo_move_to(cr, 33.8, 33.8);
  cairo_line_to(cr, 38, 38);
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void drawArrow(cairo_t* cr) {
  // The game turns it about (0, 32), the sign's centre, and draws the sign over its root: a
  // broad notched head well clear of the sign, pointing outwards towards the pin.
  art::softShadow(cr, 64, 64, [](cairo_t* c) { art::polygonPath(c, {{12, 17}, {44, 32}, {12, 47}, {20, 32}}); }, 1.5, 2,
                  2.5, 0.35);
  cairo_new_path(cr);
  art::polygonPath(cr, {{12, 17}, {44, 32}, {12, 47}, {20, 32}});
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  fillAndOutline(cr, palette::kAmber, palette::kInk, 1.6, 0.85);
  // A lighter upper facet, so the head looks folded like an enamel sign.
  art::polygonPath(cr, {{13.5, 19}, {41, 32}, {20.5, 32}});
  setColour(cr, palette::kPaper, 0.35);
  cairo_fill(cr);
}

void drawHighlight(cairo_t* cr) {
  cairo_pattern_t* glow = cairo_pattern_create_radial(32, 32, 10, 32, 32, 24);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.75, 0.9);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.8, 0.3, 0);
  art::circle(cr, 32, 32, 24);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
}

const tPt kNorthEast{1, -0.5}, kSouthWest{-1, 0.5}, kNorthWest{-1, -0.5}, kSouthEast{1, 0.5};

}  // namespace

art::tCanvas drawCars() {
  return art::drawStrip(64, 64, 12, [](cairo_t* cr, int frame) {
    car(cr, {32, 34}, frame % 2 ? kSouthWest : kNorthEast, 30, kCarColours[frame / 2]);
  });
}

art::tCanvas drawTrucks() {
  const tColour cabs[] = {palette::kAlertRed, palette::kPoliceBlue};
  return art::drawStrip(128, 128, 4, [&](cairo_t* cr, int frame) {
    truck(cr, {64, 68}, frame % 2 ? kSouthWest : kNorthEast, frame / 2 == 1, cabs[frame / 2]);
  });
}

art::tCanvas drawTrains() {
  return art::drawStrip(256, 128, 2, [](cairo_t* cr, int frame) {
    trainSet(cr, {128, 66}, frame == 0 ? kNorthWest : kSouthEast);
  });
}

art::tCanvas drawParkedCars(int strip) {
  return art::drawStrip(64, 64, 10, [strip](cairo_t* cr, int frame) {
    car(cr, {32, 34}, strip == 1 ? kNorthWest : kSouthEast, 30, kCarColours[(frame + 3 * strip) % 10]);
  });
}

art::tCanvas drawPlane(bool big) {
  const int size = big ? 256 : 128;
  return art::drawStrip(size, size, 2, [size, big](cairo_t* cr, int frame) {
    cairo_translate(cr, size / 2.0, size / 2.0);
    cairo_rotate(cr, approachHeading());
    const double span = size * 0.82;
    if (frame == 1) {
      planeShape(cr, span);
      setColour(cr, palette::kNightDeep, 0.35);
      cairo_fill(cr);
      return;
    }
    planeShape(cr, span);
    const tColour body = big ? palette::kPaper : palette::kAmber;
    fillAndOutline(cr, body, palette::kInk, 1.2, 0.7);
    const double u = span / 100;
    cairo_rectangle(cr, -36 * u, -1.5 * u, 80 * u, 3 * u);
    setColour(cr, palette::kPoliceBlue);
    cairo_fill(cr);
    for (double s : {-1.0, 1.0}) {
      cairo_rectangle(cr, -2 * u, s * 30 * u - 2 * u, 6 * u, 4 * u);
      cairo_rectangle(cr, -2 * u, s * 18 * u - 2 * u, 6 * u, 4 * u);
    }
    setColour(cr, palette::kNightLight);
    cairo_fill(cr);
  });
}

art::tCanvas drawMapPins() {
  return art::drawStrip(64, 64, 4, [](cairo_t* cr, int frame) {
    switch (frame) {
      case 0: drawPin(cr, true); break;
      case 1: drawPin(cr, false); break;
      case 2: drawPinShadow(cr); break;
      default: drawGlowRing(cr); break;
    }
  });
}

art::tCanvas drawNodePointers() {
  return art::drawStrip(64, 64, 4, [](cairo_t* cr, int frame) {
    switch (frame) {
      case 0: drawBadge(cr, false); break;
      case 1: drawBadge(cr, true); break;
      case 2: drawArrow(cr); break;
      default: drawHighlight(cr); break;
    }
  });
}

art::tCanvas drawPinsHelpIcon() {
  // A scene pin beside a signpost whose arrow leaves the plate: what the tip on scenes speaks
  // of, drawn with the map's own pin, sign and arrow.
  constexpr int kWidth = 84, kHeight = 64;
  art::tCanvas icon(kWidth, kHeight);
  cairo_t* cr = icon.cr();
  const auto platePath = [](cairo_t* c) { roundedRectPath(c, 3, 3, 64, 56, 10); };
  art::softShadow(cr, kWidth, kHeight, platePath, 0, 1.5, 3, 0.35);
  platePath(cr);
  fillVerticalGradient(cr, 3, 59, palette::kNight.mixedWith(palette::kPaper, 0.2), palette::kNight);
  roundedRectPath(cr, 4.5, 4.5, 61, 53, 9);
  setColour(cr, palette::kBrass);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  const auto drawScaled = [cr](double x, double y, double scale, double turn, void (*draw)(cairo_t*)) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    cairo_scale(cr, scale, scale);
    draw(cr);
    cairo_restore(cr);
  };
  // The pin's tip stands where the map puts it, its head up and left of it.
  drawScaled(4, -2, 1, 0, drawPinShadow);
  drawScaled(4, -2, 1, 0, [](cairo_t* c) { drawPin(c, false); });
  // The game turns the arrow about the sign's centre and draws the sign over its root.
  constexpr double kSignX = 50, kSignY = 40, kSignScale = 0.8, kTurn = M_PI / 5;
  drawScaled(kSignX, kSignY, kSignScale, kTurn, [](cairo_t* c) {
    cairo_translate(c, 0, -32);
    drawArrow(c);
  });
  drawScaled(kSignX, kSignY, kSignScale, 0, [](cairo_t* c) {
    cairo_translate(c, -32, -32);
    drawBadge(c, false);
  });
  return icon;
}

std::vector<art::tInterfaceImage> mapSpriteImages() {
  using art::gameFile;
  std::vector<art::tInterfaceImage> images{
      gameFile("graphics/map/cars.png", drawCars),
      gameFile("graphics/map/trucks.png", drawTrucks),
      gameFile("graphics/map/plane_big.png", [] { return drawPlane(true); }),
      gameFile("graphics/map/plane_small.png", [] { return drawPlane(false); }),
      gameFile("graphics/map/trains.png", drawTrains),
      gameFile("graphics/map/cars_carpark1.png", [] { return drawParkedCars(1); }),
      gameFile("graphics/map/cars_carpark2.png", [] { return drawParkedCars(2); }),
      gameFile("graphics/map/map_pin.png", drawMapPins),
      gameFile("graphics/map/nodepointer.png", drawNodePointers),
  };
  for (int n = 1; n <= maptables::kWallCount; ++n)
    images.push_back(gameFile("graphics/map/overlays/wallover" + std::to_string(n) + ".png", [n] { return drawWall(n); }));
  for (int n = 1; n <= maptables::kOverlayCount; ++n)
    images.push_back(gameFile("graphics/map/overlays/" + std::to_string(n) + ".png", [n] { return drawOverlay(n); }));
  return images;
}

}  // namespace mapart
