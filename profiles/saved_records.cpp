// The saving order of clickable scenes follows the case structure's text-keyed maps.
#include "profiles/saved_records.h"

#include <algorithm>
#include <string>
#include <tuple>

void sortScenesForSaving(std::vector<tSavedNode>& scenes) {
  std::stable_sort(scenes.begin(), scenes.end(), [](const tSavedNode& a, const tSavedNode& b) {
    return std::make_tuple(a.stage, std::to_string(a.deckID)) <
           std::make_tuple(b.stage, std::to_string(b.deckID));
  });
}
