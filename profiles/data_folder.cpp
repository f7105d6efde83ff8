// Finds and creates the data folder. Only its owner may enter it: other users of the machine
// have no business reading or changing someone's saved games. Checked at every start.
#include "profiles/data_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string_view>

#include "profiles/cut_short_record.h"
#include "profiles/data_folder_claim.h"
#include "profiles/file_store.h"
#include "profiles/player_code.h"

std::string userDataPath;

namespace {

constexpr const char* kGameFolder = "Morvalune/Quarrendel/";

// The data folder as the start opened and kept it, holding this copy's claim; -1 before.
int keptDataFolder = -1;

bool isAbsoluteFolderName(const char* path) { return path != nullptr && path[0] == '/'; }

std::string homeFolder() {
  const char* home = std::getenv("HOME");
  if (isAbsoluteFolderName(home)) return home;
  if (const passwd* entry = getpwuid(getuid()); entry != nullptr && isAbsoluteFolderName(entry->pw_dir))
    return entry->pw_dir;
  return "";
}

std::string withSlash(std::string path) {
  if (!path.empty() && path.back() != '/') path += '/';
  return path;
}

bool isFolder(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// mkdir -p with mode 0700 for every folder it creates; folders that exist keep their mode.
void createFolderPath(const std::string& path) {
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    std::string part = path.substr(0, slash);
    if (part.empty() || isFolder(part)) continue;
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
      std::cerr << "Could not create the folder " << part << ": " << std::strerror(errno) << "\n";
      return;
    }
  }
}

// One of the game's own folders, made when missing. Its owner may have taken its own rights
// away: without them nothing inside can even be looked up, so they come back first. A link
// stands for a folder of the user's and is left as it is.
bool makeOwnFolderUsable(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) {
    // A copy of the game started at the same moment may have made it first.
    if (errno == ENOENT && (::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST)) return true;
    std::cerr << "Could not create the folder " << path << ": " << std::strerror(errno) << "\n";
    return false;
  }
  if (S_ISDIR(info.st_mode) && (info.st_mode & 0700) != 0700 && info.st_uid == ::geteuid() &&
      ::fchmodat(AT_FDCWD, path.c_str(), 0700, AT_SYMLINK_NOFOLLOW) != 0)
    std::cerr << "Could not open the folder " << path << " to its owner again: " << std::strerror(errno) << "\n";
  return true;
}

// The files the game writes in each folder. Only a temporary copy of one of them is the
// game's own leftover; any other name that merely looks temporary is the user's.
bool isGameFileName(const std::string& name, bool playersFolder) {
  if (!playersFolder) return name == "prefs.dat";
  return name == "index.idx" || isPlayerFileName(name);
}

std::string withoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// Opens a folder of the game without following a link at its last step: the user may point the
// game at a folder elsewhere, but what is kept there is none of the start-up's business.
int openOwnFolder(int at, const std::string& name, const std::string& shown) {
  const int fd = ::openat(at, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd >= 0) return fd;
  struct stat info {};
  if (::fstatat(at, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode))
    std::cerr << shown << " is a symbolic link: the game saves through it but leaves the modes and files there as they are\n";
  return -1;
}

// A file whose mode the owner took away cannot be opened; fchmodat without following links
// still reaches it.
void makeFilePrivate(int folder, const std::string& name, const std::string& shown) {
  const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  bool done = false;
  int error = errno;
  if (fd >= 0) {
    struct stat info {};
    done = ::fstat(fd, &info) == 0 && (!S_ISREG(info.st_mode) || ::fchmod(fd, 0600) == 0);
    error = errno;
    ::close(fd);
  } else if (error == EACCES) {
    done = ::fchmodat(folder, name.c_str(), 0600, AT_SYMLINK_NOFOLLOW) == 0;
    error = errno;
  }
  if (!done) std::cerr << "Could not make " << shown << name << " private: " << std::strerror(error) << "\n";
}

// Folders made by an earlier version, by hand or by a generous umask keep their mode otherwise:
// the folder goes to 0700 and every file in it to 0600. A save cut short left its temporary
// file behind; it holds nothing the renamed file does not, so it goes, unless it is the record
// an earlier version's save never put in place. Everything happens
// through the opened folder, so a link swapped in meanwhile leads nowhere else.
void restrictToOwner(int folder, const std::string& shown, bool playersFolder) {
  struct stat self {};
  if (::fstat(folder, &self) == 0 && (self.st_mode & 0777) != 0700 && ::fchmod(folder, 0700) != 0)
    std::cerr << "Could not make " << shown << " private: " << std::strerror(errno) << "\n";
  const int listingFd = ::dup(folder);
  if (listingFd < 0) return;
  DIR* listing = ::fdopendir(listingFd);
  if (listing == nullptr) {
    ::close(listingFd);
    return;
  }
  while (const dirent* entry = ::readdir(listing)) {
    const std::string name = entry->d_name;
    struct stat info {};
    if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) continue;
    const std::string target = leftoverTemporaryTarget(name);
    if (!target.empty() && isGameFileName(target, playersFolder)) {
      if (!playersFolder || !finishCutShortRecord(shown, name)) ::unlinkat(folder, name.c_str(), 0);
    } else if ((info.st_mode & 0777) == 0600) {
      continue;
    } else if (info.st_nlink > 1) {
      // A backup made of hard links shares this file with a folder elsewhere; its mode is that
      // folder's business too.
      std::cerr << shown << name << " has other hard links: its mode is left as it is\n";
    } else {
      makeFilePrivate(folder, name, shown);
    }
  }
  ::closedir(listing);
}

// The data folder as it is now, a link followed: every save of this run goes through it, and it
// is this copy's alone while it stays open. Nothing in it has been looked at before the claim.
EDataFolderClaim claimAndKeepDataFolder() {
  const int dataFolder = ::open(userDataPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dataFolder < 0) return EDataFolderClaim::UNGUARDED;
  const EDataFolderClaim claim = claimDataFolder(dataFolder);
  if (claim == EDataFolderClaim::IN_USE) {
    ::close(dataFolder);
    return claim;
  }
  if (claim == EDataFolderClaim::UNGUARDED)
    std::cerr << "Could not lock " << userDataPath << ": " << std::strerror(errno)
              << "; a second copy of the game started over it would not be kept out\n";
  keptDataFolder = dataFolder;
  keepFolderOpen(userDataPath, dataFolder);
  return claim;
}

void keepPlayersFolder() {
  if (keptDataFolder < 0) return;
  const int players = ::openat(keptDataFolder, "players", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (players >= 0) keepFolderOpen(playersFolderPath(), players);
}

// A setup run again in this process, or in a copy forked from it, first lets go of the folder
// the earlier one claimed.
void letGoOfTheDataFolder() {
  if (keptDataFolder >= 0) releaseDataFolder(keptDataFolder);
  keptDataFolder = -1;
  closeKeptFolders();
}

}  // namespace

std::string findUserDataPath() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  std::string base;
  if (isAbsoluteFolderName(dataHome)) {
    base = withSlash(dataHome);
  } else if (std::string home = homeFolder(); !home.empty()) {
    base = withSlash(home) + ".local/share/";
  }
  return base + kGameFolder;
}

EDataFolderClaim setupDataFolder() {
  userDataPath = findUserDataPath();
  letGoOfTheDataFolder();
  const std::string above = userDataPath.substr(0, userDataPath.size() - std::strlen(kGameFolder));
  createFolderPath(above);
  // The data folder must open to be claimed, so its owner's rights come back before the claim;
  // a second copy finds them right already, the first one having given them back.
  for (const std::string& folder : {above + "Morvalune", withoutTrailingSlash(userDataPath)})
    if (!makeOwnFolderUsable(folder)) return EDataFolderClaim::UNGUARDED;
  const EDataFolderClaim claim = claimAndKeepDataFolder();
  if (claim == EDataFolderClaim::IN_USE || !makeOwnFolderUsable(withoutTrailingSlash(playersFolderPath())))
    return claim;
  keepPlayersFolder();
  // Without its trailing slash, so that O_NOFOLLOW sees a link as a link.
  const int dataFolder = openOwnFolder(AT_FDCWD, withoutTrailingSlash(userDataPath), userDataPath);
  if (dataFolder < 0) return claim;
  restrictToOwner(dataFolder, userDataPath, false);
  const int players = openOwnFolder(dataFolder, "players", playersFolderPath());
  if (players >= 0) {
    restrictToOwner(players, playersFolderPath(), true);
    ::close(players);
  }
  ::close(dataFolder);
  return claim;
}

std::string playersFolderPath() { return userDataPath + "players/"; }
