// The asset generator's command line: runs every step into the game folder and can draw the
// contact sheet of the images it wrote.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "build_settings.h"
#include "tools/assetgen/core/contact_sheet.h"
#include "tools/assetgen/core/step_runner.h"

namespace {

// An empty `onlySteps` means every step runs, and an empty `contactSheet` means no sheet is drawn.
struct tOptions {
  tGenContext ctx;
  std::set<std::string> onlySteps;
  std::filesystem::path contactSheet;
};

void printUsage() {
  std::fprintf(stderr,
               "usage: assetgen [--game-dir DIR] [--source-dir DIR] [--password TEXT] [--threads N]\n"
               "                [--only STEP[,STEP...]] [--quick] [--contact-sheet OUT.png]\n");
}

// Empty names are dropped and duplicates collapse. For example, "music,,sounds,music" gives
// {music, sounds}.
std::set<std::string> splitNames(const std::string& list) {
  std::set<std::string> names;
  std::stringstream in(list);
  for (std::string name; std::getline(in, name, ',');)
    if (!name.empty()) names.insert(name);
  return names;
}

// Defaults come from the build settings, and each flag overrides them. A repeated flag keeps its
// last value.
tOptions parseOptions(int argc, char** argv) {
  tOptions options;
  options.ctx.gameDir = ASSETGEN_DEFAULT_GAME_DIR;
  options.ctx.sourceDir = ASSETGEN_DEFAULT_SOURCE_DIR;
  options.ctx.archivePassword = QUARRENDEL_ARCHIVE_PASSWORD_SETTING;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Consumes the next argument by advancing `i`, so the loop does not read it again as an
    // option. Throws when the flag is the last argument.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw std::runtime_error(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--game-dir") options.ctx.gameDir = value();
    else if (arg == "--source-dir") options.ctx.sourceDir = value();
    else if (arg == "--password") options.ctx.archivePassword = value();
    else if (arg == "--threads") options.ctx.threads = static_cast<unsigned>(std::stoul(value()));
    else if (arg == "--only") options.onlySteps = splitNames(value());
    else if (arg == "--quick") options.ctx.quick = true;
    else if (arg == "--contact-sheet") options.contactSheet = value();
    else throw std::runtime_error("unknown option " + arg);
  }
  // This is checked only after all arguments are read, so a --password anywhere on the line
  // counts.
  if (options.ctx.archivePassword.empty()) throw std::runtime_error("the archive password is empty");
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    tOptions options = parseOptions(argc, argv);
    runGenerator(options.ctx, options.onlySteps);
    // This runs after the steps because the sheet is drawn from the images they recorded in `ctx`.
    if (!options.contactSheet.empty()) writeContactSheet(options.ctx, options.contactSheet);
    return EXIT_SUCCESS;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "assetgen: %s\n", e.what());
    printUsage();
    return EXIT_FAILURE;
  }
}
