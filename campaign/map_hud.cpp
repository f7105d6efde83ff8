// The bottom bar's drawing, its two buttons and the click icon that moves the ticker on.
#include "campaign/map_hud.h"

#include <string>

#include "campaign/crime_scenes.h"
#include "cardplay/hud_support.h"
#include "fonts/bitmap_font.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "profiles/player_profile.h"
#include "shell/current_screen.h"
#include "shell/draw_routines.h"
#include "shell/game_clock.h"
#include "shell/game_fonts.h"
#include "shell/locale.h"

namespace {

// The buttons are hit-tested and drawn at the bottom edge, y 600, with the hover image's handle
// lifting the shape above it.
constexpr float kScreenHeight = 600;
// Locale text ids: the day label and the tooltips of the two buttons.
constexpr int kDayLabel = 2003, kMapPinTip = 2010, kMagnifierTip = 2011;
constexpr float kDayLabelX = 19, kDayLabelY = 17, kDayX = 48, kDayY = 36;
constexpr float kScenesX = 646, kCluesX = 760, kCountY = 35;
constexpr int kHoverHandleX = 32, kHoverHandleY = 64;
constexpr int kQueueX = 155, kQueueY = 36, kClickX = 535, kClickY = 42;

// Alpha blend in white at full opacity with the given scale; each drawing step returns to this
// state.
void plainDrawState(float scaleX, float scaleY) { setDrawState(EBlend::ALPHA, 255, 255, 255, 0, scaleX, scaleY, 1); }

}  // namespace

std::shared_ptr<tMapHud> tMapHud::Create(int y, int lastResult, const tMapHudLinks& links) {
  auto hud = std::make_shared<tMapHud>();
  hud->links = links;
  hud->IMG = loadHudStrip("maphud.png", 64, 64, FRAMES, false);
  hud->imgClick = loadHudStrip("clickmouse.png", 32, 32, 3, true);
  hud->imgHover = loadHudImage("hudhover.png", false);
  if (hud->imgHover) SetImageHandle(hud->imgHover, kHoverHandleX, kHoverHandleY);
  hud->yPos = y;
  hud->xClick = kClickX;
  // The click icon and the ticker sit at fixed offsets below the bar's top, y.
  hud->yClick = y + kClickY;
  hud->messageQueue = tMessageQueue::Create(kQueueX, y + kQueueY, lastResult, links);
  return hud;
}

void tMapHud::Update() {
  // clickCheck reads the hover chosen here, so it acts on whatever the latest Update found.
  updateHover();
  updateClick();
  messageQueue->updateVisibleChars();
}

bool tMapHud::pointerOverButton(int x) const { return pointerOverImage(imgHover, float(x), kScreenHeight, 0); }

void tMapHud::updateHover() {
  // Leaves mask blending set after returning; Draw resets the draw state before drawing.
  SetBlendMode(EBlend::MASK);
  // Cleared every step, so the hover ends as soon as the pointer leaves a button.
  hover = HOVER_NONE;
  // The map pin leads back to the map, so it only answers at headquarters.
  if (pointerOverButton(mapPinX)) {
    // With the pointer over the pin away from headquarters, hover stays none and the magnifier is
    // not tested either.
    if (currentScreen == SCREEN_HQ) {
      hover = HOVER_MAP_PIN;
      callIfSet(links.setToolTip, fetchText(kMapPinTip), u"");
    }
  } else if (pointerOverButton(magGlassX) && (currentScreen == SCREEN_MAP || currentScreen == SCREEN_HQ)) {
    hover = HOVER_MAGNIFIER;
    callIfSet(links.setToolTip, fetchText(kMagnifierTip), u"");
  }
}

void tMapHud::clickCheck() {
  // The tests run in order, so a click is only asked for once the hover matches and headquarters
  // is not already leaving for the map.
  if (hover == HOVER_MAP_PIN && !askIfSet(links.hqLeavingForMap) && askIfSet(links.leftClick)) {
    // The exit sound varies each time: rate 0.8 to 1.0, volume 0.5 to 1.0.
    const double rate = RandomDouble(0.8, 1.0);
    const double volume = RandomDouble(0.5, 1.0);
    callIfSet(links.playHqSnd, "hq_exit", float(volume), float(rate));
    callIfSet(links.requestMap);
  } else if (hover == HOVER_MAGNIFIER && !askIfSet(links.computerRequested) && askIfSet(links.leftClick)) {
    // The map-to-headquarters sound plays only from the map; from headquarters only the computer
    // request is made.
    if (currentScreen == SCREEN_MAP) callIfSet(links.playMapSnd, "map_enterhq", 1.0f, 1.0f, 0);
    callIfSet(links.requestComputer);
  }
}

void tMapHud::updateClick() {
  // Without a tick clock the count is 0, so the icon stays on frame 0.
  const int ticks = tickClock ? tickClock->Ticks() : 0;
  // Blinks in cycles of six ticks: 0 to 2 show frame 0, 3 to 5 frame 1; tick 14 gives 14 % 6 = 2,
  // frame 0.
  _clickFrame = ticks % 6 > 2 ? 1 : 0;
  clickAlpha = pulseValue(1, 1);
  // The ticker moves on only with messages queued, a left click, the current message fully shown
  // and the pointer over the icon.
  if (!messageQueue->List.empty() && askIfSet(links.leftClick) && !messageQueue->charsUpdating &&
      pointerOverImage(imgClick, float(xClick), float(yClick), 0))
    messageQueue->nextMessage();
}

void tMapHud::Draw() {
  plainDrawState(1, 1);
  // The bar is 13 frames of 64 pixels side by side, 832 pixels from x 0.
  for (int i = 0; i < FRAMES; ++i) drawIfLoaded(IMG, float(i * 64), float(yPos), i);
  // Drawn in this order so the ticker and click icon lie over the bar and its highlight.
  drawHover();
  drawHUDText();
  messageQueue->Draw();
  drawClick();
  plainDrawState(1, 1);
}

void tMapHud::drawHover() {
  // Only the two button hovers get a highlight.
  if (hover != HOVER_MAP_PIN && hover != HOVER_MAGNIFIER) return;
  // The highlight is the hover image in light blending at 0.4 opacity.
  setDrawState(EBlend::LIGHT, 255, 255, 255, 0, 1, 1, 0.4f);
  drawIfLoaded(imgHover, float(hover == HOVER_MAP_PIN ? mapPinX : magGlassX), kScreenHeight);
  plainDrawState(1, 1);
}

void tMapHud::drawHUDText() {
  if (!uiFont) return;
  plainDrawState(0.25f, 0.25f);
  uiFont->DrawText(fetchText(kDayLabel), kDayLabelX, float(yPos) + kDayLabelY, 1, 0);
  const int day = currentPlayer ? currentPlayer->currentDay : 0;
  // The day number is drawn in black, stretched to 0.4 wide by 0.5 high.
  setDrawState(EBlend::ALPHA, 0, 0, 0, 0, 0.4f, 0.5f, 1);
  uiFont->DrawText(std::to_string(day), kDayX, float(yPos) + kDayY, 0, 1);
  plainDrawState(0.4f, 0.4f);
  // Without crime scenes or a player, the counts read 0.
  const int scenes = crimeScenes ? crimeScenes->clickableSceneCount : 0;
  uiFont->DrawText(std::to_string(scenes), kScenesX, float(yPos) + kCountY, 0, 1);
  const int clues = currentPlayer ? currentPlayer->clueCount : 0;
  uiFont->DrawText(std::to_string(clues), kCluesX, float(yPos) + kCountY, 0, 1);
  plainDrawState(1, 1);
}

void tMapHud::drawClick() {
  // No icon while the queue is empty.
  if (messageQueue->List.empty()) return;
  plainDrawState(1, 1);
  drawIfLoaded(imgClick, float(xClick), float(yClick), _clickFrame);
  // The remaining count is written over the icon at scale 0.3, only when above zero and the font
  // is loaded.
  if (messageQueue->messagesRemaining > 0 && uiFont) {
    SetDrawScale(0.3f, 0.3f);
    uiFont->DrawText(std::to_string(messageQueue->messagesRemaining), float(xClick), float(yClick), 0, 1);
    SetDrawScale(1, 1);
  }
  // Over the icon, the same frame is drawn again in light blending to brighten it.
  if (pointerOverImage(imgClick, float(xClick), float(yClick), 0)) {
    SetBlendMode(EBlend::LIGHT);
    drawIfLoaded(imgClick, float(xClick), float(yClick), _clickFrame);
  }
  // The glow frame, 2, is laid over it with the pulsing alpha from updateClick.
  setDrawState(EBlend::LIGHT, 255, 255, 255, 0, 1, 1, clickAlpha);
  drawIfLoaded(imgClick, float(xClick), float(yClick), 2);
  plainDrawState(1, 1);
}
