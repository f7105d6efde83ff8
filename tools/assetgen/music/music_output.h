// Writes every music track as music/<file> into the game folder.
#pragma once

#include "tools/assetgen/core/generator.h"
#include "tools/assetgen/music/track_design.h"

// Low quality keeps the folder small; the band's sound survives it well.
inline constexpr float kMusicQuality = 0.3f;

// In quick mode each track keeps only its first chorus, to test the step itself cheaply.
tTrackSpec specForRun(const tTrackSpec& spec, bool quick);
void generateMusic(tGenContext& ctx);
