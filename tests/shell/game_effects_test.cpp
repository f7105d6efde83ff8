// The game's effects libraries: each must load and hold every effect the game copies from it.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/particles_library.h"
#include "shell/game_effects.h"
#include "shell/game_paths.h"
#include "support/game_folder.h"

namespace {

// Builds an in-memory library with one default emitter and no image for each name, so that only
// the names matter to requireEffects.
TEffectsLibraryPtr libraryOf(std::initializer_list<const char*> names) {
  std::vector<tEffectDef> defs;
  for (const char* name : names) defs.push_back(tEffectDef{name, nullptr, {tEmitterDef{}}});
  return std::make_shared<TEffectsLibrary>(defs);
}

// A null library and a library lacking a required name both end the process with 255, naming the
// file or the one absent effect. The last call returns normally: an extra effect ("other") does
// not matter.
TEST(GameEffectsDeathTest, ALibraryMissingOrLackingAnEffectEndsTheGameNamingIt) {
  EXPECT_EXIT(requireEffects(nullptr, "fx/map.eff", kMapEffects), ::testing::ExitedWithCode(255),
              "^Cannot load the effects library fx/map.eff\n$");
  EXPECT_EXIT(requireEffects(libraryOf({"firework", "explode1", "explode2", "explode4", "explode5"}), "fx/firework.eff",
                             kFireworkEffects),
              ::testing::ExitedWithCode(255), "^The effects library fx/firework.eff has no effect explode3\n$");
  requireEffects(libraryOf({"cupsmoke", "other"}), "fx/hq.eff", kHqEffects);
}

TEST(GameEffects, EveryShippedLibraryHoldsWhatTheGameCopiesFromIt) {
  // Points dataPath at the generated folder, with a trailing separator from appending "", and
  // restores it after the loop. EXPECT_TRUE does not return early, so the restore always runs.
  if (!generatedGameExists()) GTEST_SKIP() << "the generated game folder is not built";
  const std::string saved = dataPath;
  dataPath = (generatedGameDir() / "").string();
  const std::pair<const char*, std::initializer_list<const char*>> libraries[] = {
      {"fx/solitaire.eff", kSolitaireEffects}, {"fx/firework.eff", kFireworkEffects},
      {"fx/evidence.eff", kEvidenceEffects},   {"fx/map.eff", kMapEffects},
      {"fx/hq.eff", kHqEffects}};
  for (const auto& [file, effects] : libraries) EXPECT_TRUE(loadGameEffects(file, effects)) << file;
  dataPath = saved;
}

}  // namespace
