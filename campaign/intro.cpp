/*
 * Runs the intro. Play loads the pictures and music, then sets up the text, traffic sound, GUI
 * page and fade-in. It then hands the frames to the shared sequence runner, which receives the
 * intro's extras, a wandering TV line and noise. updateTextPos raises the text, and once it
 * settles it counts down on the skip button and calls requestContinue when time is up.
 * requestContinue also serves the skip, and skipClicked keeps it from being triggered twice.
 */
#include "campaign/intro.h"

#include <cmath>
#include <string>

#include "campaign/intro_outro_parts.h"
#include "fonts/utf8_text.h"
#include "gui/gui.h"
#include "gui/menu_pages.h"
#include "gui/screen_registry.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "profiles/game_prefs.h"
#include "shell/draw_routines.h"
#include "shell/game_clock.h"
#include "shell/locale.h"

std::shared_ptr<tIntro> intro;

namespace {

int introTicksNow() { return tickClock ? tickClock->Ticks() : 0; }

}  // namespace

// Ten ticks make a second, rounded up: exitAt 200 and now 145 leave 55 ticks, and (55 + 9) / 10 =
// 6.
int countdownSeconds(int exitAt, int introTicksNow) {
  const int left = exitAt - introTicksNow;
  return left <= 0 ? 0 : (left + 9) / 10;
}

tIntro::tIntro() = default;

int tIntro::Play() {
  loadScreen();
  startScreen();
  sequence::runSequence(*this, SCREEN_INTRO);
  return 0;
}

void tIntro::loadScreen() {
  sequence::loadSequence(*this, SCREEN_INTRO, "intro.ogg", [this] {
    imgTVLine = sequence::loadPicture("tvline.png");
    imgNoise = sequence::loadPicture("noise.png");
  });
}

void tIntro::startScreen() {
  if (gamePrefs) gamePrefs->refreshClsColor();
  sequence::setText(txt, txtYPos, txtYActualPos, locale ? locale->fetch(TEXT_ID) : u"");
  if (gui) gui->GUIShowPage(PAGE_INTRO, 1, 1, 1);
  // The tick clock restarts at 0, so ambient times and the countdown count from the start of the
  // screen.
  if (tickClock) tickClock->SetTicks(0);
  _nextSoundAt = RandomInt(sequence::AMBIENT_MIN_TICKS, sequence::AMBIENT_MAX_TICKS);
  background = tBigScrollingBackground::Create(0);
  // The traffic sound is played looping, under the random ambient sounds.
  audio->playSnd("intro_traffic", sequence::TRAFFIC_VOLUME, 1, 1, 0);
  timing.resetTiming();
  fader->fadeIn(FADE_IN_SPEED);
}

void tIntro::requestContinue() {
  skipClicked = 1;
  fader->fadeOut(FADE_OUT_SPEED);
  if (gui) gui->GUI_RESET();
}

// When no line is shown, each call has a one-in-ten chance to start one. The line appears at least
// 50 pixels from the edges and drifts 0.2 to 1 pixel per step in a random direction. It stays 1 to
// 10 ticks, and then goes back to -1.
void tIntro::updateTVLineX() {
  const int now = introTicksNow();
  if (tvLineX == -1) {
    if (RandomInt(1, 10) != 5) return;
    tvLineX = float(RandomInt(50, int(GetVirtualWidth() - 50)));
    tvLineOffAt = now + RandomInt(1, 10);
    tvLineXSpeed = float(RandomDouble(0.2, 1.0));
    if (RandomInt(0, 1) == 1) tvLineXSpeed = -tvLineXSpeed;
    return;
  }
  if (now < tvLineOffAt)
    tvLineX += tvLineXSpeed;
  else
    tvLineX = -1;
}

void tIntro::doAmbientSound() { sequence::doAmbientSound(audio.get(), _nextSoundAt, "ambient_"); }

void tIntro::drawNoise() const {
  // Tiling ignores the scale.
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, 2, 2, NOISE_ALPHA);
  if (imgNoise) TileImage(imgNoise, float(noiseX), float(noiseY));
}

void tIntro::drawTVLine() const {
  if (tvLineX == -1) return;
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, 1, 1, float(RandomDouble(0.5, 1.0)));
  if (imgTVLine) DrawImageStretched(imgTVLine, tvLineX, 0, TV_LINE_WIDTH, GetVirtualHeight());
}

void tIntro::updateTextPos() {
  if (!sequence::riseText(txtYActualPos, txtYPos)) return;
  // Set only the first time the text is found settled, so later steps count against the same end.
  if (_ExitAt == 0) _ExitAt = introTicksNow() + COUNTDOWN_TICKS;
  // After a skip, neither the countdown text nor a second requestContinue happens.
  if (skipClicked) return;
  showCountdown();
  if (introTicksNow() > _ExitAt) requestContinue();
}

void tIntro::showCountdown() {
  if (!gui) return;
  const std::u16string seconds = Utf8ToCharCodes(std::to_string(countdownSeconds(_ExitAt, introTicksNow())));
  const std::u16string word = locale ? locale->fetch(SKIP_WORD_ID) : u"";
  gui->GUISetGadgetText(INTRO_SKIP, word + u" (" + seconds + u")");
}

void tIntro::updateNoise() {
  // The offset is new at each step, so the tiled noise flickers.
  noiseX = RandomInt(0, int(GetVirtualWidth()));
  noiseY = RandomInt(0, int(GetVirtualHeight()));
}

void tIntro::drawOverlay() const { sequence::drawOverlay(imgOverlay); }

void tIntro::pause(int paused) { pauseState.pause(paused, 1, timing, audio.get()); }

void tIntro::drawPausedOverlay() const { sequence::drawPausedOverlay(); }

void tIntro::drawTxt() const { sequence::drawText(txt, txtYActualPos, TEXT_ALPHA); }

void tIntro::updateLogic() {
  sequence::stepSequence(*this, [this] {
    updateTVLineX();
    updateNoise();
  });
}

void tIntro::drawScreen() {
  sequence::drawSequence(*this, [this] {
    drawTVLine();
    drawNoise();
  });
}
