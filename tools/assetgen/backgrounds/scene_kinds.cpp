// Place names to scene kinds by keyword, the first match in table order winning.
#include "tools/assetgen/backgrounds/scene_kinds.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

namespace backdrop {

namespace {

// Only kindForPlace consults these pairs. The name is lower-cased before the search, so the words
// must be lower case. A word matches only where startsAWord finds it beginning a word of the name.
struct tKeyword {
  const char* word;  // lower case, matched anywhere in the lower-cased name
  tSceneKind kind;
};

// In table order, the first word found at the start of a word of the name wins: the early
// ones keep a place from a broader word of another kind ("Riverside Boathouse" is on the
// water, not in a house). Shops and markets with no word here are streets.
const tKeyword kKeywords[] = {
    {"boathouse", tSceneKind::waterfront},
    {"ice house", tSceneKind::works},
    {"fire station", tSceneKind::street},
    {"golf", tSceneKind::park},
    {"rowing", tSceneKind::waterfront},
    {"flying", tSceneKind::openGround},
    {"ballroom", tSceneKind::room},
    {"coastguard", tSceneKind::waterfront},
    {"power", tSceneKind::works},
    {"tea room", tSceneKind::room},
    {"arcade", tSceneKind::seaside}, {"promenade", tSceneKind::seaside}, {"bathing", tSceneKind::seaside},
    {"esplanade", tSceneKind::seaside}, {"winter garden", tSceneKind::seaside}, {"cliff", tSceneKind::seaside},
    {"smuggler", tSceneKind::seaside}, {"lido", tSceneKind::seaside}, {"pavilion", tSceneKind::seaside},
    {"pier", tSceneKind::waterfront}, {"dock", tSceneKind::waterfront}, {"harbour", tSceneKind::waterfront},
    {"ferry", tSceneKind::waterfront}, {"lock", tSceneKind::waterfront}, {"weir", tSceneKind::waterfront},
    {"breakwater", tSceneKind::waterfront}, {"lighthouse", tSceneKind::waterfront},
    {"yacht", tSceneKind::waterfront}, {"regatta", tSceneKind::waterfront}, {"customs", tSceneKind::waterfront},
    {"staithes", tSceneKind::waterfront}, {"fish", tSceneKind::waterfront}, {"bridge", tSceneKind::waterfront},
    {"chandler", tSceneKind::waterfront}, {"shipping", tSceneKind::waterfront},
    {"bonded", tSceneKind::waterfront}, {"keeper", tSceneKind::waterfront},
    {"aquarium", tSceneKind::room}, {"bank", tSceneKind::room}, {"hotel", tSceneKind::room},
    {"club", tSceneKind::room}, {"gallery", tSceneKind::room}, {"library", tSceneKind::room},
    {"cinema", tSceneKind::room}, {"theatre", tSceneKind::room}, {"dance", tSceneKind::room},
    {"billiard", tSceneKind::room}, {"gym", tSceneKind::room}, {"baths", tSceneKind::room},
    {"court", tSceneKind::room}, {"church", tSceneKind::room}, {"chapel", tSceneKind::room},
    {"hospital", tSceneKind::room}, {"sanatorium", tSceneKind::room}, {"boarding", tSceneKind::room},
    {"apartments", tSceneKind::room}, {"anchor", tSceneKind::room}, {"inn", tSceneKind::room},
    {"rest", tSceneKind::room}, {"mission", tSceneKind::room}, {"office", tSceneKind::room},
    {"exchange", tSceneKind::room}, {"city hall", tSceneKind::room}, {"gaol", tSceneKind::room},
    {"building", tSceneKind::room}, {"school", tSceneKind::room}, {"house", tSceneKind::room},
    {"loft", tSceneKind::room},
    {"park", tSceneKind::park}, {"bandstand", tSceneKind::park}, {"garden", tSceneKind::park},
    {"allotment", tSceneKind::park}, {"cemetery", tSceneKind::park}, {"square", tSceneKind::park},
    {"reservoir", tSceneKind::park}, {"observatory", tSceneKind::park},
    {"works", tSceneKind::works}, {"sawmill", tSceneKind::works}, {"scrapyard", tSceneKind::works},
    {"brick", tSceneKind::works}, {"yard", tSceneKind::works},
    {"timber", tSceneKind::works}, {"mill", tSceneKind::works}, {"gasworks", tSceneKind::works},
    {"tannery", tSceneKind::works}, {"foundry", tSceneKind::works}, {"brewery", tSceneKind::works},
    {"distillery", tSceneKind::works}, {"cannery", tSceneKind::works}, {"rope", tSceneKind::works},
    {"silo", tSceneKind::works}, {"dairy", tSceneKind::works}, {"water tower", tSceneKind::works},
    {"garage", tSceneKind::works},
    {"station", tSceneKind::openGround}, {"signal", tSceneKind::openGround},
    {"airfield", tSceneKind::openGround}, {"hangar", tSceneKind::openGround}, {"radio", tSceneKind::openGround},
    {"racecourse", tSceneKind::openGround}, {"stadium", tSceneKind::openGround},
    {"viaduct", tSceneKind::openGround}, {"depot", tSceneKind::openGround}, {"taxi", tSceneKind::openGround},
};

// The word starts a word of the name ("bank" is in "Calder Street Bank", not in "Eastbank");
// it may end inside one, so "allotment" finds "Allotments".
bool startsAWord(const std::string& name, const std::string& word) {
  // Every occurrence is tried, with each search resuming one character past the last. In
  // "eastbank", "bank" at 4 follows 't' and is rejected; no later occurrence exists, so the result
  // is false. Multi-word keys such as "tea room" match across the space, and the character before
  // the match is only read when the match does not start the name.
  for (std::size_t at = name.find(word); at != std::string::npos; at = name.find(word, at + 1))
    if (at == 0 || !std::isalpha(static_cast<unsigned char>(name[at - 1]))) return true;
  // No occurrence starts a word.
  return false;
}

// Characters pass through unsigned char because std::tolower is undefined for negative values
// other than EOF.
std::string lowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

struct tLandmarkWord {
  const char* word;
  tLandmark landmark;
};

// Unlike kKeywords, the first match wins in this table independently of the scene kind. For
// example, "Harbour Station" is a waterfront by "harbour" but gets trainShed by "station";
// paintWaterfront tests only for lighthouse and crane, so it then tosses its coin.
const tLandmarkWord kLandmarkWords[] = {
    {"lighthouse", tLandmark::lighthouse}, {"keeper", tLandmark::lighthouse},   {"breakwater", tLandmark::lighthouse},
    {"coastguard", tLandmark::lighthouse}, {"dock", tLandmark::crane},          {"pier", tLandmark::crane},
    {"bonded", tLandmark::crane},          {"staithes", tLandmark::crane},      {"airfield", tLandmark::hangar},
    {"hangar", tLandmark::hangar},         {"flying", tLandmark::hangar},       {"radio", tLandmark::hangar},
    {"station", tLandmark::trainShed},     {"signal", tLandmark::trainShed},    {"depot", tLandmark::trainShed},
    {"viaduct", tLandmark::trainShed},     {"taxi", tLandmark::trainShed},      {"stadium", tLandmark::grandstand},
    {"racecourse", tLandmark::grandstand}, {"church", tLandmark::hall},         {"chapel", tLandmark::hall},
    {"court", tLandmark::hall},            {"city hall", tLandmark::hall},      {"exchange", tLandmark::hall},
    {"ballroom", tLandmark::hall},         {"dance", tLandmark::hall},          {"theatre", tLandmark::hall},
    {"cinema", tLandmark::hall},           {"gallery", tLandmark::hall},        {"library", tLandmark::shelves},
    {"school", tLandmark::shelves},        {"office", tLandmark::shelves},      {"loft", tLandmark::shelves},
    {"bank", tLandmark::counter},          {"anchor", tLandmark::counter},      {"inn", tLandmark::counter},
    {"rest", tLandmark::counter},          {"club", tLandmark::counter},        {"hotel", tLandmark::counter},
    {"tea room", tLandmark::counter},      {"water tower", tLandmark::tower},   {"silo", tLandmark::tower},
};

}  // namespace

// A name with no listed word gets anyLandmark.
tLandmark landmarkForPlace(const std::string& placeName) {
  const std::string name = lowerCase(placeName);
  for (const tLandmarkWord& word : kLandmarkWords)
    if (startsAWord(name, word.word)) return word.landmark;
  return tLandmark::anyLandmark;
}

// "Fire Station" is a street because "fire station" comes before "station"; "Ice House" is works
// because "ice house" comes before "house".
tSceneKind kindForPlace(const std::string& placeName) {
  const std::string name = lowerCase(placeName);
  for (const tKeyword& keyword : kKeywords)
    if (startsAWord(name, keyword.word)) return keyword.kind;
  // Names matching no keyword, such as shops, fall back to street.
  return tSceneKind::street;
}

// Each line is "<id> <name>", where the name is the rest of the line. Blank lines and lines whose
// first non-blank character is '#' are skipped.
std::map<int, std::string> readPlaceNames(const std::string& text) {
  std::map<int, std::string> names;
  std::istringstream lines(text);
  std::string line;
  // number counts every line, skipped ones included, so error messages give the line's position in
  // the file.
  for (int number = 1; std::getline(lines, line); ++number) {
    const std::size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string::npos || line[start] == '#') continue;
    std::istringstream fields(line.substr(start));
    int id = 0;
    std::string name;
    // A line with an id but no name fails: std::ws reaches the end, so getline fails. Note that "7
    // Tea Room" gives id 7 and name "Tea Room".
    if (!(fields >> id) || !std::getline(fields >> std::ws, name) || name.empty())
      throw std::runtime_error("maplocations.txt line " + std::to_string(number) + ": expected \"<id> <name>\"");
    while (!name.empty() && (name.back() == '\r' || name.back() == ' ')) name.pop_back();
    // A repeated id keeps its last name. generateBackdrops then requires ids 1 to 117 and ignores
    // any others.
    names[id] = name;
  }
  return names;
}

}  // namespace backdrop
