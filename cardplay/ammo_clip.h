// The ammo clip of the level HUD: the player's bullets 2 to 9 in eight slots, a bullet dropped
// late in a level flying into its slot, and firing one to set the base card's value.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cardplay/item_fall.h"
#include "platform/image.h"

struct tCardTable;

constexpr int BULLET_LOWEST = 2;
constexpr int BULLET_HIGHEST = 9;

struct tFallingBullet {
  int val = 0;
  float x = 0;
  float y = 0;
  float xSpeed = 0;
  float ySpeed = 0;
  float spinAngle = 0;
  float spinAlpha = 1;
  float spinSpeed = 0;
};

class tAmmoClip {
 public:
  using tBulletMap = std::map<std::string, std::string>;

  TImagePtr IMG, imgSpin, imgGlow;
  int x = 0;
  int y = 0;
  int spacing = 0;
  int maxBullets = 0;
  int mouseOver = 0;
  tItemFall ammofallLookup;
  // The player's own bullets (changed in place), or ownBullets for a player that keeps none.
  tBulletMap* map = nullptr;
  tBulletMap mapCopy;
  std::array<float, 10> bulletAlpha{};
  std::vector<std::shared_ptr<tFallingBullet>> fallingBulletList;

  tCardTable* table = nullptr;

  static std::shared_ptr<tAmmoClip> Create(tCardTable& table, int x, int y, int spacing, int maxBullets);
  void copyBulletMap();
  void revertBulletMap();
  void Draw();
  void useBullet(int value);
  void removeBullet(const std::string& value);
  // Drops a bullet from a removed card at (x, y) when the level allows one; its value or 0.
  int addFallingBullet(int x, int y);
  bool doesBulletExist(int value) const;
  void clickCheck();
  void drawFallingBullets();
  void updateFallingBullets();
  void Update();
  void refreshCollisionLayer();
  // An undone shot: the bullet goes back into its slot, lit, and can be fired again.
  void returnBullet(const std::string& value);

  // The centre of the slot of a bullet value.
  int slotX(int value) const { return x + (value - BULLET_LOWEST) * spacing; }
  bool holds(int value) const;

 private:
  tBulletMap ownBullets;
  bool hasGun() const;
  int chooseBulletValue() const;
  void landBullet(const tFallingBullet& bullet);
};
