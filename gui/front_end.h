// The main menu screen: the menu pages over the scrolling city, until the player starts a new
// game (1) or continues the saved one (2).
#pragma once

#include <cstdint>
#include <memory>

#include "shell/front_end_backdrop.h"
#include "shell/game_timing.h"
#include "shell/screen_fader.h"

class tFrontEnd {
 public:
  static constexpr int NEW_GAME = 1;
  static constexpr int CONTINUE_GAME = 2;

  int Play();
  void updateLogic();
  void drawScreen();
  // Called by the menus: 1 new game (the player's campaign starts afresh), 2 continue.
  void startGame(int mode);

  tGameTiming timing;
  std::unique_ptr<tScreenFader> fader;
  int EXITFADER_STATE = 0;
  std::uint8_t gameStarted = 0;
  std::uint8_t cardColorChanged = 0;
  std::shared_ptr<tScrollingBackground> background;

 private:
  void showFirstPage();
};

extern std::shared_ptr<tFrontEnd> frontEnd;

// The screen loop's front-end visit, after its GUI reset: a new front end in frontEnd and its
// result. The object stays in frontEnd until the next visit replaces it.
int runFrontEnd();
