// The map's traffic: where the nine routes run once stretched past the picture, how vehicles
// take their lanes, facings and speeds, which routes may carry trucks, how planes land before
// they leave, and when new cars, trains and planes start.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

#include "campaign/map_roads.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "shell/game_clock.h"

namespace {

// One route's expected values; the table below holds one for each route index 0 to 8.
struct tExpectedRoute {
  int index;
  int startX, startY, endX, endY;
  int length;
  float angle;
  int roadType;
};

// Worked out by hand from the route table: 128 pixels added at both ends, whole parts kept.
const tExpectedRoute kExpectedRoutes[] = {
    {0, -55, -115, 278, 577, 767, 64.234f, ROAD_TYPE_AIR},
    {1, 886, -57, -114, 443, 1118, 153.435f, ROAD_TYPE_ROAD},
    {2, -114, 464, 928, -57, 1164, -26.565f, ROAD_TYPE_ROAD},
    {3, 1850, -57, -114, 921, 2194, 153.541f, ROAD_TYPE_ROAD},
    {4, 1890, -57, -114, 942, 2239, 153.512f, ROAD_TYPE_ROAD},
    {5, -114, 975, 1954, -57, 2311, -26.515f, ROAD_TYPE_ROAD},
    {6, -114, 994, 1970, -57, 2334, -26.787f, ROAD_TYPE_ROAD},
    {7, 661, 1592, -114, 1204, 866, -153.477f, ROAD_TYPE_RAIL},
    {8, -114, 1257, 553, 1592, 746, 26.617f, ROAD_TYPE_RAIL},
};

// Distinct stand-in pictures, so a vehicle's kind shows in its image even without game files.
TImagePtr fakeStrip(int frames) {
  // Each call makes a new image, so a vehicle's kind is told by image pointer; the frame counts
  // give cars frames 0 to 11, as the lane test expects.
  std::vector<TPixmap> cells(frames, TPixmap(4, 4, makePixel(255, 9, 9, 9)));
  return CreateImageFromFrames(std::move(cells));
}

class MapTraffic : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test sets ticks itself; the shared tick clock is swapped for a fresh one at 0 and
    // restored in TearDown so other tests keep theirs.
    SetDrivenClock(true, 5000);
    savedClock = tickClock;
    tickClock = std::make_shared<TTickClock>(10);
    tickClock->SetTicks(0);
    // A fixed seed keeps the random lane, truck, altitude and gap draws the same each run.
    SeedRandom(1234);
    // roads is built before SetUp runs, so its handler's images are replaced after construction;
    // these 4 by 4 strips are the images every vehicle gets.
    auto& handler = *roads.vehicleHandler;
    handler.imgCar = fakeStrip(12);
    handler.imgTruck = fakeStrip(4);
    handler.imgPlaneBig = fakeStrip(2);
    handler.imgPlaneSmall = fakeStrip(2);
    handler.imgTrain = fakeStrip(2);
  }
  void TearDown() override {
    tickClock = savedClock;
    SetDrivenClock(false);
  }
  // Pointer comparison with the handler's two plane images.
  bool isPlane(const tMapVehicle& v) const {
    return v.IMG == roads.vehicleHandler->imgPlaneBig || v.IMG == roads.vehicleHandler->imgPlaneSmall;
  }

  std::shared_ptr<TTickClock> savedClock;
  tMapRoads roads;
};

TEST_F(MapTraffic, RoutesRunPastBothEndsOfThePicture) {
  // Nine routes: 0 is the air route, 1 to 6 roads and 7 and 8 rail, as the table gives.
  ASSERT_EQ(roads.map.size(), 9u);
  for (const tExpectedRoute& want : kExpectedRoutes) {
    SCOPED_TRACE(want.index);
    const tMapRoadCoord& road = roads.route(want.index);
    EXPECT_EQ(road.index, want.index);
    EXPECT_EQ(road.startX, want.startX);
    EXPECT_EQ(road.startY, want.startY);
    EXPECT_EQ(road.endX, want.endX);
    EXPECT_EQ(road.endY, want.endY);
    // For route 1, start (886, -57) to end (-114, 443) is dx -1000, dy 500: length 1118.03 kept as
    // 1118, and angle atan2(500, -1000) = 153.435 degrees.
    EXPECT_EQ(road.roadLength, want.length);
    EXPECT_NEAR(road.angle, want.angle, 0.001);
    EXPECT_EQ(road.roadType, want.roadType);
  }
  // Keys are decimal text: "0" to "8" walk in index order.
  int expected = 0;
  for (const auto& [key, road] : roads.map) EXPECT_EQ(road->index, expected++);
}

TEST_F(MapTraffic, VehiclesStartOnTheirLaneFacingTheirWay) {
  struct {
    int route, distance;
    bool oddFrame;
    float speed;
  } cases[] = {
      {1, 0, true, 2.0f}, {2, 300, false, 2.0f}, {3, 100, true, 2.0f},
      {4, 50, true, 2.7f}, {5, 700, false, 2.7f}, {6, 10, false, 2.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.route);
    roads.addVehicle(c.route, c.distance);
    const tMapVehicle& v = *roads.roadVehicles[c.route].back();
    const tMapRoadCoord& road = roads.route(c.route);
    // Degrees to radians; the vehicle sits distance pixels from the start along the route, e.g.
    // route 2 at 300 along -26.565 degrees.
    const double a = road.angle * std::numbers::pi / 180;
    EXPECT_NEAR(v.x, road.startX + std::cos(a) * c.distance, 0.01);
    EXPECT_NEAR(v.y, road.startY + std::sin(a) * c.distance, 0.01);
    EXPECT_EQ(v.Frame % 2 == 1, c.oddFrame);
    EXPECT_NEAR(v.speed, c.speed, 1e-5);
    EXPECT_EQ(v.distanceTravelled, c.distance);
    EXPECT_EQ(v.roadID, c.route);
    // Each added vehicle also draws the gap before the next car, from 300 to 800.
    EXPECT_GE(road.addNextCarDistance, 300);
    EXPECT_LE(road.addNextCarDistance, 800);
  }
  // Trains: route 7 gets frame 0 and route 8 frame 1, both at speed 4.
  roads.addVehicle(7, 0);
  roads.addVehicle(8, 0);
  EXPECT_EQ(roads.roadVehicles[7].back()->Frame, 0);
  EXPECT_EQ(roads.roadVehicles[8].back()->Frame, 1);
  EXPECT_FLOAT_EQ(roads.roadVehicles[7].back()->speed, 4.0f);
}

TEST_F(MapTraffic, FastLanesNeverCarryTrucksButSlowLanesDo) {
  std::map<int, std::set<int>> framesByRoute;
  std::map<int, int> trucks;
  for (int n = 0; n < 400; ++n)
    for (int route = 1; route <= 6; ++route) {
      roads.addVehicle(route, 0);
      const tMapVehicle& v = *roads.roadVehicles[route].back();
      trucks[route] += v.IMG == roads.vehicleHandler->imgTruck;
      framesByRoute[route].insert(v.Frame);
    }
  EXPECT_EQ(trucks[4], 0);
  EXPECT_EQ(trucks[5], 0);
  for (int route : {1, 2, 3, 6}) {
    // One in five: far from none and from all over 400 draws.
    EXPECT_GT(trucks[route], 40) << route;
    EXPECT_LT(trucks[route], 130) << route;
  }
  // The lane sets frame parity: route 5 takes only even car frames and route 4 only odd, all six
  // of each.
  EXPECT_EQ(framesByRoute[5], (std::set<int>{0, 2, 4, 6, 8, 10}));
  EXPECT_EQ(framesByRoute[4], (std::set<int>{1, 3, 5, 7, 9, 11}));
}

TEST_F(MapTraffic, FastCarsCountOnlyTheWholePartOfTheirSpeed) {
  // Route 4 runs at 2.7: after 10 updates distanceTravelled is 10 × 2 = 20 while x has moved 27
  // pixels, so position uses the full speed and distance only its whole part.
  roads.addVehicle(4, 0);
  const tMapVehiclePtr car = roads.roadVehicles[4].front();
  for (int i = 0; i < 10; ++i) roads.updateVehicles();
  EXPECT_EQ(car->distanceTravelled, 20);
  const double a = roads.route(4).angle * std::numbers::pi / 180;
  EXPECT_NEAR(car->x, roads.route(4).startX + std::cos(a) * 27, 0.05);
}

TEST_F(MapTraffic, VehiclesLeaveAtTheEndOfTheirRoute) {
  for (int route : {1, 6, 7}) {
    SCOPED_TRACE(route);
    const int length = roads.route(route).roadLength;
    roads.roadVehicles[route].clear();
    // Placed 3 short of the end: one update at speed 2 or 4 takes it to or past the end, and
    // stepsLeft adds one more update when it is not yet past.
    roads.addVehicle(route, length - 3);
    const tMapVehiclePtr v = roads.roadVehicles[route].front();
    roads.updateVehicles();  // at or just past the end
    const int stepsLeft = v->distanceTravelled > length ? 0 : 1;
    for (int i = 0; i < stepsLeft; ++i) roads.updateVehicles();
    // Compared by pointer, so a new vehicle started on the emptied route doesn't count.
    for (const auto& other : roads.roadVehicles[route]) EXPECT_NE(other, v);
  }
}

TEST_F(MapTraffic, PlanesStayUntilTheyHaveLanded) {
  const int length = roads.route(0).roadLength;
  // Eight short of the end, the plane passes the end well before it lands.
  roads.addVehicle(0, length - 8);
  const tMapVehiclePtr plane = roads.roadVehicles[0].front();
  ASSERT_TRUE(isPlane(*plane));
  ASSERT_GE(plane->altitude, 20);
  ASSERT_LE(plane->altitude, 45);
  // At 0.25 a step, a plane at altitude 30 lands after 120 steps; it must still be the route's
  // front vehicle after each of them.
  const int stepsToLand = int(plane->altitude / 0.25f);
  for (int i = 0; i < stepsToLand; ++i) {
    roads.updateVehicles();
    ASSERT_EQ(roads.roadVehicles[0].front(), plane) << "gone at step " << i << " before landing";
  }
  EXPECT_EQ(plane->altitude, 0);
  EXPECT_GT(plane->distanceTravelled, length);
  // One more update once landed removes it.
  roads.updateVehicles();
  EXPECT_TRUE(roads.roadVehicles[0].empty() || roads.roadVehicles[0].front() != plane);
}

TEST_F(MapTraffic, PlanesDescendAQuarterPixelPerStepAndNeverBelowTheGround) {
  roads.addVehicle(0, 0);
  const tMapVehiclePtr plane = roads.roadVehicles[0].front();
  const float start = plane->altitude;
  roads.updateVehicles();
  EXPECT_FLOAT_EQ(plane->altitude, start - 0.25f);
  // Up to 400 updates, or until the route empties, and the altitude never goes below 0.
  for (int i = 0; i < 400 && !roads.roadVehicles[0].empty(); ++i) {
    roads.updateVehicles();
    EXPECT_GE(plane->altitude, 0);
  }
}

TEST_F(MapTraffic, PopulatingLinesTheRoadsFromTheirFarEndsAndTimesTrainsAndPlanes) {
  // Populated at tick 500, so the timers below are 500 plus their spread: trains 600 to 900 ahead,
  // planes 600 to 1200.
  tickClock->SetTicks(500);
  roads.populateVehicles();
  for (int route = 1; route <= 6; ++route) {
    SCOPED_TRACE(route);
    const auto& cars = roads.roadVehicles[route];
    ASSERT_FALSE(cars.empty());
    // The front car sits at the far end, roadLength, and each car behind it is one drawn gap of
    // 300 to 800 nearer the start, all past 0.
    EXPECT_EQ(cars.front()->distanceTravelled, roads.route(route).roadLength);
    int previous = cars.front()->distanceTravelled;
    for (auto it = std::next(cars.begin()); it != cars.end(); ++it) {
      const int gap = previous - (*it)->distanceTravelled;
      EXPECT_GE(gap, 300);
      EXPECT_LE(gap, 800);
      EXPECT_GT((*it)->distanceTravelled, 0);
      previous = (*it)->distanceTravelled;
    }
  }
  // Populating starts no planes or trains; they wait for their timers.
  for (int route : {0, 7, 8}) EXPECT_TRUE(roads.roadVehicles[route].empty()) << route;
  for (int route : {7, 8}) {
    EXPECT_GE(roads.route(route).nextTrainTicks, 1100);
    EXPECT_LE(roads.route(route).nextTrainTicks, 1400);
  }
  EXPECT_GE(roads.route(0).nextPlaneTicks, 1100);
  EXPECT_LE(roads.route(0).nextPlaneTicks, 1700);
}

TEST_F(MapTraffic, NewVehiclesStartWhenTheGapIsCoveredOrTheirTimeHasCome) {
  // An empty road starts a car at once.
  roads.updateVehicles();
  ASSERT_EQ(roads.roadVehicles[1].size(), 1u);
  // After the first car, route 1 waits this drawn gap: a gap of 300 starts the second car after
  // 151 steps.
  const int gap = roads.route(1).addNextCarDistance;
  int steps = 0;
  while (roads.roadVehicles[1].size() == 1 && steps < 1000) {
    roads.updateVehicles();
    ++steps;
  }
  // 2 pixels per step: the second car starts on the step the first passes the gap.
  EXPECT_EQ(steps, gap / 2 + 1);

  // Both timers set to 40: at tick 40 nothing starts and at 41 both do, so a vehicle starts once
  // the ticks pass the set time, not when they equal it.
  roads.route(7).nextTrainTicks = 40;
  roads.route(0).nextPlaneTicks = 40;
  tickClock->SetTicks(40);
  roads.updateVehicles();
  EXPECT_TRUE(roads.roadVehicles[7].empty());
  EXPECT_TRUE(roads.roadVehicles[0].empty());
  tickClock->SetTicks(41);
  roads.updateVehicles();
  EXPECT_EQ(roads.roadVehicles[7].size(), 1u);
  EXPECT_EQ(roads.roadVehicles[0].size(), 1u);
  // The new timers count from the tick the vehicle started: a train at least 600 later, a plane at
  // most 1200 later.
  EXPECT_GE(roads.route(7).nextTrainTicks, 41 + 600);
  EXPECT_LE(roads.route(0).nextPlaneTicks, 41 + 1200);
}

TEST(MapVehicleHandler, LoadsNothingFromAMissingFolderWithoutFailing) {
  tMapRoads roads;  // the working folder of the test run has no graphics/map
  roads.addVehicle(1, 0);
  roads.addVehicle(0, 0);
  roads.drawVehicles(0, 0);  // no display, no images: nothing to draw, nothing to crash
  // The auto image centre setting stays off after the draw call.
  EXPECT_FALSE(GetAutoImageCentre());
}

}  // namespace
