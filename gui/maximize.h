// Window handling: the two buttons the game draws in full screen (back to a window, close), the
// answer to a close request by running screen, and full screen on maximising the window.
#pragma once

class tGUI;

// Hit ids of the window buttons on collision layer 8.
enum { WINDOW_BUTTON_CLOSE = 'X', WINDOW_BUTTON_WINDOWED = '_' };

class tMaximize {
 public:
  explicit tMaximize(tGUI& owner) : gui_(owner) {}

  void Draw();
  void Update();

  float maximizeAlpha = 1;
  float closeAlpha = 1;

 private:
  tGUI& gui_;
};

// A close request, from the window's close box or the full-screen close button: never ends the
// game, but asks on the front end and pauses the other screens under the pause menu.
void answerCloseRequest(tGUI& gui);
// A maximised window switches the game to full screen.
void checkMaximisedWindow(tGUI& gui);
