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

#include "profiles/file_store.h"

std::string userDataPath;

namespace {

constexpr const char* kGameFolder = "Morvalune/Quarrendel/";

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

// Folders made by an earlier version, by hand or by a generous umask keep their mode otherwise:
// the folder goes to 0700 and every file in it to 0600. A save cut short left its temporary
// file behind; it holds nothing the renamed file does not, so it goes. Links are not followed.
void restrictToOwner(const std::string& folder) {
  if (!isFolder(folder)) return;
  if (chmod(folder.c_str(), 0700) != 0)
    std::cerr << "Could not make " << folder << " private: " << std::strerror(errno) << "\n";
  DIR* listing = opendir(folder.c_str());
  if (listing == nullptr) return;
  const int fd = dirfd(listing);
  while (const dirent* entry = readdir(listing)) {
    const std::string name = entry->d_name;
    struct stat info {};
    if (fstatat(fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) continue;
    if (isLeftoverTemporaryName(name)) {
      unlinkat(fd, name.c_str(), 0);
    } else if ((info.st_mode & 0777) != 0600 && fchmodat(fd, name.c_str(), 0600, 0) != 0) {
      std::cerr << "Could not make " << folder << name << " private: " << std::strerror(errno) << "\n";
    }
  }
  closedir(listing);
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

void setupDataFolder() {
  userDataPath = findUserDataPath();
  createFolderPath(userDataPath);
  createFolderPath(playersFolderPath());
  restrictToOwner(userDataPath);
  restrictToOwner(playersFolderPath());
}

std::string playersFolderPath() { return userDataPath + "players/"; }
