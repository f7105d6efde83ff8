// The pictures of police headquarters (the office with its trophy wall, the plaques and their
// extras, the fan, the monitor's glow, the exit sign) and of the police computer (its screen,
// photo frame, nine-piece boxes, icons and buttons), with the list the generator writes.
#pragma once

#include <vector>

#include "tools/assetgen/art/art_canvas.h"
#include "tools/assetgen/art/interface_art_catalogue.h"

namespace hqart {

// The office
art::tCanvas drawOffice();
art::tCanvas drawFan();
art::tCanvas drawMonitorGlow();
art::tCanvas drawExitSign();
// The monitor's outline in screen pixels from its glow's top-left; the office draws the monitor
// in the same place, so the glow and hit shape are the monitor.
void monitorOutlinePath(cairo_t* cr);
// The fan's brass down-rod, shared by the office (above the fan) and the fan's own windows.
void drawFanRod(cairo_t* cr, double centreX, double top, double bottom);

// The trophy wall, per award bit 0-19
art::tCanvas drawPlaque(int award);       // "<i>.png": the award won
art::tCanvas drawEmptyPlaque(int award);  // "<i>e.png": its place on the wall
art::tCanvas drawPlaqueGlow(int award);   // "<i>h.png": glow and hit shape, the plaque's outline
art::tCanvas drawExtra(int award);        // "<i>s.png": the keepsake on the shelf below
// The plaque's outline in its own 46 x 58 picture; the glow and the plaque share it.
void plaqueOutlinePath(cairo_t* cr, int award);

// The computer
art::tCanvas drawComputerScreen();
art::tCanvas drawPhotoFrame();
art::tCanvas drawSuspectBorder();
art::tCanvas drawHeldClueBorder();
art::tCanvas drawPanelGlowBorder();
art::tCanvas drawInfoIcons();
art::tCanvas drawPowerButton();
art::tCanvas drawWarrantButtons();
art::tCanvas drawAssignCluesButton();

// Every picture of both screens, as the generator writes them.
std::vector<art::tInterfaceImage> hqImages();

}  // namespace hqart
