// The award row waits for the investigation row: its first icon comes half a second after the
// last clue or lead, then every 3 ticks like the other row's.
#include "shell/level_end_icons.h"

#include <algorithm>

#include "platform/collision.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "shell/draw_routines.h"
#include "shell/game_clock.h"
#include "shell/game_paths.h"
#include "shell/locale.h"
#include "shell/mouse_pointer.h"
#include "shell/tooltip.h"

namespace {

// The page id isActive compares with the top GUI page; the row also shows when no page is on top.
constexpr int PAGE_LEVEL_END_ID = 30;
constexpr int kCell = 64;
// The handle sits at the middle of each 64 by 64 cell's right edge, so a row's x marks where its
// rightmost icon ends.
constexpr float kHandleX = 64, kHandleY = 32;
// In level ticks: the first icon comes 10 ticks after start, and each next one 3 ticks after the
// one before.
constexpr int kStartDelay = 10;
constexpr int kRevealGap = 3;
constexpr int kAwardRowDelay = 5;
// The award strip has one frame for each of the 20 award bits (0 to 19) plus frame 20 for no
// award.
constexpr int kAwardFrames = 21;
constexpr int kAwardBits = 20;
constexpr int NO_AWARD_FRAME = 20;
constexpr int TEXT_CLUE = 2445, TEXT_LEAD = 2444, TEXT_NOTHING = 2663;
// Text ids passed to fetchText; an award's id is TEXT_AWARD_FIRST plus its frame.
constexpr int TEXT_AWARD_FIRST = 2641, TEXT_NO_AWARD = 2662;

// A 64 by 64 cell of a picture; the parts the picture lacks stay transparent.
TImagePtr cutCell(const std::optional<TPixmap>& sheet, int cellX) {
  TPixmap cell(kCell, kCell, 0);
  if (sheet) {
    for (int y = 0; y < kCell; ++y) {
      for (int x = 0; x < kCell; ++x) cell.WritePixel(x, y, sheet->ReadPixel(cellX + x, y));
    }
  }
  TImagePtr image = CreateImageFromPixmap(cell);
  SetImageHandle(image, kHandleX, kHandleY);
  return image;
}

}  // namespace

// The glows of revealDue go to this row's own particle manager, sized to and centred on the
// virtual screen.
tLevelEndIconRow::tLevelEndIconRow(tIconRowLinks links) : links(std::move(links)) {
  fxLib = LoadEffectsLibrary(dataPath + "fx/evidence.eff");
  ParticleManager = CreateParticleManager(25, 1);
  ParticleManager->setScreenSize(int(GetVirtualWidth()), int(GetVirtualHeight()));
  ParticleManager->setOrigin(GetVirtualWidth() / 2, GetVirtualHeight() / 2, 1);
}

void tLevelEndIconRow::clearRow() {
  visible = 0;
  visibleIcons = 0;
  maxIcons = 0;
  nextAt = 0;
  ParticleManager->clearAll();
}

void tLevelEndIconRow::setPos(float px, float py) {
  x = px;
  y = py;
}

// Only sets the time of the first reveal; icons appear through later Update calls once setIcons
// has set maxIcons.
void tLevelEndIconRow::start() {
  visible = 1;
  nextAt = ticks() + kStartDelay;
}

bool tLevelEndIconRow::isActive() const {
  if (!visible) return false;
  // An unset topPageID counts as no page, so the row stays active.
  const int top = links.topPageID ? links.topPageID() : 0;
  return top == 0 || top == PAGE_LEVEL_END_ID;
}

int tLevelEndIconRow::ticks() const {
  if (links.ticks) return links.ticks();
  return tickClock ? tickClock->Ticks() : 0;
}

bool tLevelEndIconRow::revealDue(const std::function<bool()>& revealsNothing) {
  const int now = ticks();
  // Nothing is revealed once every icon is shown or before nextAt; each reveal sets the next one
  // kRevealGap ticks on.
  if (visibleIcons >= maxIcons || now < nextAt) return false;
  nextAt = now + kRevealGap;
  visibleIcons = std::min(visibleIcons + 1, maxIcons);
  if (TEffectPtr glow = CopyEffect(fxLib, "glow")) {
    // The glow is set spacing times scale (16 pixels at 40 and 0.4) left of x for each icon now
    // shown.
    glow->setPosition(x - float(spacing) * scale * float(visibleIcons), y);
    ParticleManager->addEffect(glow, 0);
  }
  // revealsNothing runs after visibleIcons has grown, so it sees the icon just revealed.
  if (links.playSnd) links.playSnd(revealsNothing() ? "award_none" : "award");
  return true;
}

int tLevelEndIconRow::revealedIcons() const { return std::min(visibleIcons, iconCount()); }

void tLevelEndIconRow::drawRow() const {
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, scale, scale, 1);
  // Each icon steps left by spacing times scale, truncated to whole pixels: at 40 and 0.4, x = 300
  // puts icons at 300, 284 and 268.
  int px = int(x);
  for (int i = 0; i < revealedIcons(); ++i) {
    const tRowIcon icon = iconAt(i);
    drawIfLoaded(icon.image, float(px), y, icon.frame);
    px = int(float(px) - float(spacing) * scale);
  }
  DrawParticles(ParticleManager, 1, -1);
}

int tLevelEndIconRow::hoveredIcon() const {
  const TImagePtr collider = mousePointer ? mousePointer->imgMouseCollider : nullptr;
  // Without a pointer collider nothing can be hovered.
  if (!collider) return -1;
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, scale, scale, 1);
  const float mx = float(int(GetVirtualMouseX())), my = float(int(GetVirtualMouseY()));
  int hovered = -1;
  float px = x;
  for (int i = 0; i < revealedIcons(); ++i) {
    const tRowIcon icon = iconAt(i);
    // The collider is tested unscaled at the mouse position against the icon at row scale; a later
    // match replaces an earlier one.
    if (icon.image && TransformedImagesOverlap(collider, mx, my, 0, 0, 1, 1, icon.image, float(int(px)),
                                               float(int(y)), icon.frame, 0, scale, scale)) {
      hovered = i;
    }
    px -= float(spacing) * scale;
  }
  return hovered;
}

tWinIcons::tWinIcons(tIconRowLinks rowLinks) : tLevelEndIconRow(std::move(rowLinks)) {
  const std::optional<TPixmap> sheet = LoadPixmap(dataPath + "graphics/gui/windialog.png");
  // Three cells side by side on one sheet: clue at x 0, lead at 64, nothing at 128.
  imgClue = cutCell(sheet, 0);
  imgLead = cutCell(sheet, kCell);
  imgNothing = cutCell(sheet, 2 * kCell);
}

tRowIcon tWinIcons::iconAt(int index) const { return {List.at(std::size_t(index)), 0}; }

void tWinIcons::Clear() {
  clearRow();
  List.clear();
}

void tWinIcons::setIcons(int clues, int leads) {
  List.clear();
  // Inserting at the front puts leads before clues: 2 clues and 1 lead give lead, clue, clue, so
  // the lead is rightmost and revealed first.
  for (int i = 0; i < clues; ++i) List.insert(List.begin(), imgClue);
  for (int i = 0; i < leads; ++i) List.insert(List.begin(), imgLead);
  // No clue and no lead give a single nothing icon, so the row is never empty after setIcons.
  if (clues <= 0 && leads <= 0) List.push_back(imgNothing);
  maxIcons = int(List.size());
}

void tWinIcons::Update() {
  if (!isActive()) return;
  // The lambda reads the icon revealDue has just counted, at index visibleIcons - 1.
  revealDue([&] { return List.at(std::size_t(visibleIcons - 1)) == imgNothing; });
  ParticleManager->Update();
}

void tWinIcons::Draw() {
  if (!isActive()) return;
  drawRow();
  // This row checks hover while drawing; the award row checks it from Update.
  updateHover();
}

void tWinIcons::updateHover() {
  if (!isActive() || List.empty()) return;
  const int i = hoveredIcon();
  if (i < 0 || !toolTip) return;
  const TImagePtr& icon = List.at(std::size_t(i));
  const int id = icon == imgClue ? TEXT_CLUE : icon == imgLead ? TEXT_LEAD : TEXT_NOTHING;
  toolTip->Set(fetchText(id), u"");
}

tAwardIcons::tAwardIcons(tIconRowLinks rowLinks, const tWinIcons* waitFor)
    : tLevelEndIconRow(std::move(rowLinks)), waitFor(waitFor) {
  imgAward = LoadImageStrip(dataPath + "graphics/gui/award.png", kCell, kCell, 0, kAwardFrames);
  if (imgAward) SetImageHandle(imgAward, kHandleX, kHandleY);
}

tRowIcon tAwardIcons::iconAt(int index) const {
  // Entries are frame numbers as text, so "3" draws frame 3.
  const int frame = std::stoi(List.at(std::size_t(index)));
  // A strip cut short by its picture draws nothing for the frames it lacks.
  if (!imgAward || frame < 0 || frame >= imgAward->frameCount()) return {nullptr, 0};
  return {imgAward, frame};
}

void tAwardIcons::Clear() {
  clearRow();
  List.clear();
}

void tAwardIcons::setIcons(std::int64_t awards) {
  List.clear();
  // Zero awards give the single no-award frame; only bits 0 to 19 are read.
  if (awards == 0) List.push_back(std::to_string(NO_AWARD_FRAME));
  for (int bit = 0; bit < kAwardBits; ++bit) {
    // Each set bit goes in at the front: awards 5 (bits 0 and 2) give "2", "0", so frame 2 is
    // rightmost and revealed first.
    if (awards & (std::int64_t{1} << bit)) List.insert(List.begin(), std::to_string(bit));
  }
  maxIcons = int(List.size());
}

void tAwardIcons::Update() {
  if (!isActive()) return;
  // Until the investigation row shows all its icons, each call pushes nextAt kAwardRowDelay ticks
  // past now. The delay therefore counts from the last call that still saw that row incomplete.
  if (waitFor && waitFor->visibleIcons < waitFor->maxIcons) {
    nextAt = ticks() + kAwardRowDelay;
    return;
  }
  // List.back() is the no-award frame only when it is the single entry that zero awards produce.
  revealDue([&] { return List.back() == std::to_string(NO_AWARD_FRAME); });
  ParticleManager->Update();
  updateHover();
}

void tAwardIcons::Draw() const {
  if (!isActive()) return;
  drawRow();
}

void tAwardIcons::updateHover() {
  if (!isActive() || List.empty()) return;
  const int i = hoveredIcon();
  if (i < 0) return;
  const int frame = std::stoi(List.at(std::size_t(i)));
  // Frame f reads text TEXT_AWARD_FIRST + f, so frame 3 reads id 2644; the name is kept in
  // hoverName and also sent to the tooltip.
  hoverName = fetchText(frame == NO_AWARD_FRAME ? TEXT_NO_AWARD : TEXT_AWARD_FIRST + frame);
  if (toolTip) toolTip->Set(hoverName, u"");
}
