// The newspaper front page that opens every case: composed once into one picture (masthead,
// lead story around the crime, two short reports, the crime box), which spins in from the
// centre of the screen, lands slightly tilted and waits for the continue button.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gui/screen_pause.h"
#include "platform/image.h"
#include "shell/body_text.h"
#include "shell/game_timing.h"
#include "shell/screen_fader.h"

class tSoundHandler;

// What the front page tells about the open case.
struct tFrontPageFacts {
  std::u16string crimeName;
  int suspectCount = 0;
  int requiredCash = 0;
};
// The open case as the case handler and the player's profile hold it.
tFrontPageFacts openCaseFacts();

class tNewsPaper {
 public:
  static constexpr int STATUS_WAITING = 0;
  static constexpr int STATUS_SPINNING = 1;
  static constexpr int STATUS_LANDED = 2;

  // Composes the front page for the open case.
  static std::shared_ptr<tNewsPaper> Create();
  static std::shared_ptr<tNewsPaper> Create(const tFrontPageFacts& facts);

  // True when the player left for the main menu, false after the continue button.
  bool Play();
  void requestClosePaper(int toMenu);
  void pause(int paused, int allChannels);
  void drawPausedOverlay() const;
  void updateLogic();
  void updatePaper();
  void drawScreen();
  void DrawBackground() const;
  void buildNewspaper();
  // Composes the page now if it could not be drawn before.
  void composeWhenShown();
  void drawNewspaper() const;
  void drawTitle() const;

  // The random texts of the page, drawn in a fixed order from the shared generator.
  void composeTexts(const tFrontPageFacts& facts);

  tGameTiming timing;
  std::shared_ptr<tSoundHandler> audio;
  tScreenPause paused;
  tScreenFader fader;
  // The empty page, and the composed front page made from it.
  TImagePtr emptyPage;
  TImagePtr imgNewspaper;
  // False while the page could not be drawn (the window was minimised as it was composed); the
  // first frame the window shows again composes it.
  bool pageComposed = false;
  TImagePtr spinPaper;
  TImagePtr background;
  int x = 256;
  int y = 256;
  tBodyText head1, body1, head2, body2, head3, body3, crimeText;
  // Whether the page has the two short reports (none when the locale has no reports).
  bool hasArticles = false;
  int continueOnPage = 0;
  int Status = STATUS_WAITING;
  float spinAngle = 0;
  int spinSpeed = 15;
  float growSpeed = 0.01f;
  float scale = 0;
  int _spinAt = 0;
  std::uint8_t REQUESTBACKTOMENU = 0;
  std::uint8_t continueClicked = 0;
  tFrontPageFacts facts;

  bool isPaused() const { return paused.isPaused != 0; }
};

extern std::shared_ptr<tNewsPaper> newsPaper;
