// The black cover every screen fades in from and out to; its state decides when a screen ends.
#pragma once

class tScreenFader {
 public:
  void Update();
  void Draw() const;
  // Starts from 2, not 1, so the screen stays black for a while before it shows.
  void fadeIn(float speed);
  void fadeOut(float speed);

  float Alpha = 1.0f;
  int fadeStatus = 0;  // 0 idle, 1 fading in, 2 fading out
  float fadeSpeed = 0.1f;
};

// The exit request of the front end, the card level and the map: 0 running, 1 requested,
// 2 fading out, 3 done. A request while not running is ignored.
void updateFaderState(int& EXITFADER_STATE, tScreenFader& fader);
