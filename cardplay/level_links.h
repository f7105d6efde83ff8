// What the grid, the piles and the statistics reach outside card play: the player, the level's
// flags and every call into screens, effects and power-ups that the level wires in.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "cardplay/card.h"

class tCardGrid;
class tCardStack;
class tGameStats;
struct tBonus;

// Power-up indices of the player's arrays.
enum { POWERUP_UNDO = 0, POWERUP_SCANNER = 1, POWERUP_SEARCH = 2, POWERUP_WILDCARD = 3, POWERUP_REVEAL = 4 };

// The running level's status values.
enum { LEVEL_RUNNING = 0, LEVEL_COMPLETE = 1, LEVEL_QUIT = 4 };

// The player as card play sees it; the level adapts the real profile to this.
class iCardPlayer {
 public:
  virtual ~iCardPlayer() = default;
  virtual int difficultyLevel() const = 0;
  virtual bool showHelp() const = 0;
  virtual int currentDay() const = 0;
  virtual bool hasGun() const = 0;
  virtual bool hasAward(std::uint64_t mask) const = 0;
  virtual int cash() const = 0;
  virtual void increaseCash(int amount) = 0;
  // Returns true when the points promoted the player.
  virtual bool increaseRankValue(int points) = 0;
  virtual bool powerUpActive(int index) const = 0;
  virtual int powerUpNum(int index) const = 0;
  virtual void setPowerUpNum(int index, int count) = 0;
  virtual float powerUpProgress(int index) const = 0;
  virtual void setPowerUpProgress(int index, float progress) = 0;
  virtual void copyGaugeValsToHUD() = 0;

  // What an undo puts back. A player that keeps no rank or cash (a statistics run) may leave
  // these as they are.
  virtual int rank() const { return 0; }
  virtual float rankProgress() const { return 0; }
  virtual void setRank(int rank, float rankProgress) {}
  // The whole cash value at once, with its cash text rebuilt.
  virtual void setCash(int cash) {}
  // The bullets carried (value text -> the same text), changed in place by the ammo clip so
  // that the profile holds them at once; null when the player keeps none.
  virtual std::map<std::string, std::string>* bullets() { return nullptr; }
};

// Flags of the level (tSolitaire) that the rules read and set.
struct tLevelFlags {
  int LEVEL_STATUS = LEVEL_RUNNING;
  bool EXITCARDHIT = false;
  bool onForCleanSweep = true;
  bool wasPromotedThisLevel = false;
  bool bonusGiven = false;
  // The grid was cleared: the perfect pop-up, and the fireworks go up.
  bool gotPerfect = false;
  // No bullet may drop in this level any more.
  bool bulletAwarded = false;
  // The search power-up ended the level.
  bool searchDone = false;
  bool isPaused = false;
};

// Calls into the parts of the level built elsewhere (undo, awards, power-ups, bullets, the
// bonus wheel, sound, particles, help). Each does nothing until the level connects it.
struct tCardLevelHooks {
  // The level's sound player (sound set 3): playSnd(name, volume, rate, loop 0, pan 0).
  std::function<void(const std::string& name, double volume, double rate)> playSnd;
  // A sound looping until stopped by name (playSnd with loop 1, stopLoopedSound).
  std::function<void(const std::string& name, double volume, double rate)> playLoopedSnd;
  std::function<void(const std::string& name)> stopLoopedSnd;
  // A named effect of the level's effects library started at a point of the table.
  std::function<void(const std::string& effect, float x, float y)> addEffect;
  std::function<void(int eventId)> fireHelpEvent;
  // tUndo.addItem(kind, card, bullet, bonus): 1 removal, 2 draw, 3 wild card, 4 reveal,
  // 5 bullet fired, 6 wheel prize.
  std::function<void(int kind, const tCardPtr& card, const std::string& bullet, const std::shared_ptr<tBonus>& bonus)>
      addUndoItem;
  // The undo slot: whether tUndo.Undo would restore a move now, and running it.
  std::function<bool()> canUndo;
  std::function<void()> runUndo;
  // tAwards.addAward and tAwardFx.add.
  std::function<void(std::uint64_t award)> addAward;
  std::function<void(std::uint64_t award, int x, int y)> addAwardFx;
  // tCashTextHandler.add.
  std::function<void(int x, int y, int amount, bool aboveHUD)> addCashText;
  // The run-counter bars: moveIn, and the value that last joined the card map.
  std::function<void()> sidebarMoveIn;
  std::function<void(int value)> sidebarCardAdded;
  // The prize wheel: its token falling from a card, whether the wheel rests (State 1), and
  // whether the bonus handler is paying out a prize.
  std::function<void(const tCardPtr& card)> setBonusFalling;
  std::function<bool()> bonusWheelResting;
  std::function<bool()> bonusPrizeRunning;
  // Power-up slots of the level HUD, by power-up index.
  std::function<void(int index)> updatePowerups;
  std::function<void(int index)> doPowerUpEffect;
  std::function<void(int index, float progress, int count)> setGaugeValues;
  std::function<void(int index)> setGaugeUndoAlpha;
  std::function<int(int index)> gaugeMaxNum;
  // tAmmoClip.addFallingBullet: the value of a dropped bullet, or 0.
  std::function<int(int x, int y)> addFallingBullet;
  // tAmmoClip.removeBullet, and a fired bullet put back into the clip by an undo.
  std::function<void(const std::string& value)> removeBullet;
  std::function<void(const std::string& value)> returnBullet;
  // The GUI's mouse-click record: a left click this step, and forgetting it (btnReset).
  std::function<bool()> leftClick;
  std::function<void()> btnReset;
  // The tooltip's texts for this step.
  std::function<void(const std::u16string& header, const std::u16string& body)> setToolTip;
  // The level clock (tickClock, 10 ticks per second).
  std::function<int()> ticks;
};

// The card table of one level: grid, piles and statistics, with what they reach outside.
// The level owns it; the grid and the stack keep a plain pointer back to it.
struct tCardTable {
  std::shared_ptr<iCardPlayer> player;
  tCardLevelHooks hooks;
  tLevelFlags flags;
  std::shared_ptr<tCardGrid> grid;
  std::shared_ptr<tCardStack> stack;
  std::shared_ptr<tGameStats> stats;

  // Safe forms of the hooks, so a rule never checks whether one is connected.
  void playSnd(const std::string& name, double volume, double rate) const;
  // Rate drawn first from [rateLow, 1), then volume from [volumeLow, 1): the game's usual pair.
  void playSndVaried(const std::string& name, double rateLow, double volumeLow) const;
  void playLoopedSnd(const std::string& name, double volume, double rate) const;
  void stopLoopedSnd(const std::string& name) const;
  void addEffect(const std::string& effect, float x, float y) const;
  void fireHelpEvent(int id) const;
  void addUndoItem(int kind, const tCardPtr& card, const std::string& bullet,
                   const std::shared_ptr<tBonus>& bonus = nullptr) const;
  bool canUndo() const;
  void runUndo() const;
  void addAward(std::uint64_t award) const;
  void addAwardFx(std::uint64_t award, int x, int y) const;
  void addCashText(int x, int y, int amount, bool aboveHUD) const;
  void sidebarMoveIn() const;
  void sidebarCardAdded(int value) const;
  void setBonusFalling(const tCardPtr& card) const;
  bool bonusWheelResting() const;
  bool bonusPrizeRunning() const;
  void updatePowerups(int index) const;
  void doPowerUpEffect(int index) const;
  void setGaugeValues(int index, float progress, int count) const;
  void setGaugeUndoAlpha(int index) const;
  int gaugeMaxNum(int index) const;
  int addFallingBullet(int x, int y) const;
  void removeBullet(const std::string& value) const;
  void returnBullet(const std::string& value) const;
  bool leftClick() const;
  void btnReset() const;
  void setToolTip(const std::u16string& header, const std::u16string& body) const;
  int ticks() const;
};
