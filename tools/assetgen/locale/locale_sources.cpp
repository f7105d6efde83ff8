// Reads the plain-text sources of the locale sections.
#include "locale_sources.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// Treating '\r' as blank lets files with CRLF line ends trim cleanly.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string trim(const std::string& s) {
  size_t begin = 0, end = s.size();
  while (begin < end && isBlank(s[begin])) ++begin;
  while (end > begin && isBlank(s[end - 1])) --end;
  return s.substr(begin, end - begin);
}

// The game matches ids as text, so "07" or "+7" would never be found: only plain decimals.
bool isCanonicalDecimal(const std::string& s) {
  if (s.empty() || s.size() > 9) return false;
  if (s.size() > 1 && s[0] == '0') return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

tLocaleItem keyedItem(const tSourceRecord& record, const std::string& sourceName) {
  // The id ends at the first space or tab. The record is already trimmed, so the text after it
  // needs only its ends trimmed. For example, "12 Hello  world" gives id "12" and text "Hello
  // world".
  size_t gap = record.text.find_first_of(" \t");
  std::string id = record.text.substr(0, gap);
  if (!isCanonicalDecimal(id))
    throwSourceError(sourceName, record.line, "id \"" + id + "\" is not a plain decimal number");
  std::string text = gap == std::string::npos ? "" : trim(record.text.substr(gap));
  if (text.empty()) throwSourceError(sourceName, record.line, "id " + id + " has no text");
  return {id, text, "", record.line};
}

tLocaleItem pairItem(const tSourceRecord& record, const std::string& sourceName, const char* what) {
  size_t bar = record.text.find('|');
  // Zero bars and two or more bars are both rejected. For example, "tall | short" gives "tall" and
  // "short".
  if (bar == std::string::npos || record.text.find('|', bar + 1) != std::string::npos)
    throwSourceError(sourceName, record.line, std::string("expected exactly one \"|\" between ") + what);
  tLocaleItem item{"", trim(record.text.substr(0, bar)), trim(record.text.substr(bar + 1)), record.line};
  if (item.text.empty() || item.second.empty())
    throwSourceError(sourceName, record.line, std::string("empty side in ") + what);
  return item;
}

}  // namespace

const std::vector<tSectionFormat>& localeSectionFormats() {
  // The order here is the order in which the source files are read and the sections are returned.
  // Each name is also the source file's base name.
  static const std::vector<tSectionFormat> formats = {
      {"strings", tSectionKind::Keyed, "string"},        {"helpsystem", tSectionKind::Keyed, "event"},
      {"maplocations", tSectionKind::Keyed, "location"}, {"firstnames_male", tSectionKind::List, "name"},
      {"firstnames_female", tSectionKind::List, "name"}, {"surnames", tSectionKind::List, "name"},
      {"clues", tSectionKind::Trait, "trait"},           {"crimes", tSectionKind::List, "crime"},
      {"reports", tSectionKind::Article, "article"},
  };
  return formats;
}

// The returned pointer refers into the static list, so it stays valid for the rest of the run.
const tSectionFormat* findSectionFormat(const std::string& name) {
  for (const auto& format : localeSectionFormats())
    if (format.name == name) return &format;
  return nullptr;
}

// A "#" counts as a comment only in the first column. An indented "#" line is taken as a
// continuation.
std::vector<tSourceRecord> splitRecords(const std::string& source, const std::string& sourceName) {
  std::vector<tSourceRecord> records;
  bool open = false;  // the last record may still take continuation lines
  std::istringstream in(source);
  std::string raw;
  for (int lineNo = 1; std::getline(in, raw); ++lineNo) {
    std::string content = trim(raw);
    // Blank and comment lines close the open record, so an indented line after one of them is an
    // error.
    if (content.empty() || raw[0] == '#') {
      open = false;
      continue;
    }
    if (isBlank(raw[0])) {
      // After a blank or comment line an indented line is most likely a misplaced continuation.
      if (!open) throwSourceError(sourceName, lineNo, "indented line continues nothing");
      // Continuations are joined with one space. For example, "12 Hello" followed by "   world"
      // becomes "12 Hello world".
      records.back().text += " " + content;
    } else {
      records.push_back({lineNo, content});
      open = true;
    }
  }
  return records;
}

tLocaleSection parseLocaleSection(const tSectionFormat& format, const std::string& source,
                                  const std::string& sourceName) {
  // The section stores &format, so format must outlive it; readLocaleSources passes entries of the
  // static format list.
  tLocaleSection section{&format, sourceName, {}};
  for (const auto& record : splitRecords(source, sourceName)) {
    switch (format.kind) {
      case tSectionKind::Keyed:
        section.items.push_back(keyedItem(record, sourceName));
        break;
      case tSectionKind::List:
        section.items.push_back({"", record.text, "", record.line});
        break;
      case tSectionKind::Trait:
        section.items.push_back(pairItem(record, sourceName, "clue1 and clue2"));
        break;
      case tSectionKind::Article:
        section.items.push_back(pairItem(record, sourceName, "headline and body"));
        break;
    }
  }
  return section;
}

// Binary mode keeps '\r' bytes, which trim later removes.
std::string readTextFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<tLocaleSection> readLocaleSources(const std::filesystem::path& dir) {
  std::vector<tLocaleSection> sections;
  // One file per known format, named after it. A missing file throws, and the whole step stops.
  for (const auto& format : localeSectionFormats()) {
    std::string fileName = format.name + ".txt";
    sections.push_back(parseLocaleSection(format, readTextFile(dir / fileName), fileName));
  }
  return sections;
}

void throwSourceError(const std::string& sourceName, int line, const std::string& message) {
  // Errors read "source:line: message", the same shape that the collected problems in
  // validateLocale use.
  throw std::runtime_error(sourceName + ":" + std::to_string(line) + ": " + message);
}
