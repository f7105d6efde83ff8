// The intro that opens the campaign's first day: the city panorama on an old television, the
// text rising to the middle, and an end by itself 20 seconds after the text has settled, counted
// down on the skip button.
#pragma once

#include <cstdint>
#include <memory>

#include "campaign/big_scrolling_background.h"
#include "gui/screen_pause.h"
#include "platform/image.h"
#include "shell/body_text.h"
#include "shell/game_timing.h"
#include "shell/screen_fader.h"
#include "shell/sound_handler.h"

class tIntro {
 public:
  static constexpr int SOUND_SET = 10;
  static constexpr int CHANNELS = 10;
  static constexpr int TEXT_ID = 8001;
  static constexpr int SKIP_WORD_ID = 2495;
  // Ticks of the tick clock from the text settling to the end.
  static constexpr int COUNTDOWN_TICKS = 200;
  static constexpr float FADE_IN_SPEED = 0.02f;
  static constexpr float FADE_OUT_SPEED = 0.01f;
  static constexpr float TEXT_ALPHA = 0.9f;
  static constexpr float NOISE_ALPHA = 0.4f;
  static constexpr float TV_LINE_WIDTH = 8;

  tIntro();

  // Always 0.
  int Play();
  void requestContinue();
  void updateTVLineX();
  void doAmbientSound();
  void drawNoise() const;
  void drawTVLine() const;
  void updateTextPos();
  void updateNoise();
  void drawOverlay() const;
  void pause(int paused);
  void drawPausedOverlay() const;
  void drawTxt() const;
  void updateLogic();
  void drawScreen();

  tGameTiming timing;
  std::shared_ptr<tBigScrollingBackground> background;
  TImagePtr imgOverlay;
  TImagePtr imgTVLine;
  TImagePtr imgNoise;
  tScreenPause pauseState;  // isPaused, _timerPausedAt
  int _ExitAt = 0;
  tSoundHandlerPtr audio;
  std::unique_ptr<tScreenFader> fader;
  tBodyText txt;
  int txtYPos = 0;
  float txtYActualPos = 0;
  float tvLineX = -1;  // -1: no line
  int tvLineOffAt = 0;
  float tvLineXSpeed = 0;
  int noiseX = 0;
  int noiseY = 0;
  int _nextSoundAt = 0;
  std::uint8_t skipClicked = 0;

 private:
  void loadScreen();
  void startScreen();
  void showCountdown();
};

// The seconds left on the countdown: whole seconds rounded up, never below 0.
int countdownSeconds(int exitAt, int ticksNow);

extern std::shared_ptr<tIntro> intro;
