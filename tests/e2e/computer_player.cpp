/*
 * Plays headquarters and the police computer with pointer clicks for a scripted run. On
 * headquarters, tComputerPlayer::move clicks the monitor once no fade is running. On the computer
 * it clicks the automatic clue button while that shows, or else the verdict button once a felon is
 * set. nextMoveAt_ spaces the clicks by frame count, and a true return tells the scripted player
 * not to make a move of its own.
 */
#include "computer_player.h"

#include <memory>
#include <vector>

#include "campaign/assign_clues.h"
#include "campaign/computer.h"
#include "campaign/crime_scenes.h"
#include "campaign/game_map.h"
#include "campaign/map_nodes.h"
#include "campaign/police_hq.h"
#include "campaign/warrant_buttons.h"
#include "gui/screen_registry.h"
#include "shell/current_screen.h"
#include "support/screen_stepper.h"

namespace {
// Frames between two clicks, so each is a press of its own and the screen has answered it.
constexpr int kHeadquartersGap = 20;
constexpr int kComputerGap = 30;
}  // namespace

// Returns the first clickable scene whose map node is the headquarters node, or null if the scene
// list is absent or has no such scene.
tCrimeScenePtr headquartersPin() {
  if (!crimeScenes || !crimeScenes->clickableScenes) return nullptr;
  for (const tCrimeScenePtr& s : *crimeScenes->clickableScenes)
    if (s->levelScene.mapNodeID == tMapNodes::hqNodeId) return s;
  return nullptr;
}

bool clickImage(const TImagePtr& image, float x, float y, int frame, float scale) {
  const auto spot = imageSpot(image, x, y, frame, scale);
  if (!spot) return false;
  clickAt(*spot);
  return true;
}

bool tComputerPlayer::move(tScriptedPlayer& player) {
  if (!gameMap || !gameMap->hq) return false;
  const std::shared_ptr<tPoliceHQ>& hq = gameMap->hq;
  if (currentScreen == SCREEN_HQ) {
    // Clicks only while the fader is idle (status 0) and the gap since the last click has passed.
    if (hq->fader.fadeStatus == 0 && player.frames() >= nextMoveAt_) {
      nextMoveAt_ = player.frames() + kHeadquartersGap;
      clickImage(hq->imgMonitorHighlight, 0, 213, 0, 1);
    }
    return true;
  }
  if (currentScreen != SCREEN_COMPUTER) return false;
  const std::shared_ptr<tComputer> computer = hq->computer;
  // While the computer is not idle, is paused, or the gap has not passed, the function still
  // returns true, so the scripted player stays idle on this screen.
  if (computer->onState != tComputer::ON_IDLE || computer->isPaused || player.frames() < nextMoveAt_) return true;
  nextMoveAt_ = player.frames() + kComputerGap;
  const auto& assign = computer->assignClues;
  if (assign->visible) {
    clickImage(assign->IMG, assign->x, assign->y, 0, assign->scale);
  } else if (computer->felonChar) {
    const auto& verdict = computer->warrantButtons;
    // buttonID is passed as the image frame, so the opaque pixel is looked up in the button as it
    // is drawn now.
    clickImage(verdict->IMG, verdict->x, verdict->y, verdict->buttonID, verdict->scale);
  }
  return true;
}
