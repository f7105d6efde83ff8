// The asset generator's plug-in points: each kind of data (texts, fonts, sounds, art, cards...)
// is a step that writes loose files into the game folder or entries into the data archives.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

// Entries of one ZIP archive, written when every step has run.
struct tArchiveContent {
  std::map<std::string, std::vector<std::uint8_t>> entries;  // entry path -> bytes
  void add(const std::string& entryPath, std::vector<std::uint8_t> bytes) { entries[entryPath] = std::move(bytes); }
  void add(const std::string& entryPath, const std::string& text) {
    entries[entryPath] = std::vector<std::uint8_t>(text.begin(), text.end());
  }
};

struct tGenContext {
  std::filesystem::path gameDir;    // the game folder: graphics/, music/, sound/, fx/, data/
  std::filesystem::path sourceDir;  // tools/assetgen/ in the source tree (plain-text sources)
  std::string archivePassword;
  tArchiveContent dataArchive;      // written to data/data.bin
  tArchiveContent splashArchive;    // written to data/splash.bin
  // Every character any generated text uses, so the fonts can cover them all.
  std::set<char16_t> textCharacters;
  // Images written, for the contact sheet: path relative to gameDir, "zip:<entry>" for an entry
  // of a data archive, or "<archive path>//<entry>" for an entry of a plain archive below.
  std::vector<std::string> imagesWritten;
  // Plain archives written into the game folder (effects libraries), by path, so the contact
  // sheet can show the pictures inside them.
  std::map<std::string, tArchiveContent> plainArchives;
  // Effects libraries written: fx path -> names of the effects it holds, for the check that
  // every effect the game asks for exists.
  std::map<std::string, std::set<std::string>> effectLibraries;
  bool quick = false;  // fewer/shorter outputs for tests of the generator itself
  unsigned threads = 0;  // worker threads for heavy steps; 0 means one per core

  std::filesystem::path out(const std::string& relative) const { return gameDir / relative; }
};

// Steps run in ascending order; a step throws std::runtime_error to fail the build.
struct tGeneratorStep {
  std::string name;
  int order;
  std::function<void(tGenContext&)> run;
};

std::vector<tGeneratorStep>& generatorSteps();

struct tStepRegistrar {
  tStepRegistrar(std::string name, int order, std::function<void(tGenContext&)> run) {
    generatorSteps().push_back({std::move(name), order, std::move(run)});
  }
};

// Orders: 100 texts (locale, case file), 200 fonts (need the texts' characters),
// 300 sounds, 400 music, 500 interface art, 550 top bar art, 600 cards, 650 level HUD art,
// 660 effects libraries, 670 scene backdrops, 700 campaign art, 890 checks over every step's
// output, 900 contact sheet.
#define ASSETGEN_STEP(ident, name, order, fn) static tStepRegistrar ident##_registrar(name, order, fn)
