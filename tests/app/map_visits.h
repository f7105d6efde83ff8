// The two ways a stand-in map hands back to the screen loop: a scene to play, or a closed case.
#pragma once

#include <memory>

#include "app/game_main.h"
#include "campaign/crime_scene.h"

inline tMapVisit sceneChosen() {
  tMapVisit v;
  v.scene = std::make_shared<tCrimeScene>();
  return v;
}

inline tMapVisit caseClosed() {
  tMapVisit v;
  v.reloadNeeded = true;
  return v;
}
