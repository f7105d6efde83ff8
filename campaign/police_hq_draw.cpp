// One frame of headquarters: the office, the monitor's glow, the fan, the cup's smoke, both bars,
// the exit sign, the glow on new and hovered plaques, then the shared overlays.
#include <charconv>
#include <string>

#include "campaign/hq_exit_button.h"
#include "campaign/hq_fan.h"
#include "campaign/police_hq.h"
#include "platform/graphics.h"
#include "profiles/player_profile.h"
#include "shell/screen_frame.h"
#include "shell/top_hud.h"

namespace {

// The 1024 x 768 office is drawn at 800 x 600, a factor of 0.78125.
constexpr float kPoliceHqDrawScreenScale = 0.78125f;
constexpr int kPoliceHqDrawColumns = 4, kPoliceHqDrawRows = 3;
constexpr float kTileOnScreen = 200;  // 256 at the screen's scale
constexpr float kMonitorX = 0, kMonitorY = 213;
// A hovered plaque glows at 0.3, or at 0.5 when it is one of the player's new awards.
constexpr float kPoliceHqDrawHoverAlpha = 0.3f, kNewHoverAlpha = 0.5f;

// The LIGHT blend is used with a white tint and no rotation.
void light(float scale, float alpha) { setDrawState(EBlend::LIGHT, 255, 255, 255, 0, scale, scale, alpha); }

// An award bit from the profile's list of new awards; none for text that names no plaque.
int plaqueOfKey(const std::string& key) {
  int award = -1;
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), award);
  // from_chars stops at the first non-digit, so the end check is what rejects trailing characters.
  if (error != std::errc() || end != key.data() + key.size()) return -1;
  return award >= 0 && award < tPoliceHQ::AWARDS ? award : -1;
}

}  // namespace

// Drawing runs back to front, and later draws cover earlier ones. The paused overlay comes before
// the shared overlays so the fader still covers it.
void tPoliceHQ::drawScreen() {
  DrawBackground();
  drawComputerAlpha();
  drawMonitorOver();
  fan->Draw();
  DrawParticles(particleManager, 1.0f, -1);
  topHUD->Draw();
  if (links.mapHudDraw) links.mapHudDraw();
  exitButton->Draw();
  drawNewAwards();
  drawMouseOver();
  if (isPaused || BACKTOMENU) drawPausedOverlay();
  tScreenParts screen;
  screen.kind = eScreenKind::HEADQUARTERS;
  screen.fader = &fader;
  drawScreenOverlays(screen);
}

void tPoliceHQ::DrawBackground() {
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, kPoliceHqDrawScreenScale, kPoliceHqDrawScreenScale, 1);
  // Frame index row * 4 + column matches the row-by-row tiling: row 1, column 2 is frame 6, drawn
  // at (400, 200).
  for (int row = 0; row < kPoliceHqDrawRows; ++row)
    for (int column = 0; column < kPoliceHqDrawColumns; ++column)
      DrawImage(imgBackground, kTileOnScreen * float(column), kTileOnScreen * float(row), row * kPoliceHqDrawColumns + column);
}

void tPoliceHQ::drawComputerAlpha() {
  // The glow is drawn only when monitorFlashing, set in Play from holdsEveryClue, is 1. Its alpha
  // is computerAlpha.
  if (monitorFlashing != 1) return;
  light(1, computerAlpha);
  DrawImage(imgMonitorHighlight, kMonitorX, kMonitorY);
}

void tPoliceHQ::drawMonitorOver() {
  if (!monitorOver) return;
  light(1, 1);
  DrawImage(imgMonitorHighlight, kMonitorX, kMonitorY);
}

void tPoliceHQ::drawNewAwards() {
  if (!currentPlayer || currentPlayer->newAwards.empty()) return;
  // The highlight pictures are office-sized while cAward already holds screen positions, so the
  // pictures are drawn at the office's screen scale.
  light(kPoliceHqDrawScreenScale, newAwardAlpha);
  for (const auto& [key, value] : currentPlayer->newAwards) {
    const int award = plaqueOfKey(key);
    if (award >= 0) DrawImage(imgAwardHighlight[award], float(cAward[award].x), float(cAward[award].y));
  }
}

void tPoliceHQ::drawMouseOver() {
  // NO_PLAQUE, or any index outside the 20 awards, draws nothing.
  if (mouseOver < 0 || mouseOver >= AWARDS) return;
  // The new-award list is keyed by the plaque's number written in decimal.
  const bool isNew = currentPlayer && currentPlayer->newAwards.count(std::to_string(mouseOver)) != 0;
  light(kPoliceHqDrawScreenScale, isNew ? kNewHoverAlpha : kPoliceHqDrawHoverAlpha);
  DrawImage(imgAwardHighlight[mouseOver], float(cAward[mouseOver].x), float(cAward[mouseOver].y));
}

void tPoliceHQ::drawPausedOverlay() {
  setDrawState(EBlend::ALPHA, 0, 0, 0, 0, 1, 1, 0.5f);
  DrawRect(0, 0, 800, 600);
}
