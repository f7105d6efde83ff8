// The campaign's cases as a readable text source, "cases/cases.txt":
//   # comment
//   case <id> suspects <n> goal <cash>
//     stage <id>
//       deck <layout id> [clue] [unlock <stage id>...]
// Indentation is for the reader only. A scene with "clue" holds one clue; "unlock" names the
// stages that finishing it opens.
#pragma once

#include <string>
#include <vector>

struct tCaseDeck {
  int id = 0;
  bool clue = false;
  std::vector<int> unlocks;
  int line = 0;
};

struct tCaseStage {
  int id = 0;
  std::vector<tCaseDeck> decks;
  int line = 0;
};

struct tCaseSource {
  int id = 0;
  int suspects = 0;
  int goal = 0;
  std::vector<tCaseStage> stages;
  int line = 0;

  int sceneCount() const;
  int clueCount() const;
  const tCaseStage* findStage(int stageId) const;
};

// Throws std::runtime_error "<sourceName>:<line>: <what>" for a line that does not fit.
std::vector<tCaseSource> parseCaseSource(const std::string& text, const std::string& sourceName);
