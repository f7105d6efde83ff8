/*
 * Samples the mouse once per step: press counts become click flags, and a release is a change from
 * held to not held between steps.
 */
#include "gui/mouse_click.h"

#include "platform/input.h"

void tMouseClick::Update() {
  mouseclick[1] = GetMouseHits(MOUSE_LEFT) > 0;
  mouseclick[2] = GetMouseHits(MOUSE_RIGHT) > 0;
  mouseHeld = IsMouseDown(MOUSE_LEFT);
  mouseReleased = _lastMouseHeld && !mouseHeld;
  _lastMouseHeld = mouseHeld;
}

void tMouseClick::btnReset() {
  mouseclick[1] = 0;
  mouseclick[2] = 0;
  mouseHeld = 0;
  _lastMouseHeld = 0;
  ClearMouseState();
}
