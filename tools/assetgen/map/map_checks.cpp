// Placement checks of the map spots against the drawn pictures.
#include "tools/assetgen/map/map_checks.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace mapart {

namespace {

// The pin's tip within each 64 by 64 frame, the pixel that sits on the map spot.
constexpr int kPinTipX = 9, kPinTipY = 50;
constexpr int kPinFrames = 3;  // the pins and the shadow beneath them; the glow ring may spill
constexpr int kTipRadius = 6;  // the ground around the tip that must be dry and uncovered

// Pixels off the picture read as fully transparent, so a cover tested outside its bounds counts as
// not covering.
int alphaAt(const art::tCanvas& picture, int x, int y) {
  if (x < 0 || y < 0 || x >= picture.width() || y >= picture.height()) return 0;
  return int(picture.pixel(x, y) >> 24);
}

std::string spotName(const maptables::tNodeRow& node) {
  return "map spot " + std::to_string(node.id) + " at (" + std::to_string(node.x) + ", " + std::to_string(node.y) + ")";
}

}  // namespace

// Scans the first three 64-pixel frames side by side and takes the bounds of pixels at least half
// opaque, relative to the tip. The first opaque pixel replaces the starting values; with none,
// left stays above right.
tPinReach pinReach(const art::tCanvas& pins) {
  tPinReach reach{64, 64, -64, -64};
  for (int frame = 0; frame < kPinFrames; ++frame)
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        if (alphaAt(pins, frame * 64 + x, y) >= 128) {
          reach.left = std::min(reach.left, x - kPinTipX);
          reach.right = std::max(reach.right, x - kPinTipX);
          reach.top = std::min(reach.top, y - kPinTipY);
          reach.bottom = std::max(reach.bottom, y - kPinTipY);
        }
  return reach;
}

// Each node is checked on its own and every fault is kept, so one spot can report several.
std::vector<std::string> findPlacementFaults(const std::vector<maptables::tNodeRow>& nodes, const tMapPictures& pictures) {
  std::vector<std::string> faults;
  std::set<int> ids;
  for (const maptables::tNodeRow& node : nodes) {
    const std::string name = spotName(node);
    // A repeated id is reported on each later copy; the first one is accepted.
    if (!ids.insert(node.id).second) faults.push_back(name + ": its id is used twice");

    // Centred on the spot, the camera stops where the window's far corner (800, 556 on screen)
    // would pass the map's edge; the pin must still show whole.
    const int cameraX = std::clamp(node.x - kViewportWidth / 2, 0, maptables::kMapWidth - kViewportWidth);
    // E.g. a spot at x 100: 100 - 400 clamps to 0, so the pin's tip stands at window x 100; near
    // the map's right edge the camera stops at the map width minus 800 and the pin sits right of
    // centre.
    const int cameraY =
        std::clamp(node.y - kViewportHeight / 2, 0, maptables::kMapHeight - kViewportTop - kViewportHeight);
    const int sx = node.x - cameraX, sy = node.y - cameraY;
    const tPinReach& pin = pictures.pin;
    // Joined by else, so a cut-off pin is reported instead of the edge-pointer fault, never as
    // well.
    if (sx + pin.left < 0 || sx + pin.right >= kViewportWidth || sy + pin.top < 0 || sy + pin.bottom >= kViewportHeight)
      faults.push_back(name + ": its pin is cut off at the window's edge");
    else if (sx < kPinShownLeft || sx > kPinShownRight || sy < kPinShownTop || sy > kPinShownBottom)
      faults.push_back(name + ": the map shows an edge pointer instead of its pin");

    // Every pair is compared from both sides, so a close pair yields a fault for each spot; each
    // spot names only the first neighbour found.
    for (const maptables::tNodeRow& other : nodes)
      if (&other != &node && std::hypot(double(other.x - node.x), double(other.y - node.y)) < kMinimumSpotDistance) {
        faults.push_back(name + ": closer than " + std::to_string(kMinimumSpotDistance) + " pixels to map spot " +
                         std::to_string(other.id));
        break;
      }

    bool wet = false, covered = false;
    // Tests the disc of radius 6 around the spot, skipping points off the map. A cover pixel at
    // least half opaque counts as covering, measured from the cover's top-left corner.
    for (int dy = -kTipRadius; dy <= kTipRadius; ++dy)
      for (int dx = -kTipRadius; dx <= kTipRadius; ++dx) {
        if (dx * dx + dy * dy > kTipRadius * kTipRadius) continue;
        const int x = node.x + dx, y = node.y + dy;
        if (x < 0 || y < 0 || x >= maptables::kMapWidth || y >= maptables::kMapHeight) continue;
        // Any map pixel below full alpha counts as water, since the sea and river are left
        // see-through; with no map picture this test is skipped.
        if (pictures.map && alphaAt(*pictures.map, x, y) < 255) wet = true;
        for (const tCoveringPicture& cover : pictures.covers)
          if (alphaAt(*cover.picture, x - cover.corner.x, y - cover.corner.y) >= 128) covered = true;
      }
    if (wet) faults.push_back(name + ": stands on water");
    if (covered) faults.push_back(name + ": lies under an overlay");
  }
  return faults;
}

}  // namespace mapart
