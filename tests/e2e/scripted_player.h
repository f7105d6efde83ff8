// A player scripted frame by frame through the pointer: answers the menu pages as they come to
// the top, plays the card level greedily (a playable card, else the stack, else the exit card)
// and leaves the level-end page; a test adds its own moves and checks.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "support/screen_stepper.h"

class tScriptedPlayer {
 public:
  tScriptedPlayer();
  ~tScriptedPlayer();

  // What to do on a menu page once it has been on top for a while (each page once per visit).
  std::map<int, std::function<void()>> onPage;
  // Runs every frame before the player's own move; returning true skips the move.
  std::function<bool()> beforeMove;
  // Called every frame on the level (after the move).
  std::function<void()> onLevelFrame;
  // Plays cards while set; otherwise only the pages are answered.
  bool playCards = true;
  // While set, the screens run undrawn behind a hidden window, for runs that read no pixels; a
  // restarted game's new window is hidden as well, and the window shows again afterwards.
  bool drawNothing = false;

  int frames() const { return stepper_.frames; }
  int cardsClicked = 0;
  // Whether the clearing plan was given up (no way to clear was found from some table).
  bool plannedToTheEnd() const { return !planFailed_; }
  int stackClicks = 0;
  bool exitCardClicked = false;
  std::set<int> pagesSeen;
  std::vector<std::string> misses;  // targets that had no opaque pixel under the probe

  // Clicks a gadget at an opaque pixel of its hit area; false when it has none.
  bool clickGadget(int id);

 private:
  void frame();
  void answerPages();
  void playLevel();
  bool tableIsSettled() const;
  bool clickPlayableCard();
  bool clickStack();
  bool clickCard(int uniqueID);

  tFrameStepper stepper_;
  int lastTop_ = -1;
  int topSince_ = 0;
  int nextMoveAt_ = 0;
  std::set<int> answered_;
  bool planFailed_ = false;
};

// The page on top of the GUI's stack, 0 when none is shown.
int topPage();

// For a run past its frame limit: fails the test naming the screen and page it is stuck on and
// asks the level or the front end to move on, so that a fault fails the test instead of hanging it.
void leaveStuckRun();

// A first start's pages answered: the new player's name, play, help off, the easier cases.
void answerFirstStartWithANewGame(tScriptedPlayer& player, const std::u16string& name);
// The main page's play, then continue on the saved-game page.
void answerWithContinue(tScriptedPlayer& player);
