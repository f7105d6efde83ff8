// The city map in the real game, played with the pointer from a new game: a hovered pin shows
// its tooltip, an edge pointer scrolls to its pin, a clicked pin becomes the scene played (the
// profile saved on the way), the next visit opens on that scene, and the pause page leads back
// to the main menu. Screenshots are kept in build/screenshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "app/game_main.h"
#include "campaign/campaign_wiring.h"
#include "campaign/crime_scenes.h"
#include "campaign/game_map.h"
#include "gui/front_end.h"
#include "gui/menu_pages.h"
#include "gui/screen_registry.h"
#include "map_player.h"
#include "platform/draw_queue_hidden.h"
#include "profiles/file_store.h"
#include "profiles/player_profile.h"
#include "scripted_player.h"
#include "shell/current_screen.h"
#include "shell/tooltip.h"
#include "support/game_folder.h"

namespace {

constexpr int kMapScreenFrameLimit = 6000;
constexpr int kHoverFrames = 4;
constexpr int kMenuButtonOnMap = 2000;

class MapScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!generatedGameExists()) GTEST_SKIP() << "the generated game folder is not built";
    game.emplace();
    game->enter();
    runStartUp();
    tScreenLoopScreens& screens = screenLoopScreens();
    screens = {};
    screens.frontEnd = runFrontEnd;
    installCampaignSteps(screens);
    installGameMap(screens);
    // The level itself is not played: the map's choice is what this test looks at.
    screens.applyLevelResult = nullptr;
    screens.level = [this](const tCrimeScenePtr& scene, const std::u16string&) {
      chosen.push_back(scene);
      profileSavedBeforeLevel = pathExists(currentPlayer->savedCampaignPath());
      return LEVEL_QUIT_RESULT;
    };
  }

  static constexpr int LEVEL_QUIT_RESULT = 4;
  std::optional<tScratchGame> game;
  std::vector<tCrimeScenePtr> chosen;
  bool profileSavedBeforeLevel = false;
};

using MapScreenDeathTest = MapScreen;

TEST_F(MapScreenDeathTest, AMissingOrIncompleteMapOrHeadquartersLibraryEndsTheGameNamingIt) {
  struct Case {
    const char* file;
    const char* replacement;  // "": taken away
    const char* said;
  };
  const Case cases[] = {
      {"fx/map.eff", "", "Cannot load the effects library fx/map.eff\n"},
      {"fx/map.eff", "fx/hq.eff", "The effects library fx/map.eff has no effect water\n"},
      {"fx/hq.eff", "", "Cannot load the effects library fx/hq.eff\n"},
      {"fx/hq.eff", "fx/evidence.eff", "The effects library fx/hq.eff has no effect cupsmoke\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const tDataOverlay data(c.file, c.replacement);
    // A map that loads is left at once, so a library the game accepts fails the test, not hangs it.
    EXPECT_EXIT(
        {
          tScriptedPlayer player;
          player.beforeMove = [] {
            if (gameMap) gameMap->requestBackToMenu();
            return true;
          };
          gameMap = std::make_shared<tGameMap>();
          gameMap->Play(2);
          std::exit(0);
        },
        ::testing::ExitedWithCode(255), c.said);
  }
}

tCrimeScenePtr mapHeadquartersPin() {
  for (const tCrimeScenePtr& scene : *crimeScenes->clickableScenes)
    if (scene->levelScene.mapNodeID == tCrimeScene::hqNodeId) return scene;
  return nullptr;
}

tCrimeScenePtr aScenePinOutsideTheWindow() {
  for (const tCrimeScenePtr& scene : *crimeScenes->clickableScenes)
    if (scene->levelScene.mapNodeID != tCrimeScene::hqNodeId && !crimeScenes->isSceneInViewport(*scene)) return scene;
  return nullptr;
}

TEST_F(MapScreen, HoverScrollChooseAndLeaveToTheMenu) {
  tScriptedPlayer player;
  answerFirstStartWithANewGame(player, u"Wren Hollis");
  // No frame runs between the two visits here, so the menu button is pressed by the script
  // below rather than when its page comes up.
  answerMapWithLeaveToMenu(player, [] { return false; });
  player.onPage[PAGE_PAUSE_MENU] = [&player] {
    keepScreenshot("map_pause_page");
    player.clickGadget(1125);
  };

  enum { HOVER, POINTER, SCROLLING, CHOOSE, SECOND_VISIT, DONE };
  int stage = HOVER;
  int hoverFrames = 0;
  bool tooltipShown = false, shotWhileScrolling = false, pinShownAfterScroll = false;
  std::u16string tooltipText;
  tCrimeScenePtr target;
  tMapWalker walker;
  std::optional<std::pair<double, double>> cameraOnReturn, expectedOnReturn;
  player.beforeMove = [&] {
    if (player.frames() == kMapScreenFrameLimit) {
      ADD_FAILURE() << "stuck at stage " << stage << " on screen " << currentScreen << ", page " << topPage();
      if (gameMap) gameMap->requestBackToMenu();
    }
    if (currentScreen != SCREEN_MAP || !gameMap) return false;
    switch (stage) {
      case HOVER: {
        if (!mapIsSettled()) break;
        const tCrimeScenePtr hq = mapHeadquartersPin();
        const auto spot = hq ? pinSpot(*hq) : std::nullopt;
        if (!spot) {
          ADD_FAILURE() << "headquarters' pin is not on screen when the map opens";
          stage = POINTER;
          break;
        }
        movePointer(*spot);
        if (crimeScenes->crimeSceneOver == hq && ++hoverFrames == kHoverFrames) {
          tooltipShown = toolTip->visible != 0;
          tooltipText = toolTip->txt;
          keepScreenshot("map_pin_tooltip");
          stage = POINTER;
        }
        break;
      }
      case POINTER: {
        if (!mapIsSettled()) break;
        target = aScenePinOutsideTheWindow();
        if (!target) {
          ADD_FAILURE() << "every open scene shows in the first window";
          stage = DONE;
          break;
        }
        if (const auto badge = edgePointerSpot(*target)) {
          movePointer(*badge);
          if (crimeScenes->nodeOver == target) {
            keepScreenshot("map_edge_pointer_hovered");
            clickAt(*badge);
            stage = SCROLLING;
          }
        }
        break;
      }
      case SCROLLING:
        if (gameMap->moveSpeed > 8 && !shotWhileScrolling) shotWhileScrolling = !keepScreenshot("map_scrolling").empty();
        if (shotWhileScrolling && mapIsSettled()) {
          pinShownAfterScroll = crimeScenes->isSceneInViewport(*target);
          keepScreenshot("map_after_scrolling");
          stage = CHOOSE;
        }
        break;
      case CHOOSE:
        // Whatever the profile held before, the map writes it again as it hands the scene over.
        std::filesystem::remove(currentPlayer->savedCampaignPath());
        if (walker.walkTo(player, target)) stage = SECOND_VISIT;
        break;
      case SECOND_VISIT:
        if (chosen.empty() || !mapIsSettled() || cameraOnReturn) break;
        cameraOnReturn = {gameMap->mapX, gameMap->mapY};
        if (const tMapNodePtr node = gameMap->nodes->find(target->levelScene.mapNodeID))
          expectedOnReturn = {std::clamp(node->x - 400, 0, 1248), std::clamp(node->y - 256, 0, 980)};
        keepScreenshot("map_back_from_scene");
        player.clickGadget(kMenuButtonOnMap);
        stage = DONE;
        break;
      default: break;
    }
    return false;
  };

  runScreenLoopPass();

  EXPECT_TRUE(player.misses.empty()) << player.misses.front();
  EXPECT_TRUE(tooltipShown);
  EXPECT_NE(tooltipText.find(u' '), std::u16string::npos) << "the label, a space and the place's name";
  EXPECT_TRUE(shotWhileScrolling) << "the camera glides";
  EXPECT_TRUE(pinShownAfterScroll) << "the edge pointer scrolled its pin into the window";
  ASSERT_EQ(chosen.size(), 1u) << "one scene chosen, then the menu";
  EXPECT_EQ(chosen.front(), target);
  EXPECT_TRUE(profileSavedBeforeLevel) << "the map saves the profile before it hands the scene over";
  ASSERT_TRUE(cameraOnReturn && expectedOnReturn);
  EXPECT_EQ(*cameraOnReturn, *expectedOnReturn) << "after the level the map opens on its scene";
  EXPECT_TRUE(player.pagesSeen.count(PAGE_PAUSE_MENU));
  EXPECT_TRUE(player.pagesSeen.count(PAGE_LEAVE_CONFIRM));
  EXPECT_FALSE(gameMap) << "a map that gives no scene is released";
  EXPECT_EQ(currentScreen, SCREEN_MAP) << "back before the front end";
}

// Every frame drawn only where it changed, in the front end and on the map at rest by the water
// (traffic, smoke, the water's glows), reads back as the same frame drawn whole.
TEST_F(MapScreen, FramesDrawnOnlyWhereTheyChangedReadBackAsDrawnWhole) {
  tScriptedPlayer player;
  answerFirstStartWithANewGame(player, u"Ada Fenwick");
  answerMapWithLeaveToMenu(player, [] { return false; });
  player.onPage[PAGE_PAUSE_MENU] = [&player] { player.clickGadget(1125); };
  SetPartialFrameCheck(true);
  const tPartialFrameChecks before = PartialFrameChecks();
  int settledFrames = 0;
  player.beforeMove = [&] {
    if (player.frames() == kMapScreenFrameLimit) {
      ADD_FAILURE() << "stuck on screen " << currentScreen << ", page " << topPage();
      if (gameMap) gameMap->requestBackToMenu();
    }
    if (currentScreen != SCREEN_MAP || !gameMap || !mapIsSettled() || settledFrames > 240) return false;
    if (++settledFrames == 1) gameMap->centreOnMapPosition(1653, 1346, true);
    if (settledFrames == 240) player.clickGadget(kMenuButtonOnMap);
    return false;
  };
  runScreenLoopPass();
  SetPartialFrameCheck(false);
  const tPartialFrameChecks after = PartialFrameChecks();
  EXPECT_GT(settledFrames, 200);
  EXPECT_GE(after.checked - before.checked, 200) << "most frames of the map at rest are drawn in parts";
  EXPECT_EQ(after.differing - before.differing, 0);
}

}  // namespace
