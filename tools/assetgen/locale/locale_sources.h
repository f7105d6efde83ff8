// The game's texts as written in tools/assetgen/locale/: one plain-text file per locale
// section, read into items that the checks and the XML writer share.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// How a section's file is read and how its items appear in the locale file.
enum class tSectionKind {
  Keyed,    // "<id> <text>": texts fetched by numeric id
  List,     // "<text>": names and crimes, in file order
  Trait,    // "<clue1> | <clue2>": the two opposite sides of one trait
  Article,  // "<headline> | <body>": one newspaper report
};

struct tSectionFormat {
  std::string name;  // the section's element name in the locale file
  tSectionKind kind;
  std::string itemElement;  // element name of one item (the game does not read it)
};

// Every section the game reads, in the order they are written to the locale file.
const std::vector<tSectionFormat>& localeSectionFormats();
const tSectionFormat* findSectionFormat(const std::string& name);

struct tLocaleItem {
  std::string id;      // Keyed sections only
  std::string text;    // the text, clue1 or headline
  std::string second;  // clue2 or the article's body
  int line = 0;        // where the item starts in its source file
};

struct tLocaleSection {
  const tSectionFormat* format = nullptr;
  std::string sourceName;  // file name, for messages
  std::vector<tLocaleItem> items;
};

// A record is a line that starts in the first column plus the indented lines that follow it,
// joined by single spaces. Lines starting with "#" and blank lines end a record and are skipped;
// an indented line right after them throws std::runtime_error naming file and line.
struct tSourceRecord {
  int line = 0;
  std::string text;
};
std::vector<tSourceRecord> splitRecords(const std::string& source, const std::string& sourceName);

// Reads one section from its source text; throws std::runtime_error naming file and line
// for a record that does not fit the section's kind.
tLocaleSection parseLocaleSection(const tSectionFormat& format, const std::string& source,
                                  const std::string& sourceName);

// Reads "<name>.txt" for every section of localeSectionFormats() from dir.
std::vector<tLocaleSection> readLocaleSources(const std::filesystem::path& dir);

std::string readTextFile(const std::filesystem::path& path);

// Throws std::runtime_error with "<sourceName>:<line>: <message>".
[[noreturn]] void throwSourceError(const std::string& sourceName, int line, const std::string& message);
