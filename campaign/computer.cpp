// The police computer's screen: what it loads, its run from power-on to the exit it was asked
// for, one logic step, the power animation, the help it opens with, and its pause.
#include "campaign/computer.h"

#include "campaign/crime_scenes.h"
#include "gui/gui.h"
#include "gui/help_system.h"
#include "gui/menu_pages.h"
#include "gui/screen_registry.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "profiles/game_prefs.h"
#include "profiles/player_profile.h"
#include "shell/current_screen.h"
#include "shell/game_clock.h"
#include "shell/game_paths.h"
#include "shell/screen_frame.h"
#include "shell/sound_handler.h"
#include "shell/top_hud.h"

namespace {

// Set number and channel count for the computer's own tSoundHandler built in Create; the power-on
// and power-off sounds play on headquarters' player instead.
constexpr int kComputerSoundSet = 5;
constexpr int kSoundChannels = 10;
// Pixels the black bars move per logic step: at a virtual height of 600 the half is 300, so
// powering on or off takes 300 / 30 = 10 steps.
constexpr int kBorderStep = 30;
// The menu exit waits in runOneFrameAndDecide until this fade has finished and the fader is idle
// again.
constexpr float kExitFadeSpeed = 0.1f;

// Both loaders resolve files under graphics/hq/ behind dataPath; the strip form always starts at
// frame 0.
TImagePtr loadHq(const std::string& file) { return LoadImage(dataPath + "graphics/hq/" + file); }
TImagePtr loadHqStrip(const std::string& file, int w, int h, int frames, int flags = IMAGE_DEFAULT_FLAGS) {
  return LoadImageStrip(dataPath + "graphics/hq/" + file, w, h, 0, frames, flags);
}

// The help system runs on the computer only once the bars have opened; while they move its step
// is left out.
class tHelpStepHeld {
 public:
  // The constructor swaps the help system's step into saved_ and leaves the shared slot holding
  // saved_'s empty function; the destructor swaps it back, so the step returns even if
  // runScreenStep throws. Copying is deleted so that a single guard restores the slot.
  explicit tHelpStepHeld(bool hold) : hold_(hold) {
    if (hold_) std::swap(saved_, sharedServices().helpSystemUpdate);
  }
  ~tHelpStepHeld() {
    if (hold_) std::swap(saved_, sharedServices().helpSystemUpdate);
  }
  tHelpStepHeld(const tHelpStepHeld&) = delete;
  tHelpStepHeld& operator=(const tHelpStepHeld&) = delete;

 private:
  bool hold_;
  std::function<void()> saved_;
};

// Chooses between help events 4008 and 4007 in doStartupEvents; it is false when there are no
// crime scenes.
bool hasClickableScenes() { return crimeScenes && crimeScenes->clickableSceneCount > 0; }

}  // namespace

// Images get their handles set only when they loaded. The child widgets sit at fixed screen
// positions.
std::shared_ptr<tComputer> tComputer::Create(const tComputerLinks& links) {
  auto c = std::make_shared<tComputer>();
  c->links = links;
  c->imgBackground = loadHqStrip("computer.png", 256, 256, 12);
  c->imgPhotoFrame = loadHq("frame.png");
  if (c->imgPhotoFrame) SetImageHandle(c->imgPhotoFrame, 64, 109);
  c->imgSuspectBorder = loadHqStrip("suspectpanelborder.png", 8, 8, 9);
  c->imgHeldClue = loadHqStrip("heldclue.png", 8, 8, 9);
  c->imgGlowBorder = loadHqStrip("suspectpanelhighlight.png", 8, 8, 9);
  c->imgInfoIcons = loadHqStrip("infoicons.png", 64, 64, 2, IMAGE_FILTERED);
  if (c->imgInfoIcons) CentreImageHandle(c->imgInfoIcons);
  c->warrantButtons = tWarrantButtons::Create(745, 510, 1.0f);
  c->assignClues = tAssignClues::Create(760, 330, 0.55f);
  c->audio = tSoundHandler::Create(kComputerSoundSet, kSoundChannels);
  c->offButton = tComputerOff::Create(760, 90);
  c->fader = tScreenFader{};
  // The callback stored inside the computer holds it weakly, so it does not keep its own owner
  // alive; once the computer is gone, a sound request does nothing.
  std::weak_ptr<tComputer> self = c;
  c->playSound = [self](const std::string& name) {
    if (auto computer = self.lock(); computer && computer->audio) computer->audio->playSnd(name);
  };
  return c;
}

// Goes through playSound so the default route onto audio can be replaced; an empty function plays
// nothing.
void tComputer::playSnd(const std::string& name) {
  if (playSound) playSound(name);
}

// Suspect panels come first because createFelonCluePanels drops culprit clues that isClueAssigned
// finds on a locked suspect. bigPanel exists before the layer refresh so that it is registered for
// hit tests.
void tComputer::resetPanels() {
  createSuspectPanels();
  createBigPanel();
  createFelonCluePanels();
  refreshCollisionLayer();
  createCrimeNamePanel();
  createInfoPanels();
}

// Clears the exit flags, hooks itself into the shell, fires the opening help, powers on, then
// loops until runOneFrameAndDecide returns true. Finally it unhooks helpView, whose lambda
// captures this.
int tComputer::Play() {
  currentScreen = SCREEN_COMPUTER;
  fader.Alpha = 0;
  fader.fadeStatus = 0;
  if (gamePrefs) gamePrefs->refreshClsColor();
  if (gui) gui->GUIShowPage(PAGE_COMPUTER_MENU, 1, 1, 0);

  // Flags left from an earlier run would end the loop after its first frame.
  BACKTOMENU = 0;
  BACKTODESK = 0;
  CONVICTED = VERDICT_NONE;
  timing.resetTiming();
  if (tickClock) tickClock->SetTicks(0);

  tScreenHooks hooks;
  hooks.isPaused = [this] { return isPaused != 0; };
  hooks.pause = [this](int p, int all) { pause(p, all); };
  hooks.requestMenu = [this] { requestMenu(); };
  hooks.backToMenu = [this] { return BACKTOMENU != 0; };
  hooks.doConviction = [this](int verdict) { doConviction(verdict); };
  hooks.closeCaseButtonShown = [this] { return warrantButtons && warrantButtons->buttonID == tWarrantButtons::CLOSE_CASE; };
  // The registration is held for the whole run of Play; every hook captures this.
  const tScreenRegistration registration(SCREEN_COMPUTER, std::move(hooks));
  if (helpSystem) helpSystem->computerView = [this] { return helpView(); };

  canCluesBeAssigned();
  // Reads clueJustFound and assignClues->visible as the last resetPanels left them, because turnOn
  // rebuilds the panels only afterwards.
  doStartupEvents();
  turnOn();
  updateFelon(0);

  tFrameLoop loop;
  loop.updateLogic = [this] { updateLogic(); };
  loop.drawScreen = [this] { drawScreen(); };
  loop.finished = [this] { return runOneFrameAndDecide(); };
  runFrameLoop(timing, loop);
  if (helpSystem) helpSystem->computerView = nullptr;
  return 0;
}

// The exits, tested after every frame in this order; true once the screen has handed back.
bool tComputer::runOneFrameAndDecide() {
  // The exits are tested in this order: closed, warrant, menu, desk. The two verdicts and the menu
  // wait for the fader to go idle, so requestMenu's fade-out plays to the end first. The desk exit
  // does not wait, because the power bars have already closed by then.
  const bool faderIdle = fader.fadeStatus == 0;
  if (CONVICTED == VERDICT_CLOSED && faderIdle) {
    afterCaseClosed();
    return true;
  }
  if (CONVICTED == VERDICT_WARRANT && faderIdle) {
    afterWarrant();
    return true;
  }
  if (BACKTOMENU && faderIdle) {
    if (links.hqBackToMenu) links.hqBackToMenu();
    if (links.hqResume) links.hqResume();
    return true;
  }
  // BACKTODESK is set by updateBorders once the power-off bars meet; the player is saved on the
  // way back.
  if (BACKTODESK) {
    if (links.hqResume) links.hqResume();
    currentScreen = SCREEN_HQ;
    if (currentPlayer) currentPlayer->savePlayer();
    return true;
  }
  return false;
}

// The screen's own step is skipped while paused or suspended. Warrant buttons update only once a
// felon is known. The clue-assign button updates only with no felon, while it is visible and no
// clue is dragged. The power button is skipped during a drag.
void tComputer::updateLogic() {
  tScreenParts parts;
  parts.kind = eScreenKind::COMPUTER;
  parts.fader = &fader;
  parts.own = [this] {
    if (isPaused || IsAppSuspended()) return;
    updateBorders();
    updateGlowAlpha();
    if (felonChar) warrantButtons->Update();
    if (!felonChar && assignClues->visible && !felonClueHeld) assignClues->Update();
    if (!felonClueHeld) offButton->Update();
    updateHover();
    updateInfoIconHover();
    clickCheck();
    if (links.hqTopHud) {
      if (auto top = links.hqTopHud()) top->Update();
    }
  };
  // Holds the help step out while the bars are still moving.
  const tHelpStepHeld held(onState != ON_IDLE);
  runScreenStep(parts);
}

void tComputer::turnOn() {
  resetPanels();
  canCluesBeAssigned();
  // The bars start out covering the whole screen, each one half tall, and updateBorders shrinks
  // them to 0.
  borderY = int(GetVirtualHeight() / 2);
  onState = POWERING_ON;
  if (links.hqAudio) {
    if (auto hq = links.hqAudio()) hq->playSnd("computer_on");
  }
  // If the screen was not paused, this only clears keyboard, mouse and click state, so the click
  // that opened the computer is not acted on.
  pause(0, 1);
}

void tComputer::turnOff() {
  // The bars grow from 0 until they meet at half the height; updateBorders then sets BACKTODESK.
  borderY = 0;
  onState = POWERING_OFF;
  if (links.hqAudio) {
    if (auto hq = links.hqAudio()) hq->playSnd("computer_off");
  }
}

// Example at a height of 600 while powering off: borderY goes 0, 30, …, 300, then it is clamped,
// the state goes idle and the desk exit is flagged.
void tComputer::updateBorders() {
  const int half = int(GetVirtualHeight() / 2);
  if (onState == POWERING_ON) {
    borderY -= kBorderStep;
    if (borderY <= 0) {
      borderY = 0;
      onState = ON_IDLE;
    }
  } else if (onState == POWERING_OFF) {
    borderY += kBorderStep;
    if (borderY >= half) {
      borderY = half;
      onState = ON_IDLE;
      BACKTODESK = 1;
    }
  }
}

// Event 4001 is always fired first and 4002 last. In between, the events depend on a fresh clue,
// on whether clues can be assigned and, once a felon is known, on cash against the warrant cost or
// on clickable scenes.
void tComputer::doStartupEvents() {
  if (!helpSystem) return;
  helpSystem->fireEvent(4001);
  if (clueJustFound) helpSystem->fireEvent(4009);
  if (assignClues->visible) {
    for (int id : {4004, 40041, 40046, 4005}) helpSystem->fireEvent(id);
  } else {
    helpSystem->fireEvent(4003);
  }
  if (felonChar) {
    if (currentPlayer && currentPlayer->cash >= currentPlayer->requiredCash) {
      helpSystem->fireEvent(4006);
    } else {
      helpSystem->fireEvent(hasClickableScenes() ? 4008 : 4007);
    }
  }
  helpSystem->fireEvent(4002);
}

// Only a real pause, or a resume after one, goes to pauseState_; its flags are then mirrored into
// the public fields.
void tComputer::pause(int paused, int allChannels) {
  if (!paused && !isPaused) {
    // Resuming a screen that was never paused must not bring back the tick count of some
    // earlier pause, nor wake sounds paused by someone else; only the input is forgotten.
    ClearKeyboardState();
    ClearMouseState();
    if (gui) gui->mouseClick.btnReset();
    return;
  }
  pauseState_.pause(paused, allChannels, timing, audio.get());
  isPaused = pauseState_.isPaused;
  _timerPausedAt = pauseState_._timerPausedAt;
}

// Only flags the exit and starts the fade; the hand-back happens later in runOneFrameAndDecide.
void tComputer::requestMenu() {
  BACKTOMENU = 1;
  fader.fadeOut(kExitFadeSpeed);
}
