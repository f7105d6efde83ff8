// Rockets go up only while the level stands complete and was perfect; a retry fades the sky
// out and freezes any rocket still flying.
#include "cardplay/fireworks.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "cardplay/level_links.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "shell/draw_routines.h"
#include "shell/game_paths.h"

namespace {

// The sky takes 100 updates to fade in fully and 10 to fade out.
constexpr float kSkyFadeIn = 0.01f;
constexpr float kSkyFadeOut = 0.1f;
// Rockets may start once the sky passes half strength, about 51 updates after the level completes.
constexpr float kLaunchAlpha = 0.5f;
constexpr float kFireworksGravity = 0.05f;
// A rocket bursts when its climb slows past -1 or it rises above y 320.
constexpr float kBurstSpeed = -1;
constexpr float kBurstHeight = 320;
constexpr float kLaunchY = 600;
constexpr char kSkyPicture[] = "graphics/backgrounds/skyscape.jpg";

}  // namespace

tFireworks::tFireworks(const tCardTable* table) : table(table) {
  imgBkg = LoadImage(dataPath + kSkyPicture, IMAGE_FILTERED);
  // The level still ends as it should without its sky; only the backdrop and rockets go unseen.
  if (!imgBkg)
    std::fprintf(stderr, "The picture %s cannot be loaded: levels end without sky and fireworks\n", kSkyPicture);
  fxLib = LoadEffectsLibrary(dataPath + "fx/firework.eff");
  ParticleManager = CreateParticleManager(500, 1);
  ParticleManager->setScreenSize(int(GetVirtualWidth()), int(GetVirtualHeight()));
  ParticleManager->setOrigin(GetVirtualWidth() / 2, GetVirtualHeight() / 2, 1.0f);
}

// Rockets start at y 600 with x between 100 and 600 and a whole-number climb from -6 to -4. A
// trail is kept even without an effect, so it still bursts.
void tFireworks::addFireworkTrail() {
  auto trail = std::make_shared<tFireworkTrail>();
  trail->effect = CopyEffect(fxLib, "firework");
  trail->y = kLaunchY;
  trail->x = float(RandomInt(100, 600));
  trail->xSpeed = float(RandomDouble(-1, 1));
  trail->ySpeed = float(RandomInt(-6, -4));
  if (trail->effect) trail->effect->setPosition(trail->x, trail->y);
  trails.push_back(trail);
  if (trail->effect) ParticleManager->addEffect(trail->effect, 0);
  if (table) table->playSndVaried("firework_launch", 0.8, 0.5);
}

void tFireworks::addFireworkExplosion(float x, float y) {
  // The burst effect and the sound are each drawn from 1 to 5, independently.
  TEffectPtr burst = CopyEffect(fxLib, "explode" + std::to_string(RandomInt(1, 5)));
  if (burst) {
    burst->setPosition(x, y);
    ParticleManager->addEffect(burst, 0);
  }
  const double rate = RandomDouble(0.8, 1.0);
  const double volume = RandomDouble(0.5, 1.0);
  const std::string sound = "firework" + std::to_string(RandomInt(1, 5));
  if (table) table->playSnd(sound, volume, rate);
}

void tFireworks::Update() {
  const int ticks = table ? table->ticks() : 0;
  // After a launch, nextAt lies 10 to 40 ticks ahead, so at most one rocket goes up per update.
  while (canEmit && ticks > nextAt) {
    nextAt = RandomInt(10, 40) + ticks;
    addFireworkTrail();
  }
  const bool complete = table && table->flags.LEVEL_STATUS == LEVEL_COMPLETE;
  // Outside completion the sky fades and emission stops. Trails and particles are no longer moved,
  // so any rocket in flight freezes.
  if (!complete) {
    Alpha = std::max(Alpha - kSkyFadeOut, 0.0f);
    canEmit = 0;
    return;
  }
  Alpha = std::min(Alpha + kSkyFadeIn, 1.0f);
  // Only a perfect level sets canEmit, and it stays set until the level leaves completion.
  if (Alpha > kLaunchAlpha && !canEmit && table->flags.gotPerfect) canEmit = 1;
  for (auto it = trails.begin(); it != trails.end();) {
    tFireworkTrail& t = **it;
    t.ySpeed += kFireworksGravity;
    t.x += t.xSpeed;
    t.y += t.ySpeed;
    if (t.effect) t.effect->setPosition(t.x, t.y);
    // A rocket starting at -6 needs about 100 updates to slow to -1 and rises about 350 by then,
    // so the height test bursts it first. One starting at -4 rises only about 150 and bursts on
    // speed.
    if (t.ySpeed > kBurstSpeed || t.y < kBurstHeight) {
      if (t.effect) t.effect->softKill();
      // The position is copied first because the erase destroys the trail.
      const float x = t.x, y = t.y;
      it = trails.erase(it);
      addFireworkExplosion(x, y);
      continue;
    }
    ++it;
  }
  ParticleManager->Update();
}

// Without the sky, the particles are not drawn either.
void tFireworks::Draw() const {
  if (!imgBkg) return;
  setDrawState(EBlend::ALPHA, 255, 255, 255, 0, 1, 1, Alpha);
  DrawImageStretched(imgBkg, 0, 0, 800, 600);
  DrawParticles(ParticleManager, 1.0f, -1);
}
