// Registers the soundtrack with the generator.
#include "tools/assetgen/music/music_output.h"

ASSETGEN_STEP(music, "music", 400, generateMusic);
