// Registers the sound effects with the generator.
#include "tools/assetgen/sound/sound_output.h"

ASSETGEN_STEP(sounds, "sounds", 300, generateSounds);
