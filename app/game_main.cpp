#include "app/game_main.h"

#include <sysexits.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "build_settings.h"
#include "campaign/campaign_end.h"
#include "campaign/campaign_wiring.h"
#include "campaign/charge_sheet.h"
#include "campaign/intro_outro_screens.h"
#include "campaign/map_graphics.h"
#include "campaign/game_map.h"
#include "campaign/newspaper_wiring.h"
#include "cardplay/solitaire.h"
#include "cardplay/card_graphics.h"
#include "gui/gui.h"
#include "gui/gui_services.h"
#include "gui/help_system.h"
#include "gui/screen_registry.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/notice_box.h"
#include "platform/particles.h"
#include "platform/random.h"
#include "platform/stream.h"
#include "profiles/data_folder.h"
#include "profiles/game_prefs.h"
#include "profiles/player_index.h"
#include "profiles/player_profile.h"
#include "shell/audio_cache.h"
#include "shell/call_if_set.h"
#include "gui/front_end.h"
#include "shell/game_clock.h"
#include "shell/game_fonts.h"
#include "shell/loader.h"
#include "shell/locale.h"
#include "shell/mouse_pointer.h"
#include "shell/music_handler.h"
#include "shell/screen_frame.h"
#include "shell/splash.h"
#include "shell/tooltip.h"

namespace {

// The version text the menus show is set where the menus are built.
void nameTheGame() { SetWindowTitle("Quarrendel"); }

// The results are ignored: a driver that cannot be selected leaves the output the audio layer
// opens by default.
void selectAudioDrivers() {
  SelectMusicStreamDriver("MaxMod RTAudio");
  SelectSoundDriver("DirectSound");
}

// What a second copy says: on one line for standard error, broken into short lines for the box,
// which breaks none of its own.
std::string secondStartText(const std::string& folder, bool forTheBox) {
  const char* lineBreak = forTheBox ? "\n" : " ";
  return std::string("Quarrendel is already running with the data folder") + lineBreak + folder +
         (forTheBox ? "\n\n" : ". ") + "This second copy ends here and changes nothing;" + lineBreak +
         "the game that is running plays on.";
}

// A second copy over the same data folder ends before it touches anything there. Its status
// is no failure of the game's own: the folder is merely in use, and the start may be tried again
// once the other copy has ended.
void setUpOrLeaveTheDataFolder() {
  if (setupDataFolder() != EDataFolderClaim::IN_USE) return;
  std::fprintf(stderr, "%s\n", secondStartText(userDataPath, false).c_str());
  std::fflush(stderr);
  ShowNoticeBox("Quarrendel is already running", secondStartText(userDataPath, true));
  std::_Exit(EX_TEMPFAIL);
}

void registerArchivePasswords() {
  RegisterArchivePassword("data/data.bin", QUARRENDEL_ARCHIVE_PASSWORD_SETTING);
  RegisterArchivePassword("data/splash.bin", QUARRENDEL_ARCHIVE_PASSWORD_SETTING);
}

// Both texts are read whole before any window opens, so a missing archive or entry ends the
// program at once with a text naming the URL.
void readTexts() {
  localeText = LoadText(localeFileName(), kMaxLocaleFileBytes);
  crimesText = LoadText(kCaseFileUrl, kMaxCaseFileBytes);
}

// The card pictures load here, before the window opens, so a missing one ends the game before
// any window shows.
void createSingletons() {
  cardGraphics = tCardGraphics::Create();
  mousePointer = std::make_shared<tMousePointer>();
  toolTip = std::make_shared<tToolTip>();
  gamePrefs = std::make_shared<tGamePrefs>();
  currentPlayer = std::make_shared<tPlayerProfile>();
  playerIndex = std::make_shared<tPlayerIndex>();
}

// New players and the options and pause pages reload the backs of the player's chosen design.
void wireCardBacks() {
  screenRegistry().loadCardBacks = [](int exclude) { cardGraphics->loadCardBacks(currentPlayer->cardColor, exclude); };
  // Loading a player loads the backs of the player's design (a random design picks per level).
  tPlayerProfile::loadChosenCardBacks = [](int cardColor) { cardGraphics->loadCardBacks(cardColor); };
}

// The pointer, tooltip and music services every screen's step and frame call.
void wireShellServices() {
  tSharedServices& shared = sharedServices();
  shared.mousePointerUpdate = [] { mousePointer->Update(); };
  shared.toolTipClear = [] { toolTip->Clear(); };
  shared.music = [] {
    musicHandler::Update();
    musicHandler::checkSuspended();
  };
  shared.toolTipDraw = [] { toolTip->Draw(); };
  shared.mousePointerDraw = [] { mousePointer->Draw(); };
}

// The seams the singletons fill, before anything calls through them.
void wireSingletons() {
  installCampaignLink();
  wireCardBacks();
  wireShellServices();
}

void loadPreferences() { gamePrefs->loadPrefs(); }

void applyPointerType() { mousePointer->pointerChanged(); }

void parseLocale() {
  locale = std::make_shared<tLocale>();
  reportEmptyLocaleSections(*locale);
}

void startTickClock() { tickClock = std::make_shared<TTickClock>(10); }

void openDisplay() { gamePrefs->setDisplay(gamePrefs->system.fullscreen, 1); }

void loadBehindTheBar() {
  loader = std::make_shared<tLoader>();
  SeedRandom(std::uint32_t(GetMillisecs()));
  loader->Reset();
  loader->setVal(1);
  mapGraphics = std::make_shared<tMapGraphics>();
  loader->setVal(3);
  loadFonts();
  audioCache = std::make_shared<tAudioCache>();
  loader->setVal(7);
  createGUI();
  createArticleHandler();
  createCampaign();
  loader->setVal(8);
  createHelpSystem();
  loader->setVal(9);
  musicHandler::initialise();
  loader->setVal(10);
}

constexpr tStartUpStep kStartUpSteps[] = {
    {"window title", nameTheGame},
    {"audio drivers", selectAudioDrivers},
    {"archive passwords", registerArchivePasswords},
    {"data folder", setUpOrLeaveTheDataFolder},
    {"texts", readTexts},
    {"singletons", createSingletons},
    {"singleton links", wireSingletons},
    {"preferences", loadPreferences},
    {"pointer type", applyPointerType},
    {"locale", parseLocale},
    {"tick clock", startTickClock},
    {"display", openDisplay},
    {"loading bar", loadBehindTheBar},
};

}  // namespace

std::span<const tStartUpStep> startUpSteps() { return kStartUpSteps; }

tScreenLoopScreens& screenLoopScreens() {
  static tScreenLoopScreens screens;
  return screens;
}

void runStartUp() {
  for (const tStartUpStep& step : startUpSteps()) step.run();
}

namespace {

// A closed case: the charge sheet, then the outro after the last case. Returns false when the
// loop goes back to the front end.
bool afterClosedCase(tScreenLoopScreens& screens, int& lastResult) {
  const int r = screens.chargeSheet ? screens.chargeSheet() : kLeftForMenu;
  switch (afterChargeSheet(r, *currentPlayer)) {
    case eAfterChargeSheet::OUTRO: callIfSet(screens.outro); return false;
    case eAfterChargeSheet::FRONT_END: return false;
    case eAfterChargeSheet::NEXT_CASE: break;
  }
  lastResult = r;
  return true;
}

// One campaign cycle; returns false when the loop goes back to the front end.
bool runCampaignCycle(tScreenLoopScreens& screens, int& lastResult) {
  gui->GUI_RESET();
  if (currentPlayer->currentDay == 1) callIfSet(screens.intro);
  if (currentPlayer->investigationStartDay == currentPlayer->currentDay && screens.newspaper) {
    lastResult = screens.newspaper();
    if (lastResult == kLeftForMenu) return false;
  }
  const tMapVisit visit = screens.map ? screens.map(lastResult) : tMapVisit{};
  if (visit.scene) {
    currentMapNode = visit.nodes ? visit.nodes->find(visit.scene->levelScene.mapNodeID) : nullptr;
    gui->GUI_RESET();
    if (screens.level) lastResult = screens.level(visit.scene, currentMapNode ? currentMapNode->name : u"");
    callIfSet(screens.applyLevelResult, visit, lastResult);
    callIfSet(screens.releaseLevel);
    // The map lived through its level and the level's result; the next cycle makes a new one.
    callIfSet(screens.releaseMap);
    return true;
  }
  callIfSet(screens.releaseMap);
  if (!visit.reloadNeeded) return false;
  return afterClosedCase(screens, lastResult);
}

}  // namespace

void runScreenLoopPass() {
  tScreenLoopScreens& screens = screenLoopScreens();
  if (!screens.frontEnd) return;
  gui->GUI_RESET();
  int lastResult = screens.frontEnd();
  if (lastResult == tFrontEnd::NEW_GAME) {
    currentPlayer->Reset();
    callIfSet(screens.startNewInvestigation);
  } else if (lastResult == tFrontEnd::CONTINUE_GAME) {
    currentPlayer->loadPlayer();
    if (screens.resumeInvestigation && !screens.resumeInvestigation()) return;
  }
  callIfSet(screens.populateMapNodes);
  currentMapNode.reset();
  while (runCampaignCycle(screens, lastResult)) {
  }
}

int gameMain() {
  static bool started = false;
  if (started) return 0;
  started = true;

  runStartUp();
  tSplash().Play();
  SetParticleUpdateFrequency(60);
  installScreenLoop(screenLoopScreens());
  for (;;) runScreenLoopPass();
}

void installScreenLoop(tScreenLoopScreens& screens) {
  screens = {};
  screens.frontEnd = runFrontEnd;
  installCampaignSteps(screens);
  installGameMap(screens);
  installNewspaper(screens);
  installIntroOutro(screens);
  screens.chargeSheet = runChargeSheet;
}
