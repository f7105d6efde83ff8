// The window's event pump: input, focus and minimising (suspension), close requests, maximising.
#include "platform/display_internal.h"
#include "platform/display_window.h"
#include "platform/graphics.h"
#include "platform/input_internal.h"
#include "platform/texture_cache.h"

namespace {

// Shared by the event handlers and the queries below; focusLost and minimised together decide
// suspension, and terminateRequested stays set until IsTerminateRequested reads it.
struct tWindowFlags {
  bool focusLost = false;
  bool minimised = false;
  bool hidden = false;
  bool maximised = false;
  bool terminateRequested = false;
};

tWindowFlags flags;

// Hidden alone does not suspend; only a lost focus or a minimised window does.
bool suspended() { return flags.focusLost || flags.minimised; }

// Feeds suspend or resume only when the combined state changes: losing focus while already
// minimised feeds nothing, and a restore while focus is still lost keeps the game suspended.
void updateSuspension(bool& flag, bool value) {
  const bool before = suspended();
  flag = value;
  if (suspended() != before) FeedWindowEvent(suspended() ? EVENT_APP_SUSPEND : EVENT_APP_RESUME);
}

// Events still queued for a window already destroyed (its focus going as it closes) would
// otherwise leave the next window's game suspended.
bool isCurrentWindow(Uint32 windowID) {
  const tDisplayContext* display = OpenDisplayContext();
  return display && display->window && SDL_GetWindowID(display->window) == windowID;
}

void handleWindowEvent(const SDL_WindowEvent& e) {
  if (!isCurrentWindow(e.windowID)) return;
  switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: updateSuspension(flags.focusLost, true); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: updateSuspension(flags.focusLost, false); break;
    case SDL_WINDOWEVENT_MINIMIZED: updateSuspension(flags.minimised, true); break;
    case SDL_WINDOWEVENT_HIDDEN: flags.hidden = true; break;
    case SDL_WINDOWEVENT_SHOWN:
      flags.hidden = false;
      WindowNeedsPicture();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: WindowNeedsPicture(); break;
    case SDL_WINDOWEVENT_MAXIMIZED: flags.maximised = true; break;
    // Ends a maximised and a minimised state alike, so both flags clear here; the suspension lifts
    // only if focus was not lost too.
    case SDL_WINDOWEVENT_RESTORED:
      flags.maximised = false;
      updateSuspension(flags.minimised, false);
      WindowNeedsPicture();
      break;
    case SDL_WINDOWEVENT_ENTER: FeedWindowEvent(EVENT_MOUSE_ENTER); break;
    case SDL_WINDOWEVENT_LEAVE: FeedWindowEvent(EVENT_MOUSE_LEAVE); break;
    case SDL_WINDOWEVENT_CLOSE: flags.terminateRequested = true; break;
    default: break;
  }
}

int mouseButton(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return MOUSE_LEFT;
    case SDL_BUTTON_RIGHT: return MOUSE_RIGHT;
    case SDL_BUTTON_MIDDLE: return MOUSE_MIDDLE;
    default: return 0;
  }
}

void handleKey(const SDL_KeyboardEvent& e) {
  const bool repeat = e.repeat != 0;
  switch (e.keysym.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: FeedKeyPress(EKey::ENTER, repeat); break;
    case SDLK_BACKSPACE: FeedKeyPress(EKey::BACKSPACE, repeat); break;
    case SDLK_ESCAPE: FeedKeyPress(EKey::ESCAPE, repeat); break;
    default: break;
  }
}

// When WindowToBackBuffer reports no mapping, no position is fed.
void feedPointer(int windowX, int windowY) {
  float x = 0, y = 0;
  if (WindowToBackBuffer(windowX, windowY, x, y)) FeedMousePosition(x, y);
}

void handleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: flags.terminateRequested = true; break;
    case SDL_WINDOWEVENT: handleWindowEvent(e.window); break;
    case SDL_MOUSEMOTION: feedPointer(e.motion.x, e.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // The position goes first so the press or release lands where the button event says; buttons
      // other than the three named are fed as 0.
      feedPointer(e.button.x, e.button.y);
      FeedMouseButton(mouseButton(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_TEXTINPUT: FeedTypedUtf8(e.text.text); break;
    case SDL_KEYDOWN: handleKey(e.key); break;
    // A targets reset loses only the back buffer; a device reset loses every texture too, so the
    // cache drops them all and they are made again lazily from the images' frames.
    case SDL_RENDER_TARGETS_RESET: RecreateBackBuffer(); break;
    case SDL_RENDER_DEVICE_RESET:
      DropAllTextures();
      RecreateBackBuffer();
      break;
    default: break;
  }
}

// Synthesises a window event carrying the current window's ID, so it passes isCurrentWindow and is
// handled at the next PollSystem like one from the window system; without an open display nothing
// is pushed.
void pushWindowEvent(Uint8 which) {
  tDisplayContext* display = OpenDisplayContext();
  if (!display) return;
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = SDL_GetWindowID(display->window);
  e.window.event = which;
  SDL_PushEvent(&e);
}

}  // namespace

void ForgetWindowMaximised() { flags.maximised = false; }

// Clears every flag, going through updateSuspension so that a game left suspended gets its resume
// event.
void WindowShownAfresh() {
  flags.hidden = false;
  flags.maximised = false;
  updateSuspension(flags.minimised, false);
  updateSuspension(flags.focusLost, false);
}

void PollSystem() {
  // Before video is initialised there are no events to poll.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) handleEvent(e);
}

bool IsAppSuspended() { return suspended(); }

// Focus loss alone still leaves the picture on screen.
bool IsWindowShowingNothing() { return flags.minimised || flags.hidden; }

// Reading clears the request, so each close or quit is answered once.
bool IsTerminateRequested() {
  const bool requested = flags.terminateRequested;
  flags.terminateRequested = false;
  return requested;
}

// The flag is kept as events left it, but counts only for an open window that is not full screen.
bool IsWindowMaximised() { return flags.maximised && IsDisplayOpen() && !IsFullScreen(); }

void SetWindowMaximisable(bool on) {
  tDisplayContext* display = OpenDisplayContext();
  if (display && !IsFullScreen()) SDL_SetWindowResizable(display->window, on ? SDL_TRUE : SDL_FALSE);
}

void SetSystemPointerVisible(bool on) {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(on ? SDL_ENABLE : SDL_DISABLE);
}

// These scripted changes take effect only when PollSystem next drains the queue.
void ScriptFocusChange(bool focused) {
  pushWindowEvent(focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST);
}
void ScriptMinimise(bool minimised) {
  pushWindowEvent(minimised ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED);
}
void ScriptMaximise(bool maximised) {
  pushWindowEvent(maximised ? SDL_WINDOWEVENT_MAXIMIZED : SDL_WINDOWEVENT_RESTORED);
}
void ScriptCloseRequest() { pushWindowEvent(SDL_WINDOWEVENT_CLOSE); }
void ScriptHide(bool hidden) {
  // A real hide or show: the window system's own events follow, as when a desktop hides it.
  tDisplayContext* display = OpenDisplayContext();
  if (!display) return;
  if (hidden)
    SDL_HideWindow(display->window);
  else
    SDL_ShowWindow(display->window);
}
