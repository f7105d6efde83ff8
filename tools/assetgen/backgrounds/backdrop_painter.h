// Paints one scene backdrop or the night sky behind the fireworks: composed at a small working
// size from the shared parts, then enlarged to the 1024 x 768 the game stretches to the screen.
#pragma once

#include <cstdint>

#include "tools/assetgen/backgrounds/scene_kinds.h"
#include "tools/assetgen/core/image_output.h"

namespace backdrop {

inline constexpr int kBackdropWidth = 1024, kBackdropHeight = 768;

// The same kind, landmark and seed always give the same picture.
tSurface paintBackdrop(tSceneKind kind, std::uint64_t seed, tLandmark landmark = tLandmark::anyLandmark);
tSurface paintNightSky();

}  // namespace backdrop
