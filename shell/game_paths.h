// The prefix of every asset path: empty, because the game runs in its own folder.
#pragma once

#include <string>

extern std::string dataPath;
