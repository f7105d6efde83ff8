// What the intro and the outro share: their loading, step and frame around what each adds, their
// pictures, the text that rises to rest centred in height, the ambient sounds, the frame picture,
// the paused shade, the pause that follows the application's suspension and the hooks the menus
// reach them by.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "gui/screen_registry.h"
#include "platform/image.h"
#include "shell/body_text.h"
#include "shell/loader.h"
#include "shell/screen_fader.h"
#include "shell/screen_frame.h"
#include "shell/sound_handler.h"

class tSoundHandler;
struct tScreenPause;

namespace sequence {

inline constexpr float TEXT_X = 100;
inline constexpr float TEXT_WIDTH = 450;
inline constexpr float TEXT_SCALE = 0.5f;
inline constexpr float LINE_SPACING = 21;
// Below the bottom edge, where the text starts its rise.
inline constexpr float TEXT_START_BELOW = 20;
inline constexpr float RISE_PER_STEP = 0.3f;
inline constexpr float TRAFFIC_VOLUME = 0.4f;
// Ticks of the tick clock between ambient sounds.
inline constexpr int AMBIENT_MIN_TICKS = 100;
inline constexpr int AMBIENT_MAX_TICKS = 200;
inline constexpr int AMBIENT_SOUNDS = 6;

// "graphics/sequences/<name>" with its handle at the top-left corner.
TImagePtr loadPicture(const std::string& name);

// Lays the text out and places it: resting so that its lines are centred in height, starting
// just below the screen.
void setText(tBodyText& txt, int& txtYPos, float& txtYActualPos, const std::u16string& text);
// One step of the rise; true once the text rests (it may settle up to one step's rise above).
bool riseText(float& txtYActualPos, int txtYPos);

// When the tick count has reached nextSoundAt: one of the six ambient sounds named prefix + 1..6,
// the sixth from the centre, the others panned at random; the next one 10 to 20 seconds later.
void doAmbientSound(tSoundHandler* audio, int& nextSoundAt, const std::string& prefix);

void drawOverlay(const TImagePtr& overlay);
void drawText(const tBodyText& txt, float y, float alpha);
void drawPausedOverlay();

// Pauses the screen while the application is suspended and resumes it when it returns.
void followSuspension(const tScreenPause& state, const std::function<void(int paused)>& pause);
// The screen's own logic runs only while it is neither paused nor suspended.
bool ownLogicRuns(const tScreenPause& state);

// The hooks the menus and the window handling reach a sequence by.
tScreenHooks hooks(const tScreenPause& state, std::function<void(int paused)> pause,
                   std::function<void()> requestContinue);

// Under the loading bar: the screen id and the track, the sound set, the frame picture, then the
// sequence's own pictures, then a new fader.
void startLoading(int screenId, const std::string& track);
template <class Sequence, class OwnPictures>
void loadSequence(Sequence& screen, int screenId, const std::string& track, OwnPictures ownPictures) {
  startLoading(screenId, track);
  setLoaderValue(2);
  screen.audio = tSoundHandler::Create(Sequence::SOUND_SET, Sequence::CHANNELS);
  setLoaderValue(5);
  screen.imgOverlay = loadPicture("overlay.png");
  ownPictures();
  setLoaderValue(10);
  screen.fader = std::make_unique<tScreenFader>();
}

// One step: the screen frame's services around the sequence's own logic, which runs only while it
// is neither paused nor suspended: what the sequence moves of its own, then the rising text, the
// panorama with its birds and the ambient sounds.
template <class Sequence, class OwnMoves>
void stepSequence(Sequence& screen, OwnMoves ownMoves) {
  tScreenParts parts;
  parts.kind = eScreenKind::INTRO_OUTRO;
  parts.fader = screen.fader.get();
  parts.suspendPause = [&screen] { followSuspension(screen.pauseState, [&screen](int paused) { screen.pause(paused); }); };
  parts.own = [&screen, &ownMoves] {
    if (!ownLogicRuns(screen.pauseState)) return;
    ownMoves();
    screen.updateTextPos();
    screen.background->Update();
    screen.background->updateBirds();
    screen.doAmbientSound();
  };
  runScreenStep(parts);
}

// One frame: the panorama with its birds, what the sequence draws over them, the frame picture,
// the text, the paused shade, then the screen frame's overlays.
template <class Sequence, class OwnLayers>
void drawSequence(Sequence& screen, OwnLayers ownLayers) {
  screen.background->Draw();
  screen.background->drawBirds();
  ownLayers();
  screen.drawOverlay();
  screen.drawTxt();
  if (screen.pauseState.isPaused) screen.drawPausedOverlay();
  tScreenParts parts;
  parts.kind = eScreenKind::INTRO_OUTRO;
  parts.fader = screen.fader.get();
  drawScreenOverlays(parts);
}

// Runs a loaded and started sequence under its screen id until its skip was clicked and its
// fade has ended; then its sounds stop.
template <class Sequence>
void runSequence(Sequence& screen, int screenId) {
  const tScreenRegistration registration(
      screenId, hooks(screen.pauseState, [&screen](int paused) { screen.pause(paused); },
                      [&screen] { screen.requestContinue(); }));
  tFrameLoop loop;
  loop.updateLogic = [&screen] { screen.updateLogic(); };
  loop.drawScreen = [&screen] { screen.drawScreen(); };
  loop.finished = [&screen] { return screen.skipClicked && screen.fader->fadeStatus == 0; };
  runFrameLoop(screen.timing, loop);
  screen.audio->kill(1);
}

}  // namespace sequence
