/*
 * Shows a row of full-screen pictures: numbered ident pictures from ident.bin when that file
 * exists, then a logo and a black picture. Each step raises the current picture's alpha until it
 * is opaque, after which a wait in ticks runs before the next one starts, and a left click cuts
 * that wait short. Play runs the shared frame loop with the splash's step order and ends after the
 * frame at which the last picture turns opaque.
 */
#include "shell/splash.h"

#include <iostream>
#include <optional>

#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/stream.h"
#include "shell/game_clock.h"
#include "shell/music_handler.h"
#include "shell/screen_frame.h"

namespace {

// A picture that cannot be read (a damaged archive, a wrong password, a missing entry) is
// skipped, and said on standard error; the ident pictures end quietly at the first number that
// their archive does not hold.
std::optional<TPixmap> splashPicture(const std::string& url, bool quietWhenAbsent) {
  if (quietWhenAbsent && !StreamExists(url)) return std::nullopt;
  const tStreamResult read = ReadWholeStream(url);
  std::optional<TPixmap> picture = read.ok() ? DecodePicture(read.bytes) : std::nullopt;
  if (!picture) std::cerr << "Splash picture skipped: " << (read.ok() ? url + " is not a picture" : read.error) << "\n";
  return picture;
}

}  // namespace

tSplash::tSplash() { loadGraphics(); }

void tSplash::loadGraphics() {
  auto append = [this](std::shared_ptr<tBackgroundImage> picture) {
    // A missing picture is skipped: the splash still runs with the ones it has.
    if (picture) IMG.push_back({std::move(picture), 0.0f, 1});
  };
  if (PlainFileExists("ident.bin")) {
    for (int n = 1;; ++n) {
      // Only splash1 reports its absence; from 2 on a missing entry ends the list quietly. A
      // picture not 1024 by 768 also ends it, and the numbers after it are not tried.
      auto pixmap = splashPicture("zip::ident.bin//splash" + std::to_string(n) + ".jpg", n > 1);
      if (!pixmap || pixmap->width() != 1024 || pixmap->height() != 768) break;
      append(tBackgroundImage::loadBKGFromExistingPixmap(*pixmap, IMAGE_DEFAULT_FLAGS));
    }
  }
  const std::pair<const char*, int> logoAndBlack[] = {{"zip::data/splash.bin//splash/morvalune.png", IMAGE_FILTERED},
                                                      {"zip::data/splash.bin//splash/black.png", 0}};
  for (const auto& [url, flags] : logoAndBlack) {
    if (auto pixmap = splashPicture(url, false)) append(tBackgroundImage::loadBKGFromExistingPixmap(*pixmap, flags));
  }
}

void tSplash::showNext() {
  ++imgPtr;
  nextSplashTime = -1;
}

int tSplash::Play() {
  musicHandler::cacheTrack("lanternmoss.ogg", false, true);
  SleepMillisecs(2000);
  // The tick clock starts from zero after the pause, so the scheduled times count from the first
  // frame.
  timing.resetTiming();
  tickClock->SetTicks(0);
  // With no picture at all there is nothing to fade, so the loop is not run.
  if (IMG.empty()) return 0;
  tScreenParts parts;
  parts.kind = eScreenKind::SPLASH;
  parts.own = [this] { updateLogic(); };
  tFrameLoop loop;
  loop.updateLogic = [&parts] { runScreenStep(parts); };
  loop.drawScreen = [this] { drawScreen(); };
  loop.finished = [this] { return SPLASH_DONE != 0; };
  loop.grabPixel = false;
  runFrameLoop(timing, loop);
  return 0;
}

void tSplash::updateLogic() {
  if (nextSplashTime != -1 && tickClock->Ticks() >= nextSplashTime) showNext();
  if (imgPtr < int(IMG.size())) {
    tSplashImage& picture = IMG[std::size_t(imgPtr)];
    if (picture.canFade) {
      picture.Alpha += 0.02f;
      if (picture.Alpha >= 1.0f) {
        picture.Alpha = 1.0f;
        picture.canFade = 0;
        // Only pictures before the last schedule a successor, so imgPtr never passes the last
        // index and the last picture ends the splash.
        if (imgPtr == int(IMG.size()) - 1) {
          SPLASH_DONE = 1;
        } else {
          nextSplashTime = tickClock->Ticks() + splashDelay;
        }
      }
    }
  }
  // A click only skips a wait; during a fade nextSplashTime is -1 and clicks do nothing.
  if (GetMouseHits(MOUSE_LEFT) > 0 && nextSplashTime != -1) showNext();
}

void tSplash::drawScreen() {
  SetBlendMode(EBlend::ALPHA);
  SetDrawRotation(0);
  SetDrawColour(255, 255, 255);
  SetDrawScale(1, 1);
  // Every picture with some alpha is drawn in order, so the newest fades in over those already
  // opaque.
  for (const tSplashImage& picture : IMG) {
    if (picture.Alpha > 0) {
      SetDrawAlpha(picture.Alpha);
      picture.IMG->drawBKGImageRect(0, 0, 800, 600);
    }
  }
}
