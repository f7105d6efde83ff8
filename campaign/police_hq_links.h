// What police headquarters reaches outside itself: the city map it runs inside, with the map's
// bottom bar, sounds and fader. The map of each visit connects these.
#pragma once

#include <functional>
#include <memory>

#include "campaign/crime_scenes.h"

class tMessageQueue;

struct tPoliceHQLinks {
  // The map's bottom bar, drawn and run on headquarters too.
  std::function<void()> mapHudUpdate;
  std::function<void()> mapHudDraw;
  std::function<void()> mapHudClickCheck;
  // Shows the bottom bar's current message whole at once (before the computer opens).
  std::function<void()> finishMapTicker;
  std::function<void()> stopMapLoopingSounds;
  // The map's fader fades out at this speed (the magnifier's way to the computer).
  std::function<void(float speed)> fadeOutMap;
  // What the computer's hand-back does to the map.
  std::function<void()> mapReloadNeeded;
  std::function<void(int nodeId, bool instant)> mapCentreOnNode;
  // The bottom bar's ticker, told of a verdict; and a new node table for the next case's pins.
  std::function<std::shared_ptr<tMessageQueue>()> mapMessages;
  std::function<tMapSpotLookup()> mapRenewNodes;
};
