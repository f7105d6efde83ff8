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

std::vector<tInterfaceImage> interfaceImages() {
  constexpr auto folder = tDestination::gameFolder;
  constexpr auto lift = tBlackPixels::lift;
  std::vector<tInterfaceImage> images = {
      {"graphics/icon.png", folder, lift, drawWindowIcon},
      {"graphics/gui/mousepointer.png", folder, lift, drawMousePointer},
      {"graphics/gui/tooltip.png", folder, lift, drawTooltipFrame},
      {"graphics/loader.png", folder, lift, drawLoader},
      {"graphics/backgrounds/city.png", folder, lift, [] { return drawCitySkyline(); }},
      {"graphics/backgrounds/clouds.png", folder, lift, [] { return drawCloudSky(); }},
      {"graphics/bird.png", folder, lift, drawBird},
      {"graphics/plane.png", folder, lift, drawPlane},
      {"graphics/overlay.png", folder, lift, drawOverlay},
      {"graphics/help/star.png", folder, lift, drawHelpStar},
      {"graphics/help/noicon.png", folder, lift, drawNoIcon},
      {"graphics/gui/gui_panel.png", folder, lift, drawPanelFrame},
      {"graphics/gui/gui_button.png", folder, lift, drawButton},
      {"graphics/gui/gui_checkbox.png", folder, lift, drawCheckbox},
      {"graphics/gui/gui_textbox.png", folder, lift, drawTextBox},
      {"graphics/gui/gui_slider.png", folder, lift, drawSlider},
      {"graphics/gui/logo.png", folder, lift, drawGameLogo},
      {"graphics/gui/gui_windowed.png", folder, lift, drawWindowButtons},
      {"graphics/gui/ico_trash.png", folder, lift, drawTrashIcon},
      {"graphics/gui/windialog.png", folder, lift, drawInvestigationIcons},
      {"graphics/gui/award.png", folder, lift, drawAwardIcons},
      {"graphics/gui/gui_infobox.png", folder, lift, drawInfoBoxFrame},
      {"graphics/gui/gui_infobox_close.png", folder, lift, drawInfoBoxClose},
      {"splash/morvalune.png", tDestination::splashArchive, lift, drawMakerSplash},
      // Loaded unmasked and shown as the last, fully black picture of the splash.
      {"splash/black.png", tDestination::splashArchive, tBlackPixels::keep, drawBlackSplash},
  };
  for (const tHelpIcon& icon : helpEventIcons())
    images.push_back({"graphics/help/" + std::to_string(icon.eventId) + ".png", folder, lift, icon.draw});
  return images;
}

}  // namespace art
