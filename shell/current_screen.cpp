// Storage of the running screen's id, and the clear colour each screen starts with.
#include "shell/current_screen.h"

int currentScreen = 0;

std::optional<tClearColour> clearColourForScreen(int screen) {
  switch (screen) {
    case SCREEN_FRONTEND: return tClearColour{0, 0, 50};
    case SCREEN_MAP: return tClearColour{70, 70, 100};
    case SCREEN_LEVEL: return tClearColour{128, 0, 0};
    default: return std::nullopt;
  }
}
