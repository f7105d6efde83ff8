// Validation of the locale texts against the ids and lists the game reads.
#include "locale_checks.h"

#include <cstdio>
#include <set>
#include <sstream>
#include <stdexcept>

#include "locale_utf8.h"

namespace {

// Splits on any whitespace, so repeated spaces and tabs between words do not produce empty words.
std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Accepts digits only, leading zeros included. Nine digits at most caps the value at 999,999,999,
// which fits in a long on any platform.
bool parseNumber(const std::string& s, long& value) {
  if (s.empty() || s.size() > 9) return false;
  value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

// The caller ensures w[0] is "[name]" with at least one character inside. The substr strips both
// brackets. For example, "[strings] wrap at least 5" gives name "strings", lineMarks true and
// minItems 5.
tRequiredSection parseSectionHeader(const std::vector<std::string>& w, const std::string& sourceName, int line) {
  tRequiredSection section;
  section.name = w[0].substr(1, w[0].size() - 2);
  if (!findSectionFormat(section.name)) throwSourceError(sourceName, line, "unknown section " + w[0]);
  for (size_t i = 1; i < w.size(); ++i) {
    long n = 0;
    if (w[i] == "wrap") {
      section.lineMarks = true;
    } else if (w[i] == "at" && i + 2 < w.size() && w[i + 1] == "least" && parseNumber(w[i + 2], n)) {
      section.minItems = static_cast<size_t>(n);
      i += 2;
    } else {
      throwSourceError(sourceName, line, "unexpected \"" + w[i] + "\" after " + w[0]);
    }
  }
  return section;
}

void parseIdLine(const std::vector<std::string>& w, tRequiredSection& section, const std::string& sourceName,
                 int line) {
  // A line is either "<id>" or "<id> wrap". Any other second word, or more than two words, is
  // rejected.
  bool lineMarks = w.size() == 2 && w[1] == "wrap";
  if (w.size() > 2 || (w.size() == 2 && !lineMarks))
    throwSourceError(sourceName, line, "expected an id or range, then \"wrap\"");
  size_t dash = w[0].find('-');
  long first = 0, last = 0;
  bool ok = dash == std::string::npos
                ? parseNumber(w[0], first) && parseNumber(w[0], last)
                : parseNumber(w[0].substr(0, dash), first) && parseNumber(w[0].substr(dash + 1), last);
  // A single id parses into both ends, so "7" becomes the range 7-7. Reversed ranges are rejected,
  // and so are spans over 1000, which keeps one line to at most 1001 ids.
  if (!ok || last < first || last - first > 1000)
    throwSourceError(sourceName, line, "bad id or range \"" + w[0] + "\"");
  for (long id = first; id <= last; ++id) {
    // Ids are stored via std::to_string, so "07" and "7" both become "7". This matches the plain
    // decimals the locale sources demand. Listing an id again, even inside another range, throws.
    if (!section.ids.emplace(std::to_string(id), lineMarks).second)
      throwSourceError(sourceName, line, "id " + std::to_string(id) + " listed twice");
  }
}

// Collects problems so one build run reports all of them.
class tProblems {
 public:
  // Each problem goes on its own indented line as "source:line: message". The count alone decides
  // whether throwIfAny throws.
  void add(const tLocaleSection& s, int line, const std::string& message) {
    out_ << "\n  " << s.sourceName << ":" << line << ": " << message;
    ++count_;
  }
  void add(const std::string& message) {
    out_ << "\n  " << message;
    ++count_;
  }
  void throwIfAny() const {
    if (count_) throw std::runtime_error("locale texts are not usable:" + out_.str());
  }

 private:
  std::ostringstream out_;
  int count_ = 0;
};

// Sections absent from required_ids.txt (null req) never allow line marks. A section-wide "wrap"
// overrides the per-id flags.
bool allowsLineMarks(const tRequiredSection* req, const tLocaleItem& item) {
  if (!req) return false;
  if (req->lineMarks) return true;
  auto it = req->ids.find(item.id);
  return it != req->ids.end() && it->second;
}

// The game stores texts with 8 bits per character and its fonts cover Latin-1 only.
void checkCharacters(const tLocaleSection& s, const tLocaleItem& item, const std::string& text, bool lineMarks,
                     tProblems& problems) {
  // A text that is not valid UTF-8 is reported once, and its character checks are skipped.
  std::vector<char32_t> codes;
  try {
    codes = decodeUtf8(text);
  } catch (const std::runtime_error& e) {
    problems.add(s, item.line, e.what());
    return;
  }
  for (char32_t c : codes) {
    // Rejects C0 controls (tab and newline included), DEL and the C1 range 0x7F to 0x9F, and
    // anything above 0xFF. Only the first offending character of a text is reported. For example,
    // "é" (U+00E9) passes, while "€" is reported as U+20AC.
    if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c > 0xFF) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
      problems.add(s, item.line, std::string("character ") + code + " is outside printable Latin-1");
      return;
    }
  }
  // The "%" check runs only once every character has passed.
  if (!lineMarks && text.find('%') != std::string::npos)
    problems.add(s, item.line, "\"%\" would break the line here; this text is not word-wrapped");
}

void checkItems(const tLocaleSection& s, const tRequiredSection* req, tProblems& problems) {
  std::map<std::string, int> seen;  // id or text -> first line
  for (const auto& item : s.items) {
    // Keyed sections must not repeat an id. The other sections must not repeat a text, and for
    // pairs only the first side is compared.
    const std::string& key = s.format->kind == tSectionKind::Keyed ? item.id : item.text;
    auto [it, fresh] = seen.emplace(key, item.line);
    if (!fresh) problems.add(s, item.line, "\"" + key + "\" repeats line " + std::to_string(it->second));
    bool lineMarks = allowsLineMarks(req, item);
    // Trait and Article items carry a second text, which gets the same empty and character checks.
    bool paired = s.format->kind == tSectionKind::Trait || s.format->kind == tSectionKind::Article;
    if (item.text.empty() || (paired && item.second.empty())) problems.add(s, item.line, "empty text");
    checkCharacters(s, item, item.text, lineMarks, problems);
    if (paired) checkCharacters(s, item, item.second, lineMarks, problems);
  }
}

// Ids present in the texts but not required are allowed; only missing ids and a short count are
// reported.
void checkRequired(const tLocaleSection& s, const tRequiredSection& req, tProblems& problems) {
  if (s.items.size() < req.minItems)
    problems.add(s.sourceName + ": " + std::to_string(s.items.size()) + " entries, the game needs at least " +
                 std::to_string(req.minItems));
  std::set<std::string> present;
  for (const auto& item : s.items) present.insert(item.id);
  for (const auto& [id, lineMarks] : req.ids)
    if (!present.count(id)) problems.add(s.sourceName + ": missing id " + id);
}

// A first name in both lists would make two people of different gender share one name pair.
void checkFirstNamesDisjoint(const std::vector<tLocaleSection>& sections, tProblems& problems) {
  // Names are compared exactly, case included. Each shared name is reported at its line in the
  // female list.
  const tLocaleSection *male = nullptr, *female = nullptr;
  for (const auto& s : sections) {
    if (s.format->name == "firstnames_male") male = &s;
    if (s.format->name == "firstnames_female") female = &s;
  }
  // If either list is absent, there is nothing to compare.
  if (!male || !female) return;
  std::set<std::string> maleNames;
  for (const auto& item : male->items) maleNames.insert(item.text);
  for (const auto& item : female->items)
    if (maleNames.count(item.text)) problems.add(*female, item.line, "\"" + item.text + "\" is also a male name");
}

}  // namespace

// A linear search that returns the first section with this name, or null.
const tRequiredSection* tRequiredIds::find(const std::string& name) const {
  for (const auto& s : sections)
    if (s.name == name) return &s;
  return nullptr;
}

tRequiredIds parseRequiredIds(const std::string& source, const std::string& sourceName) {
  tRequiredIds required;
  std::istringstream in(source);
  std::string raw;
  for (int lineNo = 1; std::getline(in, raw); ++lineNo) {
    // Everything from the first "#" on is dropped; a line with no "#" is kept whole.
    auto w = words(raw.substr(0, raw.find('#')));
    if (w.empty()) continue;
    if (w[0].size() > 2 && w[0].front() == '[' && w[0].back() == ']') {
      required.sections.push_back(parseSectionHeader(w, sourceName, lineNo));
      // find returns the first section with this name. If that is not the one just added, the name
      // appeared earlier.
      if (required.find(required.sections.back().name) != &required.sections.back())
        throwSourceError(sourceName, lineNo, "section " + w[0] + " listed twice");
    } else if (required.sections.empty()) {
      throwSourceError(sourceName, lineNo, "id before any [section]");
    } else {
      parseIdLine(w, required.sections.back(), sourceName, lineNo);
    }
  }
  return required;
}

// Problems are only collected along the way and thrown together at the end, so one run lists every
// problem.
void validateLocale(const std::vector<tLocaleSection>& sections, const tRequiredIds& required) {
  tProblems problems;
  for (const auto& req : required.sections) {
    bool found = false;
    for (const auto& s : sections) found = found || s.format->name == req.name;
    if (!found) problems.add("missing section " + req.name);
  }
  for (const auto& s : sections) {
    // Sections with no requirements still get the duplicate, empty and character checks.
    const tRequiredSection* req = required.find(s.format->name);
    checkItems(s, req, problems);
    if (req) checkRequired(s, *req, problems);
  }
  checkFirstNamesDisjoint(sections, problems);
  problems.throwIfAny();
}
