// Interface only for now: the police computer's screen is being built on its own branch.
#include "campaign/computer.h"

std::shared_ptr<tComputer> tComputer::Create(const tComputerLinks& links) {
  auto c = std::make_shared<tComputer>();
  c->links = links;
  return c;
}
void tComputer::resetPanels() {}
int tComputer::Play() { return 0; }
int tComputer::canCluesBeAssigned() { return 0; }
void tComputer::doConviction(int) {}
void tComputer::pause(int paused, int) { isPaused = paused ? 1 : 0; }
void tComputer::requestMenu() { BACKTOMENU = 1; }
