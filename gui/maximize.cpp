/*
 * Draws the two full-screen window buttons from one sprite sheet and tracks the pointer over them
 * on WINDOW_BUTTON_LAYER. A left click in full screen either returns to a window or answers a
 * close request. answerCloseRequest decides by running screen: the front end gets the quit
 * question, the campaign and level screens are paused under the pause menu when their hooks allow
 * it, and other screens drop the request. Update resets both alphas before marking the hovered
 * button, and Draw shows the alphas Update last set.
 */
#include "gui/maximize.h"

#include <cmath>

#include "gui/gui.h"
#include "gui/menu_pages.h"
#include "gui/screen_registry.h"
#include "platform/collision.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "profiles/game_prefs.h"
#include "shell/call_if_set.h"
#include "shell/current_screen.h"
#include "shell/draw_routines.h"

namespace {

// Scale given to setDrawState while the buttons are drawn; Draw sets it back to 1 afterwards.
constexpr float kButtonScale = 0.25f;

// Returns early when there is no running screen, the pause menu is already up or the screen is
// already paused, so a repeated close request neither stacks pages nor pauses twice. Otherwise the
// shown pages are disabled before the pause menu goes on top.
void pauseUnderPauseMenu(tGUI& gui, tScreenHooks* screen) {
  if (!screen || gui.isPageVisible(PAGE_PAUSE_MENU) || isScreenPaused(screen)) return;
  gui.disableShownPages();
  pauseScreen(screen, 1, 1);
  gui.GUIShowPage(PAGE_PAUSE_MENU, 0, 1, 1);
}

}  // namespace

// Frames 4 and 3 are drawn first at full alpha, then frames 1 and 0 at the hover alphas. The close
// button sits at the right edge and the window button 16 units to its left. Nothing is drawn
// without a positive display depth or the image.
void tMaximize::Draw() {
  const TImagePtr& img = gui_.guiGraphics.imgMaximize;
  if (GetDisplayDepth() <= 0 || !img) return;
  const float w = GetVirtualWidth();
  setDrawState(3, 255, 255, 255, 0, kButtonScale, kButtonScale, 0.9f);
  DrawImage(img, w - 4, 2, 4);
  DrawImage(img, w - 20, 2, 3);
  SetDrawAlpha(closeAlpha);
  DrawImage(img, w - 4, 2, 1);
  SetDrawAlpha(maximizeAlpha);
  DrawImage(img, w - 20, 2, 0);
  setDrawState(3, 255, 255, 255, 0, 1, 1, 1);
}

// Hover works in any mode, but clicks act only with preferences loaded and in full screen. Only
// the first hit of the 2 by 2 rectangle at the truncated mouse position counts.
void tMaximize::Update() {
  setDrawState(2, 255, 255, 255, 0, 1, 1, 1);
  const auto hits = CollideRectWithLayers(std::trunc(GetVirtualMouseX()), std::trunc(GetVirtualMouseY()), 2, 2,
                                          WINDOW_BUTTON_LAYER, 0);
  maximizeAlpha = 0.5f;
  closeAlpha = 0.5f;
  if (hits.empty()) return;
  const auto id = hits.front();
  if (id == WINDOW_BUTTON_WINDOWED) maximizeAlpha = 1;
  if (id == WINDOW_BUTTON_CLOSE) closeAlpha = 1;
  if (!gamePrefs || !gamePrefs->system.fullscreen || !gui_.mouseClick.leftClick()) return;
  if (id == WINDOW_BUTTON_WINDOWED) {
    // setDisplay(0, 1) leaves full screen, and the collision layer is refreshed for the new
    // display.
    gamePrefs->setDisplay(0, 1);
    gui_.refreshCollisionLayer();
  } else if (id == WINDOW_BUTTON_CLOSE) {
    answerCloseRequest(gui_);
  }
}

// A level is paused only while its status is 0 or it has no status hook. HQ and the computer are
// paused only when askIfSet returns false for each of their back hooks.
void answerCloseRequest(tGUI& gui) {
  tScreenHooks* screen = runningScreenHooks();
  switch (currentScreen) {
    case SCREEN_FRONTEND:
      if (!gui.isPageVisible(PAGE_QUIT)) {
        gui.disableShownPages();
        gui.GUIShowPage(PAGE_QUIT, 0, 1, 1);
      }
      break;
    case SCREEN_MAP:
    case SCREEN_NEWSPAPER:
    case SCREEN_CHARGESHEET: pauseUnderPauseMenu(gui, screen); break;
    case SCREEN_LEVEL:
      if (screen && (!screen->levelStatus || screen->levelStatus() == 0)) pauseUnderPauseMenu(gui, screen);
      break;
    case SCREEN_HQ:
      if (screen && !askIfSet(screen->backToMap) && !askIfSet(screen->backToMenu)) pauseUnderPauseMenu(gui, screen);
      break;
    case SCREEN_COMPUTER:
      if (screen && !askIfSet(screen->backToMenu)) pauseUnderPauseMenu(gui, screen);
      break;
    default: break;  // intro, outro and before the front end: dropped
  }
}

// Routes the platform's terminate flag through the same answer as the close button.
void tGUI::terminateApp() {
  if (IsTerminateRequested()) answerCloseRequest(*this);
}

// setDisplay(1, 1) switches to full screen; nothing happens without preferences.
void checkMaximisedWindow(tGUI& gui) {
  if (!IsWindowMaximised() || !gamePrefs) return;
  gamePrefs->setDisplay(1, 1);
  gui.refreshCollisionLayer();
}
