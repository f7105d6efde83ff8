// The list of effects the game asks for (required_effects.txt) and the check of the written
// libraries against it.
#pragma once

#include <map>
#include <set>
#include <string>

namespace fx {

using tRequiredEffects = std::map<std::string, std::set<std::string>>;  // library path -> names

// Throws std::runtime_error (naming the line) on a malformed list.
tRequiredEffects parseRequiredEffects(const std::string& text);
// Throws std::runtime_error naming every required effect that no written library holds.
void checkRequiredEffects(const tRequiredEffects& required,
                          const std::map<std::string, std::set<std::string>>& written);

}  // namespace fx
