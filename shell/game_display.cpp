// Opening the display in the chosen mode, with its window icon, and the clear colour of the
// running screen: the only part of the preferences that talks to the graphics layer.
#include "platform/fatal.h"
#include "platform/graphics.h"
#include "profiles/game_prefs.h"
#include "shell/current_screen.h"
#include "shell/game_paths.h"

namespace {

constexpr float kVirtualWidth = 800;
constexpr float kVirtualHeight = 600;

// A missing icon leaves the window manager's own; the game runs on without it.
void setWindowIconFromFile(const std::string& path) {
  if (auto icon = LoadPixmap(path)) SetWindowIcon(*icon);
}

}  // namespace

void tGamePrefs::setDisplay(std::uint8_t fullscreen, int force) {
  if (fullscreen == system.fullscreen && force != 1) return;
  system.fullscreen = fullscreen;
  // The platform changes an open display in place, so loaded images survive the switch.
  tDisplaySettings settings;
  settings.width = system._displayWidth;
  settings.height = system._displayHeight;
  settings.fullScreen = system.fullscreen != 0;
  settings.hertz = 60;
  if (!OpenDisplay(settings)) FatalError("Could not open the display");
  setWindowIconFromFile(dataPath + "graphics/icon.png");
  if (!settings.fullScreen) SetWindowMaximisable(true);
  SetVirtualResolution(kVirtualWidth, kVirtualHeight);
  savePrefs();
  refreshClsColor();
}

void tGamePrefs::refreshClsColor() const {
  if (auto colour = clearColourForScreen(currentScreen)) SetClsColour(colour->red, colour->green, colour->blue);
}
