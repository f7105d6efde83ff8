// The city map screen: the campaign's hub, where the player scrolls over the city, picks the
// next scene by its pin, or enters headquarters (and from there the police computer).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "campaign/crime_scene.h"
#include "campaign/map_graphics.h"
#include "campaign/map_hud.h"
#include "campaign/map_nodes.h"
#include "campaign/map_roads.h"
#include "campaign/map_smoke.h"
#include "campaign/map_tables.h"
#include "campaign/map_viewport.h"
#include "campaign/police_hq.h"
#include "gui/screen_pause.h"
#include "platform/particles.h"
#include "shell/draw_routines.h"
#include "shell/game_timing.h"
#include "shell/screen_fader.h"

class tSoundHandler;
class tTopHud;
struct tScreenLoopScreens;

class tGameMap {
 public:
  static constexpr int MAP_PIXELS_WIDE = maptables::kMapWidth;
  static constexpr int MAP_PIXELS_HIGH = maptables::kMapHeight;
  static constexpr int MAP_PAGE_MENU = 7;
  static constexpr int MAP_PAGE_PAUSE = 8;

  // Runs the screen for one visit; the clicked scene, or null (back to the main menu, or a case
  // was closed on the police computer: reloadNeeded tells which).
  tCrimeScenePtr Play(int lastResult);
  void requestBackToMenu();
  void updateLogic();
  void drawScreen();
  void drawPausedOverlay() const;
  void updateFaderState();
  void pause(int paused, int allChannels);
  void startWaterParticles();
  void drawMap() const;
  void drawOverlays() const;
  void centreOnMapPosition(int x, int y, bool instant);
  void centreOnNode(int nodeId, bool instant);
  void updateMapPosition();
  // The scene just played when coming back from it (or continuing), else headquarters.
  void centreForLastResult(int lastResult);

  bool isPaused() const { return pauseState.isPaused != 0; }
  // Once a scene was clicked, the main menu asked for or headquarters entered, the pins and
  // pointers no longer answer: the map is on its way out.
  bool isLeaving() const;
  // What the visit's headquarters and the bottom bar reach of the map, and of each other.
  tPoliceHQLinks headquartersLinks();
  tMapHudLinks hudLinks();
  // Where a pin's handle lies on screen for the camera as it stands (what a click aims at).
  tCoordPair pinScreenPosition(const tCrimeScene& scene) const;

  tScreenPause pauseState;
  std::uint8_t VP_BORDERS = 1;
  tGameTiming timing;
  std::shared_ptr<tGameMapViewport> viewport = tGameMapViewport::Create(0, 44, 800, 512);
  tScreenFader fader;
  int EXITFADER_STATE = 0;
  std::shared_ptr<tMapGraphics> mapGraphics;
  std::shared_ptr<tMapOverlayCoords> overlayCoords;
  std::shared_ptr<tMapRoads> roads;
  std::shared_ptr<tMapSmokeCoords> smoke;
  std::shared_ptr<tMapNodes> nodes;
  std::shared_ptr<tTopHud> topHUD;
  std::shared_ptr<tMapHud> mapHUD;
  tCrimeScenePtr CLICKED_SCENE;
  std::uint8_t MAINMENU_REQUESTED = 0;
  std::uint8_t INHQ = 0;
  double mapX = 0;
  double mapY = 0;
  double mapXTarget = 0;
  double mapYTarget = 0;
  double moveSpeed = 0;
  TEffectsLibraryPtr fxLib;
  TParticleManagerPtr waterParticleManager;
  int mapWidth = maptables::kTilesAcross;
  int mapHeight = maptables::kTilesDown;
  std::shared_ptr<tSoundHandler> audio;
  std::shared_ptr<tPoliceHQ> hq;
  std::uint8_t reloadNeeded = 0;

 private:
  void load();
  void openScreen(int lastResult);
  void runFrames();
  // Headquarters, once the map is black; false when the visit ends with it.
  bool visitHeadquarters();
  void playStep();
  void pauseForSuspension();
  void moveParticleOrigins();
  void drawOverlaysOfScreen();

  enum class eVisitEnd { NONE, FADED_OUT, MENU_FROM_HEADQUARTERS, CASE_CLOSED };
  eVisitEnd end_ = eVisitEnd::NONE;
};

// The running map of this visit; kept until the next visit replaces it.
extern std::shared_ptr<tGameMap> gameMap;

// Puts the map into the screen loop: a new map for each visit, released when it gives no scene.
void installGameMap(tScreenLoopScreens& screens);
