// Mouse and keyboard as the screens read them once per step; tests script them.
#pragma once

#include <cstdint>
#include <string>

enum { MOUSE_LEFT = 1, MOUSE_RIGHT = 2, MOUSE_MIDDLE = 3 };
enum class EKey : int { ENTER, BACKSPACE, ESCAPE };

// Pointer position in virtual units.
float GetVirtualMouseX();
float GetVirtualMouseY();
// Presses of the button since the last call; reading resets the count.
int GetMouseHits(int button);
bool IsMouseDown(int button);
void ClearMouseState();

// Typed characters as 16-bit code units, oldest first; 0 when the queue is empty.
std::uint16_t GetTypedChar();
// Presses of the key since the last call; reading resets the count.
int GetKeyHits(EKey key);
void ClearKeyboardState();

// Window events that decide whether the game draws its own pointer, oldest first; 0 when none.
enum {
  EVENT_APP_SUSPEND = 257,
  EVENT_APP_RESUME = 258,
  EVENT_MOUSE_ENTER = 1029,
  EVENT_MOUSE_LEAVE = 1030,
};
int PollWindowEvent();
// Shows or hides the system's own mouse pointer over the window.
void SetSystemPointerVisible(bool on);

// Scripted input for headless runs and tests (virtual units).
void ScriptMouseMove(float virtualX, float virtualY);
void ScriptMouseButton(int button, bool down);
void ScriptClick(float virtualX, float virtualY, int button = MOUSE_LEFT);
void ScriptTypeText(const std::u16string& text);
void ScriptKey(EKey key);
