// fx/map.eff as the game reads it: every effect the map asks for is there, chimney smoke rises
// from the chimneys the map chose, the fountain plays on its square, and the water's lights
// drift under the see-through sea, all within the particle managers that run them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "campaign/map_smoke.h"
#include "campaign/map_tables.h"
#include "map_pictures.h"
#include "platform/particles.h"
#include "platform/random.h"
#include "tools/assetgen/map/map_effects.h"

namespace {

// The library written by the generator's own writer and read back by the game's loader.
TEffectsLibraryPtr loadedMapEffects() {
  static TEffectsLibraryPtr library = [] {
    const auto file = std::filesystem::path(QUARRENDEL_TEST_BINARY_DIR) / ("map_" + std::to_string(getpid()) + ".eff");
    const std::vector<std::uint8_t> bytes = fx::buildEffectsLibrary(mapart::mapEffects());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    TEffectsLibraryPtr loaded = LoadEffectsLibrary(file.string());
    std::filesystem::remove(file);
    return loaded;
  }();
  return library;
}

// Screen and world coordinates agree on a screen twice the map's size centred on the map.
void seeTheWholeMap(const TParticleManagerPtr& manager) {
  manager->setScreenSize(2 * maptables::kMapWidth, 2 * maptables::kMapHeight);
  manager->setOrigin(float(maptables::kMapWidth), float(maptables::kMapHeight));
}

TEST(MapEffects, TheGameFindsEveryEffectTheMapAsksFor) {
  const TEffectsLibraryPtr library = loadedMapEffects();
  ASSERT_TRUE(library);
  for (const char* name : {"water", "chimneysmoke1", "chimneysmoke2", "chimneysmoke3", "fountain"})
    EXPECT_TRUE(CopyEffect(library, name)) << name;
}

TEST(MapEffects, SmokeRisesFromTheChosenChimneysAndTheFountainPlays) {
  std::vector<maptables::tPointRow> sources(maptables::kChimneySpots.begin(), maptables::kChimneySpots.end());
  sources.push_back(maptables::kFountainSpot);
  for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
    SeedRandom(seed);
    tMapSmokeCoords smoke(loadedMapEffects());
    const int effects = smoke.particleManager->effectCount();
    ASSERT_GE(effects, 5);
    for (int step = 0; step < 400; ++step) {
      smoke.particleManager->Update();
      ASSERT_LE(smoke.particleManager->particleCount(), 150);
    }
    // Every effect still runs: none was starved of particles by the others.
    EXPECT_EQ(smoke.particleManager->effectCount(), effects);
    seeTheWholeMap(smoke.particleManager);
    int sprites = 0;
    smoke.particleManager->visitSprites(1, -1, [&](const tParticleSprite& s) {
      ++sprites;
      // Each puff is above its source and not blown far: near one chimney or the fountain.
      const bool nearSource = std::any_of(sources.begin(), sources.end(), [&](const maptables::tPointRow& p) {
        return s.y <= p.y + 8 && s.y >= p.y - 90 && std::abs(s.x - p.x) <= 45;
      });
      EXPECT_TRUE(nearSource) << s.x << "," << s.y;
    });
    EXPECT_GT(sprites, 20);
  }
}

TEST(MapEffects, TheWaterDriftsBeneathTheSeeThroughSea) {
  const auto manager = CreateParticleManager(40, 1);
  TEffectPtr water = CopyEffect(loadedMapEffects(), "water");
  ASSERT_TRUE(water);
  water->setPosition(float(maptables::kWaterSpot.x), float(maptables::kWaterSpot.y));
  manager->addEffect(water, 0, 100);
  const art::tCanvas& map = mapCanvas("graphics/map/gamemap.png");
  int overSea = 0, sprites = 0;
  for (int step = 0; step < 1500; ++step) {
    manager->Update();
    ASSERT_LE(manager->particleCount(), 40);
    if (step % 100 != 99) continue;
    seeTheWholeMap(manager);
    manager->visitSprites(1, -1, [&](const tParticleSprite& s) {
      // Drawn with no viewport offset, a particle shows over the map pixel 44 above it.
      const int x = int(s.x), y = int(s.y) - 44;
      ++sprites;
      if (x >= 0 && y >= 0 && x < map.width() && y < map.height()) overSea += (map.pixel(x, y) >> 24) < 255;
      else ++overSea;  // past the map's edge, still out at sea
    });
  }
  ASSERT_GT(sprites, 50);
  EXPECT_GE(overSea, sprites * 8 / 10) << overSea << " of " << sprites;
}

}  // namespace
