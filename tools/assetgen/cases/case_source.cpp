// Reading the cases' text source line by line into cases, stages and decks.
#include "tools/assetgen/cases/case_source.h"

#include <sstream>
#include <stdexcept>

#include "tools/assetgen/locale/locale_sources.h"

namespace {

// The number is the next whitespace-separated word. An exception from stoi (not a number, or out
// of int range) counts as nothing read. The whole word must be used, so "12x" fails while "-3" and
// "+5" pass; their ranges are checked later.
int readNumber(std::istringstream& words, const std::string& what, const std::string& source, int line) {
  std::string word;
  if (!(words >> word)) throwSourceError(source, line, what + " needs a number");
  std::size_t used = 0;
  int value = 0;
  try {
    value = std::stoi(word, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used == 0 || used != word.size()) throwSourceError(source, line, what + ": '" + word + "' is not a number");
  return value;
}

void expectWord(std::istringstream& words, const std::string& expected, const std::string& source, int line) {
  std::string word;
  if (!(words >> word) || word != expected) throwSourceError(source, line, "expected '" + expected + "'");
}

// The word order is fixed: "case <id> suspects <n> goal <cash>". Any other word in a keyword's
// place fails expectWord.
tCaseSource readCaseLine(std::istringstream& words, const std::string& source, int line) {
  tCaseSource c;
  c.line = line;
  c.id = readNumber(words, "case", source, line);
  expectWord(words, "suspects", source, line);
  c.suspects = readNumber(words, "suspects", source, line);
  expectWord(words, "goal", source, line);
  c.goal = readNumber(words, "goal", source, line);
  return c;
}

// Before "unlock", only "clue" (once) and "unlock" are accepted. After "unlock", every word is
// read as a stage number, so "unlock 2 clue" fails because "clue" is not a number. Each word gets
// its own stream so readNumber can report it.
tCaseDeck readDeckLine(std::istringstream& words, const std::string& source, int line) {
  tCaseDeck deck;
  deck.line = line;
  deck.id = readNumber(words, "deck", source, line);
  std::string word;
  bool inUnlocks = false;
  while (words >> word) {
    if (word == "clue" && !inUnlocks) {
      if (deck.clue) throwSourceError(source, line, "'clue' given twice");
      deck.clue = true;
    } else if (word == "unlock" && !inUnlocks) {
      inUnlocks = true;
    } else if (inUnlocks) {
      std::istringstream number(word);
      deck.unlocks.push_back(readNumber(number, "unlock", source, line));
    } else {
      throwSourceError(source, line, "unknown word '" + word + "' after a deck");
    }
  }
  if (inUnlocks && deck.unlocks.empty()) throwSourceError(source, line, "'unlock' names no stage");
  return deck;
}

}  // namespace

int tCaseSource::sceneCount() const {
  int count = 0;
  for (const auto& stage : stages) count += int(stage.decks.size());
  return count;
}

int tCaseSource::clueCount() const {
  int count = 0;
  for (const auto& stage : stages)
    for (const auto& deck : stage.decks) count += deck.clue;
  return count;
}

// Returns the first stage with this id, or nullptr. Ids are unique once checkStages has passed.
const tCaseStage* tCaseSource::findStage(int stageId) const {
  for (const auto& stage : stages)
    if (stage.id == stageId) return &stage;
  return nullptr;
}

std::vector<tCaseSource> parseCaseSource(const std::string& text, const std::string& sourceName) {
  std::vector<tCaseSource> cases;
  std::istringstream lines(text);
  std::string lineText;
  // Lines count from 1 for messages. Blank lines are skipped, as are lines whose first word begins
  // with '#'; first[0] is only read once a word was found.
  for (int line = 1; std::getline(lines, lineText); ++line) {
    std::istringstream words(lineText);
    std::string first;
    if (!(words >> first) || first[0] == '#') continue;
    if (first == "case") {
      cases.push_back(readCaseLine(words, sourceName, line));
    } else if (first == "stage") {
      // A stage attaches to the latest case, and a deck to that case's latest stage.
      if (cases.empty()) throwSourceError(sourceName, line, "a stage before any case");
      tCaseStage stage;
      stage.line = line;
      stage.id = readNumber(words, "stage", sourceName, line);
      cases.back().stages.push_back(stage);
    } else if (first == "deck") {
      if (cases.empty() || cases.back().stages.empty()) throwSourceError(sourceName, line, "a deck outside a stage");
      cases.back().stages.back().decks.push_back(readDeckLine(words, sourceName, line));
    } else {
      throwSourceError(sourceName, line, "unknown line '" + first + "'");
    }
    std::string rest;
    // readDeckLine consumes every word itself, so only case and stage lines are checked for
    // leftover words.
    if (first != "deck" && words >> rest) throwSourceError(sourceName, line, "unexpected '" + rest + "'");
  }
  return cases;
}
