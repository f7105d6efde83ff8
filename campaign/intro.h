// The intro that opens the campaign's first day: the city panorama on an old television, the
// text rising to the middle, and an end by itself 20 seconds after the text has settled, counted
// down on the skip button.
#pragma once

#include <memory>

#include "campaign/intro_outro_parts.h"

class tIntro : public tSequenceScreen {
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
  void updateTVLineX();
  void drawNoise() const;
  void drawTVLine() const;
  void updateTextPos();
  void updateNoise();
  void updateLogic();
  void drawScreen();

  int _ExitAt = 0;

 private:
  void startScreen();
  void showCountdown();
};

// The seconds left on the countdown: whole seconds rounded up, never below 0.
int countdownSeconds(int exitAt, int ticksNow);

extern std::shared_ptr<tIntro> intro;
