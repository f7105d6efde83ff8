// A stand-in for a running screen: it answers the registry's calls from plain fields and
// records every request made of it.
#pragma once

#include <string>
#include <vector>

#include "gui/screen_registry.h"

// Tests set the fields to steer what the hooks answer and read `calls`, which holds one string per
// request in the order the requests were made.
struct tFakeScreen {
  bool paused = false;
  int levelStatus = 0;
  int cardsOut = 0;
  bool searchDone = false;
  bool clickedScene = false;
  bool backToMap = false;
  bool backToMenu = false;
  bool colourChanged = false;
  // Starts true, unlike the other flags, so the close-case button counts as shown unless a test
  // hides it.
  bool closeCaseShown = true;
  std::vector<std::string> calls;

  // Every lambda but the two fixed ones captures this, so the hooks must not outlive the fake; the
  // fixture keeps the fake as a member beside the registration made from it.
  tScreenHooks hooks() {
    tScreenHooks h;
    h.isPaused = [this] { return paused; };
    // The second argument is ignored; any nonzero p pauses and is recorded as "pause", zero as
    // "resume".
    h.pause = [this](int p, int all) {
      paused = p != 0;
      calls.push_back(p ? "pause" : "resume");
    };
    h.startGame = [this](int mode) { calls.push_back("startGame " + std::to_string(mode)); };
    h.cardColorChanged = [this] { return colourChanged; };
    h.setCardColorChanged = [this](bool on) { colourChanged = on; };
    h.requestBackToMenu = [this] { calls.push_back("requestBackToMenu"); };
    h.hasClickedScene = [this] { return clickedScene; };
    h.levelStatus = [this] { return levelStatus; };
    h.requestBackToMap = [this] { calls.push_back("requestBackToMap"); };
    // Recorded as "BACKTOMAP", apart from "requestBackToMap", so a test can tell which of the two
    // the code asked for.
    h.setBackToMap = [this] { calls.push_back("BACKTOMAP"); };
    h.resetForRetry = [this] { calls.push_back("resetForRetry"); };
    h.cardsOut = [this] { return cardsOut; };
    h.searchDone = [this] { return searchDone; };
    // Fixed answers rather than fields: a test cannot change the longest run (17) or the time
    // taken (125).
    h.longestRun = [] { return 17; };
    h.timeTaken = [] { return 125; };
    h.requestMenu = [this] { calls.push_back("requestMenu"); };
    h.backToMap = [this] { return backToMap; };
    h.backToMenu = [this] { return backToMenu; };
    h.doConviction = [this](int v) { calls.push_back("doConviction " + std::to_string(v)); };
    h.closeCaseButtonShown = [this] { return closeCaseShown; };
    h.requestClosePaper = [this](int leave) { calls.push_back("requestClosePaper " + std::to_string(leave)); };
    h.requestClose = [this](int leave) { calls.push_back("requestClose " + std::to_string(leave)); };
    h.requestContinue = [this] { calls.push_back("requestContinue"); };
    return h;
  }
};
