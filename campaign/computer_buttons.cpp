/*
 * Shared helpers for the computer's image buttons. One loads a strip with a centred handle, one
 * sets a header-only tooltip when a locale exists, and one reads this step's left click.
 */
#include "campaign/computer_buttons.h"

#include "gui/gui.h"
#include "shell/game_paths.h"
#include "shell/locale.h"
#include "shell/tooltip.h"

TImagePtr loadComputerStrip(const std::string& file, int frameWidth, int frameHeight, int frames) {
  TImagePtr image = LoadImageStrip(dataPath + "graphics/hq/" + file, frameWidth, frameHeight, 0, frames);
  if (image) CentreImageHandle(image);
  return image;
}

void setComputerTooltip(int textId) {
  if (toolTip && locale) toolTip->Set(locale->fetch(textId), u"");
}

bool leftClickThisStep() { return gui && gui->mouseClick.leftClick(); }
