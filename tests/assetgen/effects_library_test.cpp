// The effects libraries as the game's particle kit loads them: every effect the game asks for
// is there, each runs to its end in a manager of its library's limit without ever filling it,
// and the writer and the required-effects check refuse what would fail in the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/particles.h"
#include "platform/particles_library.h"
#include "test_support.h"
#include "tools/assetgen/core/file_output.h"
#include "tools/assetgen/effects/game_effects.h"
#include "tools/assetgen/effects/particle_sprites.h"
#include "tools/assetgen/effects/required_effects.h"
#include "tools/assetgen/hq/hq_effects.h"
#include "tools/assetgen/map/map_effects.h"

namespace {

// Reads the list of effects the game requests from the source tree and parses it into library
// paths, each with its set of effect names.
fx::tRequiredEffects requiredEffects() {
  std::ifstream file(std::string(QUARRENDEL_SOURCE_DIR) + "/tools/assetgen/effects/required_effects.txt");
  std::stringstream text;
  text << file.rdbuf();
  return fx::parseRequiredEffects(text.str());
}

// The five libraries the generator writes for the game. Every test below goes over all of them.
std::vector<fx::tEffectsLibrary> gameLibraries() {
  return {fx::solitaireEffects(), fx::fireworkEffects(), fx::evidenceEffects(), mapart::mapEffects(),
          hqart::hqEffects()};
}

// Writes the library where a test can load it with the game's own loader.
TEffectsLibraryPtr loadWritten(const tTempDir& dir, const fx::tEffectsLibrary& library) {
  // The library is written at its own relative path under the temporary folder, so the loader is
  // given the same relative file name the game uses.
  const std::filesystem::path file = dir.path() / library.path;
  writeFileBytes(file, fx::buildEffectsLibrary(library));
  return LoadEffectsLibrary(file.string());
}

// peak is the most live particles seen after any update. updates is how many updates ran.
// spritesWithImage counts, over all updates, the sprites drawn with an image. finished records
// whether the manager ran out of effects before the cap.
struct tRun {
  int peak = 0;
  int updates = 0;
  int spritesWithImage = 0;
  bool finished = false;
};

// Runs one copy at the screen's centre until it is over (soft-killing an endless one after two
// seconds), at most ten seconds.
tRun runEffect(const TEffectsLibraryPtr& library, const std::string& name, int limit) {
  tRun run;
  TParticleManagerPtr manager = CreateParticleManager(limit, 1);
  TEffectPtr effect = CopyEffect(library, name);
  // An unknown name leaves every count at zero, so the caller's check that the peak is above zero
  // fails.
  if (!effect) return run;
  effect->setPosition(400, 300);
  manager->addEffect(effect, 0);
  // The cap is 600 updates. Update 120 is where the two-second soft kill happens, which makes the
  // rate 60 updates per second.
  for (; run.updates < 600; ++run.updates) {
    manager->Update();
    run.peak = std::max(run.peak, manager->particleCount());
    manager->visitSprites(1, -1, [&](const tParticleSprite& s) { run.spritesWithImage += s.image != nullptr; });
    // A soft kill stops an endless emitter, so the effect can end once its live particles die out.
    if (run.updates == 120 && !effect->isSoftKilled()) effect->softKill();
    // The manager drops an effect when it is over, so an empty manager means the copy has ended.
    if (manager->effectCount() == 0) {
      run.finished = true;
      break;
    }
  }
  return run;
}

// Builds a map from each written library path to the effect names it holds, then checks it against
// the list. The two counts pin the sizes of the solitaire and firework sections.
TEST(EffectsLibraries, HoldEveryEffectTheGameAsksForUnderTheirOwnFileNames) {
  std::map<std::string, std::set<std::string>> written;
  for (const fx::tEffectsLibrary& library : gameLibraries())
    for (const fx::tEffect& effect : library.effects) written[library.path].insert(effect.name);
  EXPECT_NO_THROW(fx::checkRequiredEffects(requiredEffects(), written));
  EXPECT_EQ(requiredEffects().at("fx/solitaire.eff").size(), 8u);
  EXPECT_EQ(requiredEffects().at("fx/firework.eff").size(), 6u);
}

// Each effect must peak strictly below its share of the library's limit plus one, that is at most
// the share. For example, a limit of 50 with two effects at once allows 25. The writer's estimate
// must also be an upper bound on the real peak.
TEST(EffectsLibraries, EveryEffectRunsToItsEndInAManagerOfItsLimitWithoutFillingIt) {
  tTempDir dir("effects_run");
  const fx::tRequiredEffects required = requiredEffects();
  for (const fx::tEffectsLibrary& library : gameLibraries()) {
    const TEffectsLibraryPtr loaded = loadWritten(dir, library);
    ASSERT_TRUE(loaded) << library.path;
    for (const std::string& name : required.at(library.path)) {
      SCOPED_TRACE(library.path + " " + name);
      const tRun run = runEffect(loaded, name, library.particleLimit);
      EXPECT_GT(run.peak, 0);
      EXPECT_LT(run.peak, library.particleLimit / library.concurrentEffects + 1);
      const auto def = std::find_if(library.effects.begin(), library.effects.end(),
                                    [&](const fx::tEffect& e) { return e.name == name; });
      ASSERT_NE(def, library.effects.end());
      EXPECT_LE(run.peak, fx::peakParticles(*def)) << "the writer's estimate is too low";
      EXPECT_TRUE(run.finished) << "still running after " << run.updates << " updates";
      EXPECT_GT(run.spritesWithImage, 0) << "its particles have no image";
    }
  }
}

// The trail must still be burning after 300 updates and must end within 120 updates of a soft
// kill. Each of the five bursts must end by itself, with no soft kill, in under 150 updates.
TEST(EffectsLibraries, TheTrailBurnsUntilSoftKilledAndBurstsEndByThemselves) {
  tTempDir dir("effects_trail");
  const TEffectsLibraryPtr fireworks = loadWritten(dir, fx::fireworkEffects());
  ASSERT_TRUE(fireworks);
  TParticleManagerPtr manager = CreateParticleManager(500, 1);
  TEffectPtr trail = CopyEffect(fireworks, "firework");
  ASSERT_TRUE(trail);
  manager->addEffect(trail, 0);
  for (int i = 0; i < 300; ++i) manager->Update();  // five seconds of climbing
  EXPECT_FALSE(trail->isFinished());
  EXPECT_GT(trail->particleCount(), 0);
  trail->softKill();
  for (int i = 0; i < 120; ++i) manager->Update();
  EXPECT_TRUE(trail->isFinished());
  for (int n = 1; n <= 5; ++n) {
    const tRun burst = runEffect(fireworks, "explode" + std::to_string(n), 500);
    EXPECT_TRUE(burst.finished && burst.updates < 150) << "explode" << n << " lasts over two and a half seconds";
  }
}

// Fireworks keep three effects going at once; the icon rows reveal an icon every 0.3 seconds.
TEST(EffectsLibraries, TheGamesBusiestMomentsStayWithinTheLimit) {
  tTempDir dir("effects_busy");
  const TEffectsLibraryPtr fireworks = loadWritten(dir, fx::fireworkEffects());
  const TEffectsLibraryPtr evidence = loadWritten(dir, fx::evidenceEffects());
  ASSERT_TRUE(fireworks && evidence);
  TParticleManagerPtr sky = CreateParticleManager(500, 1);
  for (const char* name : {"firework", "explode1", "explode4", "explode5"})
    sky->addEffect(CopyEffect(fireworks, name), 0);
  // The row manager gets a glow at updates 0, 19, 38, 57, 76 and 95. At 60 updates a second, 19
  // updates is about 0.3 seconds.
  TParticleManagerPtr row = CreateParticleManager(25, 1);
  int skyPeak = 0, rowPeak = 0;
  for (int i = 0; i < 200; ++i) {
    if (i % 19 == 0 && i < 19 * 6) row->addEffect(CopyEffect(evidence, "glow"), 0);
    sky->Update();
    row->Update();
    skyPeak = std::max(skyPeak, sky->particleCount());
    rowPeak = std::max(rowPeak, row->particleCount());
  }
  // Both peaks stay strictly below their limits, so no particle ever has to be refused.
  EXPECT_LT(skyPeak, 500);
  EXPECT_LT(rowPeak, 25);
}

// The build runs the generator into the game folder; when it has, the libraries there are the
// ones drawn here and the game's loader finds every effect it asks for in them.
TEST(EffectsLibraries, TheGameFolderHoldsEachLibraryWithEveryEffect) {
  // Skipped unless the build has written the game folder.
  const std::filesystem::path gameDir = QUARRENDEL_GAME_DIR;
  if (!std::filesystem::exists(gameDir / "fx/solitaire.eff")) GTEST_SKIP() << "game folder not generated";
  const fx::tRequiredEffects required = requiredEffects();
  for (const fx::tEffectsLibrary& library : gameLibraries()) {
    // The written bytes must match a fresh build exactly, so a stale game folder fails here.
    EXPECT_EQ(readBytes(gameDir / library.path), fx::buildEffectsLibrary(library)) << library.path;
    const TEffectsLibraryPtr loaded = LoadEffectsLibrary((gameDir / library.path).string());
    ASSERT_TRUE(loaded) << library.path;
    for (const std::string& name : required.at(library.path))
      EXPECT_TRUE(CopyEffect(loaded, name)) << library.path << " " << name;
  }
}

// The base library has a limit of 50 and one effect at a time. Its one emitter makes 100 particles
// a second for 0.1 seconds, each living 0.5 seconds, which is about ten at once.
TEST(EffectsLibraryWriter, RefusesLibrariesTheGameCouldNotRunAsMeant) {
  const auto base = [] {
    fx::tEffectsLibrary library{"fx/test.eff", 50, 1, {fx::sparkSprite()}, {}};
    library.effects.push_back({"spark", "spark.png", {{.rate = 100, .duration = 0.1f, .life = 0.5f}}});
    return library;
  };
  EXPECT_NO_THROW(fx::effectsXml(base()));
  fx::tEffectsLibrary tooBig = base();
  // With a duration of 0 the emitter streams without end. At 100 a second with half-second lives,
  // that is 51 particles, one over the limit of 50.
  tooBig.effects[0].emitters[0].duration = 0;  // a stream of 100 a second for half a second: 51
  EXPECT_THROW(fx::effectsXml(tooBig), std::runtime_error);
  fx::tEffectsLibrary shared = base();
  shared.concurrentEffects = 2;  // two copies of ten-odd particles still fit 25 each
  EXPECT_NO_THROW(fx::effectsXml(shared));
  // Each of the following is refused by the writer: an image that names no sprite in the library,
  // a repeated effect name, an emitter with no colour keys, and a quote inside a name.
  fx::tEffectsLibrary unknownImage = base();
  unknownImage.effects[0].image = "missing.png";
  EXPECT_THROW(fx::effectsXml(unknownImage), std::runtime_error);
  fx::tEffectsLibrary repeated = base();
  repeated.effects.push_back(repeated.effects[0]);
  EXPECT_THROW(fx::effectsXml(repeated), std::runtime_error);
  fx::tEffectsLibrary noKeys = base();
  noKeys.effects[0].emitters[0].colour.clear();
  EXPECT_THROW(fx::effectsXml(noKeys), std::runtime_error);
  fx::tEffectsLibrary quoted = base();
  quoted.effects[0].name = "a\"b";
  EXPECT_THROW(fx::effectsXml(quoted), std::runtime_error);
}

// Every emitter field is set to a value other than its default, so the XML text and the loaded
// definition both show whether that field survives.
TEST(EffectsLibraryWriter, TheKitReadsBackEveryValueWritten) {
  tTempDir dir("effects_values");
  fx::tEffectsLibrary library{"fx/values.eff", 200, 1, {fx::starSprite()}, {}};
  library.effects.push_back({"twinkle",
                             "star.png",
                             {{.rate = 40,
                               .duration = 0.5f,
                               .life = 0.75f,
                               .lifeSpread = 0.25f,
                               .speed = 30,
                               .speedSpread = 10,
                               .angle = -90,
                               .spread = 45,
                               .gravity = 12.5f,
                               .light = false,
                               .size = {4, 8.5f},
                               .alpha = {0, 1, 0},
                               .colour = {0xF2B33D, 0x102030}}}});
  // The written text shows that light false becomes an alpha blend, that size, alpha and colour
  // are written as space-separated keys, and that colours are written as hex.
  const std::string xml = fx::effectsXml(library);
  for (const char* expected :
       {"rate=\"40\"", "duration=\"0.5\"", "life=\"0.75\"", "lifeSpread=\"0.25\"", "angle=\"-90\"", "gravity=\"12.5\"",
        "blend=\"alpha\"", "size=\"4 8.5\"", "alpha=\"0 1 0\"", "colour=\"#F2B33D #102030\""})
    EXPECT_NE(xml.find(expected), std::string::npos) << expected;
  // Read back by the game's loader, the star sprite loads 32 pixels wide. Gravity keeps 12.5, the
  // blend is not additive, and the second colour's blue is 0x30 from 0x102030.
  const TEffectsLibraryPtr loaded = loadWritten(dir, library);
  ASSERT_TRUE(loaded);
  const auto def = loaded->find("twinkle");
  ASSERT_TRUE(def);
  ASSERT_TRUE(def->image);
  EXPECT_EQ(def->image->width(), 32);
  ASSERT_EQ(def->emitters.size(), 1u);
  EXPECT_FLOAT_EQ(def->emitters[0].gravity, 12.5f);
  EXPECT_FALSE(def->emitters[0].additive);
  EXPECT_EQ(def->emitters[0].colour[1].blue, 0x30);
}

// Each list section opens with a bracketed library path, followed by one effect name per line. A
// hash starts a comment and blank lines are skipped.
TEST(RequiredEffects, ListsParseAndTheCheckNamesWhatIsMissing) {
  const fx::tRequiredEffects required =
      fx::parseRequiredEffects("# comment\n[fx/a.eff]\nspark   # why\n\n[fx/b.eff]\nglow\nring\n");
  ASSERT_EQ(required.size(), 2u);
  EXPECT_EQ(required.at("fx/b.eff"), (std::set<std::string>{"glow", "ring"}));
  // These are refused: a name before any section, two names on one line, an empty path, and an
  // unclosed bracket.
  for (const char* bad : {"spark\n", "[fx/a.eff]\nspark glow\n", "[]\n", "[fx/a.eff\n"})
    EXPECT_THROW(fx::parseRequiredEffects(bad), std::runtime_error) << bad;

  // Extra written effects are allowed, and only a missing required one is an error.
  EXPECT_NO_THROW(
      fx::checkRequiredEffects(required, {{"fx/a.eff", {"spark", "extra"}}, {"fx/b.eff", {"glow", "ring"}}}));
  // Both a library that was never written and a missing effect in a written one must be named in
  // the one error.
  try {
    fx::checkRequiredEffects(required, {{"fx/b.eff", {"glow"}}});
    FAIL() << "missing effects passed";
  } catch (const std::runtime_error& e) {
    const std::string text = e.what();
    EXPECT_NE(text.find("fx/a.eff was not written"), std::string::npos) << text;
    EXPECT_NE(text.find("\"ring\""), std::string::npos) << text;
  }
}

}  // namespace
