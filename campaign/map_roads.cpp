// Routes stretched past the picture, and the traffic that starts, moves and leaves on them.
#include "campaign/map_roads.h"

#include <cmath>
#include <numbers>

#include "campaign/map_tables.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "shell/draw_routines.h"
#include "shell/game_clock.h"
#include "shell/game_paths.h"

namespace {

// Pixels added beyond each end of a table row along the route's own direction.
constexpr int ROUTE_EXTENSION = 128;
constexpr float ROAD_SPEED = 2.0f;
// A fast-lane vehicle moves its position 2.0 × 1.35 = 2.7 pixels per step.
constexpr float FAST_LANE_FACTOR = 1.35f;
constexpr float TRAIN_SPEED = 4.0f;
constexpr float PLANE_SPEED = 4.0f;
// Altitude lost per step: a plane started at the highest altitude, 45, needs 180 steps to reach 0,
// which is 720 pixels at 4 pixels per step.
constexpr float PLANE_DESCENT = 0.25f;

// Route angles are kept in degrees and converted only where sine and cosine need them.
double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// Without a tick clock the time reads 0, so any start time is set relative to 0.
int currentTicks() { return tickClock ? tickClock->Ticks() : 0; }

// Route 0 is the air route, indices 1 to 6 are roads, and 7 and above are rails; for example,
// index 7 gives ROAD_TYPE_RAIL.
int roadTypeOf(int index) {
  if (index == 0) return ROAD_TYPE_AIR;
  return index <= 6 ? ROAD_TYPE_ROAD : ROAD_TYPE_RAIL;
}

std::shared_ptr<tMapRoadCoord> readRoute(const maptables::tRouteRow& row) {
  auto road = std::make_shared<tMapRoadCoord>();
  road->index = row.index;
  road->direction = row.direction;
  road->fastLane = std::uint8_t(row.fastLane);
  // atan2 gives the direction from the row's start to its end, converted to degrees in the range
  // -180 to 180.
  road->angle = float(std::atan2(double(row.endY - row.startY), double(row.endX - row.startX)) * 180.0 /
                      std::numbers::pi);
  // Each end is pushed outward along its own direction: a row from (0,0) to (100,0) has angle 0,
  // so it becomes (-128,0) to (228,0), and int() truncates toward zero.
  const double back = radians(double(road->angle + 180.0f)), ahead = radians(double(road->angle));
  road->startX = int(std::cos(back) * ROUTE_EXTENSION + row.startX);
  road->startY = int(std::sin(back) * ROUTE_EXTENSION + row.startY);
  road->endX = int(std::cos(ahead) * ROUTE_EXTENSION + row.endX);
  road->endY = int(std::sin(ahead) * ROUTE_EXTENSION + row.endY);
  // The length includes both extensions, 356 in that example, and updateVehicles removes vehicles
  // at this distance.
  road->roadLength = int(std::hypot(double(road->endX - road->startX), double(road->endY - road->startY)));
  road->roadType = roadTypeOf(row.index);
  return road;
}

TImagePtr loadStrip(const char* name, int width, int height, int frames) {
  return LoadImageStrip(dataPath + "graphics/map/" + name, width, height, 0, frames);
}

}  // namespace

tMapVehicleHandler::tMapVehicleHandler() {
  // The centring is switched off right after these five loads, so it applies only to them.
  SetAutoImageCentre(true);
  imgCar = loadStrip("cars.png", 64, 64, 12);
  imgTruck = loadStrip("trucks.png", 128, 128, 4);
  imgPlaneBig = loadStrip("plane_big.png", 256, 256, 2);
  imgPlaneSmall = loadStrip("plane_small.png", 128, 128, 2);
  imgTrain = loadStrip("trains.png", 256, 128, 2);
  SetAutoImageCentre(false);
}

tMapRoads::tMapRoads() : vehicleHandler(std::make_shared<tMapVehicleHandler>()) {
  // Each row is keyed by its index as decimal text, and a repeated index replaces the earlier
  // route.
  for (const maptables::tRouteRow& row : maptables::kRoutes) map[std::to_string(row.index)] = readRoute(row);
}

// map.at throws std::out_of_range for an index that has no table row.
tMapRoadCoord& tMapRoads::route(int index) const { return *map.at(std::to_string(index)); }

void tMapRoads::populateVehicles() {
  for (int index = 0; index < ROUTES; ++index) {
    tMapRoadCoord& road = route(index);
    if (road.roadType == ROAD_TYPE_ROAD) {
      // The first car is placed at the far end, and further cars are placed back toward the start
      // at gaps of 300 to 800. With length 1000 and a gap of 500, a second car goes at 500; a
      // fresh draw of 600 then ends the loop, because 500 is not above 600. The do-while always
      // places at least one car.
      int d = road.roadLength;
      do {
        addVehicle(index, d);
        d -= RandomInt(300, 800);
      } while (d > RandomInt(300, 800));
    } else if (road.roadType == ROAD_TYPE_RAIL) {
      // Rails and the air route get no vehicles here, only the time of their first start.
      road.nextTrainTicks = currentTicks() + RandomInt(600, 900);
    } else {
      road.nextPlaneTicks = currentTicks() + RandomInt(600, 1200);
    }
  }
}

void tMapRoads::addVehicle(int index, int distance) {
  tMapRoadCoord& road = route(index);
  auto vehicle = std::make_shared<tMapVehicle>();
  if (road.roadType == ROAD_TYPE_AIR) {
    const bool big = RandomInt(1, 2) == 2;
    vehicle->IMG = big ? vehicleHandler->imgPlaneBig : vehicleHandler->imgPlaneSmall;
    vehicle->speed = PLANE_SPEED;
    vehicle->altitude = float(RandomInt(20, 45));
    // Every new plane sets the next plane's start 600 to 1200 ticks from now, so exactly one start
    // is scheduled at a time.
    road.nextPlaneTicks = currentTicks() + RandomInt(600, 1200);
  } else if (road.roadType == ROAD_TYPE_RAIL) {
    vehicle->IMG = vehicleHandler->imgTrain;
    vehicle->Frame = road.direction == 3 ? 0 : 1;
    vehicle->speed = TRAIN_SPEED;
    road.nextTrainTicks = currentTicks() + RandomInt(600, 900);
  } else {
    // The draw is made on fast lanes too, which keeps the random sequence the same.
    const bool truck = RandomInt(1, 5) == 5 && !road.fastLane;
    if (truck) {
      vehicle->IMG = vehicleHandler->imgTruck;
      // Trucks take frame 0 or 2 and cars take 0, 2 and so on up to 10, which is the even frame of
      // each pair; direction 2 then picks the odd frame of the pair, which faces the other way.
      vehicle->Frame = RandomInt(0, 1) * 2;
    } else {
      vehicle->IMG = vehicleHandler->imgCar;
      vehicle->Frame = RandomInt(0, 5) * 2;
    }
    if (road.direction == 2) vehicle->Frame += 1;
    vehicle->speed = road.fastLane ? ROAD_SPEED * FAST_LANE_FACTOR : ROAD_SPEED;
    // The next car starts once the newest car has travelled this far.
    road.addNextCarDistance = RandomInt(300, 800);
  }
  const double a = radians(double(road.angle));
  // The vehicle is placed `distance` pixels from the extended start, and distanceTravelled matches
  // it, so the removal and spacing checks treat the vehicle as already that far along.
  vehicle->x = float(road.startX + std::cos(a) * distance);
  vehicle->y = float(road.startY + std::sin(a) * distance);
  vehicle->distanceTravelled = distance;
  vehicle->roadID = index;
  // New vehicles go to the back of the list, so back() is always the newest one, which the spacing
  // check in updateVehicles relies on.
  roadVehicles[index].push_back(std::move(vehicle));
}

void tMapRoads::updateVehicles() {
  const int ticks = currentTicks();
  for (int index = 0; index < ROUTES; ++index) {
    tMapRoadCoord& road = route(index);
    const bool air = road.roadType == ROAD_TYPE_AIR;
    const double a = radians(double(road.angle));
    // All vehicles on a route share one unit step vector, which is scaled by each vehicle's own
    // speed.
    const float stepX = float(std::cos(a)), stepY = float(std::sin(a));
    auto& vehicles = roadVehicles[index];
    for (auto it = vehicles.begin(); it != vehicles.end();) {
      tMapVehicle& v = **it;
      v.x += stepX * v.speed;
      v.y += stepY * v.speed;
      // Only the whole part is kept, so a fast-lane car counts 2 per step, not 2.7.
      v.distanceTravelled = int(float(v.distanceTravelled) + v.speed);
      // A plane runs on past the end until it has touched down.
      if (v.distanceTravelled > road.roadLength && (!air || v.altitude == 0)) {
        // erase returns the next iterator, so continue skips the increment.
        it = vehicles.erase(it);
        continue;
      }
      if (air && v.altitude > 0) v.altitude = std::max(0.0f, v.altitude - PLANE_DESCENT);
      ++it;
    }
    switch (road.roadType) {
      case ROAD_TYPE_ROAD:
        // An empty road gets a car at once, and otherwise a car starts when the newest one has
        // passed the gap. Vehicles started here are first moved on the next step.
        if (vehicles.empty() || vehicles.back()->distanceTravelled > road.addNextCarDistance) addVehicle(index, 0);
        break;
      case ROAD_TYPE_RAIL:
        // addVehicle pushes the timer forward, so each expiry starts one train.
        if (road.nextTrainTicks < ticks) addVehicle(index, 0);
        break;
      default:
        if (road.nextPlaneTicks < ticks) addVehicle(index, 0);
        break;
    }
  }
}

void tMapRoads::drawVehicles(double mapX, double mapY) const {
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, 1, 1, 1);
  for (int index = 0; index < ROUTES; ++index) {
    const bool air = route(index).roadType == ROAD_TYPE_AIR;
    for (const tMapVehiclePtr& v : roadVehicles[index]) {
      // Subtracting the camera position turns map coordinates into screen coordinates.
      const float sx = float(v->x - mapX), sy = float(v->y - mapY);
      if (air) {
        // The shadow, frame 1, is drawn at ground level first, then the plane, frame 0, is drawn
        // raised by its altitude, so the plane lies over its shadow.
        drawIfLoaded(v->IMG, sx, sy, 1);
        drawIfLoaded(v->IMG, sx, sy - v->altitude, 0);
      } else {
        drawIfLoaded(v->IMG, sx, sy, v->Frame);
      }
    }
  }
}
