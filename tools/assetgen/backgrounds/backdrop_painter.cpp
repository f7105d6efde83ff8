// Composing the backdrops of each scene kind from the shared parts.
#include "tools/assetgen/backgrounds/backdrop_painter.h"

#include <cmath>

#include "tools/assetgen/backgrounds/scene_parts.h"

namespace backdrop {

namespace {

// Working size: half the output, so the enlargement softens every edge.
constexpr double kBackdropW = 512, kBackdropH = 384;

// Layers are drawn back to front: the sky ends 80 above the ground, the skyline stands 60 above
// it, and the house fronts and street cover the rest.
void paintStreet(cairo_t* cr, tLandmark, const tSceneColours& c, tRandom& random) {
  const double ground = random.uniform(250, 280);
  drawSky(cr, kBackdropW, ground - 80, c, random);
  drawSkyline(cr, kBackdropW, ground - 60, 20, 80, c.skyHorizon.mixedWith(palette::kNightDeep, 0.6), 0.15, random);
  drawHouseFronts(cr, kBackdropW, ground, c, random);
  drawStreet(cr, kBackdropW, kBackdropH, ground, c);
  // Lamps begin 20 to 60 from the left and are 140 to 200 apart. For example, a start of 40 with
  // steps of 170 gives lamps at 40, 210 and 380; the next one, at 550, is past the 512-wide
  // picture, so the loop stops.
  for (double x = random.uniform(20, 60); x < kBackdropW; x += random.uniform(140, 200)) drawLamp(cr, x, ground + 8, 70, c);
}

// The room painter gets the landmark and does all of the composing itself.
void paintRoom(cairo_t* cr, tLandmark landmark, const tSceneColours& c, tRandom& random) {
  drawRoom(cr, kBackdropW, kBackdropH, landmark, c, random);
}

// The water runs from the horizon (170 to 200) down to the quay (285 to 310), and the quay covers
// everything below that.
void paintWaterfront(cairo_t* cr, tLandmark landmark, const tSceneColours& c, tRandom& random) {
  const double horizon = random.uniform(170, 200), quay = random.uniform(285, 310);
  drawSky(cr, kBackdropW, horizon, c, random);
  drawSkyline(cr, kBackdropW, horizon, 6, 40, c.skyHorizon.mixedWith(palette::kNightDeep, 0.55), 0.2, random);
  drawWater(cr, kBackdropW, horizon, quay, c, random);
  const tColour hulls = palette::kNightDeep.mixedWith(palette::kInk, 0.3);
  for (int i = 0; i < random.between(1, 3); ++i)
    drawShip(cr, random.uniform(-40, kBackdropW - 120), horizon + random.uniform(20, 70), random.uniform(90, 170), hulls,
             random);
  // The coin is tossed whatever the landmark is, so the random values drawn after it do not depend
  // on the landmark. A lighthouse landmark always gives a lighthouse and a crane landmark always
  // gives a crane; any other landmark follows the coin.
  const bool lighthouse = random.chance(0.5);
  if (landmark == tLandmark::lighthouse || (landmark != tLandmark::crane && lighthouse))
    drawLighthouse(cr, random.uniform(kBackdropW * 0.6, kBackdropW * 0.9), horizon + 4, random.uniform(60, 90), c);
  else
    drawCrane(cr, random.uniform(kBackdropW * 0.55, kBackdropW * 0.85), quay, random.uniform(120, 160), hulls);
  // The quay's edge with bollards and lamps.
  cairo_rectangle(cr, 0, quay, kBackdropW, kBackdropH - quay);
  fillVerticalGradient(cr, quay, kBackdropH, palette::kNightLight.mixedWith(c.wall, 0.2), palette::kNightDeep);
  cairo_rectangle(cr, 0, quay, kBackdropW, 4);
  setColour(cr, palette::kPaper.mixedWith(palette::kNightDeep, 0.55));
  cairo_fill(cr);
  // Bollards stand every 60 to 110 from x = 30, rising 8 above the quay's edge and reaching 2
  // below it.
  for (double x = 30; x < kBackdropW; x += random.uniform(60, 110)) {
    cairo_rectangle(cr, x, quay - 8, 7, 10);
    setColour(cr, palette::kInk);
    cairo_fill(cr);
  }
  for (double x = random.uniform(40, 90); x < kBackdropW; x += random.uniform(170, 230)) drawLamp(cr, x, quay + 4, 60, c);
}

void paintWorks(cairo_t* cr, tLandmark landmark, const tSceneColours& c, tRandom& random) {
  const double ground = random.uniform(265, 295);
  drawSky(cr, kBackdropW, ground - 40, c, random);
  const double towerX = random.uniform(kBackdropW * 0.6, kBackdropW * 0.85);
  // towerX is drawn even when there is no tower, so the values that follow stay the same for every
  // landmark. The tower is drawn before the buildings so that they stand in front of its foot.
  if (landmark == tLandmark::tower) drawWorksTower(cr, towerX, ground - 40, 170, c);
  drawWorksBuildings(cr, kBackdropW, ground, c, random);
  cairo_rectangle(cr, 0, ground, kBackdropW, kBackdropH - ground);
  fillVerticalGradient(cr, ground, kBackdropH, palette::kNightLight.mixedWith(c.wall, 0.3), palette::kNightDeep);
  // Each box sits with its bottom at y. Since x can go up to 512, a box may run off the right edge
  // and be clipped.
  for (int i = 0; i < 6; ++i) {  // crates and barrels about the yard
    const double x = random.uniform(0, kBackdropW), y = ground + random.uniform(10, 60), s = random.uniform(10, 20);
    cairo_rectangle(cr, x, y - s, s * 1.3, s);
    setColour(cr, palette::kBrassDark.mixedWith(palette::kInk, 0.55));
    cairo_fill(cr);
  }
  for (double x = random.uniform(30, 90); x < kBackdropW; x += random.uniform(180, 240)) drawLamp(cr, x, ground + 6, 80, c);
}

void paintPark(cairo_t* cr, tLandmark, const tSceneColours& c, tRandom& random) {
  const double ground = random.uniform(240, 270);
  drawSky(cr, kBackdropW, ground, c, random);
  drawSkyline(cr, kBackdropW, ground, 10, 60, c.skyHorizon.mixedWith(palette::kNightDeep, 0.6), 0.2, random);
  const tColour lawn = palette::kSafeGreen.mixedWith(palette::kNightDeep, 0.55);
  // The far row of seven trees stands on the horizon before the lawn is drawn. The near row of
  // three, drawn after the lawn and 40 lower, stands in front of it.
  drawTrees(cr, kBackdropW, ground, 7, palette::kSafeGreen.mixedWith(palette::kNightDeep, 0.65), random);
  drawGrass(cr, kBackdropW, kBackdropH, ground, lawn);
  drawTrees(cr, kBackdropW, ground + 40, 3, palette::kSafeGreen.mixedWith(palette::kNightDeep, 0.75), random);
  for (double x = random.uniform(40, 100); x < kBackdropW; x += random.uniform(170, 230)) drawLamp(cr, x, ground + 30, 60, c);
}

void paintSeaside(cairo_t* cr, tLandmark, const tSceneColours& c, tRandom& random) {
  const double horizon = random.uniform(190, 215), rail = random.uniform(285, 300);
  drawSky(cr, kBackdropW, horizon, c, random);
  drawWater(cr, kBackdropW, horizon, rail, c, random);
  // The moon and its path on the sea.
  const double mx = random.uniform(kBackdropW * 0.2, kBackdropW * 0.8), my = random.uniform(40, 90);
  drawLightPool(cr, mx, my, 40, palette::kPaper, 0.25);
  cairo_arc(cr, mx, my, 11, 0, 2 * M_PI);
  setColour(cr, palette::kPaper);
  cairo_fill(cr);
  // The moon's path is one 1-pixel strip every 4 rows, centred on the moon and widening with
  // distance below the horizon. At 50 below it, a strip runs from mx - 21 and is 42 wide.
  for (double y = horizon + 3; y < rail; y += 4) {
    cairo_rectangle(cr, mx - (y - horizon) * 0.3 - 6, y, (y - horizon) * 0.6 + 12, 1);
    setColour(cr, palette::kPaper, 0.18);
    cairo_fill(cr);
  }
  // The promenade is drawn last so that it covers the bottom of the moon's path.
  drawPromenade(cr, kBackdropW, kBackdropH, rail, c, random);
  for (double x = random.uniform(40, 80); x < kBackdropW; x += random.uniform(150, 200)) drawLamp(cr, x, rail + 26, 64, c);
}

void paintOpenGround(cairo_t* cr, tLandmark landmark, const tSceneColours& c, tRandom& random) {
  const double ground = random.uniform(250, 275);
  drawSky(cr, kBackdropW, ground, c, random);
  drawSkyline(cr, kBackdropW, ground, 6, 36, c.skyHorizon.mixedWith(palette::kNightDeep, 0.6), 0.25, random);
  drawOpenGround(cr, kBackdropW, kBackdropH, ground, landmark, c, random);
}

// The scale is 1024 / 512 = 2 on both axes. The bilinear filter softens the doubled pixels, and
// pad extension keeps samples past the border from fading to transparent along the edges.
tSurface enlarge(cairo_surface_t* small) {
  tSurface out = makeImageSurface(kBackdropWidth, kBackdropHeight);
  tCairo cr = makeCairo(out.get());
  cairo_scale(cr.get(), kBackdropWidth / kBackdropW, kBackdropHeight / kBackdropH);
  cairo_set_source_surface(cr.get(), small, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_BILINEAR);
  cairo_pattern_set_extend(cairo_get_source(cr.get()), CAIRO_EXTEND_PAD);
  cairo_paint(cr.get());
  return out;
}

}  // namespace

tSurface paintBackdrop(tSceneKind kind, std::uint64_t seed, tLandmark landmark) {
  tSurface small = makeImageSurface(int(kBackdropW), int(kBackdropH));
  {
    tCairo owner = makeCairo(small.get());
    cairo_t* cr = owner.get();
    tRandom random(seed);
    // The colours are the first values drawn from the seed's random, and the painter for the
    // chosen kind consumes the values that follow. Adding or reordering draws therefore changes
    // every later choice for the same seed.
    const tSceneColours colours = sceneColours(random);
    // The dark base shows wherever the parts leave gaps.
    setColour(cr, palette::kNightDeep);
    cairo_paint(cr);
    // There is no default case: an unlisted kind would get only the dark base with the night and
    // vignette over it.
    switch (kind) {
      case tSceneKind::street:
        paintStreet(cr, landmark, colours, random);
        break;
      case tSceneKind::room:
        paintRoom(cr, landmark, colours, random);
        break;
      case tSceneKind::waterfront:
        paintWaterfront(cr, landmark, colours, random);
        break;
      case tSceneKind::works:
        paintWorks(cr, landmark, colours, random);
        break;
      case tSceneKind::park:
        paintPark(cr, landmark, colours, random);
        break;
      case tSceneKind::seaside:
        paintSeaside(cr, landmark, colours, random);
        break;
      case tSceneKind::openGround:
        paintOpenGround(cr, landmark, colours, random);
        break;
    }
    // The night and vignette are laid over every kind, after its parts are drawn.
    drawNightAndVignette(cr, kBackdropW, kBackdropH);
  }
  return enlarge(small.get());
}

tSurface paintNightSky() {
  tSurface small = makeImageSurface(int(kBackdropW), int(kBackdropH));
  {
    tCairo owner = makeCairo(small.get());
    cairo_t* cr = owner.get();
    // The seed is fixed, so the night sky is one picture every time.
    tRandom random(0x5C1E5CA9E);
    tSceneColours c = sceneColours(random);
    // The colour fields are overwritten after sceneColours has drawn its values, so the values
    // that follow are the same as if nothing had been changed.
    c.skyTop = palette::kNightDeep.mixedWith(palette::kInk, 0.3);
    c.skyHorizon = palette::kNight;
    c.glow = palette::kPoliceBlue.mixedWith(palette::kNightDeep, 0.4);
    // The horizon is passed as the full height, so the sky gradient spans the whole picture.
    drawSky(cr, kBackdropW, kBackdropH, c, random);
    for (int i = 0; i < 120; ++i) {  // more stars than a dusk sky
      // Stars fall only in the top 70 % of the picture; the skyline drawn after them covers the
      // bottom.
      cairo_arc(cr, random.uniform(0, kBackdropW), random.uniform(0, kBackdropH * 0.7), random.uniform(0.3, 0.9), 0, 2 * M_PI);
      setColour(cr, palette::kPaper, random.uniform(0.2, 0.9));
      cairo_fill(cr);
    }
    drawSkyline(cr, kBackdropW, kBackdropH, 30, 90, palette::kNightDeep.mixedWith(palette::kInk, 0.5), 0.25, random);
  }
  return enlarge(small.get());
}

}  // namespace backdrop
