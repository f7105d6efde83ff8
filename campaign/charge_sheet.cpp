/*
 * Drives the charge sheet screen. Create loads the pictures and composes the sheet; Play sets up
 * sound and music, starts the page clock and the fade, and runs the paper screen loop until
 * requestClose fades it out. Each logic step calls Update, which moves Status from WAITING through
 * the slide and the stamp's fall, press, lift and exit to DONE. runChargeSheet holds the sheet in
 * the global chargeSheet only while Play runs.
 */
#include "campaign/charge_sheet.h"

#include "campaign/campaign_end.h"
#include "campaign/crime_handler.h"
#include "campaign/paper_screen_run.h"
#include "gui/gui.h"
#include "gui/menu_pages.h"
#include "gui/screen_registry.h"
#include "platform/graphics.h"
#include "profiles/game_prefs.h"
#include "shell/current_screen.h"
#include "shell/game_clock.h"
#include "shell/game_fonts.h"
#include "shell/game_paths.h"
#include "shell/loader.h"
#include "shell/locale.h"
#include "shell/music_handler.h"
#include "shell/screen_frame.h"
#include "shell/sound_handler.h"
#include "shell/tooltip.h"

std::shared_ptr<tChargeSheet> chargeSheet;

namespace {

constexpr int kSoundSet = 8;
constexpr int kChannels = 2;
constexpr float kFadeSpeed = 0.1f;
// Ticks of the game clock (1.5 seconds) before the sheet starts to slide.
constexpr int kSlideDelayTicks = 15;
constexpr int kVerdictConvicted = 3071;
constexpr int kVerdictClosed = 3072;

TImagePtr loadPicture(const char* file) { return LoadImage(dataPath + "graphics/chargesheet/" + file); }

}  // namespace

std::shared_ptr<tChargeSheet> tChargeSheet::Create(std::uint8_t convicted) {
  auto sheet = std::make_shared<tChargeSheet>();
  sheet->fader = tScreenFader();
  sheet->imgChargeSheet = loadPicture("chargesheet.png");
  if (sheet->imgChargeSheet) CentreImageHandle(sheet->imgChargeSheet);
  sheet->background = loadPicture("background.png");
  if (sheet->background) SetImageHandle(sheet->background, 0, 0);
  sheet->imgStamp = loadPicture("stamp.png");
  if (sheet->imgStamp) CentreImageHandle(sheet->imgStamp);

  // Both start below the screen; Update brings the sheet and then the stamp to offset 0.
  sheet->yOffset = sheet->stampYOffset = kOffScreenOffset;
  sheet->isConvicted = convicted;
  // While the window shows nothing, composing waits for drawScreen, and x, y are set to the screen
  // centre meanwhile.
  if (IsWindowShowingNothing()) {
    sheet->x = 400;
    sheet->y = 300;
    sheet->composePending_ = true;
  } else {
    sheet->composeSheet();
  }
  // Measured once at scale 1 for drawStampImage to divide by; it stays 0 without a font, and then
  // no verdict is drawn.
  sheet->stampTextWidth = newsBodyFont ? float(newsBodyFont->GetTxtWidth(sheet->verdictText())) : 0.0f;
  return sheet;
}

void tChargeSheet::composeSheet() {
  // buildChargesheet draws at x, y, so the sheet is first centred on the 512 x 512 grab area, then
  // moved to the 800 x 600 screen centre.
  x = 256;
  y = 256;
  buildChargesheet();
  x = 400;
  y = 300;
  composePending_ = false;
}

std::uint8_t tChargeSheet::Play() {
  if (loader) loader->Reset();
  currentScreen = SCREEN_CHARGESHEET;
  if (toolTip) toolTip->Clear();
  setLoaderValue(3.0f);
  audio = tSoundHandler::Create(kSoundSet, kChannels);
  setLoaderValue(6.0f);
  // The track follows wasLastFelonConvicted, while the sheet's texts follow the isConvicted that
  // Create was given.
  const bool convicted = crimeHandler && crimeHandler->wasLastFelonConvicted == 1;
  musicHandler::cacheTrack(convicted ? "charged.ogg" : "closed.ogg", true, false);
  setLoaderValue(10.0f);
  paperScreen::showPageFromTickZero(PAGE_CHARGE_SHEET, timing);
  // The slide starts kSlideDelayTicks after the current tick; without a tick clock, Update never
  // leaves WAITING.
  _slideAt = (tickClock ? tickClock->Ticks() : 0) + kSlideDelayTicks;
  fader.fadeIn(kFadeSpeed);

  tScreenHooks hooks;
  hooks.isPaused = [this] { return isPaused(); };
  hooks.pause = [this](int p, int) { pause(p); };
  hooks.requestClose = [this](int toMenu) { requestClose(toMenu); };
  paperScreen::runUntilClosed(*this, SCREEN_CHARGESHEET, std::move(hooks));
  // The flag requestClose set: 1 after the quit to the menu, 0 after continue.
  return REQUESTBACKTOMENU;
}

void tChargeSheet::requestClose(int toMenu) {
  if (gui) gui->GUI_RESET();
  if (toMenu) {
    REQUESTBACKTOMENU = 1;
  } else {
    continueClicked = 1;
  }
  fader.fadeOut(kFadeSpeed);
}

// The sounds are left to finish: the sheet never pauses them.
void tChargeSheet::pause(int pausedNow) { paused.pause(pausedNow, 0, timing, nullptr); }

void tChargeSheet::updateLogic() {
  tScreenParts screen;
  screen.kind = eScreenKind::CHARGE_SHEET;
  screen.fader = &fader;
  screen.own = [this] {
    // The animation halts while paused or while the app is suspended, because Update advances a
    // fixed step per call whatever time has passed.
    if (!isPaused() && !IsAppSuspended()) Update();
  };
  runScreenStep(screen);
}

std::u16string tChargeSheet::verdictText() const {
  return locale ? locale->fetch(isConvicted ? kVerdictConvicted : kVerdictClosed) : std::u16string();
}

void tChargeSheet::playSound(const char* name) const {
  if (audio) audio->playSnd(name, 1, 1, 0, 0);
}

void tChargeSheet::Update() {
  // The states are tested in order within one call, so a state entered here also gets its first
  // step in the same call.
  if (Status == WAITING && tickClock && tickClock->Ticks() >= _slideAt) {
    Status = SLIDING;
    playSound("chargesheet_slide");
  }
  if (Status == SLIDING) {
    // Each step removes a tenth of the remaining offset: 880 becomes 792, then 712.8, and the
    // sheet settles once the offset is 1 or less.
    yOffset = yOffset - yOffset * 0.1f;
    if (!(yOffset > 1)) {
      yOffset = 0;
      Status = STAMP_COMING;
    }
  }
  if (Status == STAMP_COMING) {
    // The stamp falls faster, losing a fifth of its offset per step.
    stampYOffset = stampYOffset - stampYOffset * 0.2f;
    if (!(stampYOffset > 1)) {
      stampYOffset = 0;
      Status = STAMP_PRESSING;
    }
  }
  if (Status == STAMP_PRESSING) {
    // The height drops by 0.1 per step from 1; the stamp sound plays when it reaches 0, and then
    // it rises back by 0.05 per step.
    stampHeight = stampHeight - 0.1f;
    if (!(stampHeight > 0)) {
      stampHeight = 0;
      Status = STAMP_LIFTING;
      playSound("chargesheet_stamp");
    }
  }
  if (Status == STAMP_LIFTING) {
    stampHeight = stampHeight + 0.05f;
    if (stampHeight >= 1) {
      stampHeight = 1;
      Status = STAMP_LEAVING;
    }
  }
  if (Status == STAMP_LEAVING) {
    // The stamp leaves by 20 per step until it is back at kOffScreenOffset; DONE changes nothing
    // further.
    stampYOffset = stampYOffset + 20;
    if (stampYOffset >= kOffScreenOffset) {
      stampYOffset = kOffScreenOffset;
      Status = DONE;
    }
  }
}

int runChargeSheet() {
  chargeSheet = tChargeSheet::Create(crimeHandler ? crimeHandler->wasLastFelonConvicted : 0);
  const bool toMenu = chargeSheet->Play() != 0;
  // Released right after Play, so chargeSheet is null outside a showing.
  chargeSheet.reset();
  return toMenu ? kLeftForMenu : 0;
}
