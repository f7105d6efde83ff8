// The card-level screen: one solitaire game on the layout of a scene, from the deal to the
// level result that the screen loop hands to the campaign.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "cardplay/level_links.h"
#include "gui/screen_pause.h"
#include "platform/particles.h"
#include "shell/game_timing.h"
#include "shell/level_scene.h"

class tAwardFx;
class tAwardIcons;
class tAwards;
class tBackground;
class tBonusHandler;
class tBonusWheel;
class tCashTextHandler;
class tFireworks;
class tGameHud;
class tInfoBoxQueue;
class tProfileCardPlayer;
class tScanner;
class tScreenFader;
class tSidebar;
class tSoundHandler;
class tTopHud;
class tUndo;
class tWinIcons;
class tLevelRunningLink;

// The level result's bits above the status (the status takes the low three bits).
constexpr int RESULT_STATUS_MASK = 7;
constexpr int RESULT_STAGE_UNLOCK = 0x08;
constexpr int RESULT_CLUE = 0x10;
constexpr int RESULT_PROMOTED = 0x20;
constexpr int RESULT_ONE_AWARD = 0x40;
constexpr int RESULT_SEVERAL_AWARDS = 0x80;
constexpr int RESULT_CASH_GOAL = 0x100;

// Pages the level shows.
constexpr int LEVEL_PAGE_PAUSE = 8;
constexpr int LEVEL_PAGE_MENU = 9;
constexpr int LEVEL_PAGE_END = 30;

class tSolitaire {
 public:
  tSolitaire();
  ~tSolitaire();
  tSolitaire(const tSolitaire&) = delete;
  tSolitaire& operator=(const tSolitaire&) = delete;

  int Play(const tLevelScenePtr& scene, const std::u16string& sceneName);
  void resetForRetry();
  void randomiseBulletAvail();
  int addEndGameFlags(const tLevelScene& scene) const;
  void pause(int paused, int allChannels);
  void drawPausedOverlay() const;
  void helpTriggers();
  void isLevelDone();
  void updateFaderState();
  void updateLogic();
  void freezeTimerForBonusWheel();
  void requestBackToMap();
  void drawScreen();

  // The grid, the piles, the statistics (the same object as the global gameStats), the flags
  // (LEVEL_STATUS among them) and the calls the rules make into the parts below.
  tCardTable table;
  int EXITFADER_STATE = 0;
  tGameTiming timing;
  tScreenPause paused;
  std::shared_ptr<tScanner> scanner;
  std::shared_ptr<tAwards> awards;
  tLevelScenePtr currentScene;
  std::shared_ptr<tBackground> background;
  std::shared_ptr<tWinIcons> winIcons;
  std::shared_ptr<tAwardIcons> awardIcons;
  std::unique_ptr<tScreenFader> fader;
  std::shared_ptr<tTopHud> topHUD;
  std::shared_ptr<tGameHud> gameHUD;
  std::shared_ptr<tSidebar> runCounter;
  std::shared_ptr<tBonusWheel> bonusWheel;
  std::shared_ptr<tBonusHandler> bonusHandler;
  std::shared_ptr<tCashTextHandler> cashText;
  std::shared_ptr<tFireworks> fireworks;
  std::u16string sceneName;
  std::shared_ptr<tUndo> Undo;
  std::shared_ptr<tSoundHandler> audio;
  std::shared_ptr<tAwardFx> awardFx;
  std::uint8_t BACKTOMAP = 0;
  std::uint8_t endDialogShown = 0;
  TEffectsLibraryPtr fxLib;
  TParticleManagerPtr particleManager;
  int startMoney = 0;
  int musicID = 0;
  // The queue of the prize wheel's box.
  std::shared_ptr<tInfoBoxQueue> infoBoxes;

  int levelStatus() const { return table.flags.LEVEL_STATUS; }
  bool isPaused() const { return paused.isPaused != 0; }

 private:
  void loadLayoutAndDeal();
  void showCluesAndLeads();
  void startClocks();
  void storePlayerForRetry();
  void replaceStatistics();
  void playStep();
  void endLevel();
  void openEndPageWhenSkyIsFull();
  void connectHooks();
  void connectParts();
  void makeParts();
  int finish();
  bool skyIsFull() const;
  std::uint64_t awardsThisLevel() const;
  void drawLevelEndIcons();

  std::shared_ptr<tProfileCardPlayer> player_;
  std::unique_ptr<tLevelRunningLink> runningLink_;
};

// The running level while its Play runs, and the statistics of the level being played.
extern std::shared_ptr<tSolitaire> solitaire;

// The screen loop's level step: new statistics, a new level in solitaire and its Play; returns
// the level result. The level stays in solitaire until the campaign has read its awards.
int playLevel(const tLevelScenePtr& scene, const std::u16string& sceneName);
// playLevel with the level released again at once.
int runLevel(const tLevelScenePtr& scene, const std::u16string& sceneName);
