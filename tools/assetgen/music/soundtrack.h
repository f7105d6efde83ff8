// The game's 15 music tracks as data: one tTrackSpec per file of music/.
#pragma once

#include <vector>

#include "tools/assetgen/music/track_design.h"

const std::vector<tTrackSpec>& soundtrack();
