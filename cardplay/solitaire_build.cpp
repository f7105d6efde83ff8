// Building the level in its Play, running its screen loop, and the retry that plays the same
// layout again from its start.
#include <cstdint>

#include "cardplay/award_fx.h"
#include "cardplay/awards.h"
#include "cardplay/bonus_handler.h"
#include "cardplay/bonus_wheel.h"
#include "cardplay/card_graphics.h"
#include "cardplay/card_grid.h"
#include "cardplay/card_stack.h"
#include "cardplay/case_links.h"
#include "cardplay/cash_text.h"
#include "cardplay/fireworks.h"
#include "cardplay/game_hud.h"
#include "cardplay/game_stats.h"
#include "cardplay/level_running_link.h"
#include "cardplay/profile_card_player.h"
#include "cardplay/scanner.h"
#include "cardplay/sidebar.h"
#include "cardplay/solitaire.h"
#include "cardplay/undo.h"
#include "gui/gui.h"
#include "gui/screen_registry.h"
#include "platform/fatal.h"
#include "platform/random.h"
#include "profiles/game_prefs.h"
#include "profiles/player_profile.h"
#include "shell/background.h"
#include "shell/current_screen.h"
#include "shell/draw_routines.h"
#include "shell/game_clock.h"
#include "shell/game_paths.h"
#include "shell/info_box.h"
#include "shell/level_end_icons.h"
#include "shell/loader.h"
#include "shell/music_handler.h"
#include "shell/screen_fader.h"
#include "shell/game_effects.h"
#include "shell/screen_frame.h"
#include "shell/sound_handler.h"
#include "shell/tooltip.h"
#include "shell/top_hud.h"

// Shared owner of the running level: playLevel creates it, and runLevel resets it once Play has
// returned.
std::shared_ptr<tSolitaire> solitaire;

namespace {

// Upper bound passed to RandomInt when picking the music track; the chosen id is kept in musicID
// so a retry recaches the same track.
constexpr int kMusicTracks = 5;
constexpr int kSolitaireBuildSoundSet = 3;
constexpr int kSolitaireBuildSoundChannels = 16;
constexpr int kSolitaireBuildParticles = 200;
constexpr float kSolitaireBuildFadeSpeed = 0.1f;
constexpr int kSolitaireBuildTopHudY = 0;
constexpr int kGameHudY = 536;
constexpr int kRunCounterY = 450;
constexpr char kSolitaireBuildEffectsFile[] = "fx/solitaire.eff";
constexpr char kFireworksEffectsFile[] = "fx/firework.eff";
constexpr char kEvidenceEffectsFile[] = "fx/evidence.eff";

// Reports load progress only when a loader exists. Play reports it in rising steps, 1, 3, 7, 9 and
// then 10, after each group of parts is built.
void solitaireBuildSetLoader(float value) {
  if (loader) loader->setVal(value);
}

// The name is built from the number; for example, id 3 gives "game_3.ogg".
std::string musicTrack(int id) { return "game_" + std::to_string(id) + ".ogg"; }

}  // namespace

// Builds the table's player from the current profile and binds the table to the shared statistics.
// playLevel makes gameStats first, so the create branch only runs when nothing made them earlier.
// startMoney is the cash at construction; resetForRetry restores it and addEndGameFlags compares
// against it. The hooks are connected here, before any of the parts they call exist.
tSolitaire::tSolitaire() {
  player_ = std::make_shared<tProfileCardPlayer>(*currentPlayer);
  table.player = player_;
  // The statistics the screen loop made for this level are the table's.
  if (!gameStats) gameStats = tGameStats::Create(&table);
  gameStats->table = &table;
  table.stats = gameStats;
  startMoney = currentPlayer->cash;
  connectHooks();
}

tSolitaire::~tSolitaire() = default;

// Bullets are available unless the roll comes out as 2. The roll is repeated on every retry.
void tSolitaire::randomiseBulletAvail() { table.flags.bulletAwarded = RandomInt(1, 3) != 2; }

// Snapshots rank and power-ups so that resetForRetry can revert to them. It also drops the
// previous level's new awards and new-clue marks.
void tSolitaire::storePlayerForRetry() {
  currentPlayer->storeRank();
  currentPlayer->storePowerups();
  currentPlayer->newAwards.clear();
  currentPlayer->unmarkNewClues();
}

// Replaces the grid with the scene's deck at the player's difficulty; for example, deckID 12 reads
// "decks/12.dat" inside the archive. A stack is made only when none is attached, which is why
// resetForRetry clears it first. The grid is populated and its collision layer rebuilt before the
// stack is shuffled and its base card dealt.
void tSolitaire::loadLayoutAndDeal() {
  const std::string deck = "zip::data/data.bin//decks/" + std::to_string(currentScene->deckID) + ".dat";
  table.grid = tCardGrid::loadDeck(deck, currentPlayer->difficultyLevel);
  table.grid->table = &table;
  if (!table.stack) table.stack = tCardStack::Create(&table);
  tCardGrid& grid = *table.grid;
  grid.populate(grid.runLength);
  grid.refreshCollisionLayer();
  table.stack->shuffle();
  table.stack->newBaseCard(true, false);
  table.stack->refreshCollisionLayer();
}

// A scene without a stage-unlock list is passed an empty list. winIcons must already exist, so
// this runs after makeParts.
void tSolitaire::showCluesAndLeads() {
  gameStats->getStatsFromScene(currentScene->hasClue != 0,
                               currentScene->stageUnlock.value_or(std::vector<std::string>{}),
                               caseLinks().scenesInStage);
  winIcons->setIcons(gameStats->cluesFound, gameStats->leadsFound);
}

// The tick clock is zeroed first, so the grid's start time is read just after zero.
void tSolitaire::startClocks() {
  timing.resetTiming();
  tickClock->SetTicks(0);
  table.grid->_startTime = tickClock->Ticks();
}

// Order matters in this sequence. currentScene is set before the deck is loaded and the clues are
// read. The stack is created before the scanner, which takes its position from the stack.
// loadLayoutAndDeal then reuses that stack. makeParts must run before showCluesAndLeads and the
// icon placement. connectParts must come after the bonus wheel and handler exist. The call blocks
// in finish until the level's screen loop ends.
int tSolitaire::Play(const tLevelScenePtr& scene, const std::u16string& name) {
  if (loader) loader->Reset();
  currentScreen = SCREEN_LEVEL;
  if (toolTip) toolTip->Flush();
  musicID = RandomInt(1, kMusicTracks);
  musicHandler::cacheTrack(musicTrack(musicID), true, true);
  solitaireBuildSetLoader(1);
  if (currentPlayer->cardColor == CARD_COLOUR_RANDOM && cardGraphics) cardGraphics->loadCardBacks(CARD_COLOUR_RANDOM);
  fxLib = loadGameEffects(kSolitaireBuildEffectsFile, kSolitaireEffects);
  particleManager = CreateParticleManager(kSolitaireBuildParticles, 1);
  particleManager->setScreenSize(800, 600);
  particleManager->setOrigin(400, 300, 1);
  solitaireBuildSetLoader(3);
  randomiseBulletAvail();
  Undo = tUndo::Create(table);
  cashText = std::make_shared<tCashTextHandler>();
  storePlayerForRetry();
  awardFx = std::make_shared<tAwardFx>(&table);
  currentScene = scene;
  sceneName = name;
  solitaireBuildSetLoader(7);
  background = tBackground::Create(std::to_string(scene->mapNodeID));
  table.stack = tCardStack::Create(&table);
  audio = tSoundHandler::Create(kSolitaireBuildSoundSet, kSolitaireBuildSoundChannels);
  const tCardStack& stack = *table.stack;
  // The scanner sits left of the stack at x minus half the mid gap minus 40; for example, x 400
  // with midGap 100 gives 310. Cards flying back to the stack aim at this same offset.
  scanner = tScanner::Create(table, int(stack.x - stack.midGap / 2 - 40), stack.y + 15);
  loadLayoutAndDeal();
  makeParts();
  solitaireBuildSetLoader(9);
  gui->GUIShowPage(LEVEL_PAGE_MENU, 1, 1, 0);
  showCluesAndLeads();
  winIcons->setPos(560, 220);
  awardIcons->setPos(560, 250);
  bonusWheel = tBonusWheel::Create(table, 400, 220, 1.0f);
  bonusHandler = tBonusHandler::Create(table);
  connectParts();
  if (gamePrefs) gamePrefs->refreshClsColor();
  startClocks();
  fader->fadeIn(kSolitaireBuildFadeSpeed);
  solitaireBuildSetLoader(10);
  return finish();
}

// The parts made once after the first deal, which stay through a retry.
void tSolitaire::makeParts() {
  // These parts are made once. resetForRetry does not call makeParts, so the parts keep living
  // through retries.
  fader = std::make_unique<tScreenFader>();
  topHUD = tTopHud::Create(kSolitaireBuildTopHudY);
  topHUD->sceneName = sceneName;
  gameHUD = tGameHud::Create(table, kGameHudY);
  tIconRowLinks links;
  // The links read the globals each time they are called, not when they are built.
  links.ticks = [] { return tickClock->Ticks(); };
  links.playSnd = [this](const std::string& sound) { table.playSnd(sound, 1, 1); };
  // The id of the last visible GUI page, or 0 when there is no GUI or no page is visible.
  links.topPageID = [] { return gui && !gui->visiblePages.empty() ? gui->visiblePages.back()->pageID : 0; };
  winIcons = std::make_shared<tWinIcons>(links);
  // The award row keeps a raw pointer to the win row; both are held by the level for its whole
  // life.
  awardIcons = std::make_shared<tAwardIcons>(links, winIcons.get());
  requireEffects(winIcons->fxLib, kEvidenceEffectsFile, kEvidenceEffects);
  requireEffects(awardIcons->fxLib, kEvidenceEffectsFile, kEvidenceEffects);
  fireworks = std::make_shared<tFireworks>(&table);
  requireEffects(fireworks->fxLib, kFireworksEffectsFile, kFireworkEffects);
  awards = std::make_shared<tAwards>(&table);
  runCounter = tSidebar::Create(kRunCounterY, &table);
  infoBoxes = std::make_shared<tInfoBoxQueue>();
}

// Runs the level's frame loop. The screen registration lives only for this call, and the
// running-level link and the end-icon drawer are published while the loop runs and withdrawn after
// it. After the loop, the function settles the profile's awards and returns the result flags.
int tSolitaire::finish() {
  tScreenHooks hooks;
  hooks.isPaused = [this] { return isPaused(); };
  hooks.pause = [this](int p, int all) { pause(p, all); };
  hooks.levelStatus = [this] { return levelStatus(); };
  hooks.requestBackToMap = [this] { requestBackToMap(); };
  hooks.setBackToMap = [this] { BACKTOMAP = 1; };
  hooks.resetForRetry = [this] { resetForRetry(); };
  hooks.cardsOut = [this] { return table.grid->cardsOut; };
  hooks.searchDone = [this] { return table.flags.searchDone; };
  hooks.longestRun = [] { return gameStats->longestRun; };
  hooks.timeTaken = [] { return gameStats->timeTaken; };
  const tScreenRegistration registration(SCREEN_LEVEL, std::move(hooks));
  runningLink_ = std::make_unique<tLevelRunningLink>(*this);
  tPlayerProfile::runningLevel = runningLink_.get();
  sharedServices().levelEndIcons = [this] { drawLevelEndIcons(); };

  tFrameLoop loop;
  loop.updateLogic = [this] { updateLogic(); };
  loop.drawScreen = [this] { drawScreen(); };
  loop.finished = [this] {
    const int status = levelStatus();
    // A level that ends with BACKTOMAP still 0 keeps the loop running, for example while the end
    // page is open. A quit leaves straight away. Either way, the exit fade is started only once,
    // and the loop ends when updateFaderState brings the state to 3.
    const bool leave = (status != LEVEL_RUNNING && BACKTOMAP) || status == LEVEL_QUIT;
    if (leave && EXITFADER_STATE == 0) EXITFADER_STATE = 1;
    return EXITFADER_STATE == 3;
  };
  runFrameLoop(timing, loop);
  sharedServices().levelEndIcons = nullptr;
  tPlayerProfile::runningLevel = nullptr;

  audio->kill(1);
  // A quit gives back the bullets used on the table.
  if (levelStatus() == LEVEL_QUIT) gameHUD->clip->revertBulletMap();
  if (levelStatus() == LEVEL_COMPLETE) {
    // Only a completed level keeps its awards; every other result drops them.
    currentPlayer->storeNewAwards(std::int64_t(awardsThisLevel()));
  } else {
    currentPlayer->newAwards.clear();
  }
  return addEndGameFlags(*currentScene);
}

// Gives the retry a fresh statistics object and points the table at it. The sidebar's time is
// reset to the new object's time.
void tSolitaire::replaceStatistics() {
  gameStats = tGameStats::Create(&table);
  table.stats = gameStats;
  runCounter->time = formatMinSec(gameStats->timeTaken);
}

// Puts the same level back to its start without rebuilding the parts. It resets the level flags
// and the HUD, restores the cash to startMoney, and replaces the statistics. It reverts the
// profile to the snapshot taken by storePlayerForRetry. It reloads the scene's deck into a new
// stack and restarts the clocks.
void tSolitaire::resetForRetry() {
  tLevelFlags& flags = table.flags;
  flags.LEVEL_STATUS = LEVEL_RUNNING;
  winIcons->Clear();
  awardIcons->Clear();
  awards->awardsThisLevel = 0;
  flags.bulletAwarded = false;
  flags.wasPromotedThisLevel = false;
  flags.EXITCARDHIT = false;
  flags.searchDone = false;
  flags.bonusGiven = false;
  endDialogShown = 0;
  // Each attempt starts eligible for the clean sweep. endLevel only awards it if the flag is still
  // set.
  flags.onForCleanSweep = true;

  gameHUD->bonusWheel->clear();
  bonusHandler->clear();
  if (topHUD->rankometer) topHUD->rankometer->flasherStop = 0;

  player_->setCash(startMoney);
  replaceStatistics();
  if (toolTip) toolTip->Flush();
  musicHandler::cacheTrack(musicTrack(musicID), true, true);

  randomiseBulletAvail();
  Undo = tUndo::Create(table);
  currentPlayer->revertRank();
  currentPlayer->revertPowerups();
  currentPlayer->newAwards.clear();
  currentPlayer->unmarkNewClues();

  // Clearing the stack makes loadLayoutAndDeal build and shuffle a new one.
  table.stack = nullptr;
  loadLayoutAndDeal();
  gui->GUIShowPage(LEVEL_PAGE_MENU, 1, 1, 0);
  showCluesAndLeads();
  gameHUD->clip->revertBulletMap();
  startClocks();
}

// Fresh statistics carrying the starting cash are made before the level is constructed, so the
// constructor adopts them.
int playLevel(const tLevelScenePtr& scene, const std::u16string& sceneName) {
  gameStats = std::make_shared<tGameStats>();
  if (currentPlayer) gameStats->_startCash = currentPlayer->cash;
  solitaire = std::make_shared<tSolitaire>();
  return solitaire->Play(scene, sceneName);
}

// Releases the level once Play returns, keeping the result.
int runLevel(const tLevelScenePtr& scene, const std::u16string& sceneName) {
  const int result = playLevel(scene, sceneName);
  solitaire.reset();
  return result;
}
