// The police computer's panels: built from the open case and the player's clues, kept on the
// collision layer, and found under the pointer.
#include "campaign/computer.h"
#include "campaign/crime_handler.h"
#include "cardplay/hud_support.h"
#include "gui/help_system.h"
#include "platform/input.h"
#include "profiles/player_profile.h"
#include "shell/draw_routines.h"
#include "shell/locale.h"
#include "shell/mouse_pointer.h"
#include "shell/tooltip.h"

namespace {

// Suspect rows are 70 apart from y 190, so the third suspect (i = 2) sits at y 330.
constexpr float kSuspectX = 50, kSuspectY = 190, kSuspectRowStep = 70;
constexpr int kSuspectW = 350, kSuspectH = 60;
// Culprit clue rows are 33 apart, starting 40 below the felon panel's top. At the default top of
// 360, row 2 is at 360 + 40 + 66 = 466, the same spot createFelonCluePanels first gives it.
constexpr float kFelonClueX = 425, kFelonClueRowStep = 33, kFelonClueFirstRow = 40;
constexpr int kClueRowW = 380, kClueRowH = 22;
constexpr float kClueWrap = 370;
constexpr float kCrimeNameWrap = 340;
constexpr float kInfoWrap = 150;
constexpr int kCrimeNameText = 2473;

std::u16string computerPanelsAscii(const std::string& s) { return std::u16string(s.begin(), s.end()); }

const TImagePtr& pointerCollider() {
  // Built once; when the mouse pointer has no collider, this 2x2 opaque image is used for hit
  // tests instead.
  static const TImagePtr fallback = CreateImageFromPixmap(TPixmap(2, 2, makeARGB(255, 255, 0, 255)));
  return mousePointer && mousePointer->imgMouseCollider ? mousePointer->imgMouseCollider : fallback;
}

}  // namespace

// Builds one panel per non-null suspect at row index i, so a null entry leaves an empty row. A
// panel is locked when the suspect has Status 2. clueJustFound is reset here and set again by any
// new clue, here or among the culprit clues.
void tComputer::createSuspectPanels() {
  suspectPanels.clear();
  clueJustFound = 0;
  if (!crimeHandler || !crimeHandler->suspects) return;
  const auto& list = crimeHandler->suspects->List;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const tCharacterProfilePtr& suspect = list[i];
    if (!suspect) continue;
    auto panel = tSuspectPanel::Create(kSuspectX, kSuspectY + kSuspectRowStep * float(i), kSuspectW, kSuspectH);
    panel->char_ = suspect;
    if (crimeHandler->traits) panel->suspectText = describeSuspect(*suspect, *crimeHandler->traits);
    panel->traitID = suspect->traitID;
    panel->isLocked = suspect->Status == 2 ? 1 : 0;
    if (currentPlayer && currentPlayer->hasClue(suspect->traitID, suspect->traitSide)) {
      panel->playerHasClue = 1;
      if (currentPlayer->isClueNew(suspect->traitID, suspect->traitSide)) {
        panel->isNew = 1;
        clueJustFound = 1;
      }
    }
    suspectPanels.push_back(panel);
  }
}

void tComputer::createBigPanel() {
  bigPanel = tSuspectPanel::Create(420, 190, 390, 150);
  bigPanelClue1 = tSuspectPanel::Create(425, 280, kClueRowW, kClueRowH);
  bigPanelClue2 = tSuspectPanel::Create(425, 312, kClueRowW, kClueRowH);
  // Clearing the selection leaves the detail panel in its empty state.
  selectedSuspectBox = nullptr;
}

void tComputer::createCrimeNamePanel() {
  crimeNamePanel = tSuspectPanel::Create(50, 150, 350, 30);
  const std::u16string crime = crimeHandler ? crimeHandler->currentCrimeName() : std::u16string();
  crimeNamePanel->setText(fetchText(kCrimeNameText) + u" " + crime + u".", kCrimeNameWrap);
}

void tComputer::createInfoPanels() {
  info_warrantCost = tSuspectPanel::Create(470, 150, 100, 30);
  info_crimesSolved = tSuspectPanel::Create(650, 150, 75, 30);
  const std::string cost = currentPlayer ? currentPlayer->_requiredCashString : std::string();
  info_warrantCost->setText(u"$" + computerPanelsAscii(cost) + u".00", kInfoWrap);
  // Solved cases count as currentLevel - 1, e.g. level 4 shows 3; with no player it shows 0.
  const int solved = currentPlayer ? currentPlayer->currentLevel - 1 : 0;
  info_crimesSolved->setText(computerPanelsAscii(std::to_string(solved)), kInfoWrap);
}

// Fills the rows in order with the player's culprit clues, those with about == 1. It then drops
// clues already matched to a locked suspect or without text, packs the rows and refreshes the
// felon.
void tComputer::createFelonCluePanels() {
  bigFelonPanel = tSuspectPanel::Create(420, 360, 390, 240);
  for (int k = 0; k < kFelonClueSlots; ++k)
    smallFelonPanel[std::size_t(k)] = tSuspectPanel::Create(kFelonClueX, 400 + kFelonClueRowStep * float(k), kClueRowW,
                                                            kClueRowH);
  std::size_t next = 0;
  if (currentPlayer) {
    for (const auto& clue : currentPlayer->clues) {
      // A case has at most six culprit clues; any further one has no row to show in.
      if (!clue || clue->about != 1 || next >= smallFelonPanel.size()) continue;
      const tSuspectPanelPtr& panel = smallFelonPanel[next++];
      panel->setText(clue->txt + u".", kClueWrap);
      panel->traitID = clue->traitID;
      if (clue->isNew) {
        panel->isNew = 1;
        clueJustFound = 1;
      }
    }
  }
  // Dropped rows become null here; purgeSmallFelonPanels closes the gaps.
  for (auto& panel : smallFelonPanel)
    if (panel && (isClueAssigned(panel->traitID) || !panel->hasText())) panel = nullptr;
  purgeSmallFelonPanels();
  updateFelon(0);
}

// A trait counts as assigned only when a locked suspect panel carries it.
std::uint8_t tComputer::isClueAssigned(int traitID) const {
  for (const auto& panel : suspectPanels)
    if (panel->traitID == traitID && panel->isLocked) return 1;
  return 0;
}

void tComputer::removeFelonPanel(const tSuspectPanelPtr& panel) {
  for (auto& slot : smallFelonPanel)
    if (slot && slot == panel) slot = nullptr;
  purgeSmallFelonPanels();
}

// Packs the non-null rows upward in order and re-positions them, e.g. [A, null, B] becomes [A, B,
// null] with B moved to top + 40 + 33. The collision layer is then rebuilt to match.
void tComputer::purgeSmallFelonPanels() {
  std::array<tSuspectPanelPtr, kFelonClueSlots> packed{};
  std::size_t k = 0;
  for (const auto& slot : smallFelonPanel)
    if (slot) packed[k++] = slot;
  smallFelonPanel = packed;
  const float top = bigFelonPanel ? bigFelonPanel->y : 360;
  for (std::size_t i = 0; i < k; ++i) smallFelonPanel[i]->y = top + kFelonClueFirstRow + kFelonClueRowStep * float(i);
  refreshCollisionLayer();
}

// The layer is rebuilt from scratch with each panel's address as its id. Clue rows are added only
// when they have text; the crime-name and info panels are never added.
void tComputer::refreshCollisionLayer() {
  ClearCollisionLayers(kPanelLayer);
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, 1, 1, 1);
  auto add = [](const tSuspectPanelPtr& panel) {
    const tPanelRect r = panel->screenRect();
    CollideRectWithLayers(r.x, r.y, r.width, r.height, 0, kPanelLayer, tCollisionId(panel.get()));
  };
  for (const auto& panel : suspectPanels) add(panel);
  for (const auto& panel : smallFelonPanel)
    if (panel && panel->hasText()) add(panel);
  if (bigPanel) add(bigPanel);
}

// Matches ids by panel address, searching suspects, then clue rows, then bigPanel.
tSuspectPanelPtr tComputer::panelOfId(tCollisionId id) const {
  auto is = [id](const tSuspectPanelPtr& p) { return p && tCollisionId(p.get()) == id; };
  for (const auto& panel : suspectPanels)
    if (is(panel)) return panel;
  for (const auto& panel : smallFelonPanel)
    if (is(panel)) return panel;
  return is(bigPanel) ? bigPanel : nullptr;
}

tSuspectPanelPtr tComputer::panelUnderPointer() const {
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, 1, 1, 1);
  // The pointer is truncated to whole pixels before the test. The first hit that maps to a known
  // panel wins, and ids of other shapes on the layer are passed over.
  const float mx = float(int(GetVirtualMouseX()));
  const float my = float(int(GetVirtualMouseY()));
  const auto hits = CollideImageWithLayers(pointerCollider(), mx, my, 0, kPanelLayer, 0);
  for (tCollisionId id : hits)
    if (auto panel = panelOfId(id)) return panel;
  return nullptr;
}

void tComputer::updateHover() {
  suspectPanelOver = nullptr;
  felonClueOver = nullptr;
  // No hover is tracked while a clue is dragged. The detail panel is never hovered; panels with a
  // character count as suspects, panels with text as clues.
  if (felonClueHeld) return;
  const tSuspectPanelPtr panel = panelUnderPointer();
  if (!panel || panel == bigPanel) return;
  if (panel->char_) {
    suspectPanelOver = panel;
  } else if (panel->hasText()) {
    felonClueOver = panel;
  }
}

void tComputer::updateGlowAlpha() {
  const float glow = pulseValue(0.5f, 0.5f);
  // All suspect and clue rows share one glow value per step.
  for (auto& panel : suspectPanels) panel->glowAlpha = glow;
  for (auto& panel : smallFelonPanel)
    if (panel) panel->glowAlpha = glow;
  primeSuspectAlpha = pulseValue(1, 0.3f);
  if (bigFelonPanel) bigFelonPanel->glowAlpha = pulseValue(0.5f, 1);
}

void tComputer::updateInfoIconHover() {
  constexpr float kIconScale = 0.75f;
  // The icon at 626 is tested first. The cost icon's tooltip body depends on whether cash falls
  // short of the warrant cost.
  if (pointerOverImage(imgInfoIcons, 626, 116, 0, 0, kIconScale)) {
    if (toolTip) toolTip->Set(fetchText(2474), u"");
  } else if (pointerOverImage(imgInfoIcons, 442, 116, 1, 0, kIconScale)) {
    const bool short_ = currentPlayer && currentPlayer->cash < currentPlayer->requiredCash;
    if (toolTip) toolTip->Set(fetchText(2475), fetchText(short_ ? 2476 : 2477));
  }
}

// Copies the panels' texts, names and trait ids into a snapshot; each clue row keeps its slot
// index k, and empty slots stay default.
tHelpComputerView tComputer::helpView() const {
  tHelpComputerView view;
  for (const auto& panel : suspectPanels) {
    tHelpSuspectPanel s;
    s.playerHasClue = panel->playerHasClue != 0;
    s.traitID = panel->traitID;
    if (panel->char_) {
      if (panel->suspectText && panel->suspectText->notifyBox) s.suspectText = panel->suspectText->notifyBox->fullText;
      s.firstname = panel->char_->firstname;
      s.surname = panel->char_->surname;
    }
    view.suspectPanels.push_back(std::move(s));
  }
  for (std::size_t k = 0; k < smallFelonPanel.size(); ++k) {
    const tSuspectPanelPtr& panel = smallFelonPanel[k];
    if (!panel) continue;
    tHelpFelonPanel f;
    f.traitID = panel->traitID;
    if (panel->hasText()) f.clueText = panel->clueText->notifyBox->fullText;
    view.smallFelonPanel[k] = f;
  }
  return view;
}
