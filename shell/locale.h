// Every text the player reads, fetched by numeric id from the locale file's "strings" section;
// the parsed document stays available for the sections other parts of the game read.
#pragma once

#include <cstdint>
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

// The sections the game runs without, their texts left empty: the ids of every screen, the
// help pop-ups, the map's place names and the newspaper's reports. Each one missing or empty in
// the loaded document is said on standard error, naming the locale file.
void reportEmptyLocaleSections(const tLocale& loaded);
// The loaded locale's text for id; empty before a locale is loaded.
std::u16string fetchText(int id);
// The whole locale text and case text, read at start-up before any window opens.
extern std::string localeText;
extern std::string crimesText;

// Where those texts are read: the locale from "delete_me.xml" in the working folder when that is
// a file, else from the data archive.
inline constexpr char kLocaleOverrideFile[] = "delete_me.xml";
inline constexpr char kLocaleArchiveUrl[] = "zip::data/data.bin//locale/locale.xml";
inline constexpr char kCaseFileUrl[] = "zip::data/data.bin//crimes/crimes.xml";
std::string localeFileName();
// The most either text may hold. Every id the game fetches, the help texts, the 118 place names
// and the name, trait, crime and report lists fit in a few hundred KiB; 52 cases of 117 scenes,
// each with its clue and all eight unlocks, in about 1.5 MiB. Parsing is about thirty times the
// text in memory, and the case text is parsed again at each new game and continue.
inline constexpr std::uint64_t kMaxLocaleFileBytes = 2ULL << 20;
inline constexpr std::uint64_t kMaxCaseFileBytes = 2ULL << 20;
// Ends the game with the first line as it stands and a second naming the locale file.
[[noreturn]] void localeFileFault(const std::string& message, const std::string& detail);
[[noreturn]] void localeFileUnreadable();
