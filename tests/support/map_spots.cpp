/*
 * Finds which scene pins and edge badges of the live crime-scene list and map a test can click,
 * and where. Each function checks the global crimeScenes and gameMap before use and gives null or
 * nothing when they are missing; headquarters is told apart by hqNodeId. Hit points come from
 * imageSpot, which moves the scripted pointer while it searches.
 */
#include "support/map_spots.h"

#include "campaign/crime_scenes.h"
#include "campaign/game_map.h"
#include "cardplay/hud_support.h"
#include "gui/screen_registry.h"
#include "shell/current_screen.h"

tCrimeScenePtr firstScenePin() {
  if (!crimeScenes || !crimeScenes->clickableScenes) return nullptr;
  for (const tCrimeScenePtr& scene : *crimeScenes->clickableScenes)
    if (scene->levelScene.mapNodeID != tCrimeScene::hqNodeId) return scene;
  return nullptr;
}

tCrimeScenePtr firstScenePinInView() {
  if (!gameMap || !crimeScenes || !crimeScenes->clickableScenes) return nullptr;
  for (const tCrimeScenePtr& scene : *crimeScenes->clickableScenes)
    if (scene->levelScene.mapNodeID != tCrimeScene::hqNodeId && crimeScenes->isSceneInViewport(*scene)) return scene;
  return nullptr;
}

namespace {

// The pointer lies on the badge of an open scene (or headquarters) outside the window, where the
// game looks for it before the pins.
bool pointerOverSomeBadge() {
  // Called only from uncoveredScenePinInView, after its checks of gameMap and crimeScenes.
  const TImagePtr& badge = gameMap->mapGraphics->imgNodePointer;
  SetImageHandle(badge, 32, 32);
  for (const tCrimeScenePtr& scene : *crimeScenes->clickableScenes)
    if (!crimeScenes->isSceneInViewport(*scene) &&
        pointerOverImage(badge, float(int(scene->nodePointerX)), float(int(scene->nodePointerY)), 0))
      return true;
  return false;
}

}  // namespace

std::optional<std::pair<tCrimeScenePtr, tGameSpot>> uncoveredScenePinInView() {
  if (!gameMap || !gameMap->mapGraphics || !crimeScenes || !crimeScenes->clickableScenes) return std::nullopt;
  for (const tCrimeScenePtr& scene : *crimeScenes->clickableScenes) {
    // Headquarters and pins outside the window are passed over.
    if (scene->levelScene.mapNodeID == tCrimeScene::hqNodeId || !crimeScenes->isSceneInViewport(*scene)) continue;
    const tCoordPair at = gameMap->pinScreenPosition(*scene);
    // The callback rejects any point where the pointer also lies on a badge; the first scene with
    // such a point wins.
    if (const auto spot = imageSpot(gameMap->mapGraphics->imgMapPin, float(at.x), float(at.y), 0, 1, pointerOverSomeBadge))
      return std::make_pair(scene, *spot);
  }
  return std::nullopt;
}

tCrimeScenePtr headquartersEntry() {
  if (!crimeScenes || !crimeScenes->clickableScenes) return nullptr;
  for (const tCrimeScenePtr& scene : *crimeScenes->clickableScenes)
    if (scene->levelScene.mapNodeID == tCrimeScene::hqNodeId) return scene;
  return nullptr;
}

std::optional<tGameSpot> pinSpot(const tCrimeScene& scene) {
  if (!gameMap || !gameMap->mapGraphics || !crimeScenes || !crimeScenes->isSceneInViewport(scene)) return std::nullopt;
  const tCoordPair at = gameMap->pinScreenPosition(scene);
  return imageSpot(gameMap->mapGraphics->imgMapPin, float(at.x), float(at.y), 0);
}

std::optional<tGameSpot> edgePointerSpot(const tCrimeScene& scene) {
  // The reverse of pinSpot: a badge is sought only while the scene is outside the window.
  if (!gameMap || !gameMap->mapGraphics || !crimeScenes || crimeScenes->isSceneInViewport(scene)) return std::nullopt;
  return imageSpot(gameMap->mapGraphics->imgNodePointer, float(int(scene.nodePointerX)), float(int(scene.nodePointerY)),
                   0);
}

bool mapIsSettled() {
  // Fading is over only when fadeStatus is 0 and Alpha has reached 0 or below.
  return currentScreen == SCREEN_MAP && gameMap && gameMap->fader.fadeStatus == 0 && gameMap->fader.Alpha <= 0 &&
         !gameMap->isPaused() && gameMap->moveSpeed == 0 && !gameMap->isLeaving();
}
