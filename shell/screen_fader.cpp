/*
 * Alpha moves by fadeSpeed on each Update, toward 0 when fading in or toward 1 when fading out,
 * then is clamped and the fader goes idle. Draw covers the 800 by 600 screen in black at that
 * alpha.
 */
#include "shell/screen_fader.h"

#include "platform/graphics.h"

void tScreenFader::Update() {
  if (fadeStatus == 1) {
    Alpha -= fadeSpeed;
    // From fadeIn's 2 at speed 0.1, alpha stays at 1 or more for the first 10 updates and reaches
    // 0 after 20.
    if (!(Alpha > 0.0f)) {
      Alpha = 0.0f;
      fadeStatus = 0;
    }
  } else if (fadeStatus == 2) {
    Alpha += fadeSpeed;
    if (!(Alpha < 1.0f)) {
      Alpha = 1.0f;
      fadeStatus = 0;
    }
  }
}

void tScreenFader::Draw() const {
  if (!(Alpha > 0.0f)) return;
  SetBlendMode(EBlend::ALPHA);
  SetDrawColour(0, 0, 0);
  SetDrawScale(1.0f, 1.0f);
  SetDrawRotation(0.0f);
  SetDrawAlpha(Alpha);
  DrawRect(0.0f, 0.0f, 800.0f, 600.0f);
}

void tScreenFader::fadeIn(float speed) {
  fadeStatus = 1;
  fadeSpeed = speed;
  Alpha = 2.0f;
}

void tScreenFader::fadeOut(float speed) {
  fadeStatus = 2;
  fadeSpeed = speed;
}

void updateFaderState(int& EXITFADER_STATE, tScreenFader& fader) {
  // From Alpha 0, a fade at 0.1 reaches 1 in ten updates; the next call then sets the state to 3.
  if (EXITFADER_STATE == 1) {
    EXITFADER_STATE = 2;
    fader.fadeOut(0.1f);
  } else if (EXITFADER_STATE == 2 && fader.fadeStatus == 0) {
    EXITFADER_STATE = 3;
  }
}
