// The generator's placement checks: the game's own table passes on the drawn map, and each
// kind of bad placement (cut-off pin, edge pointer, crowding, water, overlay, wall, a repeated
// id) is refused with a text that names the spot.
#include <gtest/gtest.h>

#include <algorithm>

#include "campaign/map_tables.h"
#include "map_pictures.h"

namespace {

std::vector<maptables::tNodeRow> gameTable() {
  return {maptables::kMapNodes.begin(), maptables::kMapNodes.end()};
}

std::string joined(const std::vector<std::string>& faults) {
  std::string text;
  for (const std::string& fault : faults) text += fault + "\n";
  return text;
}

TEST(MapChecks, TheGameTablePassesOnTheDrawnMap) {
  const auto faults = mapart::findPlacementFaults(gameTable(), generatedMapPictures());
  EXPECT_TRUE(faults.empty()) << joined(faults);
}

TEST(MapChecks, BadPlacementsAreRefused) {
  struct tCase {
    const char* what;
    maptables::tNodeRow moved;  // replaces the table's row of the same id
    const char* fault;
  } cases[] = {
      {"pin over the left edge", {92, -3, 300}, "cut off"},
      {"pin over the top edge", {13, 430, 30}, "cut off"},
      {"pin below what the window ever shows", {86, 600, 1495}, "cut off"},
      {"pin over the right edge", {116, 2030, 200}, "cut off"},
      {"crowding its neighbour", {3, 460, 350}, "closer than 48 pixels to map spot 2"},
      {"in the sea", {75, 1800, 1420}, "stands on water"},
      {"in the river", {111, 903, 150}, "stands on water"},
      {"under the smokestack", {32, 400, 720}, "under an overlay"},
      {"under a footbridge", {110, 40, 875}, "under an overlay"},
      {"under a car-park wall", {108, 100, 757}, "under an overlay"},
  };
  const auto pictures = generatedMapPictures();
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto nodes = gameTable();
    auto row = std::find_if(nodes.begin(), nodes.end(), [&](const auto& n) { return n.id == c.moved.id; });
    ASSERT_NE(row, nodes.end());
    *row = c.moved;
    const auto faults = mapart::findPlacementFaults(nodes, pictures);
    const std::string spot = "map spot " + std::to_string(c.moved.id) + " ";
    ASSERT_FALSE(faults.empty());
    EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [&](const std::string& f) {
      return f.find(spot) == 0 && f.find(c.fault) != std::string::npos;
    })) << joined(faults);
  }
}

TEST(MapChecks, APinTheGameWouldShowAsAnEdgePointerIsRefused) {
  // With a pin that has no reach, only the game's rule of where pins show is left to fail.
  auto pictures = generatedMapPictures();
  pictures.pin = {0, 0, 0, 0};
  struct {
    int x, y;
    bool refused;
  } spots[] = {{300, 35, true}, {300, 36, false}, {3, 300, true}, {4, 300, false}, {2045, 300, true}, {2044, 300, false}};
  for (const auto& s : spots) {
    const auto faults = mapart::findPlacementFaults({{500, s.x, s.y}}, pictures);
    const bool pointer = std::any_of(faults.begin(), faults.end(),
                                     [](const std::string& f) { return f.find("edge pointer") != std::string::npos; });
    EXPECT_EQ(pointer, s.refused) << s.x << "," << s.y << "\n" << joined(faults);
  }
}

TEST(MapChecks, ARepeatedIdIsRefused) {
  auto nodes = gameTable();
  nodes.push_back({5, 1500, 700});
  const auto faults = mapart::findPlacementFaults(nodes, generatedMapPictures());
  EXPECT_TRUE(std::any_of(faults.begin(), faults.end(),
                          [](const std::string& f) { return f.find("used twice") != std::string::npos; }))
      << joined(faults);
}

}  // namespace
