/*
 * Toggles the scripted hiding of the game window and polls once, so the change holds before the
 * next step.
 */
#include "support/undrawn_window.h"

#include "platform/graphics.h"

bool hideWindowUndrawn() {
  ScriptHide(true);
  PollSystem();
  return IsWindowShowingNothing();
}

bool showWindowDrawn() {
  ScriptHide(false);
  PollSystem();
  return !IsWindowShowingNothing();
}
