// Writing the case file and gathering what its checks need from the other sources.
#include "tools/assetgen/cases/case_xml.h"

#include <sstream>

#include "tools/assetgen/cards/layout_library.h"
#include "tools/assetgen/cases/case_checks.h"
#include "tools/assetgen/locale/locale_sources.h"

namespace {

// Returns 0 when no "clues" format is registered, which then fails every case's suspect check.
int localeTraitCount(const std::filesystem::path& sourceDir) {
  const tSectionFormat* format = findSectionFormat("clues");
  if (!format) return 0;
  const tLocaleSection clues = parseLocaleSection(*format, readTextFile(sourceDir / "locale" / "clues.txt"), "clues.txt");
  return int(clues.items.size());
}

std::set<int> layoutIds(const std::filesystem::path& sourceDir) {
  std::set<int> ids;
  // Each layout file contributes its deck id. Being a set, two files with one id count once.
  for (const auto& file : layouts::layoutFiles(sourceDir / "cards" / "layouts")) ids.insert(layouts::deckIdOf(file));
  return ids;
}

}  // namespace

// Cases, stages, decks and unlocks are written in source order. Every value is an int, and a clue
// is written as <clue>1</clue> only when set.
std::string crimesXml(const std::vector<tCaseSource>& cases) {
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<crimes>\n";
  for (const auto& c : cases) {
    out << "  <level id=\"" << c.id << "\" suspects=\"" << c.suspects << "\" goal=\"" << c.goal << "\">\n";
    for (const auto& stage : c.stages) {
      out << "    <stage id=\"" << stage.id << "\">\n";
      for (const auto& deck : stage.decks) {
        out << "      <deck id=\"" << deck.id << "\">";
        if (deck.clue) out << "<clue>1</clue>";
        for (int target : deck.unlocks) out << "<unlock>" << target << "</unlock>";
        out << "</deck>\n";
      }
      out << "    </stage>\n";
    }
    out << "  </level>\n";
  }
  out << "</crimes>\n";
  return out.str();
}

// The steps run in order: parse, gather the layout ids and trait count, validate, then write.
// validateCases throws on any fault, so text is returned only for source that passed every check.
// The other rule fields keep their tCaseRules defaults.
std::string buildCrimesFile(const std::filesystem::path& sourceDir) {
  const auto cases = parseCaseSource(readTextFile(sourceDir / "cases" / "cases.txt"), "cases.txt");
  tCaseRules rules;
  rules.layoutIds = layoutIds(sourceDir);
  rules.traitCount = localeTraitCount(sourceDir);
  validateCases(cases, rules);
  return crimesXml(cases);
}
