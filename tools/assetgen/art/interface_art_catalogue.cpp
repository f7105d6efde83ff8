// Every picture of the game shell, its menus and front end, with the file the game loads it
// from. Frame strips are one row, frames left to right.
#include "tools/assetgen/art/interface_art_catalogue.h"

#include "tools/assetgen/art/brand_art.h"
#include "tools/assetgen/art/frontend_art.h"
#include "tools/assetgen/art/gadget_art.h"
#include "tools/assetgen/art/help_art.h"
#include "tools/assetgen/art/level_end_art.h"
#include "tools/assetgen/art/pointer_art.h"
#include "tools/assetgen/art/small_icon_art.h"

namespace art {

// Fields follow tInterfaceImage's order: path, destination, black, draw. The draw function is
// stored, not called; drawing happens only when the caller invokes it.
tInterfaceImage gameFile(std::string path, std::function<tCanvas()> draw, tBlackPixels black) {
  return {std::move(path), tDestination::gameFolder, black, std::move(draw)};
}

std::vector<tInterfaceImage> interfaceImages() {
  // The skyline and clouds are wrapped in lambdas because their functions take a defaulted
  // parameter and cannot convert to std::function<tCanvas()> directly. The splash entries are
  // written out in full because they need the splash archive destination instead of the game
  // folder.
  std::vector<tInterfaceImage> images = {
      gameFile("graphics/icon.png", drawWindowIcon),
      gameFile("graphics/gui/mousepointer.png", drawMousePointer),
      gameFile("graphics/gui/tooltip.png", drawTooltipFrame),
      gameFile("graphics/loader.png", drawLoader),
      gameFile("graphics/backgrounds/city.png", [] { return drawCitySkyline(); }),
      gameFile("graphics/backgrounds/clouds.png", [] { return drawCloudSky(); }),
      gameFile("graphics/bird.png", drawBird),
      gameFile("graphics/plane.png", drawPlane),
      gameFile("graphics/overlay.png", drawOverlay),
      gameFile("graphics/help/star.png", drawHelpStar),
      gameFile("graphics/help/noicon.png", drawNoIcon),
      gameFile("graphics/gui/gui_panel.png", drawPanelFrame),
      gameFile("graphics/gui/gui_button.png", drawButton),
      gameFile("graphics/gui/gui_checkbox.png", drawCheckbox),
      gameFile("graphics/gui/gui_textbox.png", drawTextBox),
      gameFile("graphics/gui/gui_slider.png", drawSlider),
      gameFile("graphics/gui/logo.png", drawGameLogo),
      gameFile("graphics/gui/gui_windowed.png", drawWindowButtons),
      gameFile("graphics/gui/ico_trash.png", drawTrashIcon),
      gameFile("graphics/gui/windialog.png", drawInvestigationIcons),
      gameFile("graphics/gui/award.png", drawAwardIcons),
      gameFile("graphics/gui/gui_infobox.png", drawInfoBoxFrame),
      gameFile("graphics/gui/gui_infobox_close.png", drawInfoBoxClose),
      {"splash/morvalune.png", tDestination::splashArchive, tBlackPixels::lift, drawMakerSplash},
      // Loaded unmasked and shown as the last, fully black picture of the splash.
      {"splash/black.png", tDestination::splashArchive, tBlackPixels::keep, drawBlackSplash},
  };
  // helpEventIcons yields one entry per event id, so a range gives one file per id with the same
  // draw function. For example, ids 2006 to 2019 give 14 files, from graphics/help/2006.png to
  // 2019.png.
  for (const tHelpIcon& icon : helpEventIcons())
    images.push_back(gameFile("graphics/help/" + std::to_string(icon.eventId) + ".png", icon.draw));
  return images;
}

}  // namespace art
