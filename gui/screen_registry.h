// The running screens as the menus and the window handling reach them: each screen registers its
// pause state and request methods under its screen id while it runs; help and card backs likewise.
#pragma once

#include <functional>
#include <map>

#include "shell/current_screen.h"

// What one screen offers; a screen fills only what it has. Names follow the screens' own.
struct tScreenHooks {
  // Every screen but the front end. The charge sheet, intro and outro ignore allChannels.
  std::function<bool()> isPaused;
  std::function<void(int paused, int allChannels)> pause;

  // Front end.
  std::function<void(int mode)> startGame;
  std::function<bool()> cardColorChanged;
  std::function<void(bool changed)> setCardColorChanged;

  // Map.
  std::function<void()> requestBackToMenu;
  std::function<bool()> hasClickedScene;  // CLICKED_SCENE is set

  // Card level.
  std::function<int()> levelStatus;  // LEVEL_STATUS
  std::function<void()> requestBackToMap;
  std::function<void()> setBackToMap;  // BACKTOMAP = 1
  std::function<void()> resetForRetry;
  std::function<int()> cardsOut;
  std::function<bool()> searchDone;
  std::function<int()> longestRun;  // of the level's statistics
  std::function<int()> timeTaken;   // seconds

  // Headquarters and computer.
  std::function<void()> requestMenu;
  std::function<bool()> backToMap;   // BACKTOMAP (headquarters)
  std::function<bool()> backToMenu;  // BACKTOMENU
  std::function<void(int verdict)> doConviction;
  std::function<bool()> closeCaseButtonShown;  // warrantButtons holds buttonID 0

  // Newspaper, charge sheet, intro and outro.
  std::function<void(int leave)> requestClosePaper;
  std::function<void(int leave)> requestClose;
  std::function<void()> requestContinue;
};

// The help system's state that closing a pop-up depends on.
struct tHelpHooks {
  std::function<void()> clearCurrentItem;  // currentItem = none
  std::function<bool()> queueEmpty;
  // True when the pop-ups now shown paused the running screen themselves (it was not paused
  // already, e.g. under the pause menu).
  std::function<bool()> pausedTheScreen;
};

struct tScreenRegistry {
  std::map<int, tScreenHooks> screens;
  tHelpHooks help;
  // cardGraphics.loadCardBacks(colour); -1 picks the player's own colour.
  std::function<void(int cardColor)> loadCardBacks;
};

tScreenRegistry& screenRegistry();

// The hooks of a registered screen, or null.
tScreenHooks* screenHooks(int screenId);
// The hooks of the screen named by currentScreen, or null.
tScreenHooks* runningScreenHooks();

// Registers a screen for the lifetime of this object (a screen holds one while its Play runs).
class tScreenRegistration {
 public:
  tScreenRegistration(int screenId, tScreenHooks hooks);
  ~tScreenRegistration();
  tScreenRegistration(const tScreenRegistration&) = delete;
  tScreenRegistration& operator=(const tScreenRegistration&) = delete;

 private:
  int screenId_;
};

// Safe calls: an unregistered screen or a missing hook does nothing and reads as false or 0.
bool isScreenPaused(const tScreenHooks* screen);
void pauseScreen(tScreenHooks* screen, int paused, int allChannels);
