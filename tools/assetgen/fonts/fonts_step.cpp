// Registers the font step with the asset generator: after the texts, which name the characters.
#include "tools/assetgen/core/generator.h"
#include "tools/assetgen/fonts/font_generate.h"

ASSETGEN_STEP(fonts, "fonts", 200, generateFonts);
