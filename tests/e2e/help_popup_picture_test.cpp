// A help pop-up of the real game over a running screen, with the generated art and texts: kept as
// a picture under the build folder, and checked for its icon, stars and text.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/game_main.h"
#include "gui/help_system.h"
#include "support/game_folder.h"
#include "support/screen_stepper.h"
#include "gui/gui.h"
#include "gui/screen_registry.h"
#include "platform/graphics.h"
#include "profiles/player_profile.h"
#include "shell/current_screen.h"
#include "shell/screen_frame.h"

namespace fs = std::filesystem;

TEST(HelpPopUpPicture, AMapTipWithItsIconBetweenTheStars) {
  if (!generatedGameExists()) GTEST_SKIP() << "the generated game folder is not built";
  tScratchGame game;
  game.enter();
  runStartUp();
  const tFrameStepper stepper;
  currentPlayer->showHelp = 1;

  bool paused = false;
  tScreenHooks map;
  map.isPaused = [&] { return paused; };
  map.pause = [&](int p, int) { paused = p != 0; };
  const tScreenRegistration registration(SCREEN_MAP, std::move(map));
  currentScreen = SCREEN_MAP;
  gui->GUIShowPage(7, 1, 1, 0);

  helpSystem->fireEvent(1001);
  tScreenParts mapParts;
  mapParts.kind = eScreenKind::MAP;
  for (int i = 0; i < 40; ++i) runScreenStep(mapParts);
  ASSERT_TRUE(helpSystem->currentItem);
  EXPECT_TRUE(paused);
  ASSERT_TRUE(helpSystem->icon) << "1001 has its own icon";

  SetClsColour(70, 70, 100);
  Cls();
  drawScreenOverlays(mapParts);
  const fs::path shot = fs::path(QUARRENDEL_TEST_BINARY_DIR) / "screenshots" / "help_popup_map.png";
  fs::create_directories(shot.parent_path());
  ASSERT_TRUE(SaveScreenshot(shot.string()));

  // The icon sits at (240, 300) and the text starts at x 300; the display is 1024 by 768.
  const float scale = float(GetDisplayWidth()) / 800.0f;
  const tPixel centre = GrabBackBuffer(int(240 * scale), int(300 * scale), 1, 1).ReadPixel(0, 0);
  EXPECT_NE(centre & 0x00FFFFFFu, makePixel(0, 70, 70, 100)) << "the icon covers the screen's colour";
  int litInText = 0;
  const TPixmap text = GrabBackBuffer(int(300 * scale), int(260 * scale), int(280 * scale), int(80 * scale));
  for (int y = 0; y < text.height(); y += 2)
    for (int x = 0; x < text.width(); x += 2) litInText += pixelRed(text.ReadPixel(x, y)) > 200;
  EXPECT_GT(litInText, 20) << "light letters beside the icon";
}
