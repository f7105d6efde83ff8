// What the police computer reaches outside itself when it hands back: the headquarters it runs
// in and the city map behind it. The headquarters of each map visit connects these; an unset
// link is skipped.
#pragma once

#include <functional>
#include <memory>

#include "campaign/crime_scenes.h"

class tSoundHandler;
class tTopHud;
class tMessageQueue;

struct tComputerLinks {
  // Headquarters' sound player (sound set 4): "computer_on" and "computer_off" play on it.
  std::function<std::shared_ptr<tSoundHandler>()> hqAudio;
  // After the power button: headquarters' timing is reset and it runs again.
  std::function<void()> hqResume;
  // Headquarters' BACKTOMAP / BACKTOMENU set with its fader at full black and idle.
  std::function<void()> hqBackToMap;
  std::function<void()> hqBackToMenu;
  // Headquarters rebuilds its trophy wall after a plaque was awarded.
  std::function<void()> hqReloadBackground;
  // The map behind: reloadNeeded after a verdict, and the camera back on headquarters.
  std::function<void()> mapReloadNeeded;
  std::function<void(int nodeId, bool instant)> mapCentreOnNode;
  // Headquarters' top bar, run and drawn on the computer too.
  std::function<std::shared_ptr<tTopHud>()> hqTopHud;
  // The message ticker of the map's bottom bar, told of a verdict.
  std::function<std::shared_ptr<tMessageQueue>()> mapMessages;
  // A verdict gives the map a new node table; the new case's pins are placed on its spots.
  // Unset, the spots of a fresh node table are used.
  std::function<tMapSpotLookup()> mapRenewNodes;
};
