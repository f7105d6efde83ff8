// Drawing and pulsing the top bar and its rank meter.
#include "campaign/top_hud.h"

#include <algorithm>

#include "shell/draw_routines.h"
#include "platform/graphics.h"

namespace {

// Screen ids that title() matches against links.currentScreen(); any other id gives no title.
constexpr int kScreenMap = 2, kScreenCardLevel = 3, kScreenHeadquarters = 4, kScreenComputer = 5;
// Length of the promotion flash, in ticks of links.ticks().
constexpr int kFlashTicks = 50;

}  // namespace

std::shared_ptr<tRankometer> tRankometer::Create(int x, int y) {
  auto meter = std::make_shared<tRankometer>();
  // The bar's art comes with the interface art; a missing picture is simply not drawn.
  meter->imgInsignia = LoadImageStrip("graphics/hud/insignia.png", 64, 64, 0, TOP_RANK + 1);
  // There is one insignia frame per rank, 0 to TOP_RANK, each placed by its point 30,30.
  if (meter->imgInsignia) SetImageHandle(meter->imgInsignia, 30, 30);
  // Frame 0 is drawn whole and frame 1 cropped over it to the rank progress.
  meter->imgBar = LoadImageStrip("graphics/hud/rankometer.png", 128, 32, 0, 2);
  meter->x = x;
  meter->y = y;
  return meter;
}

void tRankometer::updateFlasherAlpha() { flasherAlpha = pulseValue(1, 1); }

// The flash shows while links.ticks() stays below ticksNow + 50.
void tRankometer::startFlasher(int ticksNow) { flasherStop = ticksNow + kFlashTicks; }

// For example, barWidth 128 with progress 25 gives 32, progress 150 gives the full 128, and -10
// gives 0.
float tRankometer::fillWidth(float barWidth, float rankProgress) {
  return barWidth * std::clamp(rankProgress / 100.0f, 0.0f, 1.0f);
}

void tRankometer::Draw(const tTopHudLinks& links) {
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, 1, 1, 1);
  // Clamped so that a rank outside 0 to 6 still picks an existing insignia frame.
  const int rank = std::clamp(links.rank(), 0, TOP_RANK);
  if (rank < TOP_RANK && imgBar) {
    const float bx = float(x + rkX), by = float(y + rkY);
    DrawImage(imgBar, bx, by, 0);
    const float w = fillWidth(float(imgBar->width()), links.rankProgress());
    if (w > 0) DrawSubImage(imgBar, bx, by, w, float(imgBar->height()), 0, 0, w, float(imgBar->height()), 1);
  }
  if (!imgInsignia) return;
  DrawImage(imgInsignia, float(x), float(y), rank);
  // The flash redraws the insignia additively at flasherAlpha, then restores alpha blending and
  // full alpha for whatever is drawn next.
  if (links.ticks() < flasherStop) {
    SetBlendMode(EBlend::LIGHT);
    SetDrawAlpha(flasherAlpha);
    DrawImage(imgInsignia, float(x), float(y), rank);
    SetBlendMode(EBlend::ALPHA);
    SetDrawAlpha(1);
  }
}

std::shared_ptr<tTopHud> tTopHud::Create(int y, tTopHudLinks links) {
  auto hud = std::make_shared<tTopHud>();
  hud->IMG = LoadImageStrip("graphics/hud/tophud.png", 64, 64, 0, FRAMES);
  // The meter sits at 40,26 on screen and is not offset by the bar's y.
  hud->rankometer = tRankometer::Create(40, 26);
  hud->yPos = y;
  hud->links = std::move(links);
  return hud;
}

void tTopHud::Update() {
  cashAlpha = pulseValue(1, 0.5f);
  rankometer->updateFlasherAlpha();
}

void tTopHud::Draw() {
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, 1, 1, 1);
  if (IMG) {
    // The 13 frames are laid side by side from x 0, 64 pixels apart.
    for (int i = 0; i < FRAMES; ++i) DrawImage(IMG, float(i * 64), float(yPos), i);
  }
  rankometer->Draw(links);
  drawHUDText();
}

std::string tTopHud::title() const {
  switch (links.currentScreen()) {
    case kScreenMap: return links.localeText(2005);
    case kScreenCardLevel: return links.localeText(2006) + " " + links.sceneName();
    case kScreenHeadquarters: return links.localeText(2450);
    case kScreenComputer: return links.localeText(2456);
    default: return "";
  }
}

void tTopHud::drawHUDText() {
  // Without a text drawer, neither the title nor the cash is drawn.
  if (!links.drawText) return;
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, 0.4f, 0.4f, 1);
  const std::string text = title();
  if (!text.empty()) links.drawText(text, 400, float(yPos + 14), false, 1);
  // The cash pulses in light red until the case's cash goal is met.
  if (links.cash() < links.requiredCash()) {
    SetDrawColour(255, 128, 128);
    SetDrawAlpha(cashAlpha + 0.5f);
  } else {
    SetDrawColour(255, 255, 255);
    SetDrawAlpha(1);
  }
  // Cash is right-aligned at 704, while the title is centred at 400.
  links.drawText(links.cashString(), 704, float(yPos + 14), false, 2);
  // Reset so that the cash's colour and alpha don't carry over into later drawing.
  SetDrawColour(255, 255, 255);
  SetDrawAlpha(1);
}
