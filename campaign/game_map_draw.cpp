// One frame of the city map: water under the picture, the tiles, traffic, overlays, smoke, pins
// and pointers inside the window, then the bars, the GUI and the fader over it.
#include <cmath>

#include "campaign/crime_scenes.h"
#include "campaign/game_map.h"
#include "platform/graphics.h"
#include "shell/call_if_set.h"
#include "shell/draw_routines.h"
#include "shell/screen_frame.h"
#include "shell/top_hud.h"

// The water is drawn before the origin moves, in screen coordinates and under the tiles. The map
// contents are then drawn relative to the window's corner, and the origin goes back to 0,0 for the
// borders and bars. The shade also covers the screen while a main menu request is fading out.
void tGameMap::drawScreen() {
  if (waterParticleManager) DrawParticles(waterParticleManager, 1.0f, -1);
  SetDrawOrigin(float(viewport->x1), float(viewport->y1));
  drawMap();
  roads->drawVehicles(mapX, mapY);
  drawOverlays();
  if (smoke) DrawParticles(smoke->particleManager, 1.0f, -1);
  if (crimeScenes) {
    crimeScenes->drawClickableScenes();
    crimeScenes->drawNodePointers();
  }
  SetDrawOrigin(0, 0);
  if (VP_BORDERS) viewport->drawBorders();
  topHUD->Draw();
  mapHUD->Draw();
  if (isPaused() || MAINMENU_REQUESTED) drawPausedOverlay();
  drawOverlaysOfScreen();
}

// The map's own order of the shared overlays: the tooltip is placed from the window's corner.
void tGameMap::drawOverlaysOfScreen() {
  const tSharedServices& shared = sharedServices();
  callIfSet(shared.guiDrawPages);
  callIfSet(shared.helpSystemDraw);
  SetDrawOrigin(float(viewport->x1), float(viewport->y1));
  // The tooltip is hidden while paused, and it is drawn from the window's corner like the pins it
  // describes.
  if (!isPaused()) callIfSet(shared.toolTipDraw);
  SetDrawOrigin(0, 0);
  // The fader comes after the pages so it covers them; the pointer comes last and stays visible
  // through a fade.
  fader.Draw();
  callIfSet(shared.mousePointerDraw);
}

void tGameMap::drawPausedOverlay() const {
  // A half-transparent black rectangle over the whole 800 by 600 screen.
  setDrawState(EBlend::ALPHA, 0, 0, 0, 0, 1, 1, 0.5f);
  DrawRect(0, 0, 800, 600);
}

void tGameMap::drawMap() const {
  if (!mapGraphics || !mapGraphics->map) return;
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, 1, 1, 1);
  using maptables::kTileSize;
  // With mapX at two and a half tiles, ox is half a tile and firstColumn is 2. Drawing then starts
  // half a tile left of the window, so the partly hidden tile is still filled.
  const double ox = std::fmod(mapX, kTileSize);
  const double oy = std::fmod(mapY, kTileSize);
  const int firstColumn = int(mapX / kTileSize);
  int row = int(mapY / kTileSize);
  for (double y = -oy; y < viewport->Height; y += kTileSize, ++row) {
    int frame = firstColumn + row * mapWidth;
    for (double x = -ox; x < viewport->width; x += kTileSize, ++frame)
      if (frame < tMapGraphics::TILE_COUNT) DrawImage(mapGraphics->map, float(x), float(y), frame);
  }
}

void tGameMap::drawOverlays() const {
  if (!mapGraphics || !overlayCoords) return;
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, 1, 1, 1);
  // Overlay i takes corner i. Corners are in map pixels and are shifted by the camera.
  for (std::size_t i = 0; i < mapGraphics->overlay.size(); ++i) {
    const tMapOverlayCoordPair& corner = overlayCoords->coords[i];
    drawIfLoaded(mapGraphics->overlay[i], float(corner.x - mapX), float(corner.y - mapY));
  }
}

void tGameMap::startWaterParticles() {
  waterParticleManager = CreateParticleManager(40, 1);
  waterParticleManager->setScreenSize(int(GetVirtualWidth()), int(GetVirtualHeight()));
  const TEffectPtr water = fxLib ? CopyEffect(fxLib, "water") : nullptr;
  // Without an effects library or a "water" effect, the manager still exists but stays empty.
  if (!water) return;
  water->setPosition(float(maptables::kWaterSpot.x), float(maptables::kWaterSpot.y));
  waterParticleManager->addEffect(water, 0, 100);
}
