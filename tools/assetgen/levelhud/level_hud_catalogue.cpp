// The files the card level's HUD loads, with how each is drawn.
#include "tools/assetgen/levelhud/level_hud_art.h"

namespace art {

std::vector<tInterfaceImage> levelHudImages() {
  constexpr auto folder = tDestination::gameFolder;
  constexpr auto lift = tBlackPixels::lift;
  return {
      {"graphics/hud/gamehud.png", folder, lift, drawGameHud},
      {"graphics/hud/sidebar_left.png", folder, lift, drawSidebarLeft},
      {"graphics/hud/sidebar_right.png", folder, lift, drawSidebarRight},
      {"graphics/hud/cardsmall.png", folder, lift, drawSmallCards},
      {"graphics/hud/cardsmallblank.png", folder, lift, drawSmallCardBlanks},
      {"graphics/hud/cardsmallhighlight.png", folder, lift, drawSmallCardHighlight},
      {"graphics/hud/bonuswheel.png", folder, lift, drawWheelIcon},
      {"graphics/hud/powerups.png", folder, lift, drawPowerUps},
      {"graphics/hud/emptypowerup.png", folder, lift, drawEmptyPowerUp},
      {"graphics/hud/powerupgauge.png", folder, lift, drawPowerUpGauge},
      {"graphics/hud/gaugecounter.png", folder, lift, drawGaugeCounter},
      {"graphics/hud/powerupglow.png", folder, lift, drawPowerUpGlow},
      {"graphics/hud/scanner.png", folder, lift, drawScanner},
      {"graphics/hud/bullet.png", folder, lift, drawBullets},
      {"graphics/hud/bulletspin.png", folder, lift, drawBulletSpin},
      {"graphics/hud/bulletundo.png", folder, lift, drawBulletGlow},
  };
}

}  // namespace art
