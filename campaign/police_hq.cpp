// Interface only for now: the headquarters screen is being built on its own branch.
#include "campaign/police_hq.h"

std::shared_ptr<tPoliceHQ> tPoliceHQ::Create(const tPoliceHQLinks& links) {
  auto hq = std::make_shared<tPoliceHQ>();
  hq->links = links;
  hq->computer = tComputer::Create(tComputerLinks{});
  return hq;
}
bool tPoliceHQ::Play() {
  TOCOMPUTER = 0;
  return false;
}
void tPoliceHQ::requestMap() { BACKTOMAP = 1; }
void tPoliceHQ::requestMenu() { BACKTOMENU = 1; }
void tPoliceHQ::requestComputer() {
  TOCOMPUTER = 1;
  if (links.fadeOutMap) links.fadeOutMap(0.1f);
}
void tPoliceHQ::goToComputer() {}
void tPoliceHQ::loadBackground() {}
void tPoliceHQ::pause(int paused, int) { isPaused = paused ? 1 : 0; }
