/*
 * Sets the screen loop's intro and outro entries, each creating its sequence in the global,
 * playing it and then releasing it.
 */
#include "campaign/intro_outro_screens.h"

#include "campaign/intro.h"
#include "campaign/outro.h"
#include "campaign/screen_loop_slots.h"

void installIntroOutro(tScreenLoopScreens& screens) {
  screens.intro = [] {
    intro = std::make_shared<tIntro>();
    intro->Play();
    intro.reset();
  };
  screens.outro = [] {
    outro = std::make_shared<tOutro>();
    outro->Play();
    outro.reset();
  };
}
