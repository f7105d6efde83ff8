// Placing the chimney smoke and the fountain for one map visit.
#include "campaign/map_smoke.h"

#include <string>

#include "campaign/map_tables.h"
#include "platform/graphics.h"
#include "platform/random.h"

namespace {

void placeEffect(const TParticleManagerPtr& manager, const TEffectsLibraryPtr& fxLib, const std::string& name,
                 int x, int y) {
  // When no effect of that name can be copied, nothing is placed.
  TEffectPtr effect = CopyEffect(fxLib, name);
  if (!effect) return;
  effect->setPosition(float(x), float(y));
  manager->addEffect(effect, 0, tMapSmokeCoords::PRE_RUN_UPDATES);
}

// Removing the spot it takes is what keeps a chimney from smoking twice.
tMapSmokeCoordPair takeRandomSpot(std::vector<tMapSmokeCoordPair>& spots) {
  // The list must not be empty, since RandomInt(0, -1) would follow; addEmitters checks this
  // before each call.
  const int k = RandomInt(0, int(spots.size()) - 1);
  const tMapSmokeCoordPair spot = spots[k];
  spots.erase(spots.begin() + k);
  return spot;
}

}  // namespace

tMapSmokeCoords::tMapSmokeCoords(const TEffectsLibraryPtr& fxLib) : particleManager(CreateParticleManager(150, 1)) {
  particleManager->setScreenSize(int(GetVirtualWidth()), int(GetVirtualHeight()));
  // coords is filled from the table only for addEmitters to use up, then cleared, so it is empty
  // once construction ends.
  for (const maptables::tPointRow& row : maptables::kChimneySpots) coords.push_back({row.x, row.y});
  addEmitters(fxLib);
  coords.clear();
}

void tMapSmokeCoords::addEmitters(const TEffectsLibraryPtr& fxLib) {
  const int count = RandomInt(4, 8);
  // The loop also stops early if the chimney spots run out before the count is reached.
  for (int i = 0; i < count && !coords.empty(); ++i) {
    const tMapSmokeCoordPair spot = takeRandomSpot(coords);
    // For each chimney the spot is drawn first and then one of the three smoke variants, so the
    // order of random draws stays fixed.
    placeEffect(particleManager, fxLib, "chimneysmoke" + std::to_string(RandomInt(1, 3)), spot.x, spot.y);
  }
  placeEffect(particleManager, fxLib, "fountain", maptables::kFountainSpot.x, maptables::kFountainSpot.y);
}
