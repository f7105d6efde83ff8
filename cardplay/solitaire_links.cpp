// Connecting the card rules' calls to the level's own parts: its sounds, effects, clock, the
// GUI's click record and the help system.
#include "cardplay/solitaire.h"
#include "gui/gui.h"
#include "shell/game_clock.h"
#include "shell/help_system.h"
#include "shell/sound_handler.h"

void tSolitaire::connectHooks() {
  tCardLevelHooks& h = table.hooks;
  h.playSnd = [this](const std::string& name, double volume, double rate) {
    if (audio) audio->playSnd(name, float(volume), float(rate));
  };
  h.addEffect = [this](const std::string& name, float x, float y) {
    TEffectPtr effect = CopyEffect(fxLib, name);
    if (!effect || !particleManager) return;
    effect->setPosition(x, y);
    particleManager->addEffect(effect, 0);
  };
  h.fireHelpEvent = [](int id) {
    if (helpSystem) helpSystem->fireEvent(id);
  };
  h.leftClick = [] { return gui && gui->mouseClick.leftClick() != 0; };
  h.ticks = [] { return tickClock ? tickClock->Ticks() : 0; };
}

bool tSolitaire::skyIsFull() const { return true; }
std::uint64_t tSolitaire::awardsThisLevel() const { return 0; }
