/*
 * Turns a left click on the hovered gadget into that gadget's action. handleGUIEvent looks up the
 * gadget's id in the kActions table and runs the first matching entry. It then also checks the id
 * against the player list's name buttons and delete icons. Actions switch menu pages through show,
 * openOver and back, and change gamePrefs and the currentPlayer profile. They reach a running
 * screen only through its tScreenHooks, calling each hook through callIfSet or askIfSet. The
 * pause-menu and help handlers read currentScreen and whether that screen is paused, so a screen
 * is paused on the way into those menus and unpaused on the way out.
 */
#include "gui/gui_events.h"

#include <cstdlib>
#include <functional>

#include "gui/front_end.h"
#include "gui/gui.h"
#include "gui/menu_pages.h"
#include "gui/screen_registry.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "profiles/game_prefs.h"
#include "profiles/player_index.h"
#include "profiles/player_profile.h"
#include "profiles/player_record.h"
#include "shell/call_if_set.h"
#include "shell/current_screen.h"
#include "shell/mouse_pointer.h"
#include "shell/music_handler.h"

namespace {

// Card colours run from 1 to this value and then wrap back to 1; leavePauseMenu treats this last
// colour as a special case when it reloads the card backs.
constexpr int kLastCardColour = 9;
// Pointer types run 0, 1, 2 and then wrap back to 0.
constexpr int kLastPointerType = 2;

void show(int page) { gui->GUIShowPage(page, 1, 1, 1); }
// Disables the page underneath first, so its gadgets drop out of the hit layer while the new page
// is up. Unlike show, it passes 0 as GUIShowPage's second argument.
void openOver(int page, int below) {
  gui->GUIDisablePage(below);
  gui->GUIShowPage(page, 0, 1, 1);
}
void back() { gui->GUIShowPage(PAGE_BACK, 1, 1, 1); }

// Returns the hooks registered for id. On a miss it returns a static empty set that is reset each
// time, so callers can hand its members to callIfSet and askIfSet without a null check. Anything
// written into that empty set is lost on the next miss.
tScreenHooks& screen(int id) {
  static tScreenHooks none;
  tScreenHooks* hooks = screenHooks(id);
  return hooks ? *hooks : (none = {});
}

bool runningScreenIsOneOf(std::initializer_list<int> ids) {
  for (int id : ids)
    if (currentScreen == id) return true;
  return false;
}

// Passes 0 where openPauseMenu passes 1, which undoes the pause, and does so only when
// currentScreen is one of ids.
void resumeRunningScreenIfOneOf(std::initializer_list<int> ids) {
  if (runningScreenIsOneOf(ids)) pauseScreen(runningScreenHooks(), 0, 1);
}

// Goes through the registry hook, so nothing happens while no hook is set.
void loadCardBacks(int exclude) { callIfSet(screenRegistry().loadCardBacks, exclude); }

void savePrefs() {
  if (gamePrefs) gamePrefs->savePrefs();
}

// Flips the checkbox from its shown state, not from the stored preference. A checked box becomes 0
// and an unchecked one becomes 1, and the same value goes into mapScrolling when prefs exist.
void toggleMapScrolling(int checkbox) {
  const std::uint8_t on = gui->GUIIGetGadgetChecked(checkbox) ? 0 : 1;
  gui->GUISetGadgetChecked(checkbox, on);
  if (gamePrefs) gamePrefs->system.mapScrolling = on;
}

// Steps the type 0 to 1 to 2 and back to 0. Without prefs it returns before notifying the pointer
// or refreshing the GUI.
void nextPointerType() {
  if (!gamePrefs) return;
  int& type = gamePrefs->system.pointerType;
  type = type + 1 > kLastPointerType ? 0 : type + 1;
  if (mousePointer) mousePointer->pointerChanged();
  gui->refreshPointerType();
}

// Steps the colour through 1 to 9 and wraps 9 back to 1; currentPlayer must be set. It saves
// nothing itself. The options page raises a flag for applyOptions, while leavePauseMenu compares
// the colour against lastCardColor.
void nextCardColour() {
  int& colour = currentPlayer->cardColor;
  colour = colour + 1 > kLastCardColour ? 1 : colour + 1;
  gui->refreshCardColor();
}

// The menu button of a screen: pauses it under the pause menu unless it is paused already.
void openPauseMenu(int screenId, int menuPage, bool allowed) {
  tScreenHooks* hooks = screenHooks(screenId);
  // A missing screen, a disallowed moment or an existing pause leaves everything as it is, so a
  // second click never stacks a pause or opens the menu twice.
  if (!hooks || !allowed || isScreenPaused(hooks)) return;
  pauseScreen(hooks, 1, 1);
  openOver(PAGE_PAUSE_MENU, menuPage);
}

// Stores the full-screen choice and saves prefs first. Card backs are reloaded only when gadget
// 1107 raised the front end's card-colour flag. The flag is cleared before the reload so the next
// apply does not repeat it.
void applyOptions() {
  if (gamePrefs) gamePrefs->setDisplay(std::uint8_t(gui->GUIIGetGadgetChecked(CHECK_FULLSCREEN)), 0);
  savePrefs();
  tScreenHooks& frontEnd = screen(SCREEN_FRONTEND);
  if (askIfSet(frontEnd.cardColorChanged)) {
    callIfSet(frontEnd.setCardColorChanged, false);
    currentPlayer->savePlayerPrefs();
    loadCardBacks(-1);
  }
  show(PAGE_MAIN);
}

void leavePauseMenu() {
  // Detects a colour change by comparing with lastCardColor, because the pause menu's colour
  // button raises no flag.
  const bool colourChanged = currentPlayer->cardColor != currentPlayer->lastCardColor;
  if (colourChanged) currentPlayer->savePlayerPrefs();
  savePrefs();
  // When the new colour is the last one, the previous colour is passed instead of -1. For example,
  // lastCardColor 4 and cardColor 9 call loadCardBacks(4).
  if (colourChanged) loadCardBacks(currentPlayer->cardColor == kLastCardColour ? currentPlayer->lastCardColor : -1);
  // Unpauses only the screens listed here; the page goes back either way.
  resumeRunningScreenIfOneOf({SCREEN_MAP, SCREEN_LEVEL, SCREEN_HQ, SCREEN_COMPUTER, SCREEN_NEWSPAPER, SCREEN_CHARGESHEET});
  back();
}

void confirmLeave() {
  tScreenHooks* running = runningScreenHooks();
  // Acts only while the running screen is paused, as it is under the pause menu, and unpauses it
  // before sending that screen's own leave request.
  if (!isScreenPaused(running)) return;
  pauseScreen(running, 0, 1);
  switch (currentScreen) {
    case SCREEN_MAP: callIfSet(running->requestBackToMenu); break;
    case SCREEN_LEVEL: callIfSet(running->requestBackToMap); break;
    case SCREEN_HQ:
    case SCREEN_COMPUTER: callIfSet(running->requestMenu); break;
    // The newspaper and the charge sheet get 1 here, while their own close buttons 3620 and 3630
    // pass 0.
    case SCREEN_NEWSPAPER: callIfSet(running->requestClosePaper, 1); break;
    case SCREEN_CHARGESHEET: callIfSet(running->requestClose, 1); break;
    default: break;
  }
}

void leaveLevel() {
  callIfSet(screen(SCREEN_LEVEL).setBackToMap);
  gui->GUI_RESET();
}

void continueFromLevelEnd() {
  tScreenHooks& level = screen(SCREEN_LEVEL);
  // Skips the confirmation when no cards are out, when the search is done, or when the player
  // turned confirmContinue off. Otherwise the leave-level page opens over the level-end page.
  if (askIfSet(level.cardsOut) == 0 || askIfSet(level.searchDone) || currentPlayer->confirmContinue == 0)
    leaveLevel();
  else
    openOver(PAGE_LEAVE_LEVEL, PAGE_LEVEL_END);
}

void closeHelpPopUp() {
  const tHelpHooks& help = screenRegistry().help;
  callIfSet(help.clearCurrentItem);
  // A missing queueEmpty hook counts as an empty queue, so the pop-up then closes.
  const bool queueEmpty = !help.queueEmpty || help.queueEmpty();
  if (currentPlayer->showHelp != 0 && !queueEmpty) return;  // the help system shows the next one
  back();
  // A screen already paused under its pause menu when the pop-up came stays paused.
  const bool helpPausedIt = !help.pausedTheScreen || help.pausedTheScreen();
  if (helpPausedIt) resumeRunningScreenIfOneOf({SCREEN_MAP, SCREEN_COMPUTER, SCREEN_HQ, SCREEN_LEVEL, SCREEN_NEWSPAPER});
}

// The label holds the name in single quotes, as set by askToDelete, and substr strips the first
// and last character, so 'Ann' becomes Ann. Text shorter than two characters deletes nothing, but
// the players page is still shown.
void deleteShownPlayer() {
  const std::u16string quoted = gui->GUIGetGadgetText(LABEL_DELETE_NAME);
  if (playerIndex && quoted.size() >= 2) playerIndex->deletePlayerFromIndex(quoted.substr(1, quoted.size() - 2));
  show(PAGE_PLAYERS);
}

// Stores and saves the difficulty, then asks the front end to start a new game.
void chooseDifficulty(int level) {
  currentPlayer->difficultyLevel = level;
  currentPlayer->savePlayerPrefs();
  callIfSet(screen(SCREEN_FRONTEND).startGame, tFrontEnd::NEW_GAME);
}

// Pairs a gadget id with a plain function pointer. Only capture-free lambdas convert to it, so no
// entry can carry state.
struct tGadgetAction {
  int id;
  void (*act)();
};

// handleGUIEvent searches this table front to back and the first match wins; gadgetsWithActions
// returns the ids in this order.
const tGadgetAction kActions[] = {
    {1005, [] { openOver(namesSavedGame(currentPlayer->hasSavedGame) ? PAGE_SAVED_GAME : PAGE_HELP_CHOICE, PAGE_MAIN); }},
    {1003, [] { show(PAGE_PLAYERS); }},
    {1006, [] { show(PAGE_OPTIONS); }},
    {1009, [] { openOver(PAGE_QUIT, PAGE_MAIN); }},
    {1007, [] { show(PAGE_CREDITS); }},
    {1022, back},
    {1021, [] { quitGame(); }},
    {1250, [] { show(PAGE_MAIN); }},
    {1109, applyOptions},
    {1105, [] { gui->GUISetGadgetChecked(CHECK_FULLSCREEN, gui->GUIIGetGadgetChecked(CHECK_FULLSCREEN) ? 0 : 1); }},
    {1108, [] { toggleMapScrolling(CHECK_MAP_SCROLLING); }},
    {1106, nextPointerType},
    {1107, [] {
       // Raises the front end's flag so that applyOptions later saves the profile and reloads the
       // card backs.
       nextCardColour();
       callIfSet(screen(SCREEN_FRONTEND).setCardColorChanged, true);
     }},
    {1144, back},
    {1142, [] { openOver(PAGE_CONFIRM_NEW_GAME, PAGE_SAVED_GAME); }},
    {1143, [] { callIfSet(screen(SCREEN_FRONTEND).startGame, tFrontEnd::CONTINUE_GAME); }},
    {1164, back},
    {1163, [] { gui->GUIShowPage(PAGE_HELP_CHOICE, 0, 1, 1); }},
    {1171, [] {
       // Stores the help choice, then opens the difficulty page over the help-choice page. The
       // profile is saved only once chooseDifficulty runs.
       currentPlayer->showHelp = 1;
       openOver(PAGE_DIFFICULTY, PAGE_HELP_CHOICE);
     }},
    {1172, [] {
       currentPlayer->showHelp = 0;
       openOver(PAGE_DIFFICULTY, PAGE_HELP_CHOICE);
     }},
    {1173, back},
    {1271, [] { chooseDifficulty(0); }},
    {1272, [] { chooseDifficulty(1); }},
    {1273, back},
    {1062, [] { openOver(PAGE_NEW_PLAYER, PAGE_PLAYERS); }},
    {1083, deleteShownPlayer},
    {1084, [] { show(PAGE_PLAYERS); }},
    {1074, [] { show(PAGE_PLAYERS); }},
    {1073, [] { gui->playerCreate(); }},
    {2000, [] { openPauseMenu(SCREEN_MAP, PAGE_MAP_MENU, !askIfSet(screen(SCREEN_MAP).hasClickedScene)); }},
    {2010, [] { openPauseMenu(SCREEN_LEVEL, PAGE_LEVEL_MENU, askIfSet(screen(SCREEN_LEVEL).levelStatus) == 0); }},
    {2011, [] { openPauseMenu(SCREEN_HQ, PAGE_HQ_MENU, true); }},
    {2012, [] { openPauseMenu(SCREEN_COMPUTER, PAGE_COMPUTER_MENU, true); }},
    {1124, leavePauseMenu},
    {1121, nextPointerType},
    {1122, nextCardColour},
    {1123, [] { toggleMapScrolling(PAUSE_MAP_SCROLLING); }},
    {1125, [] {
       // Saves prefs before the leave confirmation opens over the pause menu.
       savePrefs();
       openOver(PAGE_LEAVE_CONFIRM, PAGE_PAUSE_MENU);
     }},
    {1131, confirmLeave},
    {1132, back},
    {3009, [] { callIfSet(screen(SCREEN_LEVEL).resetForRetry); }},
    {3010, continueFromLevelEnd},
    {3674, [] {
       // Flips between 0 and 1, mirrors the value into the checkbox and saves the profile at once.
       currentPlayer->confirmContinue = std::uint8_t(1 - currentPlayer->confirmContinue);
       gui->GUISetGadgetChecked(CHECK_ASK_AGAIN, currentPlayer->confirmContinue);
       currentPlayer->savePlayerPrefs();
     }},
    {3672, back},
    {3673, leaveLevel},
    {3503, [] {
       // Unpauses the computer screen before going back to the previous page.
       pauseScreen(screenHooks(SCREEN_COMPUTER), 0, 1);
       back();
     }},
    {3502, [] {
       tScreenHooks& computer = screen(SCREEN_COMPUTER);
       // Acts only while the close-case button is shown.
       if (askIfSet(computer.closeCaseButtonShown)) callIfSet(computer.doConviction, 2);
     }},
    {3603, closeHelpPopUp},
    {3602, [] {
       // Any value other than 1 turns help on, and 1 turns it off.
       currentPlayer->showHelp = currentPlayer->showHelp == 1 ? 0 : 1;
       gui->GUISetGadgetChecked(HELP_CHECK_SHOW, currentPlayer->showHelp);
       currentPlayer->savePlayerPrefs();
     }},
    {3620, [] { callIfSet(screen(SCREEN_NEWSPAPER).requestClosePaper, 0); }},
    {3630, [] { callIfSet(screen(SCREEN_CHARGESHEET).requestClose, 0); }},
    {3640, [] { callIfSet(screen(SCREEN_INTRO).requestContinue); }},
    {3650, [] { callIfSet(screen(SCREEN_OUTRO).requestContinue); }},
};

// Replaces currentPlayer with a fresh profile and loads it through the code found for the clicked
// name, then saves prefs and returns to the main page.
void choosePlayer(const std::u16string& name) {
  currentPlayer = std::make_shared<tPlayerProfile>();
  currentPlayer->setCurrentPlayer(currentPlayer->getCodeForName(name));
  savePrefs();
  show(PAGE_MAIN);
}

// Wraps the row's name in single quotes for the confirmation label, and deleteShownPlayer strips
// them again; slot must be a valid row.
void askToDelete(int slot) {
  const std::u16string name = gui->GUIGetGadgetText(playerNameButtonIDs[std::size_t(slot)]);
  gui->GUISetGadgetText(LABEL_DELETE_NAME, u"'" + name + u"'");
  gui->GUIDisablePage(PAGE_PLAYERS);
  gui->GUIShowPage(PAGE_DELETE_PLAYER, 0, 0, 1);
}

// Indexes playerDeleteIconIDs with the name list's indices, so both lists need the same length.
// Each row's delete icon is tested before its name button.
void actOnPlayerList(int id) {
  for (std::size_t k = 0; k < playerNameButtonIDs.size(); ++k) {
    if (id == playerDeleteIconIDs[k]) return askToDelete(int(k));
    if (id == playerNameButtonIDs[k]) return choosePlayer(gui->GUIGetGadgetText(id));
  }
}

}  // namespace

// Needs a GUI, a hovered gadget and a left click. The sound plays for every clicked gadget, even
// one with no action. The player list is checked after the table even when an entry matched,
// unless that entry was quitGame, which does not return.
void handleGUIEvent() {
  if (!gui || !gui->hoverGadget || !gui->mouseClick.leftClick()) return;
  gui->playSound("ui_newpage");
  const int id = gui->hoverGadget->gadgetID;
  for (const tGadgetAction& action : kActions) {
    if (action.id == id) {
      action.act();
      break;
    }
  }
  actOnPlayerList(id);
}

std::vector<int> gadgetsWithActions() {
  std::vector<int> ids;
  for (const tGadgetAction& action : kActions) ids.push_back(action.id);
  return ids;
}

// Stops the music, shuts down audio and closes the display in that order, then ends the process
// with status 0.
void quitGame() {
  musicHandler::stopAll(1);
  ShutdownAudio();
  CloseDisplay();
  std::exit(0);
}
