// One step of headquarters: the shared services, then, unless paused or suspended, its help,
// pulses, buttons, the fan, both bars, what lies under the pointer and the cup's smoke.
#include <string>

#include "campaign/hq_exit_button.h"
#include "campaign/hq_fan.h"
#include "campaign/police_hq.h"
#include "cardplay/hud_support.h"
#include "gui/gui.h"
#include "gui/help_system.h"
#include "platform/graphics.h"
#include "shell/locale.h"
#include "shell/screen_frame.h"
#include "shell/tooltip.h"
#include "shell/top_hud.h"

namespace {

constexpr float kPoliceHqLogicScreenScale = 0.78125f;
constexpr float kPoliceHqLogicMonitorX = 0, kPoliceHqLogicMonitorY = 213;
constexpr int kHelpWelcome = 3001, kHelpTrophies = 3002, kHelpComputer = 3003, kHelpAllClues = 3004;
constexpr int kPlaqueTipHeader = 2601, kPlaqueTipBody = 2621, kMonitorTip = 2452;

void setToolTip(const std::u16string& header, const std::u16string& body) {
  if (toolTip) toolTip->Set(header, body);
}

}  // namespace

void tPoliceHQ::updateLogic() {
  tScreenParts screen;
  screen.kind = eScreenKind::HEADQUARTERS;
  // While suspended headquarters only holds still; it opens no pause page.
  screen.own = [this] {
    if (!isPaused && !IsAppSuspended()) runningStep();
  };
  screen.fader = &fader;
  runScreenStep(screen);
}

void tPoliceHQ::runningStep() {
  helpEvents();
  updateComputeralpha();
  newAwardAlpha = pulseValue(0.5f, 0.5f);
  exitButton->Update();
  clickCheck();
  if (links.mapHudClickCheck) links.mapHudClickCheck();
  exitButton->clickCheck();
  fan->Update();
  topHUD->Update();
  updateMouseOver();
  updateMonitorOver();
  if (links.mapHudUpdate) links.mapHudUpdate();
  particleManager->Update();
}

void tPoliceHQ::helpEvents() {
  if (fader.Alpha > 0 || !helpSystem) return;
  helpSystem->fireEvent(kHelpWelcome);
  helpSystem->fireEvent(kHelpTrophies);
  helpSystem->fireEvent(kHelpComputer);
  if (holdsEveryClue()) helpSystem->fireEvent(kHelpAllClues);
}

void tPoliceHQ::updateComputeralpha() { computerAlpha = pulseValue(0.5f, 1); }

// The monitor's hover is that of the previous step: the hover tests run after this.
void tPoliceHQ::clickCheck() {
  if (monitorOver && gui && gui->mouseClick.leftClick()) goToComputer();
}

void tPoliceHQ::updateMouseOver() {
  SetBlendMode(EBlend::MASK);
  SetDrawScale(1, 1);
  mouseOver = NO_PLAQUE;
  // The last hit wins: of overlapping plaques the higher award is taken.
  for (int i = 0; i < AWARDS; ++i)
    if (pointerOverImage(imgAwardHighlight[i], float(cAward[i].x), float(cAward[i].y), 0, 0, kPoliceHqLogicScreenScale))
      mouseOver = i;
  if (mouseOver != NO_PLAQUE) setToolTip(fetchText(kPlaqueTipHeader + mouseOver), fetchText(kPlaqueTipBody + mouseOver));
}

bool tPoliceHQ::pointerOverMonitor() const {
  return pointerOverImage(imgMonitorHighlight, kPoliceHqLogicMonitorX, kPoliceHqLogicMonitorY, 0);
}

void tPoliceHQ::updateMonitorOver() {
  SetBlendMode(EBlend::MASK);
  monitorOver = pointerOverMonitor() ? 1 : 0;
  if (monitorOver) setToolTip(fetchText(kMonitorTip), u"");
}
