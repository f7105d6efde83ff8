// Which kind of view suits each place of the city map, read from the words of its name
// (a "Pier" is on the waterfront, a "Library" is a room, a "Sawmill" is a works yard).
#pragma once

#include <map>
#include <string>

namespace backdrop {

enum class tSceneKind {
  street,      // a street of shops and houses at dusk
  room,        // an interior: hall, bar, shop floor, office
  waterfront,  // quays, piers and boats on dark water
  works,       // an industrial yard with chimneys and sheds
  park,        // trees, lawns and paths
  seaside,     // the promenade above the sea
  openGround,  // stations, airfield and open ground with a big structure
};

tSceneKind kindForPlace(const std::string& placeName);

// The big feature a view is built around, where the name asks for one; anyLandmark leaves
// the choice to the place's own variety.
enum class tLandmark {
  anyLandmark,
  lighthouse,  // waterfront: the lighthouse on the far shore
  crane,       // waterfront: a dockside crane
  hangar,      // open ground: an arched hangar
  trainShed,   // open ground: a train shed with its engine
  grandstand,  // open ground: a stand under floodlights
  counter,     // room: a long counter or bar
  shelves,     // room: shelves of books along the walls
  hall,        // room: a tall hall with arched windows
  tower,       // works: a water tower or silo above the yard
};

tLandmark landmarkForPlace(const std::string& placeName);

// Node id -> place name from the locale source "maplocations.txt" (comments and blank lines
// skipped); throws std::runtime_error on a malformed line.
std::map<int, std::string> readPlaceNames(const std::string& text);

}  // namespace backdrop
