// Reading the required-effects list and checking the written libraries against it.
#include "tools/assetgen/effects/required_effects.h"

#include <sstream>
#include <stdexcept>

namespace fx {

// '#' starts a comment, and lines left blank are skipped but still counted. "[path]" starts a
// library, and any other word is an effect of the latest library. "[]" fails the size test.
tRequiredEffects parseRequiredEffects(const std::string& text) {
  tRequiredEffects required;
  std::istringstream lines(text);
  std::string line, library;
  for (int number = 1; std::getline(lines, line); ++number) {
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string word, extra;
    if (!(words >> word)) continue;
    if (words >> extra)
      throw std::runtime_error("required effects line " + std::to_string(number) + ": one name a line");
    if (word.front() == '[') {
      if (word.size() < 3 || word.back() != ']')
        throw std::runtime_error("required effects line " + std::to_string(number) + ": bad library header");
      library = word.substr(1, word.size() - 2);
      // Creates an empty entry so that a library listed without names must still be written.
      required[library];
    } else if (library.empty()) {
      throw std::runtime_error("required effects line " + std::to_string(number) + ": effect before any library");
    } else {
      required[library].insert(word);
    }
  }
  return required;
}

// Gathers every missing library and name before throwing, so one run reports them all. Written
// libraries that are not in the list are ignored.
void checkRequiredEffects(const tRequiredEffects& required,
                          const std::map<std::string, std::set<std::string>>& written) {
  std::string missing;
  for (const auto& [library, names] : required) {
    const auto found = written.find(library);
    if (found == written.end()) {
      missing += "\n  " + library + " was not written";
      continue;
    }
    for (const std::string& name : names)
      if (!found->second.count(name)) missing += "\n  " + library + " lacks \"" + name + "\"";
  }
  if (!missing.empty()) throw std::runtime_error("effects the game asks for are missing:" + missing);
}

}  // namespace fx
