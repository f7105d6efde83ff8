// Where a pointer finds the city map's targets as they are drawn now: the scene pins, their edge
// pointers, and whether the map stands still enough for a click to be taken.
#pragma once

#include <optional>
#include <utility>

#include "campaign/crime_scene.h"
#include "support/screen_stepper.h"

// The first open scene's pin in the clickable list (the highest on the map); null without one.
tCrimeScenePtr firstScenePin();
// The first open scene whose pin shows in the window (the highest such); null without one.
tCrimeScenePtr firstScenePinInView();
// The highest open scene whose pin shows in the window at a point that no edge pointer's badge
// covers, with that point: the game gives a click on a badge to the badge, and a pin by the edge
// of the window may lie half under one. None when no pin shows uncovered.
std::optional<std::pair<tCrimeScenePtr, tGameSpot>> uncoveredScenePinInView();
// The headquarters entry of the clickable list; null before the list is built.
tCrimeScenePtr headquartersEntry();
// A point where a click hits the scene's pin on screen; none while it lies outside the window.
std::optional<tGameSpot> pinSpot(const tCrimeScene& scene);
// A point where a click hits the scene's edge pointer badge; none while its pin is in the window.
std::optional<tGameSpot> edgePointerSpot(const tCrimeScene& scene);
// True while the map runs, has faded in and stands still (no scroll under way, not paused).
bool mapIsSettled();
