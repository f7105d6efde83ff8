// The file names of sounds and music that the game loads: the fixture the generated files are
// checked against.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

const std::vector<std::string>& soundSetNames();
const std::set<std::string>& loopingSoundNames();
const std::map<std::string, bool>& musicTrackLoops();  // file name -> played looped
