// One copy of the game per data folder: two copies saving over the same players would take each
// other's pending campaigns and temporary files away. The claim is a lock on the opened folder,
// which the system lets go of when the process ends however it ends, so a copy killed outright
// never keeps the next start out.
#pragma once

enum class EDataFolderClaim {
  CLAIMED,
  // Another copy of the game holds the folder.
  IN_USE,
  // The file system keeps no locks: the copy plays on unguarded rather than not at all.
  UNGUARDED,
};

// Claims the opened data folder for this process; the claim lasts while the descriptor, or a copy
// of it, stays open. Says nothing itself.
EDataFolderClaim claimDataFolder(int openedFolder);

// Lets go of a claim on an opened folder, for this process and any forked from it.
void releaseDataFolder(int openedFolder);
