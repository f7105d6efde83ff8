// The player index through the real loader in a scratch data folder: a file it refuses is kept
// aside byte for byte, a file it accepts stays as it was, and the index it holds saves and
// reloads to the same names and codes.
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "profiles/data_folder.h"
#include "profiles/player_index.h"
#include "support/fuzz_support.h"

namespace fs = std::filesystem;

namespace {

std::ostringstream discarded;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ::setenv("XDG_DATA_HOME", scratchFolder().c_str(), 1);
  std::cerr.rdbuf(discarded.rdbuf());  // "kept aside" lines, one per refused input
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  discarded.str({});
  setupDataFolder();
  const std::string players = playersFolderPath();
  for (const auto& item : fs::directory_iterator(players)) fs::remove_all(item.path());
  const tBytes input = bytesOf(data, size);
  writeWholeFile(players + "index.idx", input);

  tPlayerIndex index;
  fuzzCheck(index.nameCount == int(index.map.size()), "the count matches the entries");
  const fs::path aside = players + "index.idx.damaged-1";
  if (fs::exists(aside)) {
    fuzzCheck(readWholeFileBytes(aside) == input, "a refused index is kept aside unchanged");
  } else {
    fuzzCheck(readWholeFileBytes(players + "index.idx") == input, "an accepted index is left as it was");
  }
  index.saveIndex();
  tPlayerIndex reloaded;
  fuzzCheck(reloaded.map == index.map, "the index saves and reloads to the same names and codes");
  fuzzCheck(!fs::exists(players + "index.idx.damaged-2"), "an index the game wrote is never refused");
  return 0;
}
