// Finds and creates the data folder. Only its owner may enter it: other users of the machine
// have no business reading or changing someone's saved games.
#include "profiles/data_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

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
}

std::string playersFolderPath() { return userDataPath + "players/"; }
