#include "campaign/intro_outro_screens.h"

#include "campaign/intro.h"
#include "campaign/outro.h"
#include "shell/game_main.h"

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
