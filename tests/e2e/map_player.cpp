/*
 * Carries out the map walker's one move per call and the page answers that lead from the map back
 * to the main menu. walkTo spaces its clicks by the player's frame count, prefers a pin that
 * shows, falls back to the scene's edge pointer, and records a miss when neither shows.
 * answerMapWithLeaveToMenu registers page handlers that keep a reference to the player.
 */
#include "map_player.h"

#include "campaign/crime_scenes.h"
#include "campaign/game_map.h"
#include "gui/menu_pages.h"
#include "shell/current_screen.h"
#include "gui/screen_registry.h"

namespace {

constexpr int kMapMenuButton = 2000;
constexpr int kPauseLeave = 1125;
constexpr int kConfirmLeave = 1131;
// Frames after a click before the next one, so each click is its own press.
constexpr int kClickGap = 6;

}  // namespace

bool tMapWalker::walkTo(tScriptedPlayer& player, const tCrimeScenePtr& scene) {
  if (!scene || !mapIsSettled() || player.frames() < waitUntil_) return false;
  // Set before either click, so an edge pointer click also holds off the next call for kClickGap
  // frames.
  waitUntil_ = player.frames() + kClickGap;
  if (const auto pin = pinSpot(*scene)) {
    clickAt(*pin);
    return true;
  }
  if (const auto badge = edgePointerSpot(*scene)) {
    clickAt(*badge);
    ++pointerClicks;
  } else {
    player.misses.push_back("no pin or edge pointer of node " + std::to_string(scene->levelScene.mapNodeID));
  }
  return false;
}

void answerMapWithLeaveToMenu(tScriptedPlayer& player, std::function<bool()> leave) {
  player.onPage[PAGE_MAP_MENU] = [&player, leave = std::move(leave)] {
    if (leave()) player.clickGadget(kMapMenuButton);
  };
  player.onPage[PAGE_PAUSE_MENU] = [&player] { player.clickGadget(kPauseLeave); };
  player.onPage[PAGE_LEAVE_CONFIRM] = [&player] { player.clickGadget(kConfirmLeave); };
}
