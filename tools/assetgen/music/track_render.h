// Renders a tTrackSpec to stereo PCM: the band's notes mixed, a room added, loudness matched.
// A looping track's ring-out is folded onto its start, so the loop joins without a seam.
#pragma once

#include "tools/assetgen/core/ogg_encoder.h"
#include "tools/assetgen/music/track_design.h"

inline constexpr double kMusicTargetRmsDb = -18.0;
inline constexpr double kMusicPeakCeilingDb = -1.0;

tPcm renderTrack(const tTrackSpec& spec);
