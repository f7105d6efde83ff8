/*
 * Keeps one process-wide map from screen id to that screen's hooks, filled and emptied by the
 * lifetime of tScreenRegistration objects. Lookups give null for an id not in the map.
 */
#include "gui/screen_registry.h"

#include "shell/current_screen.h"

tScreenRegistry& screenRegistry() {
  static tScreenRegistry registry;
  return registry;
}

tScreenHooks* screenHooks(int screenId) {
  auto& screens = screenRegistry().screens;
  auto it = screens.find(screenId);
  return it == screens.end() ? nullptr : &it->second;
}

tScreenHooks* runningScreenHooks() { return screenHooks(currentScreen); }

tScreenRegistration::tScreenRegistration(int screenId, tScreenHooks hooks) : screenId_(screenId) {
  // A second registration under the same id replaces the first one's hooks, and either one's
  // destructor erases the entry.
  screenRegistry().screens[screenId] = std::move(hooks);
}

tScreenRegistration::~tScreenRegistration() { screenRegistry().screens.erase(screenId_); }

bool isScreenPaused(const tScreenHooks* screen) { return screen && screen->isPaused && screen->isPaused(); }

void pauseScreen(tScreenHooks* screen, int paused, int allChannels) {
  if (screen && screen->pause) screen->pause(paused, allChannels);
}
