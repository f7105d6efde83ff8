// Turns a tTrackSpec into the notes of a small jazz band: bass line, comping, a lead melody
// and drums, all on the track's chord changes.
#pragma once

#include <vector>

#include "tools/assetgen/music/instruments.h"
#include "tools/assetgen/music/track_design.h"

std::vector<tNoteEvent> sequenceTrack(const tTrackSpec& spec);
