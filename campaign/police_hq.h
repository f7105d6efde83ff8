// Police headquarters: the office with the trophy wall, from whose monitor the player reaches
// the police computer. It runs inside the city map's visit.
#pragma once

#include <memory>

#include "campaign/computer.h"
#include "campaign/police_hq_links.h"
#include "shell/game_timing.h"
#include "shell/screen_fader.h"

class tSoundHandler;

class tPoliceHQ {
 public:
  static std::shared_ptr<tPoliceHQ> Create(const tPoliceHQLinks& links);

  // Runs the screen; true when the player left for the main menu, false when back to the map.
  bool Play();
  void requestMap();
  void requestMenu();
  // The magnifier's way in: TOCOMPUTER is set and the map fades out.
  void requestComputer();
  void goToComputer();
  // Rebuilds the office picture with the plaques the player owns.
  void loadBackground();
  void pause(int paused, int allChannels);

  tGameTiming timing;
  std::uint8_t isPaused = 0;
  int BACKTOMAP = 0;
  int BACKTOMENU = 0;
  int TOCOMPUTER = 0;
  tScreenFader fader;
  std::shared_ptr<tSoundHandler> audio;
  std::shared_ptr<tComputer> computer;
  tPoliceHQLinks links;
};
