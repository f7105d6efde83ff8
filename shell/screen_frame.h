// The frame contract every screen follows: the fixed-step loop, the order of the shared services
// in each step and of the overlays in each frame, per kind of screen, kept as tables.
#pragma once

#include <functional>
#include <span>

#include "shell/game_timing.h"

class tScreenFader;

enum class eScreenKind { SPLASH, FRONT_END, CARD_LEVEL, MAP, HEADQUARTERS, COMPUTER, NEWSPAPER, CHARGE_SHEET, INTRO_OUTRO };

enum class eStepService {
  MOUSE_POINTER,  // mousePointer.Update
  TOOLTIP_CLEAR,  // toolTip.Clear
  HELP_SYSTEM,    // helpSystem.Update
  GUI,            // gui.Update
  MOUSE_CLICK,    // gui.mouseClick.Update
  GUI_EVENTS,     // handleGUIEvent
  FADER,          // the screen's fader.Update
  FADER_STATE,    // updateFaderState
  SUSPEND_PAUSE,  // the intro's and outro's pause while the application is suspended
  OWN,            // the screen's own logic
  MUSIC,          // musicHandler.Update, then checkSuspended
};

enum class eOverlay { GUI_PAGES, HELP_SYSTEM, LEVEL_END_ICONS, TOOLTIP, FADER, POINTER };

std::span<const eStepService> stepOrder(eScreenKind kind);
std::span<const eOverlay> overlayOrder(eScreenKind kind);

// The services that belong to the whole game, wired by the start-up as their objects come to
// exist; an unset one is skipped.
struct tSharedServices {
  std::function<void()> mousePointerUpdate, toolTipClear, helpSystemUpdate, guiUpdate, mouseClickUpdate,
      handleGUIEvent, music;
  std::function<void()> guiDrawPages, helpSystemDraw, levelEndIcons, toolTipDraw, mousePointerDraw;
  // Runs before every frame of every screen; headless runs use it to move a driven clock.
  std::function<void()> frameDriver;
};
tSharedServices& sharedServices();

// What one screen brings to the contract.
struct tScreenParts {
  eScreenKind kind = eScreenKind::FRONT_END;
  std::function<void()> own;            // its own logic for one step
  std::function<void()> suspendPause;   // SUSPEND_PAUSE (intro and outro)
  tScreenFader* fader = nullptr;        // FADER and the fader overlay
  int* exitFaderState = nullptr;        // FADER_STATE (front end, card level, map)
};

// One step: the screen's services in its order.
void runScreenStep(const tScreenParts& screen);
// The overlays after the screen's own picture, in its order.
void drawScreenOverlays(const tScreenParts& screen);

// The frame loop: wait for the clock, run the due steps, clear, draw, read one pixel back
// (every screen but the splash), flip; ends after the flip at which finished() holds.
struct tFrameLoop {
  std::function<void()> updateLogic;
  std::function<void()> drawScreen;
  std::function<bool()> finished;
  bool grabPixel = true;
  // Called once per frame before the steps (tests use it to drive the clock).
  std::function<void()> beforeFrame;
};
void runFrameLoop(tGameTiming& timing, const tFrameLoop& loop);
// One frame of the loop; returns true when the loop should end.
bool runOneFrame(tGameTiming& timing, const tFrameLoop& loop);
