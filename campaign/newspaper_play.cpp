// The newspaper screen running: the paper waits, spins in growing from the centre, lands
// slightly tilted and stays until the continue button or the pause page's quit.
#include <cmath>

#include "campaign/newspaper.h"
#include "campaign/paper_screen_run.h"
#include "gui/gui.h"
#include "gui/help_system.h"
#include "gui/menu_pages.h"
#include "gui/screen_registry.h"
#include "platform/graphics.h"
#include "profiles/game_prefs.h"
#include "shell/current_screen.h"
#include "shell/draw_routines.h"
#include "shell/game_clock.h"
#include "shell/music_handler.h"
#include "shell/screen_frame.h"
#include "shell/sound_handler.h"

namespace {

// These are the sound set and channel count passed to tSoundHandler::Create in Play.
constexpr int kNewspaperPlaySoundSet = 7;
constexpr int kNewspaperPlaySoundChannels = 2;
// The same speed is used for the fade in and for the closing fade out.
constexpr float kNewspaperPlayFadeSpeed = 0.1f;
// 1.5 seconds on the 10-per-second game clock.
constexpr int kTicksBeforeSpin = 15;
// This help event is fired on every update while the paper lies landed, until continue is clicked.
constexpr int kHelpLanded = 5001;
// The landed page's rotation, given in the same angle argument that spinAngle fills while
// spinning.
constexpr float kLandedTilt = -3;
// The front page is drawn tiny under the spinning picture, which stands for it until it lands.
constexpr float kPageScaleWhileSpinning = 0.1f;
// The spinning picture is drawn 12.5 times the size of the page under it (1.25 / 0.1).
constexpr float kSpinPaperScale = 1.25f;

// When there is no tick clock, this returns 0.
int ticks() { return tickClock ? tickClock->Ticks() : 0; }

}  // namespace

// Play returns true when the player left for the main menu.
bool tNewsPaper::Play() {
  currentScreen = SCREEN_NEWSPAPER;
  audio = tSoundHandler::Create(kNewspaperPlaySoundSet, kNewspaperPlaySoundChannels);
  musicHandler::cacheTrack("newinvestigation.ogg", false, true);
  paperScreen::showPageFromTickZero(PAGE_NEWSPAPER, timing);
  // This must follow showPageFromTickZero, which sets the ticks to 0, so the spin starts 15 ticks
  // after the page is shown.
  _spinAt = ticks() + kTicksBeforeSpin;
  fader.fadeIn(kNewspaperPlayFadeSpeed);

  tScreenHooks hooks;
  hooks.isPaused = [this] { return isPaused(); };
  hooks.pause = [this](int p, int allChannels) { pause(p, allChannels); };
  hooks.requestClosePaper = [this](int toMenu) { requestClosePaper(toMenu); };
  // This blocks until continue or the menu has been requested and the fade out has ended;
  // runUntilClosed then kills the screen's sounds.
  paperScreen::runUntilClosed(*this, SCREEN_NEWSPAPER, std::move(hooks));
  return REQUESTBACKTOMENU != 0;
}

// continueClicked is set on the way to the menu too. That makes the suspend check in updateLogic
// skip the pause page, and it lets the frame loop finish once the fade ends.
void tNewsPaper::requestClosePaper(int toMenu) {
  if (gui) gui->GUI_RESET();
  if (toMenu) REQUESTBACKTOMENU = 1;
  continueClicked = 1;
  fader.fadeOut(kNewspaperPlayFadeSpeed);
}

void tNewsPaper::pause(int pausedNow, int allChannels) {
  paused.pause(pausedNow, allChannels, timing, audio.get());
}

// runScreenStep runs the screen's own step together with the shared fader. While the app is
// suspended, the paper stops updating and the pause page is shown, unless the paper is already
// closing.
void tNewsPaper::updateLogic() {
  tScreenParts screen;
  screen.kind = eScreenKind::NEWSPAPER;
  screen.fader = &fader;
  screen.own = [this] {
    if (isPaused()) return;
    if (!IsAppSuspended()) {
      updatePaper();
    } else if (!continueClicked && !REQUESTBACKTOMENU) {
      pause(1, 1);
      gui->GUIDisablePage(PAGE_NEWSPAPER);
      gui->GUIShowPage(PAGE_PAUSE_MENU, 0, 1, 1);
    }
  };
  runScreenStep(screen);
}

void tNewsPaper::updatePaper() {
  // This fires again on every update while the paper is landed.
  if (Status == STATUS_LANDED && !continueClicked && helpSystem) helpSystem->fireEvent(kHelpLanded);
  if (Status == STATUS_WAITING && ticks() >= _spinAt) {
    Status = STATUS_SPINNING;
    audio->playSnd("newspaper_spin", 1, 1, 1, 0);
  }
  if (Status == STATUS_SPINNING) {
    // The angle grows by spinSpeed each update, and fmod keeps it below 360.
    spinAngle = std::fmod(spinAngle + float(spinSpeed), 360.0f);
    // Summed in 32-bit floats the scale stays just below 1 after 100 steps: it lands on the 101st.
    scale = float(scale + growSpeed);
    // Clamping to 1 and switching to LANDED stops any further growth and swaps the looping spin
    // sound for the landing sound.
    if (scale >= 1) {
      scale = 1;
      Status = STATUS_LANDED;
      audio->stopLoopedSound("newspaper_spin");
      audio->playSnd("newspaper_land", 1, 1, 0, 0);
    }
  }
}

void tNewsPaper::drawScreen() {
  composeWhenShown();
  DrawBackground();
  drawNewspaper();
  // The page is also darkened while it heads back to the menu, not only while paused.
  if (isPaused() || REQUESTBACKTOMENU) drawPausedOverlay();
  tScreenParts screen;
  screen.kind = eScreenKind::NEWSPAPER;
  screen.fader = &fader;
  drawScreenOverlays(screen);
}

void tNewsPaper::DrawBackground() const {
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, 1, 1, 1);
  // The background is stretched over the whole 800 x 600 screen.
  if (background) DrawImageStretched(background, 0, 0, 800, 600);
}

void tNewsPaper::drawNewspaper() const {
  const auto fx = float(x), fy = float(y);
  if (Status == STATUS_SPINNING) {
    // The real page is drawn at a tenth of the current scale and shares the spin angle, so it
    // grows under the spinning picture.
    setDrawState(EBlend::ALPHA, 255, 255, 255, spinAngle, scale * kPageScaleWhileSpinning,
                 scale * kPageScaleWhileSpinning, 1);
    drawIfLoaded(imgNewspaper, fx, fy);
    // Only the scale changes here; the angle and blend set above still apply to the spinning
    // picture.
    SetDrawScale(scale * kSpinPaperScale, scale * kSpinPaperScale);
    drawIfLoaded(spinPaper, fx, fy);
  } else if (Status == STATUS_LANDED) {
    setDrawState(EBlend::ALPHA, 255, 255, 255, kLandedTilt, scale, scale, 1);
    drawIfLoaded(imgNewspaper, fx, fy);
  }
}

void tNewsPaper::drawPausedOverlay() const {
  // Black at half alpha is drawn over the whole screen.
  setDrawState(EBlend::ALPHA, 0, 0, 0, 0, 1, 1, 0.5f);
  DrawRect(0, 0, 800, 600);
}
