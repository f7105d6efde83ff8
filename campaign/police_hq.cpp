// Headquarters' making, its run with the way into the police computer, its exit requests and
// its pause.
#include "campaign/police_hq.h"

#include <string>
#include <utility>

#include "campaign/crime_handler.h"
#include "campaign/hq_exit_button.h"
#include "campaign/hq_fan.h"
#include "campaign/lineup.h"
#include "gui/gui.h"
#include "gui/menu_pages.h"
#include "gui/screen_pause.h"
#include "gui/screen_registry.h"
#include "platform/fatal.h"
#include "profiles/player_profile.h"
#include "shell/current_screen.h"
#include "shell/game_clock.h"
#include "shell/game_effects.h"
#include "shell/game_paths.h"
#include "shell/music_handler.h"
#include "shell/screen_frame.h"
#include "shell/sound_handler.h"
#include "shell/tooltip.h"
#include "shell/top_hud.h"

namespace {

// Sound set 4 with 3 channels is this screen's sound handler.
constexpr int kPoliceHqSoundSet = 4, kPoliceHqSoundChannels = 3;
constexpr float kPoliceHqFadeSpeed = 0.1f;
constexpr char kPoliceHqEffectsFile[] = "fx/hq.eff";
constexpr char kCupSmoke[] = "cupsmoke";
// The particle manager holds up to 50 particles on a single layer.
constexpr int kParticles = 50, kParticleLayers = 1;
constexpr float kCupX = 645, kCupY = 465;
// This value is passed to addEffect as the smoke's pre-run.
constexpr int kCupSmokePreRun = 250;

}  // namespace

tPoliceHQ::tPoliceHQ() = default;
tPoliceHQ::~tPoliceHQ() = default;

// computerLinks captures the new object, so the computer is created only after audio and topHUD
// exist, which its links return. The exit button is given the whole screen.
std::shared_ptr<tPoliceHQ> tPoliceHQ::Create(const tPoliceHQLinks& links) {
  auto hq = std::make_shared<tPoliceHQ>();
  hq->links = links;
  hq->audio = tSoundHandler::Create(kPoliceHqSoundSet, kPoliceHqSoundChannels);
  hq->topHUD = tTopHud::Create(0);
  hq->computer = tComputer::Create(hq->computerLinks());
  hq->loadBackground();
  hq->loadHighlights();
  hq->fan = std::make_unique<tHQFan>();
  hq->exitButton = std::make_unique<tHQExitButton>(*hq);
  // The fader is reset to its default state.
  hq->fader = tScreenFader();
  hq->startCupSmoke();
  return hq;
}

void tPoliceHQ::startCupSmoke() {
  // The effects library is loaded once; the smoke is a copy of its "cupsmoke" effect, placed at
  // the cup.
  fxLib = loadGameEffects(kPoliceHqEffectsFile, kHqEffects);
  particleManager = CreateParticleManager(kParticles, kParticleLayers);
  particleManager->setScreenSize(800, 600);
  // The origin sits at the centre of the 800 x 600 screen.
  particleManager->setOrigin(400, 300, 1);
  TEffectPtr smoke = CopyEffect(fxLib, kCupSmoke);
  smoke->setPosition(kCupX, kCupY);
  particleManager->addEffect(smoke, 0, kCupSmokePreRun);
}

// The computer runs inside this screen and hands back through these; the object owns the
// computer, so the links never outlive it.
tComputerLinks tPoliceHQ::computerLinks() {
  tComputerLinks l;
  l.hqAudio = [this] { return audio; };
  l.hqResume = [this] {
    timing.resetTiming();
    currentScreen = SCREEN_HQ;
  };
  // The leaveBlack helper sets the flag and leaves the screen fully black and not fading. Play's
  // finished check, which waits for fadeStatus 0, then ends the loop on the next frame without a
  // fade of its own.
  auto leaveBlack = [this](int& flag) {
    flag = 1;
    fader.Alpha = 1;
    fader.fadeStatus = 0;
  };
  l.hqBackToMap = [this, leaveBlack] { leaveBlack(BACKTOMAP); };
  l.hqBackToMenu = [this, leaveBlack] { leaveBlack(BACKTOMENU); };
  l.hqReloadBackground = [this] { loadBackground(); };
  // These map requests are forwarded only when the map supplied the matching link.
  l.mapReloadNeeded = [this] {
    if (links.mapReloadNeeded) links.mapReloadNeeded();
  };
  l.mapCentreOnNode = [this](int node, bool instant) {
    if (links.mapCentreOnNode) links.mapCentreOnNode(node, instant);
  };
  l.hqTopHud = [this] { return topHUD; };
  l.mapMessages = links.mapMessages;
  l.mapRenewNodes = links.mapRenewNodes;
  return l;
}

// Returns false without a player, crime handler or suspect list.
bool tPoliceHQ::holdsEveryClue() {
  if (!currentPlayer || !crimeHandler || !crimeHandler->suspects) return false;
  const int suspects = int(crimeHandler->suspects->List.size());
  // The count must match exactly: 4 suspects need exactly 7 clues, and 8 clues also give false.
  return currentPlayer->clueCount == 2 * suspects - 1;
}

void tPoliceHQ::showMenuButton(int playSound) {
  if (gui) gui->GUIShowPage(PAGE_HQ_MENU, 1, 1, playSound);
}

bool tPoliceHQ::Play() {
  currentScreen = SCREEN_HQ;
  musicHandler::cacheTrack("hq.ogg", true, true);
  if (toolTip) toolTip->Flush();
  // The monitor glow that invites the player to the computer is decided once, on entry.
  monitorFlashing = holdsEveryClue() ? 1 : 0;
  showMenuButton(0);
  timing.resetTiming();
  if (tickClock) tickClock->SetTicks(0);
  // Both requests are cleared on every visit, so a request left over from the last visit cannot
  // end this loop at once.
  BACKTOMAP = 0;
  BACKTOMENU = 0;
  // Through the magnifier the map has already faded to black and the computer opens at once.
  if (TOCOMPUTER == 0) fader.fadeIn(kPoliceHqFadeSpeed);

  tScreenHooks hooks;
  hooks.isPaused = [this] { return isPaused != 0; };
  hooks.pause = [this](int p, int all) { pause(p, all); };
  hooks.requestMenu = [this] { requestMenu(); };
  hooks.backToMap = [this] { return BACKTOMAP != 0; };
  hooks.backToMenu = [this] { return BACKTOMENU != 0; };
  // The registration holds the hooks only while Play runs.
  const tScreenRegistration registration(SCREEN_HQ, std::move(hooks));

  bool toMenu = false;
  tFrameLoop loop;
  loop.updateLogic = [this] { updateLogic(); };
  loop.drawScreen = [this] { drawScreen(); };
  // Nothing is decided while a fade is running. After that, the menu wins over the map, and a
  // pending computer request is entered here.
  loop.finished = [this, &toMenu] {
    if (fader.fadeStatus != 0) return false;
    // The assignment yields true, which ends the loop and marks the exit as going to the menu.
    if (BACKTOMENU) return toMenu = true;
    if (BACKTOMAP) return true;
    // goToComputer blocks inside the computer and returns here, and the check returns false so
    // headquarters keeps running.
    if (TOCOMPUTER) goToComputer();
    return false;
  };
  runFrameLoop(timing, loop);
  return toMenu;
}

void tPoliceHQ::requestMap() {
  BACKTOMAP = 1;
  fader.fadeOut(kPoliceHqFadeSpeed);
}

void tPoliceHQ::requestMenu() {
  BACKTOMENU = 1;
  fader.fadeOut(kPoliceHqFadeSpeed);
}

void tPoliceHQ::requestComputer() {
  TOCOMPUTER = 1;
  // Only the map fades here; the loop's finished check enters the computer once headquarters' own
  // fader is idle.
  if (links.fadeOutMap) links.fadeOutMap(kPoliceHqFadeSpeed);
}

void tPoliceHQ::goToComputer() {
  // The map's looping sounds and ticker are finished before the computer takes over the screen.
  if (links.stopMapLoopingSounds) links.stopMapLoopingSounds();
  if (links.finishMapTicker) links.finishMapTicker();
  // Headquarters shows at once, without a fade, when the computer hands back.
  fader.Alpha = 0;
  computer->Play();
  // The request is cleared only after the computer returns, so the finished check does not enter
  // it again.
  TOCOMPUTER = 0;
  currentScreen = SCREEN_HQ;
  // The menu button is shown again, this time with its sound.
  showMenuButton(1);
}

void tPoliceHQ::pause(int paused, int allChannels) {
  // The pause fields are copied into a tScreenPause, which updates them, and are then written
  // back.
  tScreenPause state{isPaused, _timerPausedAt};
  state.pause(paused, allChannels, timing, audio.get());
  isPaused = state.isPaused;
  _timerPausedAt = state._timerPausedAt;
}
