/*
 * Loads the toolkit's images from dataPath's graphics/gui folder. Gadget frames are 32 by 32
 * strips with the frame counts given, and the window-button strip is 64 by 64 with filtering.
 * Handles are set only on images that loaded.
 */
#include "gui/gui_graphics.h"

#include "shell/game_paths.h"

namespace {

TImagePtr gadgetStrip(const char* file, int frames) {
  return LoadImageStrip(dataPath + "graphics/gui/" + file, 32, 32, 0, frames);
}

}  // namespace

void tGUIGraphics::load() {
  imgPanel = gadgetStrip("gui_panel.png", 9);
  imgButton = gadgetStrip("gui_button.png", 3);
  imgCheckbox = gadgetStrip("gui_checkbox.png", 2);
  imgTextbox = gadgetStrip("gui_textbox.png", 3);
  imgSlider = gadgetStrip("gui_slider.png", 4);
  imgLogo = LoadImage(dataPath + "graphics/gui/logo.png");
  if (imgLogo) CentreImageHandle(imgLogo);
  imgMaximize = LoadImageStrip(dataPath + "graphics/gui/gui_windowed.png", 64, 64, 0, 5,
                               IMAGE_FILTERED | IMAGE_MIPMAPPED);
  // Puts the handle 64 pixels in, at the strip's top edge.
  if (imgMaximize) SetImageHandle(imgMaximize, 64, 0);
}

void tGUIIconCache::load() { icon[0] = LoadImage("graphics/gui/ico_trash.png"); }
