// Headquarters and the police computer played with the pointer: the headquarters pin on the map,
// the monitor, the automatic clue button, then the warrant or close-case button once a single
// suspect is left.
#pragma once

#include "campaign/crime_scene.h"
#include "platform/image.h"
#include "scripted_player.h"

// The headquarters entry of the clickable scenes; null while there is none.
tCrimeScenePtr headquartersPin();

// Clicks an opaque pixel of a drawn button; false while it shows none.
bool clickImage(const TImagePtr& image, float x, float y, int frame, float scale);

class tComputerPlayer {
 public:
  // One move on headquarters (the monitor) or the computer (the automatic button while it shows,
  // else the verdict button while there is a felon). True on those screens, so that the scripted
  // player makes no move of its own.
  bool move(tScriptedPlayer& player);

 private:
  int nextMoveAt_ = 0;
};
