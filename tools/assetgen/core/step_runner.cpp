// Runs the registered generator steps in order, then writes the two data archives.
#include "tools/assetgen/core/step_runner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "tools/assetgen/core/zip_writer.h"

namespace {

// Fixed seeds for the encryption headers' filler bytes: the same content gives the same files.
constexpr std::uint64_t kDataArchiveSeed = 0x51A7D0DA7Aull;
constexpr std::uint64_t kSplashArchiveSeed = 0x51A7D05B1Aull;

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

std::vector<tGeneratorStep>& generatorSteps() {
  static std::vector<tGeneratorStep> steps;
  return steps;
}

void runGenerator(tGenContext& ctx, const std::set<std::string>& onlySteps) {
  std::vector<tGeneratorStep> steps = generatorSteps();
  // Registration order depends on link order; sorting by (order, name) makes every run the same.
  std::sort(steps.begin(), steps.end(), [](const tGeneratorStep& a, const tGeneratorStep& b) {
    return a.order != b.order ? a.order < b.order : a.name < b.name;
  });
  for (const std::string& wanted : onlySteps) {
    if (std::none_of(steps.begin(), steps.end(), [&](const tGeneratorStep& s) { return s.name == wanted; }))
      throw std::runtime_error("no generator step named \"" + wanted + "\"");
  }
  for (const tGeneratorStep& step : steps) {
    if (!onlySteps.empty() && !onlySteps.count(step.name)) continue;
    const auto start = std::chrono::steady_clock::now();
    try {
      step.run(ctx);
    } catch (const std::exception& e) {
      throw std::runtime_error("step \"" + step.name + "\" failed: " + e.what());
    }
    std::printf("assetgen: %-12s %6.2f s\n", step.name.c_str(), secondsSince(start));
    std::fflush(stdout);
  }
  // A run of chosen steps that put nothing into an archive leaves the archive of the last full
  // run alone instead of replacing it with an empty one.
  const bool partialRun = !onlySteps.empty();
  if (!partialRun || !ctx.dataArchive.entries.empty())
    writeEncryptedZip(ctx.out(kDataArchivePath), ctx.dataArchive, ctx.archivePassword, kDataArchiveSeed);
  if (!partialRun || !ctx.splashArchive.entries.empty())
    writeEncryptedZip(ctx.out(kSplashArchivePath), ctx.splashArchive, ctx.archivePassword, kSplashArchiveSeed);
}
