/*
 * Each kind of screen has a fixed order of services to run per logic step and of overlays to draw.
 * runScreenStep and drawScreenOverlays walk those tables, calling shared callbacks from
 * sharedServices and the screen's own parts, and skipping any that are unset. runOneFrame runs
 * every logic step the timing says is due, then one draw and one flip. runFrameLoop repeats it
 * until finished reports true.
 */
#include "shell/screen_frame.h"

#include "platform/graphics.h"
#include "shell/call_if_set.h"
#include "shell/screen_fader.h"

namespace {

using S = eStepService;
using O = eOverlay;

// The splash runs its own logic before the pointer and the GUI, and has no fader step.
constexpr S kSplashSteps[] = {S::OWN, S::MOUSE_POINTER, S::GUI, S::MUSIC};
// The tooltip is cleared ahead of the GUI and own logic, so only a tooltip set during this step
// remains. FADER_STATE follows FADER, so the exit state reaches 3 in the same step the fade-out
// ends.
constexpr S kFrontEndSteps[] = {S::MOUSE_POINTER, S::TOOLTIP_CLEAR, S::GUI,  S::MOUSE_CLICK,
                                S::GUI_EVENTS,    S::FADER,         S::FADER_STATE, S::OWN, S::MUSIC};
// The card level clears the tooltip and updates its exit state inside its own logic.
constexpr S kCardLevelSteps[] = {S::MOUSE_POINTER, S::HELP_SYSTEM, S::GUI, S::MOUSE_CLICK,
                                 S::GUI_EVENTS,    S::OWN,         S::FADER, S::MUSIC};
// The map runs its own logic and music before the GUI update.
constexpr S kMapSteps[] = {S::MOUSE_POINTER, S::HELP_SYSTEM, S::OWN,   S::MUSIC,      S::GUI,
                           S::MOUSE_CLICK,   S::GUI_EVENTS,  S::FADER, S::FADER_STATE};
constexpr S kHeadquartersSteps[] = {S::MOUSE_POINTER, S::HELP_SYSTEM, S::GUI,   S::MOUSE_CLICK,
                                    S::GUI_EVENTS,    S::OWN,         S::FADER, S::MUSIC};
// Only the computer clears the tooltip before the pointer update.
constexpr S kComputerSteps[] = {S::TOOLTIP_CLEAR, S::MOUSE_POINTER, S::HELP_SYSTEM, S::GUI,  S::MOUSE_CLICK,
                                S::GUI_EVENTS,    S::OWN,           S::FADER,       S::MUSIC};
constexpr S kNewspaperSteps[] = {S::MOUSE_POINTER, S::GUI,         S::MOUSE_CLICK, S::GUI_EVENTS,
                                 S::FADER,         S::HELP_SYSTEM, S::OWN,         S::MUSIC};
constexpr S kChargeSheetSteps[] = {S::MOUSE_POINTER, S::GUI,   S::MOUSE_CLICK, S::GUI_EVENTS,
                                   S::FADER,         S::OWN,   S::MUSIC};
// Suspension pausing comes just before the intro or outro's own logic.
constexpr S kIntroOutroSteps[] = {S::MOUSE_POINTER, S::GUI,           S::MOUSE_CLICK, S::GUI_EVENTS,
                                  S::FADER,         S::SUSPEND_PAUSE, S::OWN,         S::MUSIC};

// The fader is drawn after the pages and tooltip, so they fade with the screen; the pointer is
// drawn last, above the black cover.
constexpr O kFrontEndOverlays[] = {O::GUI_PAGES, O::TOOLTIP, O::FADER, O::POINTER};
constexpr O kCardLevelOverlays[] = {O::GUI_PAGES, O::HELP_SYSTEM, O::LEVEL_END_ICONS,
                                    O::TOOLTIP,   O::FADER,       O::POINTER};
constexpr O kMapOverlays[] = {O::GUI_PAGES, O::HELP_SYSTEM, O::TOOLTIP, O::FADER, O::POINTER};
// The newspaper and the sheets draw the fader first, so pages, tooltip and pointer stay above it.
constexpr O kNewspaperOverlays[] = {O::FADER, O::GUI_PAGES, O::HELP_SYSTEM, O::TOOLTIP, O::POINTER};
constexpr O kSheetOverlays[] = {O::FADER, O::GUI_PAGES, O::TOOLTIP, O::POINTER};

}  // namespace

// A value outside the listed kinds falls through to an empty span, so no step runs.
std::span<const eStepService> stepOrder(eScreenKind kind) {
  switch (kind) {
    case eScreenKind::SPLASH: return kSplashSteps;
    case eScreenKind::FRONT_END: return kFrontEndSteps;
    case eScreenKind::CARD_LEVEL: return kCardLevelSteps;
    case eScreenKind::MAP: return kMapSteps;
    case eScreenKind::HEADQUARTERS: return kHeadquartersSteps;
    case eScreenKind::COMPUTER: return kComputerSteps;
    case eScreenKind::NEWSPAPER: return kNewspaperSteps;
    case eScreenKind::CHARGE_SHEET: return kChargeSheetSteps;
    case eScreenKind::INTRO_OUTRO: return kIntroOutroSteps;
  }
  return {};
}

std::span<const eOverlay> overlayOrder(eScreenKind kind) {
  switch (kind) {
    case eScreenKind::SPLASH: return {};  // no GUI, no pointer, no fader
    case eScreenKind::FRONT_END: return kFrontEndOverlays;
    case eScreenKind::CARD_LEVEL: return kCardLevelOverlays;
    // The map, headquarters and computer share one overlay order.
    case eScreenKind::MAP:
    case eScreenKind::HEADQUARTERS:
    case eScreenKind::COMPUTER: return kMapOverlays;
    case eScreenKind::NEWSPAPER: return kNewspaperOverlays;
    case eScreenKind::CHARGE_SHEET:
    case eScreenKind::INTRO_OUTRO: return kSheetOverlays;
  }
  return {};
}

// A function-local static, built on first use and shared by every screen.
tSharedServices& sharedServices() {
  static tSharedServices services;
  return services;
}

// Each entry calls its service once per logic step, in table order.
void runScreenStep(const tScreenParts& screen) {
  const tSharedServices& shared = sharedServices();
  for (eStepService s : stepOrder(screen.kind)) {
    switch (s) {
      case S::MOUSE_POINTER: callIfSet(shared.mousePointerUpdate); break;
      case S::TOOLTIP_CLEAR: callIfSet(shared.toolTipClear); break;
      case S::HELP_SYSTEM: callIfSet(shared.helpSystemUpdate); break;
      case S::GUI: callIfSet(shared.guiUpdate); break;
      case S::MOUSE_CLICK: callIfSet(shared.mouseClickUpdate); break;
      case S::GUI_EVENTS: callIfSet(shared.handleGUIEvent); break;
      // The fader belongs to the screen, not to the shared services; a screen without one skips
      // both FADER and FADER_STATE.
      case S::FADER:
        if (screen.fader) screen.fader->Update();
        break;
      case S::FADER_STATE:
        if (screen.fader && screen.exitFaderState) updateFaderState(*screen.exitFaderState, *screen.fader);
        break;
      case S::SUSPEND_PAUSE: callIfSet(screen.suspendPause); break;
      case S::OWN: callIfSet(screen.own); break;
      case S::MUSIC: callIfSet(shared.music); break;
    }
  }
}

void drawScreenOverlays(const tScreenParts& screen) {
  const tSharedServices& shared = sharedServices();
  for (eOverlay o : overlayOrder(screen.kind)) {
    switch (o) {
      case O::GUI_PAGES: callIfSet(shared.guiDrawPages); break;
      case O::HELP_SYSTEM: callIfSet(shared.helpSystemDraw); break;
      case O::LEVEL_END_ICONS: callIfSet(shared.levelEndIcons); break;
      case O::TOOLTIP: callIfSet(shared.toolTipDraw); break;
      case O::FADER:
        if (screen.fader) screen.fader->Draw();
        break;
      case O::POINTER: callIfSet(shared.mousePointerDraw); break;
    }
  }
}

bool runOneFrame(tGameTiming& timing, const tFrameLoop& loop) {
  // The frame driver and beforeFrame run before system events are polled for this frame.
  callIfSet(sharedServices().frameDriver);
  callIfSet(loop.beforeFrame);
  PollSystem();
  // due is the number of logic steps to run this frame: 0 only draws, and 3 runs the logic three
  // times before one draw.
  const int due = timing.beginFrame();
  for (int su = 1; su <= due; ++su) {
    timing.beginStep(su);
    callIfSet(loop.updateLogic);
  }
  Cls();
  callIfSet(loop.drawScreen);
  if (loop.grabPixel && !IsWindowShowingNothing()) {
    // The read-back forces the renderer to finish the frame before the flip; an unseen frame
    // is never drawn, so there is nothing to finish.
    (void)GrabBackBuffer(1, 1, 1, 1);
  }
  Flip(true);
  // An unset finished counts as false, so runFrameLoop keeps going.
  return loop.finished && loop.finished();
}

void runFrameLoop(tGameTiming& timing, const tFrameLoop& loop) {
  while (!runOneFrame(timing, loop)) {
  }
}
