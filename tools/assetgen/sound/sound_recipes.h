// The game's 90 sound effects as recipes for the synthesiser, one entry per file of sound/.
#pragma once

#include <vector>

#include "tools/assetgen/sound/synth.h"

const std::vector<tSoundRecipe>& soundRecipes();
// The recipe of that name; throws std::out_of_range when there is none.
const tSoundRecipe& soundRecipe(const std::string& name);
