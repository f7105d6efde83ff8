// The police computer: the suspects of the open case, the culprit's clues to match against them,
// and the warrant or the closing of the case.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "campaign/assign_clues.h"
#include "campaign/computer_links.h"
#include "campaign/computer_off.h"
#include "campaign/lineup_panel.h"
#include "campaign/warrant_buttons.h"
#include "campaign/warrant_path.h"
#include "gui/screen_pause.h"
#include "platform/collision.h"
#include "shell/body_text.h"
#include "shell/game_timing.h"
#include "shell/screen_fader.h"

class tSoundHandler;
struct tHelpComputerView;

class tComputer {
 public:
  static constexpr int kFelonClueSlots = kCulpritClueRows;
  // The collision layer (mask) of the panels.
  static constexpr std::uint32_t kPanelLayer = 32;
  enum { ON_IDLE = 0, POWERING_ON = 1, POWERING_OFF = 2 };
  enum { VERDICT_NONE = 0, VERDICT_WARRANT = 1, VERDICT_CLOSED = 2 };

  // One computer per headquarters object; the links are how it hands back.
  static std::shared_ptr<tComputer> Create(const tComputerLinks& links);

  // Rebuilds every panel from the open case and the player's clues (the map calls this as it
  // opens).
  void resetPanels();
  // Runs the screen until the player leaves it; always 0.
  int Play();
  // 1 when a clue the player holds could be matched to a suspect now.
  int canCluesBeAssigned();
  // 1 warrant, 2 case closed without one (the close-case confirmation calls this with 2).
  void doConviction(int verdict);
  void pause(int paused, int allChannels);
  void requestMenu();

  // Case rules
  std::int64_t checkPlaqueAwards();
  void createSuspectPanels();
  void assignCluesToSuspects();
  void createBigPanel();
  void createCrimeNamePanel();
  void createInfoPanels();
  void createFelonCluePanels();
  std::uint8_t isClueAssigned(int traitID) const;
  void removeFelonPanel(const tSuspectPanelPtr& panel);
  void purgeSmallFelonPanels();
  void updateFelon(std::uint8_t showHelp);
  void clickCheck();
  void pickUpClue();
  void checkMouseRelease();

  // Screen
  void updateGlowAlpha();
  void refreshCollisionLayer();
  void updateHover();
  void updateInfoIconHover();
  void turnOn();
  void turnOff();
  void updateBorders();
  void doStartupEvents();
  void updateLogic();
  void drawScreen();
  // What the help text of a matching clue reads from the panels.
  tHelpComputerView helpView() const;

  // Drawing
  void DrawBackground();
  void drawTitle();
  void drawCrimePanel();
  void drawInfoPanels();
  void drawSuspectPanels();
  void drawFelonPanels();
  void drawBigPanel();
  void drawHeldClue();
  void drawBorders();
  void drawPausedOverlay();
  void drawSuspectBox(const tSuspectPanelPtr& panel, std::uint8_t highlighted, int x, int y, int w, int h,
                      std::uint8_t held);
  void drawGlow(const tSuspectPanelPtr& panel);

  // The panel registered on the collision layer under id, or null.
  tSuspectPanelPtr panelOfId(tCollisionId id) const;
  // The first panel under the pointer on the collision layer, or null.
  tSuspectPanelPtr panelUnderPointer() const;

  tGameTiming timing;
  TImagePtr imgBackground, imgPhotoFrame, imgSuspectBorder, imgHeldClue, imgGlowBorder, imgInfoIcons;
  std::shared_ptr<tComputerOff> offButton;
  std::uint8_t isPaused = 0;
  int _timerPausedAt = 0;
  std::uint8_t BACKTOMENU = 0;
  std::uint8_t BACKTODESK = 0;
  int CONVICTED = 0;
  tScreenFader fader;
  std::shared_ptr<tSoundHandler> audio;
  std::vector<tSuspectPanelPtr> suspectPanels;
  tSuspectPanelPtr suspectPanelOver, felonClueOver;
  tSuspectPanelPtr bigPanel, bigPanelClue1, bigPanelClue2;
  tSuspectPanelPtr bigFelonPanel;
  std::array<tSuspectPanelPtr, kFelonClueSlots> smallFelonPanel{};
  tSuspectPanelPtr crimeNamePanel;
  tCharacterProfilePtr felonChar;
  tSuspectPanelPtr selectedSuspectBox;
  tSuspectPanelPtr info_warrantCost, info_crimesSolved;
  tSuspectPanelPtr felonClueHeld;
  int heldClueXOff = 0;
  int heldClueYOff = 0;
  int heldClueStartY = 0;
  int borderY = 0;
  std::uint8_t onState = ON_IDLE;
  std::shared_ptr<tAssignClues> assignClues;
  std::shared_ptr<tWarrantButtons> warrantButtons;
  tBodyText warrantText;
  float primeSuspectAlpha = 0;
  std::uint8_t clueJustFound = 0;
  tComputerLinks links;
  // Every sound of the computer's own set goes through here (by default onto audio).
  std::function<void(const std::string& name)> playSound;

 private:
  void playSnd(const std::string& name);
  // "<text 2001> <the culprit's side of the suspect's trait>." for the detail panel's match row.
  std::u16string culpritSideText(const tCharacterProfile& suspect) const;
  void ruleOut(const tSuspectPanelPtr& suspectPanel, const tSuspectPanelPtr& culpritClue);
  void showMatchOnBigPanel(const tCharacterProfile& suspect);
  void selectSuspect(const tSuspectPanelPtr& panel);
  void onWarrantButton();
  bool runOneFrameAndDecide();
  void afterWarrant();
  void afterCaseClosed();
  void handBackToMap();
  tScreenPause pauseState_;
};
