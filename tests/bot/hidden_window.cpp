#include "hidden_window.h"

// The platform layer offers a scripted minimise but no scripted hide, so this test-only link
// reaches the two window calls of the library the game already links; the hide arrives through
// the window events like one the desktop sends.
extern "C" {
struct SDL_Window;
SDL_Window* SDL_GetWindowFromID(unsigned int id);
void SDL_HideWindow(SDL_Window* window);
void SDL_ShowWindow(SDL_Window* window);
}

namespace {

// Window ids count up from 1 over the process's life; a run opens a window per start of the game.
constexpr unsigned kWindowIdsSearched = 256;

template <typename Act>
void eachWindow(Act act) {
  for (unsigned id = 1; id <= kWindowIdsSearched; ++id)
    if (SDL_Window* window = SDL_GetWindowFromID(id)) act(window);
}

}  // namespace

void hideGameWindows() { eachWindow(SDL_HideWindow); }

void showGameWindows() { eachWindow(SDL_ShowWindow); }
