// Small records the profile keeps in its lists: scenes completed, and the open case's
// clickable scenes with the map spots they were placed on.
#pragma once

#include <vector>

struct tCompletedLevel {
  int level = 0;  // case number
  int stage = 0;  // stage index within the case
  int scene = 0;  // the scene's deck id
  bool operator==(const tCompletedLevel&) const = default;
};

struct tSavedNode {
  int level = 0;
  int stage = 0;
  int deckID = 0;
  int mapNodeID = 0;
  bool operator==(const tSavedNode&) const = default;
};

// The order in which the case structure walks its scenes: stage index, then the deck id as
// decimal text (so deck "12" comes before deck "9").
void sortScenesForSaving(std::vector<tSavedNode>& scenes);
