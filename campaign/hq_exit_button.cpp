/*
 * Handles headquarters' exit sign. Update notes whether the pointer is over the image and sets the
 * tooltip on arrival. clickCheck turns a left click while hovered into a request for the map, with
 * a sound of random pitch and loudness. Draw adds a light-blended second pass while hovered.
 * clickCheck reads mouseOver, so Update must run first in each step.
 */
#include "campaign/hq_exit_button.h"

#include "campaign/police_hq.h"
#include "campaign/police_hq_pictures.h"
#include "cardplay/hud_support.h"
#include "gui/gui.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "shell/draw_routines.h"
#include "shell/locale.h"
#include "shell/sound_handler.h"
#include "shell/tooltip.h"

namespace {
constexpr int kExitTip = 2451;
}  // namespace

tHQExitButton::tHQExitButton(tPoliceHQ& hq) : hq_(hq) {
  IMG = loadHqImage("graphics/hq/exit.png");
  CentreImageHandle(IMG);
}

void tHQExitButton::Update() {
  SetBlendMode(EBlend::ALPHA);
  if (pointerOverImage(IMG, float(x), float(y), 0)) {
    // Set only as the pointer arrives, so a plaque or the monitor may take the tooltip over.
    if (!mouseOver && toolTip) toolTip->Set(locale ? locale->fetch(kExitTip) : u"", u"");
    mouseOver = 1;
  } else {
    mouseOver = 0;
    if (toolTip) toolTip->Clear();
  }
}

void tHQExitButton::clickCheck() {
  // Once BACKTOMAP is set, further clicks play no sound and send no second request.
  if (mouseOver != 1 || hq_.BACKTOMAP != 0 || !gui || !gui->mouseClick.leftClick()) return;
  // Pitch varies from 0.8 to 1.0 and volume from 0.5 to 1.0, so repeated exits do not sound
  // identical.
  const double rate = RandomDouble(0.8, 1.0);
  const double volume = RandomDouble(0.5, 1.0);
  if (hq_.audio) hq_.audio->playSnd("hq_exit", float(volume), float(rate), 0, 0);
  hq_.requestMap();
}

void tHQExitButton::Draw() const {
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, 1, 1, 1);
  DrawImage(IMG, float(x), float(y));
  if (mouseOver) {
    // The same image drawn again in light blending brightens the sign under the pointer.
    SetBlendMode(EBlend::LIGHT);
    DrawImage(IMG, float(x), float(y));
  }
}
