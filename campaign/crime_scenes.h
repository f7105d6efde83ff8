// The case structure: every case of the case file with its stages and scenes, the seeded
// placement of the current case's scenes on map spots, and the scenes the map shows as pins.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "campaign/crime_level.h"
#include "campaign/crime_scene.h"
#include "profiles/saved_records.h"
#include "shell/draw_routines.h"

// Where a numbered map spot lies, in map pixels.
struct tMapSpot {
  int x = 0;
  int y = 0;
};
// The running map's node table as the case structure reads it: nothing for an unknown id.
using tMapSpotLookup = std::function<std::optional<tMapSpot>(int nodeId)>;

class tCrimeScenes {
 public:
  static constexpr int kMapSpots = 117;  // map nodes 1 to 117; 999 is headquarters
  static constexpr int kMaxSuspects = 7;

  // Built from the global case text.
  tCrimeScenes();
  explicit tCrimeScenes(const std::string& text);

  // Case id as decimal text -> case, in text order ("1" < "10" < "2").
  std::map<std::string, tCrimeLevelPtr> levels;
  // The pins of the map, sorted by ascending y, headquarters included; absent until built.
  std::optional<std::vector<tCrimeScenePtr>> clickableScenes;
  std::string rootName;  // of the case text last read
  int clickableSceneCount = 0;  // headquarters not counted
  tCrimeScenePtr crimeSceneOver;
  tCrimeScenePtr nodeOver;

  // Reads the case text ("Could not open crimes file" when it does not parse), then checks it.
  void reloadData();
  void reloadData(const std::string& text);
  // Ends the game with "Error validating data for level <id>" for the first case, in key
  // order, that the game cannot run.
  void validateData() const;
  // The start-up's check that a campaign can be played through: the root is "crimes", cases 1
  // to kLastCase are all there and each opens with a scene in stage 0. The first fault ends the
  // game naming the case file. (A scene whose card layout is missing is still played, on an empty
  // table.)
  void checkCampaign() const;
  // Places the current case's scenes on map spots drawn from the player's seed.
  void populateMapNodes();
  // One map step: the glow rings of the pins turn.
  void Update();
  // The pins and edge pointers of the running map (the global gameMap): drawn with the
  // drawing origin at the window's corner; hover, clicks and pointer positions once per step.
  void drawClickableScenes();
  void updateNodePointers();
  // Where the line from (ax, ay) towards (bx, by) crosses the inset frame of the window; none
  // when it crosses no side (the target at the centre).
  std::optional<tCoordPair> getNodePosition(double ax, double ay, double bx, double by) const;
  void drawNodePointers();
  void nodePointerClickCheck();
  bool isSceneInViewport(const tCrimeScene& scene) const;
  bool isPointInViewport(int x, int y) const;
  void checkMouse();
  void updateMouseHover();

  // Marks the player's completed scenes and opens what they unlocked.
  void updateCompletedLevels();
  // Rebuilds the pins from the open scenes, or once from the player's saved pins.
  void updateClickableScenes(const tMapSpotLookup& spots);

  tCrimeLevelPtr findLevel(int id) const;
  tCrimeScenePtr findScene(int level, int stage, int deckID) const;
  // Makes every scene of the named stages of the case clickable (and new when asked); texts
  // naming no stage of the case open nothing.
  void openStages(int level, const std::vector<std::string>& unlocks, bool markNew);
  void clearNewMarkers();
  // The open scenes of a case as the saved campaign stores them, in walking order.
  std::vector<tSavedNode> clickableScenesForSaving(int level) const;

 private:
  std::optional<tMapSpot> spotOf(const tMapSpotLookup& spots, int nodeId) const;
  void addPin(std::vector<tCrimeScenePtr>& pins, const tCrimeScenePtr& scene, const tMapSpotLookup& spots) const;
  void addPinsFromOpenScenes(std::vector<tCrimeScenePtr>& pins, const tMapSpotLookup& spots) const;
  void addPinsFromSavedNodes(std::vector<tCrimeScenePtr>& pins, const std::vector<tSavedNode>& saved,
                             const tMapSpotLookup& spots) const;
};

extern std::shared_ptr<tCrimeScenes> crimeScenes;

// Ends the game with the message as it stands and a second line naming the case file.
[[noreturn]] void caseFileFault(const std::string& message, const std::string& detail);
