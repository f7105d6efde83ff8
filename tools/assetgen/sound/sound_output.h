// Writes every sound effect as sound/<name>.ogg into the game folder.
#pragma once

#include "tools/assetgen/core/generator.h"
#include "tools/assetgen/core/ogg_encoder.h"
#include "tools/assetgen/sound/synth.h"

inline constexpr float kSoundQuality = 0.4f;

// Mono Ogg Vorbis at 44.1 kHz.
std::vector<std::uint8_t> encodeSound(const tSignal& signal);
void generateSounds(tGenContext& ctx);
