// Police headquarters: the office with the trophy wall, from whose monitor the player reaches
// the police computer. It runs inside the city map's visit.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "campaign/computer.h"
#include "campaign/police_hq_links.h"
#include "platform/image.h"
#include "platform/particles.h"
#include "shell/draw_routines.h"
#include "shell/game_timing.h"
#include "shell/screen_fader.h"

class tSoundHandler;
class tTopHud;
class tHQFan;
class tHQExitButton;

class tPoliceHQ {
 public:
  static constexpr int AWARDS = 20;
  static constexpr int NO_PLAQUE = -1;

  static std::shared_ptr<tPoliceHQ> Create(const tPoliceHQLinks& links);
  tPoliceHQ();
  ~tPoliceHQ();
  tPoliceHQ(const tPoliceHQ&) = delete;
  tPoliceHQ& operator=(const tPoliceHQ&) = delete;

  // Runs the screen; true when the player left for the main menu, false when back to the map.
  bool Play();
  void helpEvents();
  void requestMenu();
  void requestMap();
  // The magnifier's way in: TOCOMPUTER is set and the map fades out.
  void requestComputer();
  // Rebuilds the office picture with the plaques the player owns.
  void loadBackground();
  void loadHighlights();
  void updateComputeralpha();
  void drawComputerAlpha();
  void updateMouseOver();
  void updateMonitorOver();
  void drawMonitorOver();
  void drawMouseOver();
  void drawNewAwards();
  void pause(int paused, int allChannels);
  void drawPausedOverlay();
  void DrawBackground();
  void updateLogic();
  void drawScreen();
  void clickCheck();
  void goToComputer();

  // Whether the player holds every clue of the open case (2 x suspects - 1).
  static bool holdsEveryClue();

  tGameTiming timing;
  std::unique_ptr<tHQExitButton> exitButton;
  TImagePtr imgBackground;  // 12 frames of 256 x 256, row by row, 4 to a row
  std::array<TImagePtr, AWARDS> imgAwardHighlight;
  TImagePtr imgMonitorHighlight;
  float newAwardAlpha = 0;
  std::shared_ptr<tTopHud> topHUD;
  std::uint8_t isPaused = 0;
  int _timerPausedAt = 0;
  std::unique_ptr<tHQFan> fan;
  std::uint8_t monitorFlashing = 0;
  int BACKTOMAP = 0;
  int BACKTOMENU = 0;
  int TOCOMPUTER = 0;
  tScreenFader fader;
  int mouseOver = NO_PLAQUE;
  std::uint8_t monitorOver = 0;
  std::array<tCoordPair, AWARDS> cAward{};  // screen positions once loadBackground has run
  std::shared_ptr<tSoundHandler> audio;
  std::shared_ptr<tComputer> computer;
  float computerAlpha = 0;
  TEffectsLibraryPtr fxLib;
  TParticleManagerPtr particleManager;
  tPoliceHQLinks links;

 private:
  tComputerLinks computerLinks();
  void startCupSmoke();
  void runningStep();
  void showMenuButton(int playSound);
  bool pointerOverMonitor() const;
};
