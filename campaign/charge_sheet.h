// The charge sheet shown after a case was closed on the police computer: the felon's sheet slides
// up onto the desk, a rubber stamp presses the verdict onto it and leaves.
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

class tChargeSheet {
 public:
  // The animation states; there is no state 2.
  static constexpr int WAITING = 0;
  static constexpr int SLIDING = 1;
  static constexpr int STAMP_COMING = 3;
  static constexpr int STAMP_PRESSING = 4;
  static constexpr int STAMP_LIFTING = 5;
  static constexpr int STAMP_LEAVING = 6;
  static constexpr int DONE = 7;

  // Where the sheet and the stamp start: below the screen (virtual height + 280).
  static constexpr float kOffScreenOffset = 600.0f + 280.0f;
  // The verdict is squeezed or stretched to this width whatever its text.
  static constexpr float kVerdictWidth = 220.0f;

  // convicted: the case ended with a warrant. Composes the sheet from crimeHandler's lastFelon
  // and lastCrimeString; the felon's portrait turns grey for good.
  static std::shared_ptr<tChargeSheet> Create(std::uint8_t convicted);

  // Runs the screen; 1 when the player left for the main menu, 0 after the continue button.
  std::uint8_t Play();
  // toMenu 1 from the pause page's quit, 0 from the continue button.
  void requestClose(int toMenu);
  // Freezes the animation and the game clock; the sounds already playing finish.
  void pause(int paused);
  void drawPausedOverlay() const;
  void updateLogic();
  void drawScreen();
  void DrawBackground() const;
  void buildChargesheet();
  void drawchargesheet() const;
  void drawStampImage() const;
  void drawStamp() const;
  // One step of the animation.
  void Update();

  bool isPaused() const { return paused.isPaused != 0; }

  tGameTiming timing;
  std::shared_ptr<tSoundHandler> audio;
  tScreenPause paused;
  tScreenFader fader;
  TImagePtr imgChargeSheet;
  TImagePtr background;
  TImagePtr imgStamp;
  int x = 256;
  int y = 256;
  float yOffset = kOffScreenOffset;
  float stampYOffset = kOffScreenOffset;
  tBodyText crimeText;
  int Status = WAITING;
  int _slideAt = 0;
  std::uint8_t REQUESTBACKTOMENU = 0;
  std::uint8_t continueClicked = 0;
  float stampTextWidth = 0.0f;
  float stampImageScale = 0.5f;
  float stampHeight = 1.0f;
  std::uint8_t isConvicted = 0;

 private:
  // buildChargesheet with the sheet centred on (256, 256) for the grab, then on the screen.
  void composeSheet();
  void playSound(const char* name) const;
  // Locale 3071 after a warrant, 3072 after a case closed without one.
  std::u16string verdictText() const;

  // Nothing is drawn while the window shows nothing, so the grab would hold an old picture: the
  // sheet is then composed at the first frame that shows.
  bool composePending_ = false;
};

// The charge sheet being shown, while its Play runs.
extern std::shared_ptr<tChargeSheet> chargeSheet;

// The screen loop's charge sheet: a new sheet for crimeHandler's last verdict in chargeSheet, its
// Play, and the sheet released again; returns what Play returned.
int runChargeSheet();
