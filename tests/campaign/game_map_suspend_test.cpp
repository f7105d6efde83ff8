// The map pauses itself under the pause page when the application is suspended, but not once
// it is on its way out: a chosen scene or the menu fades on, and headquarters takes over once
// the map is black, so a pause page left behind would never be answered.
#include "game_map_fixture.h"
#include "gui/menu_pages.h"

namespace {

using MapSuspension = GameMapWorld;

TEST_F(MapSuspension, TheMapPausesWhenSuspendedUnlessItIsOnItsWayOut) {
  enum { RUNNING, SCENE_CLICKED, MENU_REQUESTED, ENTERING_HQ, TO_COMPUTER };
  ScriptFocusChange(false);
  PollSystem();
  ASSERT_TRUE(IsAppSuspended());
  for (int way : {RUNNING, SCENE_CLICKED, MENU_REQUESTED, ENTERING_HQ, TO_COMPUTER}) {
    gameMap = std::make_shared<tGameMap>();
    gameMap->hq = bareHeadquarters(tPoliceHQLinks{});
    gui->GUI_RESET();
    gui->GUIShowPage(PAGE_MAP_MENU, 1, 1, 0);
    if (way == SCENE_CLICKED) gameMap->CLICKED_SCENE = std::make_shared<tCrimeScene>();
    if (way == MENU_REQUESTED) gameMap->MAINMENU_REQUESTED = 1;
    if (way == ENTERING_HQ) gameMap->INHQ = 1;
    if (way == TO_COMPUTER) gameMap->hq->TOCOMPUTER = 1;
    gameMap->updateLogic();
    EXPECT_EQ(gameMap->isPaused(), way == RUNNING) << way;
    EXPECT_EQ(gui->isPageVisible(PAGE_PAUSE_MENU) != 0, way == RUNNING) << way;
  }
}

}  // namespace
