// The files the card level's HUD loads, with how each is drawn.
#include "tools/assetgen/levelhud/level_hud_art.h"

namespace art {

// Pairs each file the game loads with the function that draws it. The level HUD step writes these
// in list order.
std::vector<tInterfaceImage> levelHudImages() {
  // The names follow the game's files rather than the drawers: bulletundo.png is the glow of a
  // slot that was just used, and bonuswheel.png is the prize-wheel icon.
  return {
      gameFile("graphics/hud/gamehud.png", drawGameHud),
      gameFile("graphics/hud/sidebar_left.png", drawSidebarLeft),
      gameFile("graphics/hud/sidebar_right.png", drawSidebarRight),
      gameFile("graphics/hud/cardsmall.png", drawSmallCards),
      gameFile("graphics/hud/cardsmallblank.png", drawSmallCardBlanks),
      gameFile("graphics/hud/cardsmallhighlight.png", drawSmallCardHighlight),
      gameFile("graphics/hud/bonuswheel.png", drawWheelIcon),
      gameFile("graphics/hud/powerups.png", drawPowerUps),
      gameFile("graphics/hud/emptypowerup.png", drawEmptyPowerUp),
      gameFile("graphics/hud/powerupgauge.png", drawPowerUpGauge),
      gameFile("graphics/hud/gaugecounter.png", drawGaugeCounter),
      gameFile("graphics/hud/powerupglow.png", drawPowerUpGlow),
      gameFile("graphics/hud/scanner.png", drawScanner),
      gameFile("graphics/hud/bullet.png", drawBullets),
      gameFile("graphics/hud/bulletspin.png", drawBulletSpin),
      gameFile("graphics/hud/bulletundo.png", drawBulletGlow),
  };
}

}  // namespace art
