// The scene's own operations: map-row order, new marks, stage unlocks and the glow rings.
#include "campaign/crime_scene.h"

#include <cmath>

#include "campaign/crime_scenes.h"
#include "platform/random.h"

namespace {

constexpr float kFullTurn = 360.0f;
// The slowest ring speed is the single-precision 0.2, widened.
constexpr double kSlowestTurn = double(0.2f);
constexpr double kFastestTurn = 1.0;

}  // namespace

// Only y is compared and x never breaks a tie, so the stable sort of the pins keeps pins on the
// same row in the order they were added.
int tCrimeScene::CompareY(const tCrimeScene& a, const tCrimeScene& b) {
  if (a.y < b.y) return -1;
  if (b.y < a.y) return 1;
  return 0;
}

void tCrimeScene::removeNewMarkers() const {
  if (crimeScenes) crimeScenes->clearNewMarkers();
}

tLevelScenePtr levelSceneOf(const tCrimeScenePtr& scene) {
  if (!scene) return nullptr;
  // The shared_ptr aliasing constructor is used: the result points at the member levelScene but
  // shares ownership with scene.
  return tLevelScenePtr(scene, &scene->levelScene);
}

void tCrimeScene::unlockStages(int level, bool markNew) const {
  if (crimeScenes && levelScene.unlocksStages()) crimeScenes->openStages(level, *levelScene.stageUnlock, markNew);
}

void tCrimeScene::drawGlow() {
  glowAngle1 = float(RandomDouble(0, kFullTurn));
  glowAngle2 = float(RandomDouble(0, kFullTurn));
  glowAngleSpeed1 = float(RandomDouble(kSlowestTurn, kFastestTurn));
  // A coin flip picks the ring that turns backwards. On 1, ring 1's speed is negated and ring 2
  // turns forwards; otherwise ring 2 draws from -1.0 to about -0.2. Every speed magnitude lies
  // between about 0.2 and 1.0 degrees per step.
  if (RandomInt(0, 1) == 1) {
    glowAngleSpeed1 = -glowAngleSpeed1;
    glowAngleSpeed2 = float(RandomDouble(kSlowestTurn, kFastestTurn));
  } else {
    glowAngleSpeed2 = float(RandomDouble(-kFastestTurn, -kSlowestTurn));
  }
}

void tCrimeScene::stepGlow() {
  glowAngle1 = std::fmod(glowAngle1 + glowAngleSpeed1, kFullTurn);
  glowAngle2 = std::fmod(glowAngle2 + glowAngleSpeed2, kFullTurn);
}
