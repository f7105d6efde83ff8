// The game's handles on the mixer's voices: sample channels and music channels.
#include <algorithm>
#include <cmath>

#include "platform/audio.h"
#include "platform/audio_mixer.h"

namespace {

// Clears paused as well and bumps generation, so a mix already taken for this voice is thrown away
// by returnJobs instead of being written back.
void stopVoice(tVoice& v) {
  v.active = false;
  v.paused = false;
  ++v.generation;
}

}  // namespace

TChannel::TChannel(std::shared_ptr<tMixer> mixer, std::shared_ptr<tVoice> voice)
    : mixer_(std::move(mixer)), voice_(std::move(voice)) {}

void TChannel::setVolume(float volume) {
  // NaN becomes silence; any other value is clamped to 0..1.
  if (std::isnan(volume)) volume = 0;
  mixer_->withVoice(*voice_, [&](tVoice& v) { v.volume = std::clamp(volume, 0.0f, 1.0f); });
}

void TChannel::setPaused(bool paused) {
  // An ended or stopped voice ignores this, so it never reads as paused.
  mixer_->withVoice(*voice_, [&](tVoice& v) { if (v.active) v.paused = paused; });
}

void TChannel::stop() { mixer_->withVoice(*voice_, stopVoice); }

bool TChannel::isPlaying() const {
  return mixer_->withVoice(*voice_, [](tVoice& v) { return v.active; });
}

bool TChannel::isPaused() const {
  return mixer_->withVoice(*voice_, [](tVoice& v) { return v.active && v.paused; });
}

float TChannel::volume() const {
  return mixer_->withVoice(*voice_, [](tVoice& v) { return v.volume; });
}

TSoundChannel::~TSoundChannel() {
  // Only a looping sound is stopped; a one-shot stays on the mixer's list, still held there, and
  // plays to its end.
  mixer_->withVoice(*voice_, [](tVoice& v) { if (v.loop) stopVoice(v); }, false);
}

void TSoundChannel::cue(const TSoundPtr& sound) {
  mixer_->withVoice(*voice_, [&](tVoice& v) {
    v.sound = sound;
    v.loop = sound && sound->looping();
    v.position = 0;
    v.paused = true;
    // A null or empty sound leaves the channel inactive and off the mixer's list, so isPlaying is
    // false at once.
    v.active = sound && sound->frameCount() > 0;
    // The -1 targets make the first render apply the new gains at once instead of ramping from the
    // previous sound's gains.
    v.rampTargetLeft = v.rampTargetRight = -1;
    ++v.generation;
    if (v.active) mixer_->enlist(voice_);
  });
}

void TSoundChannel::setPan(float pan) {
  if (std::isnan(pan)) pan = 0;
  mixer_->withVoice(*voice_, [&](tVoice& v) { v.pan = std::clamp(pan, -1.0f, 1.0f); });
}

// Kept within bounds so that a sound can neither stand still forever nor skip whole.
void TSoundChannel::setRate(float rate) {
  if (std::isnan(rate)) rate = 1;
  // For example, 100 becomes 16 and 0 becomes 1/16.
  mixer_->withVoice(*voice_, [&](tVoice& v) { v.rate = std::clamp(rate, 1.0f / 16, 16.0f); });
}

void TSoundChannel::setLoop(bool loop) {
  mixer_->withVoice(*voice_, [&](tVoice& v) { v.loop = loop; });
}

TMusicChannel::~TMusicChannel() { mixer_->withVoice(*voice_, stopVoice, false); }
