/*
 * Answers the profile's campaign questions from the shared crimeScenes and crimeHandler; a missing
 * one gives zero crime names or leaves that part of the open case empty.
 */
#include "campaign/crime_handler_link.h"

#include "campaign/crime_handler.h"
#include "campaign/crime_scenes.h"
#include "profiles/player_profile.h"

void tInvestigationLink::rebuildCaseStructure() { crimeScenes = std::make_shared<tCrimeScenes>(); }

int tInvestigationLink::crimeNameCount() const {
  return crimeHandler && crimeHandler->crimenames ? crimeHandler->crimenames->count() : 0;
}

tOpenCaseState tInvestigationLink::openCase(int level) const {
  tOpenCaseState open;
  if (crimeScenes) open.clickableScenes = crimeScenes->clickableScenesForSaving(level);
  if (crimeHandler) crimeHandler->fillOpenCase(open);
  return open;
}
