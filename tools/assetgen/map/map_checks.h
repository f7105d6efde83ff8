// Checks that every map spot of the game's table can be used on the drawn map: its whole pin
// shows once the camera centres on it, it keeps its distance from the others, and it stands on
// dry ground that no overlay or wall covers. The generator refuses a map that fails them.
#pragma once

#include <string>
#include <vector>

#include "campaign/map_tables.h"
#include "tools/assetgen/art/art_canvas.h"

namespace mapart {

// The pin's opaque pixels relative to its tip (the image handle).
struct tPinReach {
  int left, top, right, bottom;  // inclusive
};
tPinReach pinReach(const art::tCanvas& pins);

struct tCoveringPicture {
  maptables::tPointRow corner;
  const art::tCanvas* picture;
};

struct tMapPictures {
  const art::tCanvas* map;
  std::vector<tCoveringPicture> covers;  // overlays and walls
  tPinReach pin;
};

inline constexpr int kMinimumSpotDistance = 48;
// The map's window on screen, and the part of it where the game shows a pin rather than an
// edge pointer (the pin's tip from the window's top-left corner).
inline constexpr int kViewportWidth = 800, kViewportHeight = 512, kViewportTop = 44;
inline constexpr int kPinShownLeft = 4, kPinShownRight = 796, kPinShownTop = 36, kPinShownBottom = 532;

// One text per fault, naming the spot; empty when every spot is fine.
std::vector<std::string> findPlacementFaults(const std::vector<maptables::tNodeRow>& nodes, const tMapPictures& pictures);

}  // namespace mapart
