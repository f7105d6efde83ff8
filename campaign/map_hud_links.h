// What the map's bottom bar reaches outside itself: the map's and headquarters' sounds and exit
// requests, the police computer's clue check, and the game's help, click and tooltip services.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "shell/call_if_set.h"

struct tMapHudLinks {
  // The map's sound player (sound set 2): playSnd(name, volume, rate, loop, pan 0), and
  // stopLoopedSound(name).
  std::function<void(const std::string& name, float volume, float rate, int loop)> playMapSnd;
  std::function<void(const std::string& name)> stopMapLoop;
  // Headquarters of this map visit: its sound player (no loop, pan 0), whether it is already
  // leaving for the map (BACKTOMAP) or for the computer (TOCOMPUTER), and the two requests.
  std::function<void(const std::string& name, float volume, float rate)> playHqSnd;
  std::function<bool()> hqLeavingForMap;
  std::function<bool()> computerRequested;
  std::function<void()> requestMap;
  std::function<void()> requestComputer;
  // Whether the police computer could match a clue now.
  std::function<bool()> canCluesBeAssigned;
  // The game's services; withGameServices() connects these three to the running game.
  std::function<void(int eventId)> fireHelpEvent;
  std::function<bool()> leftClick;
  std::function<void(const std::u16string& header, const std::u16string& body)> setToolTip;

  // A copy with the help system, the GUI's click record and the tooltip connected.
  tMapHudLinks withGameServices() const;
};
