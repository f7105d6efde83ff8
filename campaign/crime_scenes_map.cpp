// The current case on the city map: seeded placement of its scenes on map spots, the list of
// pins the player can click (headquarters last among equals) and the turning of their glow.
#include <algorithm>
#include <array>

#include "campaign/crime_scenes.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "profiles/player_profile.h"

void tCrimeScenes::populateMapNodes() {
  if (!currentPlayer) return;
  const tCrimeLevelPtr level = findLevel(currentPlayer->currentLevel);
  if (!level) return;
  std::array<bool, kMapSpots + 1> used{};
  int placed = 0;
  SeedRandom(std::uint32_t(currentPlayer->randomSeed));
  level->forEachScene([&](tCrimeScene& scene) {
    // The case file's check refuses more scenes than spots; the draw below could never end.
    if (placed == kMapSpots) return;
    int spot = 0;
    do {
      spot = RandomInt(1, kMapSpots);
    } while (used[std::size_t(spot)]);
    used[std::size_t(spot)] = true;
    ++placed;
    scene.levelScene.mapNodeID = spot;
  });
  SeedRandom(std::uint32_t(GetMillisecs()));
}

void tCrimeScenes::Update() {
  if (!clickableScenes) return;
  for (const auto& scene : *clickableScenes) scene->stepGlow();
}

std::optional<tMapSpot> tCrimeScenes::spotOf(const tMapSpotLookup& spots, int nodeId) const {
  if (!spots) return std::nullopt;
  return spots(nodeId);
}

void tCrimeScenes::addPin(std::vector<tCrimeScenePtr>& pins, const tCrimeScenePtr& scene,
                          const tMapSpotLookup& spots) const {
  const tMapSpot spot = spotOf(spots, scene->levelScene.mapNodeID).value_or(tMapSpot{});
  scene->x = spot.x;
  scene->y = spot.y;
  scene->drawGlow();
  pins.push_back(scene);
}

void tCrimeScenes::addPinsFromOpenScenes(std::vector<tCrimeScenePtr>& pins, const tMapSpotLookup& spots) const {
  if (!currentPlayer) return;
  const tCrimeLevelPtr level = findLevel(currentPlayer->currentLevel);
  if (!level) return;
  for (const auto& slot : level->stages) {
    if (!slot) continue;
    for (const auto& [key, scene] : *slot) {
      if (scene->isClickable && !scene->isComplete) addPin(pins, scene, spots);
    }
  }
}

void tCrimeScenes::addPinsFromSavedNodes(std::vector<tCrimeScenePtr>& pins, const std::vector<tSavedNode>& saved,
                                         const tMapSpotLookup& spots) const {
  for (const tSavedNode& record : saved) {
    // A saved campaign names only its own case's scenes; anything else in the file, a scene
    // the case file lacks, one completed already or one named twice, gets no pin.
    if (record.level != currentPlayer->currentLevel) continue;
    const tCrimeScenePtr scene = findScene(record.level, record.stage, record.deckID);
    if (!scene || scene->isComplete) continue;
    if (std::find(pins.begin(), pins.end(), scene) != pins.end()) continue;
    if (record.mapNodeID >= 1 && record.mapNodeID <= kMapSpots) scene->levelScene.mapNodeID = record.mapNodeID;
    scene->isClickable = 1;
    addPin(pins, scene, spots);
  }
}

void tCrimeScenes::updateClickableScenes(const tMapSpotLookup& spots) {
  std::vector<tCrimeScenePtr> pins;
  if (currentPlayer && currentPlayer->savedNodes) {
    addPinsFromSavedNodes(pins, *currentPlayer->savedNodes, spots);
    // Only the first build after loading follows the saved pins.
    currentPlayer->savedNodes.reset();
  } else {
    addPinsFromOpenScenes(pins, spots);
  }
  clickableSceneCount = int(pins.size());
  auto headquarters = std::make_shared<tCrimeScene>();
  headquarters->levelScene.mapNodeID = tCrimeScene::hqNodeId;
  headquarters->isClickable = 1;
  const tMapSpot spot = spotOf(spots, tCrimeScene::hqNodeId).value_or(tMapSpot{});
  headquarters->x = spot.x;
  headquarters->y = spot.y;
  pins.push_back(headquarters);
  std::stable_sort(pins.begin(), pins.end(),
                   [](const tCrimeScenePtr& a, const tCrimeScenePtr& b) { return tCrimeScene::CompareY(*a, *b) < 0; });
  clickableScenes = std::move(pins);
}
