// Filling a page with current values as it is shown: greeting, player list, options, pause menu,
// leave questions, level-end statistics and the help pop-up's checkbox.
#include "gui/gui.h"
#include "gui/menu_pages.h"
#include "gui/screen_registry.h"
#include "profiles/game_prefs.h"
#include "profiles/player_index.h"
#include "profiles/player_profile.h"
#include "profiles/profile_limits.h"
#include "shell/current_screen.h"
#include "shell/draw_routines.h"
#include "shell/locale.h"
#include "shell/tooltip.h"

namespace {

// std::to_string yields only ASCII digits and a minus sign, so widening each char gives the same
// number in UTF-16.
std::u16string pagePreparationDecimal(int value) {
  const std::string text = std::to_string(value);
  return std::u16string(text.begin(), text.end());
}

// Without preferences the values come from a default tSystemPrefs. A slider is set only if its
// gadget exists, and the boxes show the same numbers: a sound volume of 7 puts slider 1102 at 7
// and "7" in box 1104.
void showVolumes(int soundSlider, int musicSlider, int soundBox, int musicBox) {
  const tSystemPrefs prefs = gamePrefs ? gamePrefs->system : tSystemPrefs{};
  if (tGUIGadget* g = gui->GUIGetGadgetHandle(soundSlider)) g->slider_pos = prefs.soundVolume;
  if (tGUIGadget* g = gui->GUIGetGadgetHandle(musicSlider)) g->slider_pos = prefs.musicVolume;
  gui->GUISetGadgetText(soundBox, pagePreparationDecimal(prefs.soundVolume));
  gui->GUISetGadgetText(musicBox, pagePreparationDecimal(prefs.musicVolume));
}

// Map scrolling counts as on when no preferences are loaded, as full screen does in
// prepareOptions.
std::uint8_t mapScrolling() { return gamePrefs ? gamePrefs->system.mapScrolling : 1; }

// The question for leaving differs between the card level and the campaign screens.
std::u16string leaveText(int levelText, int campaignText) {
  // Any other screen, the front end included, gets an empty text.
  switch (currentScreen) {
    case SCREEN_LEVEL: return fetchText(levelText);
    case SCREEN_MAP:
    case SCREEN_HQ:
    case SCREEN_COMPUTER:
    case SCREEN_NEWSPAPER:
    case SCREEN_CHARGESHEET: return fetchText(campaignText);
    default: return {};
  }
}

// A named player sees locale text 1010 followed by ", ", the name and "."; an absent player or an
// empty name leaves the label empty.
void prepareGreeting() {
  const std::u16string& name = currentPlayer ? currentPlayer->name : std::u16string();
  gui->GUISetGadgetText(LABEL_GREETING, name.empty() ? u"" : fetchText(1010) + u", " + name + u".");
}

// The box is emptied before capture starts, and the name-taken warning from an earlier attempt is
// hidden again.
void prepareNewPlayer() {
  gui->GUISetGadgetText(GADGET_NAME_BOX, u"");
  gui->keyTrapper.startCapture(GADGET_NAME_BOX);
  gui->GUIHideGadget(LABEL_NAME_TAKEN);
}

void prepareOptions() {
  showVolumes(SLIDER_SOUND, SLIDER_MUSIC, BOX_SOUND, BOX_MUSIC);
  gui->GUISetGadgetChecked(CHECK_FULLSCREEN, gamePrefs ? gamePrefs->system.fullscreen : 1);
  gui->GUISetGadgetChecked(CHECK_MAP_SCROLLING, mapScrolling());
  gui->refreshPointerType();
  gui->refreshCardColor();
}

void preparePauseMenu() {
  if (toolTip) toolTip->Clear();
  if (gui->isPageVisible(PAGE_LEAVE_CONFIRM)) gui->GUIhidePage(PAGE_LEAVE_CONFIRM);
  if (currentPlayer->currentLevel <= kLastCase)
    gui->GUIEnableGadget(PAUSE_LEAVE);
  else
    gui->GUIDisableGadget(PAUSE_LEAVE);
  // The pause menu uses its own gadget ids, so the volumes are copied again even when the options
  // page already shows them.
  showVolumes(PAUSE_SLIDER_SOUND, PAUSE_SLIDER_MUSIC, PAUSE_BOX_SOUND, PAUSE_BOX_MUSIC);
  gui->GUISetGadgetText(PAUSE_LEAVE, leaveText(1058, 1059));
  gui->GUISetGadgetChecked(PAUSE_MAP_SCROLLING, mapScrolling());
  currentPlayer->lastCardColor = currentPlayer->cardColor;
  gui->refreshCardColor();
  gui->refreshPointerType();
}

// The centre lies half of 32 scaled units below the top edge: at scale 0.75 and y 270, that is 270
// + 12 = 282.
void placeLevelEndButtons(int y) {
  for (int id : {LEVEL_END_RETRY, LEVEL_END_CONTINUE}) {
    if (tGUIGadget* g = gui->GUIGetGadgetHandle(id)) {
      g->y = y;
      g->_centreY = int(float(y) + 32.0f * g->scale * 0.5f);
    }
  }
}

// Any missing level hook reads as 0, and the heading changes to text 1101 only for status 1;
// otherwise it keeps the text it had.
void prepareLevelEnd() {
  const tScreenHooks* level = screenHooks(SCREEN_LEVEL);
  auto read = [&](const std::function<int()> tScreenHooks::*field) {
    return level && level->*field ? (level->*field)() : 0;
  };
  if (read(&tScreenHooks::levelStatus) == 1) gui->GUISetGadgetText(LEVEL_END_HEADING, fetchText(1101));
  gui->GUISetGadgetText(LEVEL_END_RUN, pagePreparationDecimal(read(&tScreenHooks::longestRun)));
  const std::string time = formatMinSec(read(&tScreenHooks::timeTaken));
  gui->GUISetGadgetText(LEVEL_END_TIME, std::u16string(time.begin(), time.end()));
  const bool searchDone = level && level->searchDone && level->searchDone();
  int gap = 0;
  // Retry is disabled when no cards are out or the search is done; otherwise the panel grows to
  // fit the note.
  if (read(&tScreenHooks::cardsOut) == 0 || searchDone) {
    gui->GUIDisableGadget(LEVEL_END_RETRY);
  } else {
    gui->GUIEnableGadget(LEVEL_END_RETRY);
    // Room for the "cards left" note between the statistics and the buttons.
    const auto& note = gui->levelComplete.notifyBox;
    // Makes room for one line more than the note holds: a 2-line note at spacing 18 adds 54,
    // giving a panel height of 254 and buttons at y 324.
    gap = note ? int(float(note->txt.size() + 1) * note->lineSpacing) : 0;
  }
  if (tGUIGadget* panel = gui->GUIGetGadgetHandle(LEVEL_END_PANEL)) panel->Height = 200 + gap;
  placeLevelEndButtons(270 + gap);
}

}  // namespace

// Pages without a case here are shown exactly as built from the table.
void preparePage(int pageID) {
  switch (pageID) {
    case PAGE_MAIN: prepareGreeting(); break;
    case PAGE_PLAYERS: fillPlayerList(); break;
    case PAGE_NEW_PLAYER: prepareNewPlayer(); break;
    case PAGE_OPTIONS: prepareOptions(); break;
    case PAGE_PAUSE_MENU: preparePauseMenu(); break;
    case PAGE_LEAVE_CONFIRM: gui->GUISetGadgetText(LABEL_LEAVE_QUESTION, leaveText(1080, 1081)); break;
    case PAGE_LEAVE_LEVEL: gui->GUISetGadgetChecked(CHECK_ASK_AGAIN, currentPlayer->confirmContinue); break;
    case PAGE_LEVEL_END: prepareLevelEnd(); break;
    case PAGE_HELP: gui->GUISetGadgetChecked(HELP_CHECK_SHOW, currentPlayer->showHelp != 0); break;
    case PAGE_INTRO: gui->GUISetGadgetText(INTRO_SKIP, fetchText(2495)); break;
    default: break;
  }
}

// Every slot is first disabled, emptied and its delete icon hidden. The index's names then fill
// slots from 0 in map order, stopping after 16, so stale names from an earlier fill never remain.
void fillPlayerList() {
  for (std::size_t k = 0; k < playerNameButtonIDs.size(); ++k) {
    gui->GUIDisableGadget(playerNameButtonIDs[k]);
    gui->GUISetGadgetText(playerNameButtonIDs[k], u"");
    gui->GUIHideGadget(playerDeleteIconIDs[k]);
  }
  std::size_t k = 0;
  if (playerIndex) {
    for (const auto& [name, code] : playerIndex->map) {
      if (k == playerNameButtonIDs.size()) break;
      gui->GUIEnableGadget(playerNameButtonIDs[k]);
      gui->GUISetGadgetText(playerNameButtonIDs[k], name);
      gui->GUIShowGadget(playerDeleteIconIDs[k]);
      ++k;
    }
  }
  // The new-player button is enabled only when the index exists and holds fewer than 16 names.
  if (playerIndex && playerIndex->nameCount < int(playerNameButtonIDs.size()))
    gui->GUIEnableGadget(BUTTON_NEW_PLAYER);
  else
    gui->GUIDisableGadget(BUTTON_NEW_PLAYER);
}

// Pointer types outside 0 to 2 leave both buttons unchanged. Type t shows text 1054, ": " and text
// 10541 + t on the options and pause buttons alike.
void tGUI::refreshPointerType() {
  const int type = gamePrefs ? gamePrefs->system.pointerType : 0;
  if (type < 0 || type > 2) return;
  const std::u16string text = fetchText(1054) + u": " + fetchText(10541 + type);
  GUISetGadgetText(BUTTON_POINTER_TYPE, text);
  GUISetGadgetText(PAUSE_POINTER_TYPE, text);
}

// Colour c shows locale text 10600 + c after text 1060; without a player, colour 0 is used.
void tGUI::refreshCardColor() {
  const int colour = currentPlayer ? currentPlayer->cardColor : 0;
  const std::u16string text = fetchText(1060) + u": " + fetchText(10600 + colour);
  GUISetGadgetText(BUTTON_CARD_COLOUR, text);
  GUISetGadgetText(PAUSE_CARD_COLOUR, text);
}
