// Mouse, keyboard and window events as the screens read them once per step.
#include <array>
#include <deque>

#include "platform/graphics.h"
#include "platform/input_internal.h"

namespace {

// The button arrays below hold BUTTONS + 1 slots so that buttons 1 to 3 index them directly; slot
// 0 is never used.
constexpr int BUTTONS = 3;

// Hit counts grow between reads, while down holds each button's current state; typed holds UTF-16
// code units, and keyHits is indexed by an EKey's value.
struct tInputState {
  float mouseX = 0;  // back-buffer pixels, so the position survives a change of virtual resolution
  float mouseY = 0;
  std::array<int, BUTTONS + 1> hits{};
  std::array<bool, BUTTONS + 1> down{};
  std::deque<std::uint16_t> typed;
  std::array<int, 3> keyHits{};
  std::deque<int> windowEvents;
};

tInputState input;

bool validButton(int button) { return button >= 1 && button <= BUTTONS; }

// Display pixels per virtual unit, or 1 when the virtual width is 0. For example, with a
// 1600-pixel display and an 800-unit virtual width, a back-buffer x of 1000 reads as a virtual x
// of 500.
float physicalPerVirtualX() {
  return GetVirtualWidth() > 0 ? float(GetDisplayWidth()) / GetVirtualWidth() : 1.f;
}
float physicalPerVirtualY() {
  return GetVirtualHeight() > 0 ? float(GetDisplayHeight()) / GetVirtualHeight() : 1.f;
}

// These control codes go into the typed queue, so text readers see Enter, Backspace and Escape
// among the characters.
std::uint16_t keyCode(EKey key) {
  switch (key) {
    case EKey::ENTER: return 13;
    case EKey::BACKSPACE: return 8;
    case EKey::ESCAPE: return 27;
  }
  return 0;
}

// Code points above 0xFFFF become a surrogate pair. For U+1F600, c - 0x10000 is 0xF600, giving a
// high unit of 0xD800 + 0x3D = 0xD83D and a low unit of 0xDC00 + 0x200 = 0xDE00.
void pushCodePoint(std::uint32_t c) {
  if (c < 0x10000) {
    input.typed.push_back(std::uint16_t(c));
  } else {
    c -= 0x10000;
    input.typed.push_back(std::uint16_t(0xD800 + (c >> 10)));
    input.typed.push_back(std::uint16_t(0xDC00 + (c & 0x3FF)));
  }
}

}  // namespace

float GetVirtualMouseX() { return input.mouseX / physicalPerVirtualX(); }
float GetVirtualMouseY() { return input.mouseY / physicalPerVirtualY(); }

// Resetting on read reports each press once, however many steps pass before it is read.
int GetMouseHits(int button) {
  if (!validButton(button)) return 0;
  const int hits = input.hits[button];
  input.hits[button] = 0;
  return hits;
}

bool IsMouseDown(int button) { return validButton(button) && input.down[button]; }

// The pointer position is kept; only counts and held states go.
void ClearMouseState() {
  input.hits.fill(0);
  input.down.fill(false);
}

std::uint16_t GetTypedChar() {
  if (input.typed.empty()) return 0;
  const std::uint16_t c = input.typed.front();
  input.typed.pop_front();
  return c;
}

int GetKeyHits(EKey key) {
  const int hits = input.keyHits[int(key)];
  input.keyHits[int(key)] = 0;
  return hits;
}

void ClearKeyboardState() {
  input.typed.clear();
  input.keyHits.fill(0);
}

int PollWindowEvent() {
  if (input.windowEvents.empty()) return 0;
  const int code = input.windowEvents.front();
  input.windowEvents.pop_front();
  return code;
}

void FeedMousePosition(float backBufferX, float backBufferY) {
  input.mouseX = backBufferX;
  input.mouseY = backBufferY;
}

// A hit counts only on a change from up to down, so repeated down reports without a release count
// once.
void FeedMouseButton(int button, bool down) {
  if (!validButton(button)) return;
  if (down && !input.down[button]) ++input.hits[button];
  input.down[button] = down;
}

// The lead byte gives the number of continuation bytes, and its mask keeps the payload bits. For
// example, C3 A9 becomes 0x03, then (0x03 << 6) | 0x29 = 0xE9. On a broken sequence, s stays on
// the offending byte so the next pass decodes it; the terminating zero also breaks the loop
// without being passed.
void FeedTypedUtf8(const char* text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text);
  while (*s) {
    std::uint32_t c = *s;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (c >= 0x80 && c < 0xC0) {  // a stray continuation byte: skip it
      ++s;
      continue;
    }
    c &= extra == 3 ? 0x07u : extra == 2 ? 0x0Fu : extra == 1 ? 0x1Fu : 0x7Fu;
    ++s;
    bool broken = false;
    for (int i = 0; i < extra; ++i, ++s) {
      if ((*s & 0xC0) != 0x80) {
        broken = true;
        break;
      }
      c = (c << 6) | (*s & 0x3Fu);
    }
    if (!broken && c <= 0x10FFFF) pushCodePoint(c);
  }
}

// A repeat still queues the key's code, so holding Backspace keeps deleting.
void FeedKeyPress(EKey key, bool repeat) {
  if (!repeat) ++input.keyHits[int(key)];
  input.typed.push_back(keyCode(key));
}

void FeedWindowEvent(int code) { input.windowEvents.push_back(code); }

// Virtual units are scaled to back-buffer pixels, so GetVirtualMouseX returns virtualX again.
void ScriptMouseMove(float virtualX, float virtualY) {
  FeedMousePosition(virtualX * physicalPerVirtualX(), virtualY * physicalPerVirtualY());
}

void ScriptMouseButton(int button, bool down) { FeedMouseButton(button, down); }

// Down and up in the same step leave one hit, but IsMouseDown is false afterwards.
void ScriptClick(float virtualX, float virtualY, int button) {
  ScriptMouseMove(virtualX, virtualY);
  FeedMouseButton(button, true);
  FeedMouseButton(button, false);
}

// The code units are queued as given, without any decoding.
void ScriptTypeText(const std::u16string& text) {
  for (char16_t c : text) input.typed.push_back(std::uint16_t(c));
}

void ScriptKey(EKey key) { FeedKeyPress(key); }
