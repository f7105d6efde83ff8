// Creating a player from the name typed on the new-player page.
#include "gui/gui.h"
#include "gui/menu_pages.h"
#include "gui/screen_registry.h"
#include "profiles/game_prefs.h"
#include "profiles/player_index.h"
#include "profiles/player_profile.h"
#include "shell/mouse_pointer.h"

namespace {

// Drops code units at or below 32 (space and control characters) from both ends, so u"  Ann\t"
// gives u"Ann" and a name of only blanks comes back empty.
std::u16string trimmedName(const std::u16string& text) {
  std::size_t a = 0, b = text.size();
  while (a < b && text[a] <= 32) ++a;
  while (b > a && text[b - 1] <= 32) --b;
  return text.substr(a, b - a);
}

}  // namespace

void tGUI::playerCreate() {
  const std::u16string name = trimmedName(GUIGetGadgetText(GADGET_NAME_BOX));
  // An empty name or a missing player index leaves the page as it is, with no message shown.
  if (name.empty() || !playerIndex) return;
  // A name the index rejects shows the taken-name label and creates nothing.
  if (!playerIndex->isNameValid(name)) {
    GUIShowGadget(LABEL_NAME_TAKEN);
    return;
  }
  playerIndex->addPlayerToIndex(name);
  currentPlayer = std::make_shared<tPlayerProfile>();
  currentPlayer->showHelp = 1;
  currentPlayer->difficultyLevel = 0;
  currentPlayer->confirmContinue = 1;
  currentPlayer->cardColor = 1;
  if (screenRegistry().loadCardBacks) screenRegistry().loadCardBacks(-1);
  currentPlayer->setCurrentPlayer(currentPlayer->getCodeForName(name));
  if (gamePrefs) {
    gamePrefs->SetLastUsedPlayerID(currentPlayer->filename);
    gamePrefs->savePrefs();
  }
  if (mousePointer) mousePointer->pointerChanged();
  currentPlayer->savePlayer();
  GUIShowPage(PAGE_MAIN, 1, 1, 1);
}
