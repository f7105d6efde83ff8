// The start-up's steps in the order the game runs them, each seen taking effect at its turn: the
// audio drivers are chosen before any data is read, and the card pictures load with the
// singletons while the window is still closed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/game_main.h"
#include "cardplay/card_graphics.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "profiles/data_folder.h"
#include "shell/loader.h"
#include "support/game_folder.h"

TEST(StartUpOrder, EveryStepTakesEffectAtItsTurn) {
  if (!generatedGameExists()) GTEST_SKIP() << "the generated game folder is not built";
  std::vector<std::string> names;
  for (const tStartUpStep& step : startUpSteps()) names.emplace_back(step.name);
  EXPECT_EQ(names, (std::vector<std::string>{"window title", "audio drivers", "archive passwords", "data folder", "texts", "singletons",
                                             "singleton links", "preferences", "pointer type", "locale",
                                             "tick clock", "display", "loading bar"}));

  struct tEffect {
    const char* what;
    std::function<bool()> seen;
    std::string broughtBy;  // the step after which it is first seen
  };
  const tEffect effects[] = {
      {"audio drivers selected",
       [] { return MusicStreamDriver() == "MaxMod RTAudio" && SoundDriver() == "DirectSound"; }, "audio drivers"},
      {"data folder ready", [] { return !userDataPath.empty(); }, "data folder"},
      {"card pictures loaded", [] { return cardGraphics && cardGraphics->face && cardGraphics->imgBlues; },
       "singletons"},
      {"display open", IsDisplayOpen, "display"},
      {"loading bar made", [] { return loader != nullptr; }, "loading bar"},
  };
  tScratchGame game;
  game.enter();
  CloseDisplay();
  cardGraphics.reset();
  loader.reset();
  userDataPath.clear();
  // Nothing else in this process selects a driver (each suite runs in a process of its own).
  for (const tEffect& effect : effects) ASSERT_FALSE(effect.seen()) << effect.what << " before the start-up";

  std::vector<std::string> seenAfter(std::size(effects));
  for (const tStartUpStep& step : startUpSteps()) {
    step.run();
    for (std::size_t i = 0; i < std::size(effects); ++i)
      if (seenAfter[i].empty() && effects[i].seen()) seenAfter[i] = step.name;
  }
  for (std::size_t i = 0; i < std::size(effects); ++i) EXPECT_EQ(seenAfter[i], effects[i].broughtBy) << effects[i].what;
}
