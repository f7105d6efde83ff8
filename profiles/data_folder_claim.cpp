// The claim on the data folder is an advisory whole-file lock held through an open descriptor.
#include "profiles/data_folder_claim.h"

#include <sys/file.h>

#include <cerrno>

EDataFolderClaim claimDataFolder(int openedFolder) {
  int result = 0;
  do {
    result = ::flock(openedFolder, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) return EDataFolderClaim::CLAIMED;
  return errno == EWOULDBLOCK ? EDataFolderClaim::IN_USE : EDataFolderClaim::UNGUARDED;
}

void releaseDataFolder(int openedFolder) { ::flock(openedFolder, LOCK_UN); }
