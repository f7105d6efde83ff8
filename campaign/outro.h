// The outro after the last case: the coloured city panorama, a text that greets the player by
// name with the year, rising to the middle, until the player presses continue.
#pragma once

#include <memory>
#include <string>

#include "campaign/intro_outro_parts.h"

// imgTVLine and imgNoise stay empty.
class tOutro : public tSequenceScreen {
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
  void updateTextPos();
  void updateLogic();
  void drawScreen();

 private:
  void startScreen();
};

// The year of a date as the platform formats it ("%d %b %Y"): its last four characters.
std::u16string yearOfDate(const std::string& formattedDate);
// Today's date formatted "%d %b %Y".
std::string todaysDate();
// year, locale 8002, the player's name and a paragraph break before locale 8003.
std::u16string outroText(const std::u16string& year, const std::u16string& playerName);

extern std::shared_ptr<tOutro> outro;
