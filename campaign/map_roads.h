// The city map's traffic: nine routes (the airfield's approach, two roads with six lanes, two
// railway tracks), the vehicles on them, and how they start, move, leave and are drawn.
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>

#include "platform/image.h"

enum : int {
  ROAD_TYPE_ROAD = 1,
  ROAD_TYPE_RAIL = 2,
  ROAD_TYPE_AIR = 3,
};

// One route, stretched 128 pixels past both ends of its table row so that vehicles appear and
// vanish outside the picture.
class tMapRoadCoord {
 public:
  int index = 0;
  int roadType = ROAD_TYPE_ROAD;
  int startX = 0;
  int startY = 0;
  int endX = 0;
  int endY = 0;
  int direction = 0;
  float angle = 0;  // degrees, from start to end
  int roadLength = 0;
  std::uint8_t fastLane = 0;
  int addNextCarDistance = 0;
  int nextTrainTicks = 0;
  int nextPlaneTicks = 0;
};

class tMapVehicle {
 public:
  float x = 0;
  float y = 0;
  float altitude = 0;  // planes only
  float speed = 0;     // pixels per step
  TImagePtr IMG;
  int Frame = 0;
  int distanceTravelled = 0;
  int roadID = 0;
};

using tMapVehiclePtr = std::shared_ptr<tMapVehicle>;

class tMapVehicleHandler {
 public:
  // Loads the five vehicle strips with their handles centred.
  tMapVehicleHandler();

  TImagePtr imgCar;         // 12 frames: six cars, each facing both ways
  TImagePtr imgTruck;       // 4 frames: two trucks, each facing both ways
  TImagePtr imgPlaneBig;    // frame 0 the plane, frame 1 its shadow
  TImagePtr imgPlaneSmall;
  TImagePtr imgTrain;       // frame 0 on direction 3, frame 1 on direction 4
};

class tMapRoads {
 public:
  static constexpr int ROUTES = 9;

  tMapRoads();

  // Keyed by the route index as decimal text.
  std::map<std::string, std::shared_ptr<tMapRoadCoord>> map;
  std::shared_ptr<tMapVehicleHandler> vehicleHandler;
  std::array<std::list<tMapVehiclePtr>, ROUTES> roadVehicles;

  // Fills the roads with cars at random gaps and times the first train and plane.
  void populateVehicles();
  // Starts a vehicle `distance` pixels along the route.
  void addVehicle(int route, int distance);
  // One traffic step: everything moves, leaves at its route's end, and new vehicles start.
  void updateVehicles();
  // Draws with the drawing origin at the viewport corner, for the camera at (mapX, mapY).
  void drawVehicles(double mapX, double mapY) const;

  tMapRoadCoord& route(int index) const;
};
