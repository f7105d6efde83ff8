// The city map played with the pointer, as a bot would: where a pin or an edge pointer shows on
// screen, a walk to a scene's pin (through its edge pointer when it lies outside the window),
// and the way back to the main menu through the menu button and the pause page.
#pragma once

#include <functional>
#include <optional>

#include "campaign/crime_scene.h"
#include "scripted_player.h"
#include "support/map_spots.h"

// One map move per call: clicks the scene's pin when it shows, else its edge pointer, then waits
// for the camera to settle. Returns true once the pin was clicked.
class tMapWalker {
 public:
  bool walkTo(tScriptedPlayer& player, const tCrimeScenePtr& scene);
  int pointerClicks = 0;

 private:
  int waitUntil_ = 0;
};

// The menu button, the pause page's leave button and its confirmation, on the visits for which
// leave() answers true when the map's menu button comes up.
void answerMapWithLeaveToMenu(tScriptedPlayer& player, std::function<bool()> leave);
