// How the police computer draws itself: the screen picture, the boxes of nine pieces, the
// suspects, the detail panel, the culprit clues or the felon, the dragged clue and the bars of
// the power animation.
#include "campaign/computer.h"
#include "campaign/crime_handler.h"
#include "fonts/bitmap_font.h"
#include "gui/help_system.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "profiles/player_profile.h"
#include "shell/draw_routines.h"
#include "shell/game_fonts.h"
#include "shell/locale.h"
#include "shell/screen_frame.h"
#include "shell/top_hud.h"

namespace {

// RGB triples for computerDrawState. kBorder is the edge width in pixels of the nine-piece frames,
// matching the 8x8 strips loaded in Create.
constexpr int kWhite[3] = {255, 255, 255};
constexpr int kGrey[3] = {128, 128, 128};
constexpr int kRed[3] = {255, 60, 60};
constexpr int kGreen[3] = {80, 200, 80};
constexpr int kBorder = 8;

// Widens each byte to one UTF-16 unit; here it only carries the digits of std::to_string.
std::u16string ascii(const std::string& s) { return std::u16string(s.begin(), s.end()); }

// Uniform scale on both axes; alpha and blend default to opaque alpha blending.
void computerDrawState(const int (&colour)[3], float scale, float alpha = 1, EBlend blend = EBlend::ALPHA) {
  setDrawState(blend, colour[0], colour[1], colour[2], 0, scale, scale, alpha);
}

void words(const std::u16string& s, float x, float y, int align) {
  if (uiFont) uiFont->DrawText(s, x, y, 0, std::uint8_t(align));
}

// The nine pieces of a border strip around and over the rectangle.
void nineBox(const TImagePtr& img, const tPanelRect& r, EBlend blend, float alpha) {
  if (!img) return;
  setDrawState(blend, 255, 255, 255, 0, 1, 1, alpha);
  const float b = kBorder;
  DrawImage(img, r.x - b, r.y - b, 0);
  DrawImage(img, r.x + r.width, r.y - b, 2);
  DrawImage(img, r.x - b, r.y + r.height, 6);
  DrawImage(img, r.x + r.width, r.y + r.height, 8);
  DrawImageStretched(img, r.x, r.y - b, r.width, b, 1);
  DrawImageStretched(img, r.x, r.y + r.height, r.width, b, 7);
  DrawImageStretched(img, r.x - b, r.y, b, r.height, 3);
  DrawImageStretched(img, r.x + r.width, r.y, b, r.height, 5);
  DrawImageStretched(img, r.x, r.y, r.width, r.height, 4);
}

// True only when the wrapped text came out as exactly one line.
bool oneLine(const tBodyText& t) { return t.notifyBox && t.notifyBox->txt.size() == 1; }

// A panel's text at its scale, a one-line text lowered by half its line spacing.
void panelText(const tBodyText& t, float x, float y, int align = 0) {
  if (!t.notifyBox) return;
  t.Draw(x, y + (oneLine(t) ? t.notifyBox->lineSpacing / 2 : 0), align);
}

// Frame and face are drawn at the same point at their own scales; an unloaded image is skipped.
void portrait(const TImagePtr& frame, const tCharacterProfile& person, float x, float y, float frameScale,
              float faceScale) {
  computerDrawState(kWhite, frameScale);
  drawIfLoaded(frame, x, y);
  computerDrawState(kWhite, faceScale);
  drawIfLoaded(person.image, x, y);
}

std::u16string fullName(const tCharacterProfile& p) { return p.firstname + u" " + p.surname; }

}  // namespace

// Drawn back to front: the dragged clue and the power bars come after the panels so they lie on
// top. The half-black dim appears while paused, after a menu request or a verdict, or while help
// is queued. The shared overlays, including the fader, come last.
void tComputer::drawScreen() {
  DrawBackground();
  drawTitle();
  drawCrimePanel();
  drawInfoPanels();
  drawSuspectPanels();
  drawFelonPanels();
  if (!felonChar && assignClues->visible && !felonClueHeld) assignClues->Draw();
  drawBigPanel();
  offButton->Draw();
  drawHeldClue();
  drawBorders();
  if (links.hqTopHud) {
    if (auto top = links.hqTopHud()) top->Draw();
  }
  if (isPaused || BACKTOMENU || CONVICTED || (helpSystem && !helpSystem->queue.empty())) drawPausedOverlay();
  tScreenParts parts;
  parts.kind = eScreenKind::COMPUTER;
  parts.fader = &fader;
  drawScreenOverlays(parts);
}

// Twelve 256-pixel frames at 0.78125 scale come out 200 pixels wide, tiling 4 by 3 over 800x600;
// the tile in row j, column k uses frame 4j+k, e.g. row 1, column 2 uses frame 6.
void tComputer::DrawBackground() {
  computerDrawState(kWhite, 0.78125f);
  for (int j = 0; j < 3; ++j)
    for (int k = 0; k < 4; ++k) drawIfLoaded(imgBackground, float(200 * k), float(200 * j), 4 * j + k);
}

void tComputer::drawTitle() {
  const int yellow[3] = {255, 255, 90};
  computerDrawState(yellow, 0.6f);
  words(fetchText(2454), 132, 45, 0);
  computerDrawState(yellow, 0.35f);
  words(fetchText(2455), 132, 70, 0);
}

void tComputer::drawSuspectBox(const tSuspectPanelPtr& panel, std::uint8_t highlighted, int x, int y, int w, int h,
                               std::uint8_t held) {
  // A null panel takes the given rectangle; the dragged clue is drawn this way.
  const tPanelRect r = panel ? panel->screenRect() : tPanelRect{float(x), float(y), float(w), float(h)};
  const TImagePtr& img = held ? imgHeldClue : imgSuspectBorder;
  nineBox(img, r, highlighted ? EBlend::LIGHT : EBlend::ALPHA, 1);
  const bool over = panel && (panel == suspectPanelOver || panel == felonClueOver);
  // A hovered panel gets a second bright pass, except a locked panel with no character.
  if (over && !(panel->isLocked && !panel->char_)) nineBox(img, r, EBlend::LIGHT, 1);
}

void tComputer::drawGlow(const tSuspectPanelPtr& panel) {
  if (panel) nineBox(imgGlowBorder, panel->screenRect(), EBlend::LIGHT, panel->glowAlpha);
}

void tComputer::drawCrimePanel() {
  if (!crimeNamePanel) return;
  drawSuspectBox(crimeNamePanel, 0, 0, 0, 0, 0, 0);
  computerDrawState(kWhite, 1);
  if (crimeNamePanel->clueText) panelText(*crimeNamePanel->clueText, crimeNamePanel->x - 25, crimeNamePanel->y - 46);
}

void tComputer::drawInfoPanels() {
  // Both info panels are needed because the two are drawn together.
  if (!info_warrantCost || !info_crimesSolved) return;
  drawSuspectBox(info_warrantCost, 0, 0, 0, 0, 0, 0);
  drawSuspectBox(info_crimesSolved, 0, 0, 0, 0, 0, 0);
  // The warrant cost is drawn in pulsing red while the player's cash is short of it, otherwise in
  // plain green.
  const bool short_ = currentPlayer && currentPlayer->cash < currentPlayer->requiredCash;
  if (short_) {
    computerDrawState(kRed, 1, 0.5f + primeSuspectAlpha);
  } else {
    computerDrawState(kGreen, 1);
  }
  // Right edge of a panel's text area: x - 30 + width - 5.
  auto rightOf = [](const tSuspectPanelPtr& p) { return p->x - 30 + float(p->width) - 5; };
  if (info_warrantCost->clueText) panelText(*info_warrantCost->clueText, rightOf(info_warrantCost), info_warrantCost->y - 46, 2);
  computerDrawState(kWhite, 1);
  if (info_crimesSolved->clueText)
    panelText(*info_crimesSolved->clueText, rightOf(info_crimesSolved), info_crimesSolved->y - 46, 2);
  computerDrawState(kWhite, 0.75f);
  drawIfLoaded(imgInfoIcons, 442, 116, 1);
  drawIfLoaded(imgInfoIcons, 626, 116, 0);
}

void tComputer::drawSuspectPanels() {
  for (const auto& panel : suspectPanels) {
    drawSuspectBox(panel, 0, 0, 0, 0, 0, 0);
    if (!panel->char_) continue;
    const tCharacterProfile& person = *panel->char_;
    portrait(imgPhotoFrame, person, panel->x, panel->y, 0.375f, 0.3f);
    // Status 2 marks a ruled-out suspect: grey name and green status text.
    const bool ruledOut = person.Status == 2;
    const auto& nameColour = ruledOut ? kGrey : kWhite;
    computerDrawState(nameColour, 0.375f);
    words(fullName(person), panel->x + 35, panel->y - 47, 0);
    computerDrawState(ruledOut ? kGreen : kRed, 0.375f);
    words(fetchText(ruledOut ? 2461 : 2460), panel->x + float(panel->width) - 35, panel->y - 47, 2);
    if (panel->playerHasClue && panel->suspectText && panel->suspectText->notifyBox) {
      const auto& box = *panel->suspectText->notifyBox;
      // Wrapped descriptions are lifted by half a line per extra line, e.g. 3 lines at a spacing
      // of 20 are raised by 20; the empty check keeps size() - 1 from wrapping round.
      const float raise = box.lineSpacing / 2 * float(box.txt.empty() ? 0 : box.txt.size() - 1);
      computerDrawState(nameColour, 1);
      panel->suspectText->Draw(panel->x + 35, panel->y - 16 - raise, 0);
    }
    if (panel->isNew) drawGlow(panel);
  }
}

void tComputer::drawBigPanel() {
  if (!bigPanel) return;
  drawSuspectBox(bigPanel, 0, 0, 0, 0, 0, 0);
  const float x = bigPanel->x, y = bigPanel->y;
  // With no suspect selected, the panel shows only two centred lines of text.
  if (!bigPanel->char_) {
    const float centre = x - 30 + float(bigPanel->width) / 2;
    computerDrawState(kWhite, 0.4f);
    words(fetchText(2463), centre, y - 42, 1);
    computerDrawState(kWhite, 0.3f);
    words(fetchText(246301), centre, y - 12, 1);
    return;
  }
  const tCharacterProfile& person = *bigPanel->char_;
  drawSuspectBox(bigPanelClue2, 0, 0, 0, 0, 0, 0);
  portrait(imgPhotoFrame, person, x + 20, y + 25, 0.5625f, 0.45f);
  const float right = x + float(bigPanel->width) - 35;
  computerDrawState(kWhite, 0.4f);
  words(fullName(person), right, y - 42, 2);
  computerDrawState(kWhite, 0.35f);
  words(fetchText(2457) + u": " + ascii(std::to_string(person.age)), right, y - 22, 2);
  words(fetchText(2458) + u": " + person.Height + fetchText(2459), right, y - 7, 2);
  const bool ruledOut = person.Status == 2;
  computerDrawState(ruledOut ? kGreen : kRed, 0.5f);
  words(fetchText(ruledOut ? 2461 : 2460), right, y + 12, 2);
  computerDrawState(kWhite, 1);
  if (bigPanel->playerHasClue && bigPanel->clueText && bigPanel->clueText->notifyBox) {
    const bool descriptionOneLine = bigPanel->suspectText && oneLine(*bigPanel->suspectText);
    // The clue row is lowered by half a line when the description fits on one line.
    const float lower = descriptionOneLine ? bigPanel->clueText->notifyBox->lineSpacing / 2 : 0;
    bigPanel->clueText->Draw(bigPanelClue1->x - 25, bigPanelClue1->y - 50 + lower, 0);
  }
  if (bigPanelClue2->clueText) panelText(*bigPanelClue2->clueText, bigPanelClue2->x - 25, bigPanelClue2->y - 50);
}

void tComputer::drawFelonPanels() {
  if (!bigFelonPanel) return;
  drawSuspectBox(bigFelonPanel, 0, 0, 0, 0, 0, 0);
  const float x = bigFelonPanel->x, y = bigFelonPanel->y;
  const float width = float(bigFelonPanel->width);
  // With no felon, the remaining culprit clues are listed. The clue being dragged is skipped here,
  // since drawHeldClue draws it at the pointer.
  if (!felonChar) {
    for (const auto& panel : smallFelonPanel) {
      if (!panel || !panel->hasText() || panel == felonClueHeld) continue;
      drawSuspectBox(panel, 0, 0, 0, 0, 0, 0);
      computerDrawState(kWhite, 1);
      panelText(*panel->clueText, panel->x - 25, panel->y - 50);
      if (panel->isNew) drawGlow(panel);
    }
    computerDrawState(kWhite, 0.4f);
    words(fetchText(2462), x - 30 + width / 2, y - 40, 1);
    return;
  }
  // With a felon, the portrait, pulsing red name, warrant text and buttons replace the clue list.
  portrait(imgPhotoFrame, *felonChar, x - 30 + width - 72, y + 90, 1, 0.8f);
  computerDrawState(kRed, 0.4f, 0.7f + primeSuspectAlpha);
  words(fullName(*felonChar), x - 30 + width - 5, y - 40, 2);
  words(fetchText(2464), x - 25, y - 40, 0);
  computerDrawState(kWhite, 1);
  warrantText.Draw(x - 25, y, 0);
  warrantButtons->Draw();
  drawGlow(bigFelonPanel);
}

void tComputer::drawHeldClue() {
  if (!felonClueHeld || !felonClueHeld->clueText) return;
  const float mx = GetVirtualMouseX(), my = GetVirtualMouseY();
  // Box and text are offset from the pointer by the grab offset, so the clue keeps the same place
  // under the pointer as when it was picked up.
  drawSuspectBox(nullptr, 0, int(mx - float(heldClueXOff) - tSuspectPanel::kBoxLeft),
                 int(my - float(heldClueYOff) - tSuspectPanel::kBoxUp), felonClueHeld->width, felonClueHeld->Height, 1);
  computerDrawState(kWhite, 1);
  felonClueHeld->clueText->Draw(mx - float(heldClueXOff) - 25, my - float(heldClueYOff) - 48 + float(heldClueStartY), 0);
}

void tComputer::drawBorders() {
  // With borderY at 0 the bars are fully open and nothing is drawn.
  if (borderY <= 0) return;
  const int black[3] = {0, 0, 0};
  computerDrawState(black, 1, 1, EBlend::SOLID);
  const float w = GetVirtualWidth(), h = GetVirtualHeight();
  DrawRect(0, 0, w, float(borderY));
  DrawRect(0, h - float(borderY), w, float(borderY));
}

void tComputer::drawPausedOverlay() {
  const int black[3] = {0, 0, 0};
  computerDrawState(black, 1, 0.5f);
  // Dims a fixed 800x600 area at half alpha, not the virtual size.
  DrawRect(0, 0, 800, 600);
}
