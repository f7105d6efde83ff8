#include "campaign/outro.h"

#include <ctime>

#include "campaign/intro_outro_parts.h"
#include "fonts/utf8_text.h"
#include "gui/gui.h"
#include "gui/menu_pages.h"
#include "platform/random.h"
#include "profiles/game_prefs.h"
#include "profiles/player_profile.h"
#include "shell/current_screen.h"
#include "shell/game_clock.h"
#include "shell/locale.h"

std::shared_ptr<tOutro> outro;

namespace {

std::u16string textOf(int id) { return locale ? locale->fetch(id) : u""; }

}  // namespace

std::u16string yearOfDate(const std::string& formattedDate) {
  const std::u16string date = Utf8ToCharCodes(formattedDate);
  return date.size() <= 4 ? date : date.substr(date.size() - 4);
}

std::string todaysDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[64] = {};
  const std::size_t length = std::strftime(text, sizeof text, "%d %b %Y", &local);
  return std::string(text, length);
}

std::u16string outroText(const std::u16string& year, const std::u16string& playerName) {
  return year + u", " + textOf(tOutro::YEAR_TEXT_ID) + u", " + playerName + u".%%" +
         textOf(tOutro::CLOSING_TEXT_ID);
}

tOutro::tOutro()
    : tSequenceScreen({SCREEN_OUTRO, "outro.ogg", SOUND_SET, CHANNELS, FADE_OUT_SPEED, TEXT_ALPHA, "ambient_out_"}) {}

int tOutro::Play() {
  loadScreen([this] { imgOverlay = sequence::loadPicture("overlay.png"); });
  startScreen();
  run([this] { updateLogic(); }, [this] { drawScreen(); });
  return 0;
}

void tOutro::startScreen() {
  if (gamePrefs) gamePrefs->refreshClsColor();
  const std::u16string name = currentPlayer ? currentPlayer->name : u"";
  sequence::setText(txt, txtYPos, txtYActualPos, outroText(yearOfDate(todaysDate()), name));
  audio->playSnd("outro_traffic", sequence::TRAFFIC_VOLUME, 1, 1, 0);
  if (gui) gui->GUIShowPage(PAGE_OUTRO, 1, 1, 1);
  timing.resetTiming();
  if (tickClock) tickClock->SetTicks(0);
  // Made only now: its pan and its birds are timed from the tick count just set to 0.
  background = tBigScrollingBackground::Create(1);
  fader->fadeIn(FADE_IN_SPEED);
  _nextSoundAt = RandomInt(sequence::AMBIENT_MIN_TICKS, sequence::AMBIENT_MAX_TICKS);
}

void tOutro::updateTextPos() { sequence::riseText(txtYActualPos, txtYPos); }

void tOutro::updateLogic() {
  stepLogic([this] {
    updateTextPos();
    background->Update();
    background->updateBirds();
    doAmbientSound();
  });
}

void tOutro::drawScreen() {
  drawFrame([] {});
}
