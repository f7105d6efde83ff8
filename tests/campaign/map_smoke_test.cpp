// Chimney smoke and the fountain: four to eight different chimneys each visit, every one from
// the table and none twice, the fountain always, and nothing at all without an effects library.
#include <gtest/gtest.h>

#include <set>

#include "campaign/map_smoke.h"
#include "campaign/map_tables.h"
#include "platform/particles_library.h"
#include "platform/random.h"

namespace {

// Effects whose particles stay where they are born, so each sprite shows its emitter's place.
TEffectsLibraryPtr stillEffects() {
  std::vector<tEffectDef> effects;
  for (const char* name : {"chimneysmoke1", "chimneysmoke2", "chimneysmoke3", "fountain"}) {
    tEmitterDef emitter;
    emitter.rate = 6;
    emitter.life = 100;
    effects.push_back({name, nullptr, {emitter}});
  }
  return std::make_shared<TEffectsLibrary>(std::move(effects));
}

std::set<std::pair<int, int>> emitterPlaces(const TParticleManagerPtr& manager) {
  // A screen as big as twice the map, centred so that screen and map coordinates agree.
  manager->setScreenSize(2 * maptables::kMapWidth, 2 * maptables::kMapHeight);
  manager->setOrigin(float(maptables::kMapWidth), float(maptables::kMapHeight));
  std::set<std::pair<int, int>> places;
  manager->visitSprites(1, -1, [&](const tParticleSprite& s) { places.insert({int(s.x + 0.5f), int(s.y + 0.5f)}); });
  return places;
}

TEST(MapSmoke, FourToEightDifferentChimneysAndTheFountain) {
  std::set<std::pair<int, int>> chimneys;
  for (const auto& row : maptables::kChimneySpots) chimneys.insert({row.x, row.y});
  ASSERT_EQ(chimneys.size(), 37u) << "two chimneys share a spot";
  const auto library = stillEffects();
  std::set<int> counts;
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    SeedRandom(seed);
    tMapSmokeCoords smoke(library);
    EXPECT_TRUE(smoke.coords.empty());
    auto places = emitterPlaces(smoke.particleManager);
    ASSERT_EQ(places.erase({maptables::kFountainSpot.x, maptables::kFountainSpot.y}), 1u) << seed;
    const int smoking = smoke.particleManager->effectCount() - 1;
    // One place per effect: a chimney chosen twice would leave fewer places than effects.
    EXPECT_EQ(int(places.size()), smoking) << seed;
    for (const auto& place : places) EXPECT_TRUE(chimneys.count(place)) << place.first << "," << place.second;
    counts.insert(smoking);
  }
  EXPECT_EQ(counts, (std::set<int>{4, 5, 6, 7, 8}));
}

TEST(MapSmoke, WithoutALibraryNothingSmokes) {
  SeedRandom(3);
  tMapSmokeCoords smoke(nullptr);
  EXPECT_EQ(smoke.particleManager->effectCount(), 0);
  EXPECT_EQ(smoke.particleManager->maxParticles(), 150);
  EXPECT_TRUE(smoke.coords.empty());
}

TEST(MapSmoke, ALibraryWithoutSmokeStillPlacesTheFountain) {
  tEmitterDef emitter;
  emitter.rate = 6;
  emitter.life = 100;
  auto library = std::make_shared<TEffectsLibrary>(std::vector<tEffectDef>{{"fountain", nullptr, {emitter}}});
  SeedRandom(5);
  tMapSmokeCoords smoke(library);
  EXPECT_EQ(smoke.particleManager->effectCount(), 1);
}

}  // namespace
