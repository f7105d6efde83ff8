// The clip's bullets: which are held, dropping a new one from a removed card, firing one onto
// the base pile, and taking the level's changes back.
#include "cardplay/ammo_clip.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "cardplay/card_grid.h"
#include "cardplay/card_stack.h"
#include "cardplay/hud_support.h"
#include "cardplay/level_links.h"
#include "platform/clock.h"
#include "platform/collision.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/random.h"

namespace {

// Each held bullet adds one shape to this layer, tagged with its value, and Update reads that tag
// back as the hovered bullet.
constexpr std::uint32_t kClipCollisionLayer = 16;
constexpr float kClipScale = 0.85f;
constexpr int kBulletFrameWidth = 32;
constexpr int kBulletFrameHeight = 64;
// The strip has one empty-slot frame (0) and then one frame per bullet: value 2 uses frame 1 and
// value 9 uses frame 8.
constexpr int kBulletFrames = 9;
// The start speed a falling bullet gets, through ammofallLookup. Gravity is added to it each tick
// until the bullet reaches the clip's row.
constexpr int kBulletStartSpeed = -20;
// A drop is allowed only once no more than this share of the starting grid is left.
constexpr double kLateInLevel = 0.4;
// Random tries in chooseBulletValue before it falls back to scanning for the lowest free value.
constexpr int kValueDraws = 5;
// Set on a fired or returned bullet. Update takes off 0.1 each tick, so a glow of 2.0 lasts 20
// updates.
constexpr float kGlow = 2.0f;

// The bullet value a text names, or 0 (also for anything that is not a value 2 to 9).
int bulletValue(const std::string& text) {
  int value = 0;
  // The whole text must parse: "7" gives 7, while "7a", "" and "10" all give 0.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  return value >= BULLET_LOWEST && value <= BULLET_HIGHEST ? value : 0;
}

}  // namespace

std::shared_ptr<tAmmoClip> tAmmoClip::Create(tCardTable& table, int x, int y, int spacing, int maxBullets) {
  auto clip = std::make_shared<tAmmoClip>();
  clip->table = &table;
  clip->IMG = loadHudStrip("bullet.png", kBulletFrameWidth, kBulletFrameHeight, kBulletFrames, true);
  clip->imgSpin = loadHudImage("bulletspin.png", true);
  clip->imgGlow = loadHudImage("bulletundo.png", true);
  clip->x = x;
  clip->y = y;
  clip->spacing = spacing;
  clip->maxBullets = maxBullets;
  // With a player, the clip edits the player's own map in place, so bullets fired or won stay with
  // the player after the level.
  tBulletMap* carried = table.player ? table.player->bullets() : nullptr;
  clip->map = carried ? carried : &clip->ownBullets;
  // A snapshot taken at level start, which revertBulletMap restores on a retry.
  clip->copyBulletMap();
  clip->ammofallLookup = tItemFall::Create(kBulletStartSpeed);
  clip->refreshCollisionLayer();
  return clip;
}

bool tAmmoClip::hasGun() const { return table->player && table->player->hasGun(); }

// Keys are decimal texts, so value 7 is looked up as "7".
bool tAmmoClip::holds(int value) const { return map->count(std::to_string(value)) != 0; }

void tAmmoClip::copyBulletMap() {
  mapCopy.clear();
  // The value mirrors the key. Draw treats an entry with an empty value as an empty slot.
  for (const auto& [key, value] : *map) mapCopy[key] = key;
}

void tAmmoClip::revertBulletMap() {
  map->clear();
  for (const auto& [key, value] : mapCopy) (*map)[key] = key;
  // A bullet still in the air belongs to the abandoned level too.
  fallingBulletList.clear();
  // Rebuilt so that restored bullets can be clicked again.
  refreshCollisionLayer();
}

void tAmmoClip::refreshCollisionLayer() {
  // The layer is cleared before any check, so without a gun or image no slot answers the pointer.
  ClearCollisionLayers(kClipCollisionLayer);
  if (!hasGun() || !IMG) return;
  SetBlendMode(EBlend::ALPHA);
  SetDrawRotation(0);
  SetDrawScale(kClipScale, kClipScale);
  for (int value = BULLET_LOWEST; value <= BULLET_HIGHEST; ++value) {
    // The shape's tag is the bullet value itself, so a hit gives the value with no lookup.
    if (holds(value)) CollideImageWithLayers(IMG, float(slotX(value)), float(y), 1, 0, kClipCollisionLayer, value);
  }
}

// A bullet still in the air counts as existing, so the same value is never dropped twice.
bool tAmmoClip::doesBulletExist(int value) const {
  if (holds(value)) return true;
  return std::any_of(fallingBulletList.begin(), fallingBulletList.end(),
                     [value](const auto& bullet) { return bullet->val == value; });
}

// Up to five random draws from 2 to 9, then the lowest free value. The result is 0 only when all
// eight values are held or falling.
int tAmmoClip::chooseBulletValue() const {
  for (int draw = 0; draw < kValueDraws; ++draw) {
    const int value = RandomInt(BULLET_LOWEST, BULLET_HIGHEST);
    if (!doesBulletExist(value)) return value;
  }
  for (int value = BULLET_LOWEST; value <= BULLET_HIGHEST; ++value) {
    if (!doesBulletExist(value)) return value;
  }
  return 0;
}

int tAmmoClip::addFallingBullet(int fromX, int fromY) {
  // bulletAwarded limits a level to one dropped bullet.
  if (!hasGun() || table->flags.bulletAwarded) return 0;
  const tCardGrid& grid = *table->grid;
  // With 50 cards at start, a drop is allowed only once 20 or fewer are left out.
  if (grid.cardsOut > kLateInLevel * grid.cardsAtStart) return 0;
  SeedRandom(std::uint32_t(GetMillisecs()));
  // After the clock-based reseed, one call in ten can go on.
  if (RandomInt(1, 10) != 5) return 0;
  int inClip = 0;
  for (int value = BULLET_LOWEST; value <= BULLET_HIGHEST; ++value) inClip += holds(value) ? 1 : 0;
  // Held and falling bullets both count: with maxBullets 3, two held and one falling, nothing
  // drops.
  if (inClip + int(fallingBulletList.size()) >= maxBullets) return 0;
  const int value = chooseBulletValue();
  if (value == 0) return 0;

  auto bullet = std::make_shared<tFallingBullet>();
  bullet->val = value;
  bullet->x = float(fromX);
  bullet->y = float(fromY);
  // The flight takes steps ticks to fall that height. xSpeed spreads the horizontal gap evenly
  // over them, so a slot 200 pixels away over 20 steps moves 10 pixels a tick and lands on the
  // slot.
  const int steps = ammofallLookup.flightSteps(std::abs(y - fromY));
  bullet->xSpeed = float(slotX(value) - fromX) / float(steps);
  bullet->ySpeed = float(ammofallLookup.startSpeed);
  bullet->spinSpeed = float(RandomInt(30, 60));
  // Spin is 30 to 60 degrees a tick, in either direction at random.
  if (RandomInt(0, 1) == 0) bullet->spinSpeed = -bullet->spinSpeed;
  bullet->spinAngle = float(RandomInt(0, 360));
  bullet->spinAlpha = 1;
  fallingBulletList.push_back(bullet);
  table->flags.bulletAwarded = true;
  table->playSndVaried("bullet_drop", 0.8, 0.5);
  return value;
}

void tAmmoClip::updateFallingBullets() {
  // The loop walks a copy because landing a bullet erases it from fallingBulletList.
  for (const auto& bullet : std::vector<std::shared_ptr<tFallingBullet>>(fallingBulletList)) {
    bullet->ySpeed += float(ammofallLookup._gravity);
    bullet->y += bullet->ySpeed;
    bullet->x += bullet->xSpeed;
    // fmod keeps a negative spin within -360 to 360 degrees.
    bullet->spinAngle = std::fmod(bullet->spinAngle + bullet->spinSpeed, 360.0f);
    bullet->spinAlpha = std::max(0.0f, bullet->spinAlpha - 0.05f);
    // A bullet lands once it reaches or passes the clip's row.
    if (bullet->y < float(y)) continue;
    fallingBulletList.erase(std::find(fallingBulletList.begin(), fallingBulletList.end(), bullet));
    landBullet(*bullet);
  }
}

void tAmmoClip::landBullet(const tFallingBullet& bullet) {
  const std::string key = std::to_string(bullet.val);
  (*map)[key] = key;
  // The landed bullet becomes clickable.
  refreshCollisionLayer();
  table->playSndVaried("bullet_reload", 0.8, 0.5);
  table->fireHelpEvent(2021);
}

void tAmmoClip::Update() {
  // Without a gun, glows stop fading and falling bullets freeze in place.
  if (!hasGun()) {
    mouseOver = 0;
    return;
  }
  for (int value = BULLET_LOWEST; value <= BULLET_HIGHEST; ++value) {
    bulletAlpha[std::size_t(value)] = std::max(0.0f, bulletAlpha[std::size_t(value)] - 0.1f);
  }
  mouseOver = 0;
  // Hover is tested only while the level runs and the wheel rests. A 2 by 2 rectangle at the
  // pointer is checked against the layer, and the first hit's tag is the value.
  if (table->flags.LEVEL_STATUS == LEVEL_RUNNING && table->bonusWheelResting()) {
    SetBlendMode(EBlend::SOLID);
    SetDrawRotation(0);
    SetDrawScale(kClipScale, kClipScale);
    const auto hits = CollideRectWithLayers(float(int(GetVirtualMouseX())), float(int(GetVirtualMouseY())), 2, 2,
                                            kClipCollisionLayer, 0);
    if (!hits.empty()) mouseOver = int(hits.front());
  }
  updateFallingBullets();
}

void tAmmoClip::clickCheck() {
  if (!hasGun() || !table->leftClick() || mouseOver <= 0) return;
  // No shot is fired while the stack is turning a card over.
  if (table->stack && table->stack->flippingCard) return;
  useBullet(mouseOver);
}

void tAmmoClip::useBullet(int value) {
  if (!holds(value)) return;
  const std::string key = std::to_string(value);
  // The undo item is recorded before the erase, so undoing can hand the key to returnBullet.
  table->addUndoItem(5, nullptr, key);
  map->erase(key);
  bulletAlpha[std::size_t(value)] = kGlow;
  tCardStack& stack = *table->stack;
  stack.basecard->undoAlpha = kGlow;
  refreshCollisionLayer();
  // The base card takes the fired bullet's value.
  stack.setBaseCard(value, true);
  table->playSndVaried("bullet_fire", 0.8, 0.5);
  table->addEffect("bulletfire", float(slotX(value)), float(y + 20));
}

// Removes a held bullet and any falling one of the same value. A text that is not a value 2 to 9
// can only touch the map.
void tAmmoClip::removeBullet(const std::string& value) {
  const bool held = map->erase(value) != 0;
  const int number = bulletValue(value);
  if (number != 0) {
    std::erase_if(fallingBulletList, [number](const auto& bullet) { return bullet->val == number; });
  }
  // The slot must stop answering the pointer once its bullet is gone.
  if (held) refreshCollisionLayer();
}

void tAmmoClip::returnBullet(const std::string& value) {
  const int number = bulletValue(value);
  // A text that is not a value 2 to 9 is ignored, so bulletAlpha is never indexed out of range.
  if (number == 0) return;
  (*map)[value] = value;
  bulletAlpha[std::size_t(number)] = kGlow;
  refreshCollisionLayer();
}
