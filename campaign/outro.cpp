/*
 * Runs the outro sequence through the shared sequence helpers and builds its greeting text. Play
 * loads, then starts, then runs the sequence loop, and always returns 0. startScreen builds the
 * text from the year of today's date and the player's name, shows the page, and resets the timing
 * and tick clock before it creates the scrolling background. It then fades in and picks the tick
 * of the first ambient sound. Each frame's logic and drawing go to sequence::stepSequence and
 * drawSequence, with empty extra steps.
 */
#include "campaign/outro.h"

#include <ctime>

#include "campaign/intro_outro_parts.h"
#include "fonts/utf8_text.h"
#include "gui/gui.h"
#include "gui/menu_pages.h"
#include "gui/screen_registry.h"
#include "platform/random.h"
#include "profiles/game_prefs.h"
#include "profiles/player_profile.h"
#include "shell/game_clock.h"
#include "shell/locale.h"

// This is the global outro instance.
std::shared_ptr<tOutro> outro;

// A date string of four characters or fewer is returned whole; a longer one gives its last four
// characters.
std::u16string yearOfDate(const std::string& formattedDate) {
  const std::u16string date = Utf8ToCharCodes(formattedDate);
  return date.size() <= 4 ? date : date.substr(date.size() - 4);
}

std::string todaysDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r fills the caller's std::tm instead of a shared buffer.
  localtime_r(&now, &local);
  char text[64] = {};
  // strftime returns 0 when the text does not fit in 64 characters, which gives an empty string.
  // %b follows the C locale's month names.
  const std::size_t length = std::strftime(text, sizeof text, "%d %b %Y", &local);
  return std::string(text, length);
}

// The "%%" between the name and the closing text is the paragraph break.
std::u16string outroText(const std::u16string& year, const std::u16string& playerName) {
  return year + u", " + fetchText(tOutro::YEAR_TEXT_ID) + u", " + playerName + u".%%" +
         fetchText(tOutro::CLOSING_TEXT_ID);
}

tOutro::tOutro() = default;

int tOutro::Play() {
  loadScreen();
  startScreen();
  sequence::runSequence(*this, SCREEN_OUTRO);
  return 0;
}

void tOutro::loadScreen() {
  sequence::loadSequence(*this, SCREEN_OUTRO, "outro.ogg", [] {});
}

void tOutro::startScreen() {
  if (gamePrefs) gamePrefs->refreshClsColor();
  // When no player is loaded, the greeting carries an empty name.
  const std::u16string name = currentPlayer ? currentPlayer->name : u"";
  sequence::setText(txt, txtYPos, txtYActualPos, outroText(yearOfDate(todaysDate()), name));
  audio->playSnd("outro_traffic", sequence::TRAFFIC_VOLUME, 1, 1, 0);
  if (gui) gui->GUIShowPage(PAGE_OUTRO, 1, 1, 1);
  timing.resetTiming();
  if (tickClock) tickClock->SetTicks(0);
  // Made only now: its pan and its birds are timed from the tick count just set to 0.
  background = tBigScrollingBackground::Create(1);
  fader->fadeIn(FADE_IN_SPEED);
  // The first ambient sound plays at a random tick between the sequence's minimum and maximum.
  _nextSoundAt = RandomInt(sequence::AMBIENT_MIN_TICKS, sequence::AMBIENT_MAX_TICKS);
}

// The fade out is four times slower than the fade in (0.005 against 0.02).
void tOutro::requestContinue() {
  skipClicked = 1;
  fader->fadeOut(FADE_OUT_SPEED);
  if (gui) gui->GUI_RESET();
}

void tOutro::doAmbientSound() { sequence::doAmbientSound(audio.get(), _nextSoundAt, "ambient_out_"); }

void tOutro::updateTextPos() { sequence::riseText(txtYActualPos, txtYPos); }

void tOutro::drawOverlay() const { sequence::drawOverlay(imgOverlay); }

void tOutro::pause(int paused) { pauseState.pause(paused, 1, timing, audio.get()); }

void tOutro::drawPausedOverlay() const { sequence::drawPausedOverlay(); }

void tOutro::drawTxt() const { sequence::drawText(txt, txtYActualPos, TEXT_ALPHA); }

void tOutro::updateLogic() {
  sequence::stepSequence(*this, [] {});
}

void tOutro::drawScreen() {
  sequence::drawSequence(*this, [] {});
}
