// The particle simulation: effects emitting particles into a manager's pool at fixed-rate
// updates, and the sprites the particles make on screen.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "platform/particles.h"
#include "platform/particles_library.h"

namespace {

// Seconds per update is 1 / this value, for example 1 / 60 ≈ 0.0167 s at the default; each manager
// step uses it, and SetParticleUpdateFrequency is the only thing that changes it.
float updateFrequency = 60;

// Particles whose age is within this of their life are dead: float steps never land exactly.
constexpr float AGE_EPSILON = 1e-4f;

template <class T>
T lerp(T a, T b, float t) {
  return a + (b - a) * t;
}

// Where along evenly spread keys t falls: the key before it and the fraction to the next.
int keyBefore(std::size_t count, float t, float& fraction) {
  // Needs count >= 2, which both SampleKeys overloads ensure. For 3 keys and t = 0.75, position is
  // 1.5, giving index 1 and fraction 0.5; for t = 1, position 2 is capped to index 1 with fraction
  // 1, so index + 1 stays in range.
  float position = std::clamp(t, 0.0f, 1.0f) * float(count - 1);
  int index = std::min(int(position), int(count) - 2);
  fraction = position - float(index);
  return index;
}

}  // namespace

float SampleKeys(const std::vector<float>& keys, float t) {
  if (keys.empty()) return 0;
  if (keys.size() == 1) return keys[0];
  float fraction;
  int i = keyBefore(keys.size(), t, fraction);
  return lerp(keys[i], keys[i + 1], fraction);
}

// Each channel is interpolated as a float and rounded, so keys 0 and 255 give 128 at the midpoint.
tParticleColour SampleKeys(const std::vector<tParticleColour>& keys, float t) {
  if (keys.empty()) return {};
  if (keys.size() == 1) return keys[0];
  float fraction;
  int i = keyBefore(keys.size(), t, fraction);
  auto channel = [&](int a, int b) { return int(std::lround(lerp(float(a), float(b), fraction))); };
  return {channel(keys[i].red, keys[i + 1].red), channel(keys[i].green, keys[i + 1].green),
          channel(keys[i].blue, keys[i + 1].blue)};
}

void SetParticleUpdateFrequency(float updatesPerSecond) {
  // Zero, negative, infinite and NaN rates are ignored, so the divisor in step never becomes zero
  // or non-finite.
  if (updatesPerSecond > 0 && std::isfinite(updatesPerSecond)) updateFrequency = updatesPerSecond;
}

TEffectsLibrary::TEffectsLibrary(std::vector<tEffectDef> effects) {
  for (tEffectDef& effect : effects) {
    // The name is copied before the definition is moved out; if two definitions share a name, the
    // later one replaces the earlier.
    std::string name = effect.name;
    effects_[name] = std::make_shared<const tEffectDef>(std::move(effect));
  }
}

std::shared_ptr<const tEffectDef> TEffectsLibrary::find(const std::string& name) const {
  auto it = effects_.find(name);
  return it == effects_.end() ? nullptr : it->second;
}

namespace {

class tEffect;

struct tParticle {
  tEffect* effect;  // kept alive by the manager while it has particles
  // Points into the effect's shared definition, which the effect keeps alive through def_.
  const tEmitterDef* emitter;
  float x, y, previousX, previousY;
  float velocityX, velocityY;
  float age, life;
};

class tEffect : public TEffect {
 public:
  explicit tEffect(std::shared_ptr<const tEffectDef> def)
      : def_(std::move(def)), emitted_(def_->emitters.size(), 0.0) {}

  const std::string& name() const override { return def_->name; }
  void setPosition(float x, float y) override {
    x_ = x;
    y_ = y;
  }
  float x() const override { return x_; }
  float y() const override { return y_; }
  void setSizeFactor(float x, float y) override {
    sizeX_ = x;
    sizeY_ = y;
  }
  void softKill() override { softKilled_ = true; }
  bool isSoftKilled() const override { return softKilled_; }
  bool isFinished() const override { return !isEmitting() && particles_ == 0; }
  int particleCount() const override { return particles_; }

  bool isEmitting() const {
    return std::any_of(def_->emitters.begin(), def_->emitters.end(), [&](const tEmitterDef& e) { return emits(e); });
  }
  // A duration of 0 or less means emitting until soft-killed. With duration 0.5 at 60 updates per
  // second, float sums may leave age just under 0.5 after 30 updates, and the epsilon stops a 31st
  // round of emission.
  bool emits(const tEmitterDef& e) const { return !softKilled_ && (e.duration <= 0 || age_ < e.duration - AGE_EPSILON); }

  // Particles each emitter owes for one update of dt seconds.
  template <class Spawn>
  void emit(double dt, Spawn spawn) {
    // On the first update the last position is the current one, so the first particles appear
    // where the effect is placed rather than trailing from (0, 0).
    const bool firstUpdate = !started_;
    if (firstUpdate) {
      started_ = true;
      lastX_ = x_;
      lastY_ = y_;
    }
    for (std::size_t i = 0; i < def_->emitters.size(); ++i) {
      const tEmitterDef& emitter = def_->emitters[i];
      if (!emits(emitter)) continue;
      emitted_[i] += emitter.rate * dt;
      // The first particle shows at once, however slow the rate.
      if (firstUpdate && emitter.rate > 0) emitted_[i] = std::max(emitted_[i], 1.0);
      // The carried fraction accumulates. At rate 10 and 60 updates per second, 1/6 is added per
      // update; the first update is raised to 1 and emits one particle; six more bring it to about
      // 0.99999, which the 1e-6 tolerance counts as 1.
      int count = int(std::floor(emitted_[i] + 1e-6));
      emitted_[i] -= count;
      // Spread along the way the effect moved since the last update, so a moving effect
      // leaves a trail rather than clumps.
      for (int k = 1; k <= count; ++k) {
        // With count 3 and a move from x 0 to 30, particles appear at 10, 20 and 30. The last one
        // is always at the current position.
        float along = float(k) / float(count);
        spawn(emitter, lerp(lastX_, x_, along), lerp(lastY_, y_, along));
      }
    }
    age_ += float(dt);
    lastX_ = x_;
    lastY_ = y_;
  }

  const tEffectDef& def() const { return *def_; }
  float sizeX() const { return sizeX_; }
  float sizeY() const { return sizeY_; }
  void particleBorn() { ++particles_; }
  void particleDied() { --particles_; }
  bool added = false;  // belongs to a manager

 private:
  std::shared_ptr<const tEffectDef> def_;
  std::vector<double> emitted_;  // fractions of particles carried to the next update
  float x_ = 0, y_ = 0, lastX_ = 0, lastY_ = 0;
  float sizeX_ = 1, sizeY_ = 1;
  float age_ = 0;
  bool softKilled_ = false;
  bool started_ = false;
  int particles_ = 0;
};

struct tLayer {
  std::vector<std::shared_ptr<tEffect>> effects;
  std::vector<tParticle> particles;
};

class tParticleManager : public TParticleManager {
 public:
  tParticleManager(int maxParticles, int layers)
      : maxParticles_(std::max(maxParticles, 0)), layers_(std::size_t(std::max(layers, 1))) {}

  void setScreenSize(int width, int height) override {
    screenWidth_ = width;
    screenHeight_ = height;
  }
  void setOrigin(float x, float y, float zoom) override {
    originX_ = x;
    originY_ = y;
    zoom_ = zoom;
  }

  void addEffect(const TEffectPtr& effect, int layer, int preRunUpdates) override {
    // Only effects made by CopyEffect are accepted. An effect already in a manager, or an
    // out-of-range layer, is ignored without any report.
    auto own = std::dynamic_pointer_cast<tEffect>(effect);
    if (!own || own->added || layer < 0 || layer >= int(layers_.size())) return;
    own->added = true;
    layers_[layer].effects.push_back(own);
    // Pre-running advances only this effect and its particles, so it appears already in progress
    // (60 runs ≈ one second at 60 Hz) without aging the other effects in the layer.
    for (int i = 0; i < preRunUpdates; ++i) step(layers_[layer], own.get());
  }

  void Update() override {
    for (tLayer& layer : layers_) step(layer, nullptr);
  }

  void clearAll() override {
    for (tLayer& layer : layers_) {
      for (auto& effect : layer.effects) effect->added = false;
      // Each particle's effect is told of its death so that the effect's count returns to zero.
      // Clearing added lets the effects be added to a manager again.
      for (tParticle& p : layer.particles) p.effect->particleDied();
      layer.effects.clear();
      layer.particles.clear();
    }
    liveParticles_ = 0;
  }

  int particleCount() const override { return liveParticles_; }
  int effectCount() const override {
    int count = 0;
    for (const tLayer& layer : layers_) count += int(layer.effects.size());
    return count;
  }
  int maxParticles() const override { return maxParticles_; }

  void visitSprites(float tween, int layer, const std::function<void(const tParticleSprite&)>& visit) const override {
    for (int i = 0; i < int(layers_.size()); ++i) {
      if (layer != -1 && layer != i) continue;
      for (const tParticle& p : layers_[i].particles) {
        tParticleSprite sprite = spriteOf(p, tween);
        if (onScreen(sprite)) visit(sprite);
      }
    }
  }

 private:
  // One update of a layer; with only set, of that effect's particles and emission alone.
  void step(tLayer& layer, tEffect* only) {
    // Particles move first and emission follows, so new particles start at age 0 and are not moved
    // until the next step.
    const double dt = 1.0 / updateFrequency;
    moveParticles(layer, only, float(dt));
    for (auto& effect : layer.effects) {
      if (only && effect.get() != only) continue;
      effect->emit(dt, [&](const tEmitterDef& emitter, float x, float y) { spawn(layer, *effect, emitter, x, y); });
    }
    // An effect leaves the layer only once it has stopped emitting and has no particles. Particles
    // keep raw pointers to their effect, so the layer's shared_ptr must outlive them. An effect
    // with duration 0 that is never soft-killed stays until clearAll.
    std::erase_if(layer.effects, [](const std::shared_ptr<tEffect>& effect) {
      if (!effect->isFinished()) return false;
      effect->added = false;
      return true;
    });
  }

  void moveParticles(tLayer& layer, tEffect* only, float dt) {
    std::erase_if(layer.particles, [&](tParticle& p) {
      if (only && p.effect != only) return false;
      p.age += dt;
      // Dead particles are removed before moving, so they never take one more step.
      if (p.age >= p.life - AGE_EPSILON) {
        p.effect->particleDied();
        --liveParticles_;
        return true;
      }
      // The position before this step is kept so that visitSprites can interpolate between the
      // last two updates.
      p.previousX = p.x;
      p.previousY = p.y;
      // Velocity is updated before position. With gravity 600 and dt 1/60, velocityY grows by 10
      // per step and y moves by the new velocity / 60.
      p.velocityY += p.emitter->gravity * dt;
      p.x += p.velocityX * dt;
      p.y += p.velocityY * dt;
      return false;
    });
  }

  void spawn(tLayer& layer, tEffect& effect, const tEmitterDef& emitter, float x, float y) {
    // At the cap, the particle is dropped, and the emitter's owed count was already taken off, so
    // it is never made up.
    if (liveParticles_ >= maxParticles_) return;
    const float life = std::max(emitter.life + spreadAround(emitter.lifeSpread), 1e-3f);
    const float speed = emitter.speed + spreadAround(emitter.speedSpread);
    // Degrees to radians; with y pointing down, 90 degrees gives cos 0 and sin 1, so the velocity
    // is straight down.
    const float angle = (emitter.angle + spreadAround(emitter.spread)) * std::numbers::pi_v<float> / 180;
    layer.particles.push_back(tParticle{&effect, &emitter, x, y, x, y, speed * std::cos(angle),
                                        speed * std::sin(angle), 0, life});
    effect.particleBorn();
    ++liveParticles_;
  }

  // A random offset in [-width / 2, width / 2].
  float spreadAround(float width) {
    // A zero width returns without drawing from random_, so emitters with no spread use up no
    // random numbers.
    if (width == 0) return 0;
    return std::uniform_real_distribution<float>(-width / 2, width / 2)(random_);
  }

  tParticleSprite spriteOf(const tParticle& p, float tween) const {
    const tEmitterDef& emitter = *p.emitter;
    // Age is always below life here, because particles at or past their life were removed in
    // moveParticles, so t lies in [0, 1).
    const float t = p.age / p.life;
    const tParticleColour colour = SampleKeys(emitter.colour, t);
    const TImagePtr& image = p.effect->def().image;
    const float across = SampleKeys(emitter.size, t) * zoom_;
    // Size is in screen pixels across. Size 16 at zoom 2 on a 32-pixel-wide image gives scale 1.
    // Without an image, the pixel size itself is the scale.
    const float scale = image && image->width() > 0 ? across / float(image->width()) : across;
    const float worldX = lerp(p.previousX, p.x, tween);
    const float worldY = lerp(p.previousY, p.y, tween);
    // With the default origin (400, 300), zoom 1 and an 800 x 600 screen, world and screen
    // coordinates coincide.
    return tParticleSprite{image,
                           (worldX - originX_) * zoom_ + float(screenWidth_) / 2,
                           (worldY - originY_) * zoom_ + float(screenHeight_) / 2,
                           scale * p.effect->sizeX(),
                           scale * p.effect->sizeY(),
                           colour.red,
                           colour.green,
                           colour.blue,
                           std::clamp(SampleKeys(emitter.alpha, t), 0.0f, 1.0f),
                           emitter.additive};
  }

  bool onScreen(const tParticleSprite& s) const {
    // x and y are treated as the sprite's centre. A sprite with no image is kept only if its
    // centre point lies on screen.
    float halfWidth = s.image ? std::abs(s.scaleX) * float(s.image->width()) / 2 : 0;
    float halfHeight = s.image ? std::abs(s.scaleY) * float(s.image->height()) / 2 : 0;
    return s.x + halfWidth >= 0 && s.x - halfWidth <= float(screenWidth_) && s.y + halfHeight >= 0 &&
           s.y - halfHeight <= float(screenHeight_);
  }

  int maxParticles_;
  std::vector<tLayer> layers_;
  int liveParticles_ = 0;
  int screenWidth_ = 800, screenHeight_ = 600;
  float originX_ = 400, originY_ = 300, zoom_ = 1;
  // The kit's own generator, so that effects never shift the game's random sequences.
  std::mt19937 random_{20240601};
};

}  // namespace

TEffectPtr CopyEffect(const TEffectsLibraryPtr& library, const std::string& name) {
  if (!library) return nullptr;
  std::shared_ptr<const tEffectDef> def = library->find(name);
  // Each copy shares the library's definition but has its own position, age and particle counts. A
  // null library or an unknown name gives null.
  return def ? std::make_shared<tEffect>(std::move(def)) : nullptr;
}

TParticleManagerPtr CreateParticleManager(int maxParticles, int layers) {
  // A negative maximum becomes 0, which lets no particle spawn; fewer than one layer becomes one.
  return std::make_shared<tParticleManager>(maxParticles, layers);
}
