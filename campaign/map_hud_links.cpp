// The bottom bar's links to the services every screen shares.
#include "campaign/map_hud_links.h"

#include "gui/gui.h"
#include "gui/help_system.h"
#include "shell/tooltip.h"

tMapHudLinks tMapHudLinks::withGameServices() const {
  // Starts from a copy, so the map and headquarters links the caller set stay; only the three
  // service links are replaced.
  tMapHudLinks links = *this;
  links.fireHelpEvent = [](int id) {
    if (helpSystem) helpSystem->fireEvent(id);
  };
  // Reports no click while the GUI is absent.
  links.leftClick = [] { return gui && gui->mouseClick.leftClick(); };
  links.setToolTip = [](const std::u16string& header, const std::u16string& body) {
    if (toolTip) toolTip->Set(header, body);
  };
  return links;
}
