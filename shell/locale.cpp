/*
 * Holds the parsed locale document and a map from id text to UTF-16 string, built from the
 * children of the root's "strings" element. fetch and fetchText look ids up in that map. A text
 * that does not parse ends the game through localeFileFault, which names the file in use. A wrong
 * root or a missing section only leaves texts empty, and reportEmptyLocaleSections says which
 * ones.
 */
#include "shell/locale.h"

#include <cstdio>

#include "fonts/utf8_text.h"
#include "platform/fatal.h"
#include "platform/stream.h"

std::shared_ptr<tLocale> locale;
std::string localeText;
std::string crimesText;

std::string localeFileName() {
  // The override file is chosen whenever it exists, so the message names the file actually read.
  return PlainFileExists(kLocaleOverrideFile) ? kLocaleOverrideFile : kLocaleArchiveUrl;
}

void localeFileFault(const std::string& message, const std::string& detail) {
  FatalError(message + "\nThe locale file " + localeFileName() + " " + detail);
}

void localeFileUnreadable() { localeFileFault("Could not open locale file", "does not parse as XML"); }

void reportEmptyLocaleSections(const tLocale& loaded) {
  const TXmlNode root = loaded.xmldoc ? loaded.xmldoc->root() : TXmlNode();
  const std::string file = localeFileName();
  if (!root.valid() || root.name() != "locale") {
    std::fprintf(stderr, "The locale file %s has the root element \"%s\", not \"locale\": every text is left empty\n",
                 file.c_str(), root.valid() ? root.name().c_str() : "");
    return;
  }
  for (const char* section : {"strings", "helpsystem", "maplocations", "reports"}) {
    const TXmlNode found = root.firstChild(section);
    // A section that is present but has no children counts as missing.
    if (found.valid() && !found.children().empty()) continue;
    std::fprintf(stderr, "The locale file %s has %s \"%s\" section: its texts are left empty\n", file.c_str(),
                 found.valid() ? "an empty" : "no", section);
  }
}

tLocale::tLocale() : tLocale(localeText) {}

tLocale::tLocale(const std::string& text) { loadLocaleData(text); }

void tLocale::loadLocaleData(const std::string& text) {
  xmldoc = TXmlDocument::parse(text);
  // localeFileUnreadable does not return, so the dereference below only runs on a parsed document.
  if (!xmldoc) localeFileUnreadable();
  const TXmlNode root = xmldoc->root();
  if (!root.valid() || root.name() != "locale") return;
  const TXmlNode strings = root.firstChild("strings");
  if (!strings.valid()) return;
  // A later entry with the same id replaces an earlier one.
  for (const TXmlNode& entry : strings.children()) map[entry.attribute("id")] = Utf8ToCharCodes(entry.text());
}

std::u16string tLocale::fetch(int id) const {
  // Ids are stored as decimal text, so id 12 is found under "12" and never under "012".
  auto it = map.find(std::to_string(id));
  return it == map.end() ? std::u16string() : it->second;
}

std::u16string fetchText(int id) { return locale ? locale->fetch(id) : std::u16string(); }
