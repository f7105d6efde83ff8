// What the intro and the outro share: their pictures, the text that rises to rest centred in
// height, the ambient sounds, the frame picture, the paused shade, the pause that follows the
// application's suspension and the hooks the menus reach them by.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "campaign/big_scrolling_background.h"
#include "gui/screen_registry.h"
#include "platform/image.h"
#include "shell/body_text.h"
#include "shell/game_timing.h"
#include "shell/screen_fader.h"
#include "shell/screen_pause.h"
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

}  // namespace sequence

// The fields and operations the intro and the outro share: both keep the intro's layout, so the
// outro carries the television line and noise fields unused. Each screen adds its own pictures,
// steps and drawing through loadScreen, stepLogic and drawFrame.
class tSequenceScreen {
 public:
  void requestContinue();
  void doAmbientSound();
  void drawOverlay() const;
  void pause(int paused);
  void drawPausedOverlay() const;
  void drawTxt() const;

  tGameTiming timing;
  std::shared_ptr<tBigScrollingBackground> background;
  TImagePtr imgOverlay;
  TImagePtr imgTVLine;
  TImagePtr imgNoise;
  tScreenPause pauseState;  // isPaused, _timerPausedAt
  tSoundHandlerPtr audio;
  std::unique_ptr<tScreenFader> fader;
  tBodyText txt;
  int txtYPos = 0;
  float txtYActualPos = 0;
  float tvLineX = -1;  // -1: no line
  int tvLineOffAt = 0;
  float tvLineXSpeed = 0;
  int noiseX = 0;
  int noiseY = 0;
  int _nextSoundAt = 0;
  std::uint8_t skipClicked = 0;

 protected:
  struct tLook {
    int screenId;
    const char* musicTrack;
    int soundSet;
    int channels;
    float fadeOutSpeed;
    float textAlpha;
    const char* ambientPrefix;
  };
  explicit tSequenceScreen(const tLook& look) : look_(look) {}

  // Makes the screen current, requests its music and sound set, loads its pictures through
  // loadPictures and makes its fader, with the loader's bar moving along.
  void loadScreen(const std::function<void()>& loadPictures);
  // One step of the frame contract; ownSteps runs only while neither paused nor suspended.
  void stepLogic(const std::function<void()>& ownSteps);
  // The panorama and its birds, then drawBetween, the frame picture, the text, the paused shade
  // and the overlays.
  void drawFrame(const std::function<void()>& drawBetween);
  // The frame loop under the screen's id until the skip was clicked and the fade has ended;
  // then the sounds stop.
  void run(std::function<void()> updateLogic, std::function<void()> drawScreen);

 private:
  tLook look_;
};
