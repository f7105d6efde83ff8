// The message box goes through SDL, whose video part is started for it alone and stopped after.
#include "platform/notice_box.h"

#include <SDL.h>

#include "platform/display_renderer.h"

void ShowNoticeBox(const std::string& title, const std::string& text) {
  const bool started = SDL_WasInit(SDL_INIT_VIDEO) != 0;
  if (!started) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
  }
  // Without a display no one could close the box, and the copy would wait forever.
  if (!IsHeadlessVideoDriver())
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), nullptr);
  if (!started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
