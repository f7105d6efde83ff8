// The outro after the last case: the coloured city panorama, a text that greets the player by
// name with the year, rising to the middle, until the player presses continue.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "campaign/big_scrolling_background.h"
#include "gui/screen_pause.h"
#include "platform/image.h"
#include "shell/body_text.h"
#include "shell/game_timing.h"
#include "shell/screen_fader.h"
#include "shell/sound_handler.h"

class tOutro {
 public:
  static constexpr int SOUND_SET = 11;
  static constexpr int CHANNELS = 10;
  static constexpr int YEAR_TEXT_ID = 8002;
  static constexpr int CLOSING_TEXT_ID = 8003;
  static constexpr float FADE_IN_SPEED = 0.02f;
  static constexpr float FADE_OUT_SPEED = 0.005f;
  static constexpr float TEXT_ALPHA = 0.75f;

  tOutro();

  // Always 0.
  int Play();
  void requestContinue();
  void doAmbientSound();
  void updateTextPos();
  void drawOverlay() const;
  void pause(int paused);
  void drawPausedOverlay() const;
  void drawTxt() const;
  void updateLogic();
  void drawScreen();

  tGameTiming timing;
  std::shared_ptr<tBigScrollingBackground> background;
  TImagePtr imgOverlay;
  TImagePtr imgTVLine;  // stays empty
  TImagePtr imgNoise;   // stays empty
  tScreenPause pauseState;  // isPaused, _timerPausedAt
  tSoundHandlerPtr audio;
  std::unique_ptr<tScreenFader> fader;
  tBodyText txt;
  int txtYPos = 0;
  float txtYActualPos = 0;
  // Kept with the intro's layout; the outro has no television line or noise.
  float tvLineX = -1;
  int tvLineOffAt = 0;
  float tvLineXSpeed = 0;
  int noiseX = 0;
  int noiseY = 0;
  int _nextSoundAt = 0;
  std::uint8_t skipClicked = 0;

 private:
  void loadScreen();
  void startScreen();
};

// The year of a date as the platform formats it ("%d %b %Y"): its last four characters.
std::u16string yearOfDate(const std::string& formattedDate);
// Today's date formatted "%d %b %Y".
std::string todaysDate();
// year, locale 8002, the player's name and a paragraph break before locale 8003.
std::u16string outroText(const std::u16string& year, const std::u16string& playerName);

extern std::shared_ptr<tOutro> outro;
