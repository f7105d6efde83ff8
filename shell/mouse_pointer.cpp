/*
 * Draws the game's own pointer at the virtual mouse position and tracks from window events whether
 * the pointer is inside the window. inWindow starts at 0, so Draw shows nothing until Update has
 * seen the pointer enter, resume or go full screen. imgMouseCollider is the 2 by 2 image other
 * code hit-tests against.
 */
#include "shell/mouse_pointer.h"

#include "platform/graphics.h"
#include "platform/input.h"
#include "profiles/game_prefs.h"
#include "shell/draw_routines.h"
#include "shell/current_screen.h"
#include "shell/game_paths.h"

std::shared_ptr<tMousePointer> mousePointer;

namespace {
int pointerType() { return gamePrefs ? gamePrefs->system.pointerType : 0; }
}  // namespace

tMousePointer::tMousePointer() {
  IMG = LoadImageStrip(dataPath + "graphics/gui/mousepointer.png", 64, 64, 0, 2);
  if (IMG) SetImageHandle(IMG, 0, 0);
  makeMouseCollider();
  SetSystemPointerVisible(false);
}

void tMousePointer::Draw() {
  if (!inWindow) return;
  Frame = currentScreen == SCREEN_INTRO ? 1 : 0;
  const int type = pointerType();
  // Type 1 leaves the system pointer to show. Type 2 draws the 64 pixel image at 16 pixels, and
  // any other type at 32.
  if (type == 1 || !IMG) return;
  const float scale = type == 2 ? 0.25f : 0.5f;
  setDrawState(3, 255, 255, 255, 0, scale, scale, 1);
  DrawImage(IMG, GetVirtualMouseX(), GetVirtualMouseY(), Frame);
}

void tMousePointer::pointerChanged() { SetSystemPointerVisible(pointerType() == 1); }

void tMousePointer::makeMouseCollider() {
  imgMouseCollider = CreateImageFromPixmap(TPixmap(2, 2, makeARGB(255, 255, 0, 255)));
}

void tMousePointer::Update() {
  const int event = PollWindowEvent();
  // Full screen always counts as inside the window, and the polled event is not looked at.
  if (IsFullScreen()) {
    inWindow = 1;
    return;
  }
  if (event == EVENT_MOUSE_LEAVE || event == EVENT_APP_SUSPEND) {
    inWindow = 0;
  } else if (event == EVENT_MOUSE_ENTER || event == EVENT_APP_RESUME) {
    // Visibility of the system pointer is applied again on each entry or resume.
    pointerChanged();
    inWindow = 1;
  }
}
