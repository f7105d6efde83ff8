// The game's entry point: the game's own folder becomes the working folder, then gameMain runs.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/game_main.h"

int main() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) std::filesystem::current_path(exe.parent_path(), error);
  if (error) std::fprintf(stderr, "Could not enter the game's folder: %s\n", error.message().c_str());
  return gameMain();
}
