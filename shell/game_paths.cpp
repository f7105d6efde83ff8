#include "shell/game_paths.h"

// Empty, so every asset path stays relative to the working folder.
std::string dataPath;
