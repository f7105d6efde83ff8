// Asks the X server whether a window manager runs, the way window managers announce themselves:
// the root window names a check window that names itself back.
#include <SDL.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstring>

#include "platform/window_manager.h"

namespace {

// The window a property of type WINDOW names, or 0.
Window windowProperty(Display* display, Window owner, Atom property) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  Window named = 0;
  if (XGetWindowProperty(display, owner, property, 0, 1, False, XA_WINDOW, &type, &format, &count, &remaining,
                         &data) == Success &&
      type == XA_WINDOW && format == 32 && count == 1 && data)
    named = *reinterpret_cast<Window*>(data);
  if (data) XFree(data);
  return named;
}

// A manager that died leaves its announcement behind, naming a window that is gone: asking
// that window must not end the game.
int ignoreXError(Display*, XErrorEvent*) { return 0; }

bool windowManagerRuns(Display* display) {
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == 0) return false;  // no manager ever announced itself on this server
  const Window named = windowProperty(display, DefaultRootWindow(display), check);
  if (named == 0) return false;
  auto previous = XSetErrorHandler(ignoreXError);
  const bool answers = windowProperty(display, named, check) == named;
  XSync(display, False);
  XSetErrorHandler(previous);
  return answers;
}

}  // namespace

bool WindowManagerAnswersFullScreen() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return true;
  // A connection of our own: SDL's is not ours to query before its window exists.
  Display* display = XOpenDisplay(nullptr);
  if (!display) return true;
  const bool runs = windowManagerRuns(display);
  XCloseDisplay(display);
  return runs;
}
