// Every text the player reads, fetched by numeric id from the locale file's "strings" section;
// the parsed document stays available for the sections other parts of the game read.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/xml.h"

class tLocale {
 public:
  // Parses localeText; a text that does not parse is fatal ("Could not open locale file").
  tLocale();
  explicit tLocale(const std::string& text);

  void loadLocaleData(const std::string& text);
  // The empty text for an id the file lacks.
  std::u16string fetch(int id) const;

  std::shared_ptr<TXmlDocument> xmldoc;
  std::map<std::string, std::u16string> map;
};

extern std::shared_ptr<tLocale> locale;
// The loaded locale's text for id; empty before a locale is loaded.
std::u16string fetchText(int id);
// The whole locale text and case text, read at start-up before any window opens.
extern std::string localeText;
extern std::string crimesText;
