// The police computer's case rules: matching culprit clues to suspects by hand or by the
// automatic button, the felon once one suspect is left, the warrant or closing of the case,
// and the plaques a warrant can earn.
#include "campaign/computer.h"
#include "campaign/crime_handler.h"
#include "campaign/crime_scenes.h"
#include "gui/gui.h"
#include "gui/help_system.h"
#include "gui/menu_pages.h"
#include "platform/input.h"
#include "profiles/player_profile.h"
#include "shell/locale.h"

namespace {

// Values of a suspect's Status: a matched clue sets kRuledOut, and updateFelon counts only
// suspects still at kInTheRunning.
constexpr int kRuledOut = 2;
constexpr int kInTheRunning = 1;
// Wrap width for clue text on the big panel; the warrant text wraps at kWarrantTextWrap with
// kWarrantLineSpacing between its lines.
constexpr float kComputerRulesClueWrap = 370;
constexpr float kWarrantTextWrap = 230;
constexpr float kWarrantLineSpacing = 15;
constexpr float kComputerRulesExitFadeSpeed = 0.1f;

// The plaque a warrant earns on the case it closes.
struct tPlaque {
  // Level is the player's currentLevel a warrant must close; award is one bit, so hasAward and
  // awards |= track each plaque apart.
  int level;
  std::int64_t award;
};
constexpr tPlaque kPlaques[] = {{1, 0x800}, {10, 0x1000}, {20, 0x2000}, {30, 0x4000}, {40, 0x8000}, {50, 0x10000}};
// Returned by checkPlaqueAwards when no plaque applies, such as after a closed case or on level 5.
constexpr std::int64_t kNoPlaque = -1;

// Decides both the close-case text and whether closing the case needs a confirmation page.
bool computerRulesHasClickableScenes() { return crimeScenes && crimeScenes->clickableSceneCount > 0; }

// With no player the goal counts as not reached, so only a case close is offered.
bool cashGoalReached() { return currentPlayer && currentPlayer->cash >= currentPlayer->requiredCash; }

std::u16string crimeName() { return crimeHandler ? crimeHandler->currentCrimeName() : std::u16string(); }

void fireHelp(std::uint8_t showHelp, int id) {
  if (showHelp && helpSystem) helpSystem->fireEvent(id);
}

}  // namespace

// A traitSide of 1 selects side 2 and any other value side 1; a missing trait leaves the side
// empty but keeps the prefix text and full stop.
std::u16string tComputer::culpritSideText(const tCharacterProfile& suspect) const {
  const tTrait* trait = crimeHandler && crimeHandler->traits ? crimeHandler->traits->find(suspect.traitID) : nullptr;
  // The culprit carries the other side of the trait.
  const std::u16string side = trait ? trait->side(suspect.traitSide == 1 ? 2 : 1) : std::u16string();
  return fetchText(2001) + u" " + side + u".";
}

// Locking the slot stops checkMouseRelease from accepting another clue dropped on the big panel.
void tComputer::showMatchOnBigPanel(const tCharacterProfile& suspect) {
  bigPanelClue2->setText(culpritSideText(suspect), kComputerRulesClueWrap);
  bigPanelClue2->isLocked = 1;
}

// The lock makes later drops on this panel do nothing; removing the clue empties its felon slot.
void tComputer::ruleOut(const tSuspectPanelPtr& suspectPanel, const tSuspectPanelPtr& culpritClue) {
  suspectPanel->char_->Status = kRuledOut;
  suspectPanel->isLocked = 1;
  removeFelonPanel(culpritClue);
}

// Shows the automatic button only while a suspect the player holds a clue for shares a trait with
// a felon slot that has text; null or empty slots never count.
int tComputer::canCluesBeAssigned() {
  for (const auto& suspect : suspectPanels) {
    if (!suspect->playerHasClue) continue;
    for (const auto& clue : smallFelonPanel) {
      if (clue && clue->hasText() && clue->traitID == suspect->traitID) {
        assignClues->visible = 1;
        return 1;
      }
    }
  }
  assignClues->visible = 0;
  return 0;
}

void tComputer::assignCluesToSuspects() {
  for (const auto& suspect : suspectPanels) {
    for (int k = 0; k < kFelonClueSlots; ++k) {
      const tSuspectPanelPtr clue = smallFelonPanel[std::size_t(k)];
      if (!clue || !clue->hasText() || clue->traitID != suspect->traitID || !suspect->playerHasClue || !suspect->char_)
        continue;
      ruleOut(suspect, clue);
      // The slots moved up; the one now at k has not been looked at yet.
      --k;
      // Keeps the big panel in step when it shows the suspect just ruled out.
      if (bigPanel->char_ == suspect->char_) showMatchOnBigPanel(*suspect->char_);
    }
  }
  playSnd("computer_auto");
  canCluesBeAssigned();
  updateFelon(1);
}

// A felon exists only when exactly one suspect is still in the running: with 3 left felonChar
// becomes null and the buttons and text are left as they were.
void tComputer::updateFelon(std::uint8_t showHelp) {
  tCharacterProfilePtr last;
  int running = 0;
  for (const auto& panel : suspectPanels) {
    if (panel->char_ && panel->char_->Status == kInTheRunning) {
      ++running;
      last = panel->char_;
    }
  }
  felonChar = running == 1 ? last : nullptr;
  if (!felonChar) return;
  std::u16string words;
  // The cash goal is checked first, so reaching it offers a warrant even while scenes can still be
  // clicked.
  if (cashGoalReached()) {
    warrantButtons->buttonID = tWarrantButtons::WARRANT;
    words = fetchText(2466) + u" " + felonChar->firstname + u" " + felonChar->surname + u" " + fetchText(2467) + u" " +
            crimeName() + u".";
    fireHelp(showHelp, 4006);
  } else if (computerRulesHasClickableScenes()) {
    warrantButtons->buttonID = tWarrantButtons::CLOSE_CASE;
    words = fetchText(2468) + u"%%" + fetchText(2470);
    fireHelp(showHelp, 4008);
  } else {
    warrantButtons->buttonID = tWarrantButtons::CLOSE_CASE;
    words = fetchText(2468) + u"%%" + fetchText(2469);
    fireHelp(showHelp, 4007);
  }
  warrantText.Set(words, kWarrantTextWrap, kPanelTextScale);
  warrantText.notifyBox->lineSpacing = kWarrantLineSpacing;
}

// Copies the clicked suspect's person, clue flag and description into the big panel; the second
// slot shows the culprit side only for a locked, already matched suspect. selectedSuspectBox is
// what a clue dropped on the big panel rules out.
void tComputer::selectSuspect(const tSuspectPanelPtr& panel) {
  playSnd("computer_clicksuspect");
  bigPanel->char_ = panel->char_;
  bigPanel->playerHasClue = panel->playerHasClue;
  bigPanel->suspectText = panel->suspectText;
  const auto& description = panel->suspectText;
  if (description && description->notifyBox) {
    bigPanel->setText(description->notifyBox->fullText, kComputerRulesClueWrap);
  } else {
    bigPanel->clueText = nullptr;
  }
  bigPanelClue2->traitID = panel->traitID;
  bigPanelClue2->isLocked = panel->isLocked;
  if (panel->isLocked) {
    bigPanelClue2->setText(culpritSideText(*panel->char_), kComputerRulesClueWrap);
  } else {
    bigPanelClue2->clueText = nullptr;
  }
  selectedSuspectBox = panel;
}

// Closing with no clickable scenes left ends the case at once; with scenes left it pauses and
// opens the confirmation page over a disabled computer menu.
void tComputer::onWarrantButton() {
  if (warrantButtons->buttonID == tWarrantButtons::CLOSE_CASE) {
    if (!computerRulesHasClickableScenes()) {
      doConviction(VERDICT_CLOSED);
    } else {
      pause(1, 1);
      if (gui) {
        gui->GUIDisablePage(PAGE_COMPUTER_MENU);
        gui->GUIShowPage(PAGE_CLOSE_CASE, 0, 1, 1);
      }
    }
    playSnd("computer_closecase");
  } else {
    doConviction(VERDICT_WARRANT);
    playSnd("computer_warrant");
  }
  // Set before the player confirms closing: the confirmation only decides whether it counts.
  if (crimeHandler) {
    crimeHandler->lastFelon = felonChar;
    crimeHandler->lastCrimeString = crimeName();
  }
}

// Nothing reacts until the computer is idle with no verdict. The warrant button takes the click
// first; automatic assignment runs only without a felon or a held clue; the off button wins over
// selecting a suspect.
void tComputer::clickCheck() {
  if (onState != ON_IDLE || CONVICTED) return;
  if (felonChar && warrantButtons->clickCheck()) {
    onWarrantButton();
    return;
  }
  if (!felonChar && !felonClueHeld && assignClues->visible && assignClues->clickCheck()) assignCluesToSuspects();
  if (gui && gui->mouseClick.leftClick()) {
    if (offButton->mouseOver) {
      turnOff();
      return;
    }
    if (suspectPanelOver && suspectPanelOver->char_) selectSuspect(suspectPanelOver);
  }
  // A clue is picked up only while the button is down over an unlocked clue and none is already
  // held.
  if (felonClueOver && !felonClueOver->isLocked && !felonClueHeld && IsMouseDown(MOUSE_LEFT)) pickUpClue();
  checkMouseRelease();
}

// The pointer offset lets the clue move with the point where it was gripped.
void tComputer::pickUpClue() {
  felonClueHeld = felonClueOver;
  const float mx = GetVirtualMouseX();
  const float my = GetVirtualMouseY();
  heldClueXOff = int(mx - felonClueHeld->x);
  heldClueYOff = int(my - felonClueHeld->y);
  playSnd("computer_pickclue");
  const auto& box = felonClueHeld->clueText->notifyBox;
  const float half = box->lineSpacing / 2;
  // Half the line spacing less 2, raised half a line per extra line: spacing 15 with 3 lines gives
  // 7.5 - 2 - 15 = -9.5, stored as -9; an empty text counts as one line, giving 5.
  heldClueStartY = int(half - 2 - half * float(std::max<std::size_t>(box->txt.size(), 1) - 1));
}

// Acts only on the release of a held clue. On the big panel it needs an empty, unlocked slot of
// the same trait and a shown suspect the player holds a clue for. A locked panel or one without a
// person takes nothing and plays no sound. The held clue is always let go.
void tComputer::checkMouseRelease() {
  if (!felonClueHeld || !gui || !gui->mouseClick.mouseReleased) return;
  const tSuspectPanelPtr held = felonClueHeld;
  const tSuspectPanelPtr target = panelUnderPointer();
  if (!target) {
    playSnd("computer_dropclue");
  } else if (target == bigPanel) {
    const tCharacterProfilePtr shown = bigPanel->char_;
    if (!bigPanelClue2->hasText() && !bigPanelClue2->isLocked && bigPanelClue2->traitID == held->traitID && shown &&
        bigPanel->playerHasClue && selectedSuspectBox) {
      bigPanelClue2->setText(held->clueText->notifyBox->fullText, kComputerRulesClueWrap);
      selectedSuspectBox->char_->Status = kRuledOut;
      selectedSuspectBox->isLocked = 1;
      bigPanelClue2->isLocked = 1;
      removeFelonPanel(held);
      playSnd("computer_cluematch");
      updateFelon(1);
    }
    playSnd("computer_dropclue");
  } else if (target->char_ && !target->isLocked) {
    if (target->traitID == held->traitID && target->playerHasClue) {
      target->char_->Status = kRuledOut;
      playSnd("computer_cluematch");
      target->isLocked = 1;
      removeFelonPanel(held);
      if (bigPanel->char_ == target->char_) showMatchOnBigPanel(*target->char_);
      updateFelon(1);
    } else {
      playSnd("computer_dropclue");
    }
  }
  felonClueHeld = nullptr;
  canCluesBeAssigned();
}

// A nonzero CONVICTED stops clickCheck; only a warrant marks the last felon convicted.
void tComputer::doConviction(int verdict) {
  CONVICTED = verdict;
  if (crimeHandler) crimeHandler->wasLastFelonConvicted = verdict == VERDICT_WARRANT ? 1 : 0;
  fader.fadeOut(kComputerRulesExitFadeSpeed);
}

// Level 10 yields 0x1000. The level's plaque is returned even when already held, but only a new
// one is stored and reloads the background.
std::int64_t tComputer::checkPlaqueAwards() {
  if (CONVICTED != VERDICT_WARRANT || !currentPlayer) return kNoPlaque;
  std::int64_t plaque = kNoPlaque;
  for (const tPlaque& p : kPlaques)
    if (p.level == currentPlayer->currentLevel) plaque = p.award;
  if (plaque != kNoPlaque && !currentPlayer->hasAward(plaque)) {
    currentPlayer->storeNewAwards(plaque);
    currentPlayer->awards |= plaque;
    if (links.hqReloadBackground) links.hqReloadBackground();
  }
  return plaque;
}
