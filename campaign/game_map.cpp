// One visit of the city map: loading its parts, centring the camera, the frame loop with its
// exits, and headquarters run inside it once the map has faded to black.
#include "campaign/game_map.h"

#include <string>

#include "campaign/campaign_wiring.h"
#include "campaign/crime_scenes.h"
#include "campaign/screen_loop_slots.h"
#include "cardplay/solitaire.h"
#include "gui/front_end.h"
#include "gui/gui.h"
#include "gui/screen_registry.h"
#include "platform/fatal.h"
#include "platform/graphics.h"
#include "profiles/game_prefs.h"
#include "profiles/player_profile.h"
#include "shell/current_screen.h"
#include "shell/game_clock.h"
#include "shell/game_paths.h"
#include "shell/game_effects.h"
#include "shell/loader.h"
#include "shell/music_handler.h"
#include "shell/screen_frame.h"
#include "shell/sound_handler.h"
#include "shell/tooltip.h"
#include "shell/top_hud.h"

// The map of the visit now running; installGameMap's map entry replaces it at each visit and
// releaseMap resets it, and other files reach the live map through it.
std::shared_ptr<tGameMap> gameMap;

namespace {

constexpr char kMusic[] = "honeybee.ogg";
constexpr char kEffectsFile[] = "fx/map.eff";
constexpr int kGameMapSoundSet = 2;
constexpr int kGameMapSoundChannels = 5;
constexpr int kMapHudY = 536;
constexpr int kTopHudY = 0;
// The same speed serves the fade-in on opening and the fade-in after a return from headquarters.
constexpr float kGameMapFadeSpeed = 0.1f;

// Nothing is saved when no player is loaded.
void savePlayer() {
  if (currentPlayer) currentPlayer->savePlayer();
}

void showMenuButton() {
  if (gui) gui->GUIShowPage(tGameMap::MAP_PAGE_MENU, 1, 1, 0);
}

}  // namespace

// Order matters: the effects library is loaded before the smoke and water that use it, and the
// nodes before the crime scenes read their spots. The map graphics are shared across visits, so
// they are built only on the first visit. The loader shows 1, 4 and 7 here and 10 in openScreen.
void tGameMap::load() {
  if (loader) loader->Reset();
  currentScreen = SCREEN_MAP;
  if (toolTip) toolTip->Flush();
  musicHandler::cacheTrack(kMusic, true, true);
  setLoaderValue(1);
  hq = tPoliceHQ::Create(headquartersLinks());
  viewport = tGameMapViewport::Create(0, 44, 800, 512);
  setLoaderValue(4);
  fxLib = loadGameEffects(kEffectsFile, kMapEffects);
  audio = tSoundHandler::Create(kGameMapSoundSet, kGameMapSoundChannels);
  mapGraphics = ::mapGraphics;
  if (!mapGraphics) mapGraphics = ::mapGraphics = std::make_shared<tMapGraphics>();
  overlayCoords = std::make_shared<tMapOverlayCoords>();
  roads = std::make_shared<tMapRoads>();
  smoke = std::make_shared<tMapSmokeCoords>(fxLib);
  nodes = std::make_shared<tMapNodes>();
  if (crimeScenes) {
    crimeScenes->updateCompletedLevels();
    crimeScenes->updateClickableScenes(spotsOf(nodes));
  }
  setLoaderValue(7);
  roads->populateVehicles();
  fader = tScreenFader();
  roads->addVehicle(1, 0);
  roads->addVehicle(2, 0);
  startWaterParticles();
}

// Masking keeps only the status bits, so any result whose status is LEVEL_COMPLETE counts,
// whatever its other bits hold. Without a current node, or after any other result, the camera
// starts on headquarters.
void tGameMap::centreForLastResult(int lastResult) {
  const bool backFromScene = lastResult == tFrontEnd::CONTINUE_GAME || lastResult == LEVEL_QUIT ||
                             (lastResult & RESULT_STATUS_MASK) == LEVEL_COMPLETE;
  if (currentMapNode && backFromScene) {
    centreOnMapPosition(currentMapNode->x, currentMapNode->y, true);
  } else {
    centreOnNode(tMapNodes::hqNodeId, true);
  }
}

// The click state is reset last, so a click left over from the previous screen is not read as a
// click on the map.
void tGameMap::openScreen(int lastResult) {
  topHUD = tTopHud::Create(kTopHudY);
  if (hq && hq->computer) hq->computer->resetPanels();
  mapHUD = tMapHud::Create(kMapHudY, lastResult, hudLinks().withGameServices());
  setLoaderValue(10);
  if (gamePrefs) gamePrefs->refreshClsColor();
  showMenuButton();
  timing.resetTiming();
  if (tickClock) tickClock->SetTicks(0);
  fader.fadeIn(kGameMapFadeSpeed);
  if (gui) gui->mouseClick.btnReset();
}

// The hooks are registered only for the block around runFrames. A map that faded out saves the
// player and returns CLICKED_SCENE, which is null when the fade came from a main menu request. A
// closed case returns null here, because visitHeadquarters has already saved.
tCrimeScenePtr tGameMap::Play(int lastResult) {
  load();
  centreForLastResult(lastResult);
  openScreen(lastResult);

  tScreenHooks hooks;
  hooks.isPaused = [this] { return isPaused(); };
  hooks.pause = [this](int p, int all) { pause(p, all); };
  hooks.requestBackToMenu = [this] { requestBackToMenu(); };
  hooks.hasClickedScene = [this] { return CLICKED_SCENE != nullptr; };
  {
    const tScreenRegistration registration(SCREEN_MAP, std::move(hooks));
    runFrames();
  }
  switch (end_) {
    case eVisitEnd::FADED_OUT:
      if (audio) audio->kill(1);
      savePlayer();
      return CLICKED_SCENE;
    case eVisitEnd::MENU_FROM_HEADQUARTERS: savePlayer(); return nullptr;
    default: return nullptr;
  }
}

// EXITFADER_STATE goes from 0 to 1 when a scene is clicked or the menu is requested; a value of 3
// means the exit fade has finished. Headquarters is entered only once the fader is fully black.
// The loop stops when visitHeadquarters returns false.
void tGameMap::runFrames() {
  tFrameLoop loop;
  loop.updateLogic = [this] { updateLogic(); };
  loop.drawScreen = [this] { drawScreen(); };
  loop.finished = [this] {
    if ((CLICKED_SCENE || MAINMENU_REQUESTED) && EXITFADER_STATE == 0) EXITFADER_STATE = 1;
    if (EXITFADER_STATE == 3) {
      end_ = eVisitEnd::FADED_OUT;
      return true;
    }
    const bool headquartersDue = INHQ || (hq && hq->TOCOMPUTER);
    if (headquartersDue && fader.Alpha >= 1) return !visitHeadquarters();
    return false;
  };
  runFrameLoop(timing, loop);
}

// A true result from hq->Play() means the player left for the main menu. Otherwise the map's flags
// and screen are reset, and the player is saved. The loop then either ends the visit on a closed
// case or continues with a new fade-in.
bool tGameMap::visitHeadquarters() {
  if (hq->Play()) {
    end_ = eVisitEnd::MENU_FROM_HEADQUARTERS;
    return false;
  }
  INHQ = 0;
  CLICKED_SCENE = nullptr;
  currentScreen = SCREEN_MAP;
  if (!reloadNeeded) {
    musicHandler::cacheTrack(kMusic, true, true);
    showMenuButton();
  }
  savePlayer();
  timing.resetTiming();
  if (reloadNeeded) {
    // The charge sheet comes next; the screen loop reads reloadNeeded.
    end_ = eVisitEnd::CASE_CLOSED;
    return false;
  }
  fader.fadeIn(kGameMapFadeSpeed);
  return true;
}

void tGameMap::requestBackToMenu() { MAINMENU_REQUESTED = 1; }

// Holds the same conditions that make runFrames leave or enter headquarters.
bool tGameMap::isLeaving() const {
  return CLICKED_SCENE || MAINMENU_REQUESTED || INHQ || (hq && hq->TOCOMPUTER);
}

// Example: a scene at (1000, 700) with mapX 600, mapY 400 and a window corner at (0, 44) lands at
// (400, 344).
tCoordPair tGameMap::pinScreenPosition(const tCrimeScene& scene) const {
  return {scene.x - mapX + viewport->x1, scene.y - mapY + viewport->y1};
}

// Each visit gets a fresh map. The nodes and the reload flag are copied into the result, so they
// remain available after releaseMap drops the map.
void installGameMap(tScreenLoopScreens& screens) {
  screens.map = [](int lastResult) {
    gameMap = std::make_shared<tGameMap>();
    tMapVisit visit;
    visit.scene = gameMap->Play(lastResult);
    visit.nodes = gameMap->nodes;
    visit.reloadNeeded = gameMap->reloadNeeded != 0;
    return visit;
  };
  screens.releaseMap = [] {
    if (gameMap && gameMap->audio) gameMap->audio->kill(1);
    gameMap.reset();
  };
}
