// Registers the check that every effect the game asks for is in a library written by some step.
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/assetgen/core/generator.h"
#include "tools/assetgen/effects/required_effects.h"

namespace {

void checkEffects(tGenContext& ctx) {
  const auto path = ctx.sourceDir / "effects" / "required_effects.txt";
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::stringstream text;
  text << file.rdbuf();
  fx::checkRequiredEffects(fx::parseRequiredEffects(text.str()), ctx.effectLibraries);
}

}  // namespace

ASSETGEN_STEP(effectsCheck, "effects check", 890, checkEffects);
