// The per-user data folder that holds "prefs.dat" and the "players" folder.
#pragma once

#include <string>

#include "profiles/data_folder_claim.h"

// Always ends in "/"; set by setupDataFolder.
extern std::string userDataPath;

// "$XDG_DATA_HOME/Morvalune/Quarrendel/", else "$HOME/.local/share/Morvalune/Quarrendel/";
// relative to the working folder when neither names an absolute folder.
std::string findUserDataPath();

// Sets userDataPath and creates the folder and its "players" folder, readable only by the user;
// claims the folder for this copy of the game; brings both folders and the files in them to
// owner-only modes (a file with other hard links keeps its mode) and removes the temporary files
// of the game's own saves. A folder that is a symbolic link is used as it is and changed in
// nothing. Both folders are kept open for the run's saves. IN_USE when another copy holds the
// folder: then nothing in it has been read, written, moved or removed, and no folder is kept.
EDataFolderClaim setupDataFolder();

std::string playersFolderPath();
