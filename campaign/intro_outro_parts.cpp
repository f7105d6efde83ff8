/*
 * Holds the steps the intro and outro share. These cover the start of loading, pictures from the
 * sequences folder with their handle at the top-left corner, and body text placed to rise from
 * below the screen to a centred rest. They also cover random ambient sounds, the overlay, text and
 * pause shade, and hooks that tie a sequence's pause to the screen registry and to app suspension.
 */
#include "campaign/intro_outro_parts.h"

#include "gui/screen_pause.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "shell/current_screen.h"
#include "shell/draw_routines.h"
#include "shell/game_clock.h"
#include "shell/game_fonts.h"
#include "shell/game_paths.h"
#include "shell/loader.h"
#include "shell/music_handler.h"
#include "shell/sound_handler.h"

namespace sequence {

namespace {

int introOutroPartsTicksNow() { return tickClock ? tickClock->Ticks() : 0; }

}  // namespace

// The screen id is set before loading starts.
void startLoading(int screenId, const std::string& track) {
  currentScreen = screenId;
  if (loader) loader->Reset();
  musicHandler::cacheTrack(track, true, true);
}

TImagePtr loadPicture(const std::string& name) {
  TImagePtr image = LoadImage(dataPath + "graphics/sequences/" + name);
  if (image) SetImageHandle(image, 0, 0);
  return image;
}

void setText(tBodyText& txt, int& txtYPos, float& txtYActualPos, const std::u16string& text) {
  txt.Set(text, TEXT_WIDTH, TEXT_SCALE, uiFont.get());
  txt.notifyBox->lineSpacing = LINE_SPACING;
  const float lines = float(txt.notifyBox->txt.size());
  // txtYPos is where the first line rests so the block sits centred. With a 600-pixel screen, 3
  // lines and a spacing of 30, it is 300 − 30 = 270.
  txtYPos = int(GetVirtualHeight() / 2 - (lines - 1) * LINE_SPACING / 2);
  txtYActualPos = GetVirtualHeight() + TEXT_START_BELOW;
}

bool riseText(float& txtYActualPos, int txtYPos) {
  if (txtYActualPos <= float(txtYPos)) return true;
  // Each call moves the text up by RISE_PER_STEP. It may pass txtYPos by less than one step and
  // then stays there, reported as settled.
  txtYActualPos -= RISE_PER_STEP;
  return false;
}

void doAmbientSound(tSoundHandler* audio, int& nextSoundAt, const std::string& prefix) {
  const int now = introOutroPartsTicksNow();
  if (now < nextSoundAt) return;
  nextSoundAt = now + RandomInt(AMBIENT_MIN_TICKS, AMBIENT_MAX_TICKS);
  const int c = RandomInt(1, AMBIENT_SOUNDS);
  float pan = 0;
  // The last sound of the set plays centred; every other sound gets a random pan.
  if (c != AMBIENT_SOUNDS) pan = float(RandomDouble(-1.0, 1.0));
  const float volume = float(RandomDouble(0.5, 1.0));
  if (audio) audio->playSnd(prefix + std::to_string(c), volume, 1, 0, pan);
}

void drawOverlay(const TImagePtr& overlay) {
  // The scale is set too: the last bird drawn leaves its own, mirrored and shrunk.
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, 1, 1, 1);
  if (overlay) DrawImageStretched(overlay, 0, 0, GetVirtualWidth(), GetVirtualHeight());
}

void drawText(const tBodyText& txt, float y, float alpha) {
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, TEXT_SCALE, TEXT_SCALE, alpha);
  txt.Draw(TEXT_X, y, 0, uiFont.get());
}

void drawPausedOverlay() {
  // At scale 1, whatever the text left, so the shade covers the whole screen.
  setDrawState(EBlend::ALPHA, 0, 0, 0, 0, 1, 1, 0.5f);
  DrawRect(0, 0, GetVirtualWidth(), GetVirtualHeight());
}

// Pauses or resumes only on a change, so pause is called once per transition and not at every
// step.
void followSuspension(const tScreenPause& state, const std::function<void(int paused)>& pause) {
  const bool suspended = IsAppSuspended();
  if (suspended && !state.isPaused) pause(1);
  if (!suspended && state.isPaused) pause(0);
}

bool ownLogicRuns(const tScreenPause& state) { return !state.isPaused && !IsAppSuspended(); }

tScreenHooks hooks(const tScreenPause& state, std::function<void(int paused)> pause,
                   std::function<void()> requestContinue) {
  tScreenHooks h;
  // The state is captured by reference, so the hooks must not outlive it.
  h.isPaused = [&state] { return state.isPaused != 0; };
  // The all-channels argument is dropped, and the sequence's own pause decides which channels
  // stop.
  h.pause = [pause = std::move(pause)](int paused, int) { pause(paused); };
  h.requestContinue = std::move(requestContinue);
  return h;
}

}  // namespace sequence
