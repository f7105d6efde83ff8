// What the game asks of its texts (required_ids.txt) and the checks that fail the build
// when the written texts fall short: missing ids, duplicates, empty texts, stray line marks.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "locale_sources.h"

struct tRequiredSection {
  std::string name;
  bool lineMarks = false;  // "%" line marks allowed in every text (the texts are word-wrapped)
  size_t minItems = 0;
  std::map<std::string, bool> ids;  // required id -> "%" line marks allowed in its text
};

struct tRequiredIds {
  std::vector<tRequiredSection> sections;
  const tRequiredSection* find(const std::string& name) const;
};

// Format, one entry a line, "#" starts a comment (the purpose of an id):
//   [section] [wrap] [at least N]
//   <id>|<first>-<last> [wrap]
// Throws std::runtime_error on a malformed line.
tRequiredIds parseRequiredIds(const std::string& source, const std::string& sourceName = "required_ids.txt");

// Throws std::runtime_error listing every problem found.
void validateLocale(const std::vector<tLocaleSection>& sections, const tRequiredIds& required);
