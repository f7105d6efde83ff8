// Small case files written in the tests, and the globals the case structure reads.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "campaign/crime_scenes.h"
#include "profiles/player_profile.h"

inline std::string crimesXml(const std::string& levels) { return "<crimes>" + levels + "</crimes>"; }

// One deck element; clue and unlocks are left out when empty.
inline std::string deckXml(int id, const std::string& clue = "", const std::vector<std::string>& unlocks = {}) {
  std::string xml = "<deck id=\"" + std::to_string(id) + "\">";
  if (!clue.empty()) xml += "<clue>" + clue + "</clue>";
  for (const auto& u : unlocks) xml += "<unlock>" + u + "</unlock>";
  return xml + "</deck>";
}

inline std::string stageXml(int id, const std::string& decks) {
  return "<stage id=\"" + std::to_string(id) + "\">" + decks + "</stage>";
}

inline std::string levelXml(int id, int suspects, const std::string& stages, int goal = 100) {
  return "<level id=\"" + std::to_string(id) + "\" suspects=\"" + std::to_string(suspects) + "\" goal=\"" +
         std::to_string(goal) + "\">" + stages + "</level>";
}

// A playable case of one stage: 2 x suspects - 1 decks with a clue, numbered from 1.
inline std::string plainLevelXml(int id, int suspects = 1) {
  std::string decks;
  for (int d = 1; d <= 2 * suspects - 1; ++d) decks += deckXml(d, "1");
  return levelXml(id, suspects, stageXml(0, decks));
}

// Replaces currentPlayer and crimeScenes for one test and puts them back afterwards.
struct tCaseGlobals {
  std::shared_ptr<tPlayerProfile> savedPlayer = currentPlayer;
  std::shared_ptr<tCrimeScenes> savedScenes = crimeScenes;
  tCaseGlobals() { currentPlayer = std::make_shared<tPlayerProfile>(); }
  ~tCaseGlobals() {
    currentPlayer = savedPlayer;
    crimeScenes = savedScenes;
  }
};
