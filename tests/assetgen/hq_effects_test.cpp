// fx/hq.eff as the headquarters runs it: "cupsmoke" loads with the game's particle loader and,
// placed on the cup and pre-run as the office does, steams gently within its manager's 50.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "art_rendered_images.h"
#include "platform/particles.h"
#include "platform/random.h"
#include "tools/assetgen/hq/hq_effects.h"
#include "tools/assetgen/hq/hq_layout.h"

namespace {

TEffectsLibraryPtr loadedHqEffects() {
  static TEffectsLibraryPtr library = [] {
    const auto file = std::filesystem::path(QUARRENDEL_TEST_BINARY_DIR) / ("hq_" + std::to_string(getpid()) + ".eff");
    const std::vector<std::uint8_t> bytes = fx::buildEffectsLibrary(hqart::hqEffects());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    TEffectsLibraryPtr loaded = LoadEffectsLibrary(file.string());
    std::filesystem::remove(file);
    return loaded;
  }();
  return library;
}

TEST(HqEffects, CupSmokeRisesFromTheCupWithinTheOfficeManager) {
  ASSERT_TRUE(loadedHqEffects());
  for (std::uint32_t seed : {1u, 7u, 42u}) {
    SeedRandom(seed);
    const auto manager = CreateParticleManager(hqart::kOfficeManagerParticles, 1);
    manager->setScreenSize(800, 600);
    manager->setOrigin(400, 300, 1);
    TEffectPtr smoke = CopyEffect(loadedHqEffects(), "cupsmoke");
    ASSERT_TRUE(smoke);
    smoke->setPosition(float(hqart::kCupSmokeScreenX), float(hqart::kCupSmokeScreenY));
    manager->addEffect(smoke, 0, 250);
    // Already under way when the office first shows.
    EXPECT_GT(manager->particleCount(), 5);
    int sprites = 0;
    for (int step = 0; step < 900; ++step) {
      manager->Update();
      ASSERT_LE(manager->particleCount(), hqart::kOfficeManagerParticles);
      if (step % 60 != 59) continue;
      manager->visitSprites(1, -1, [&](const tParticleSprite& s) {
        ++sprites;
        // Over the cup and rising, thinning out well below the keepsake shelf (screen y 310).
        EXPECT_LE(s.y, hqart::kCupSmokeScreenY + 4);
        EXPECT_GT(s.y, 330);
        EXPECT_LT(std::abs(s.x - hqart::kCupSmokeScreenX), 45);
        EXPECT_FALSE(s.additive);
      });
    }
    EXPECT_EQ(manager->effectCount(), 1);
    EXPECT_GT(sprites, 60);
  }
}

// The steam's origin is on the cup's rim in the office picture: light china under it.
TEST(HqEffects, TheOfficeHasItsCupWhereTheSmokeStarts) {
  const TPixmap office = loadRenderedPicture("graphics/hq/bkg.png");
  const int x = int(hqart::kCupSmokeScreenX / hqart::kScreenScale);
  const int y = int(hqart::kCupSmokeScreenY / hqart::kScreenScale);
  int china = 0;
  for (int dy = 8; dy <= 30; dy += 2) {
    const tPixel p = office.ReadPixel(x - 14, y + dy);
    china += pixelRed(p) > 150 && pixelGreen(p) > 140 && pixelBlue(p) > 120;
  }
  EXPECT_GE(china, 9);
}

}  // namespace
