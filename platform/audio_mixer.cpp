/*
 * Mixes every listed voice into clipped stereo float. render and advance take a snapshot of the
 * unpaused voices under stateMutex_ (takeJobs), work on those copies without holding it, and write
 * the playback fields back (returnJobs) unless the voice's generation changed meanwhile. Samples
 * are read straight from memory and music through its decoder's frame window; both are
 * interpolated linearly at a step set by the source rate, the output rate and, for samples, the
 * playback rate. Changes of volume or pan are ramped over GAIN_RAMP_FRAMES.
 */
#include "platform/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio_music_decoder.h"

void PanGains(float volume, float pan, float& left, float& right) {
  const float quarter = std::numbers::pi_v<float> / 2;
  // With pan 0.5 and volume 1, left is cos(pi/4), about 0.707, and right stays 1; pan -1 gives
  // right cos(pi/2) = 0.
  left = volume * (pan > 0 ? std::cos(pan * quarter) : 1.0f);
  right = volume * (pan < 0 ? std::cos(-pan * quarter) : 1.0f);
}

namespace {

// Frames of the source that one output frame moves on by.
double sourceStep(const tVoice& v) {
  if (v.music) return double(v.music->sampleRate()) / AUDIO_OUTPUT_RATE;
  // For example, a 22050 Hz sample at rate 2 moves 2 * 22050 / 44100 = 1 source frame per output
  // frame.
  return double(v.rate) * v.sound->sampleRate() / AUDIO_OUTPUT_RATE;
}

std::int64_t sourceLength(const tVoice& v) { return v.music ? v.music->length() : v.sound->frameCount(); }

// After the position moved: wraps a looping sample, and tells whether the sound has ended.
bool settlePosition(tVoice& v) {
  const double length = double(sourceLength(v));
  // For length 1000 and position 1000.5, a one-shot has ended, while a looping sample folds back
  // to 0.5.
  if (v.position < length) return false;
  if (!v.loop) return true;
  // Music counts its frames on through the loops; a sample folds back into its own frames.
  if (!v.music) v.position = std::fmod(v.position, length);
  return false;
}

void startGainRamp(tVoice& v) {
  float left, right;
  PanGains(v.volume, v.pan, left, right);
  // The first mix after a cue jumps straight to the gains instead of ramping.
  if (v.rampTargetLeft < 0) {
    v.gainLeft = left;
    v.gainRight = right;
    v.rampFramesLeft = 0;
  } else if (left != v.rampTargetLeft || right != v.rampTargetRight) {
    // The step runs from the current gain, even in the middle of a ramp. For example, going from 0
    // to 1 adds 1/256 per frame.
    v.rampStepLeft = (left - v.gainLeft) / GAIN_RAMP_FRAMES;
    v.rampStepRight = (right - v.gainRight) / GAIN_RAMP_FRAMES;
    v.rampFramesLeft = GAIN_RAMP_FRAMES;
  }
  v.rampTargetLeft = left;
  v.rampTargetRight = right;
}

inline void stepGainRamp(tVoice& v) {
  if (v.rampFramesLeft == 0) return;
  // The last ramp frame sets the target exactly, so rounding in the added steps does not remain.
  if (--v.rampFramesLeft == 0) {
    v.gainLeft = v.rampTargetLeft;
    v.gainRight = v.rampTargetRight;
  } else {
    v.gainLeft += v.rampStepLeft;
    v.gainRight += v.rampStepRight;
  }
}

// Adds frames of the voice into out, reading the source through fetch(frame, left, right) and
// interpolating linearly between neighbouring frames.
template <class Fetch>
void mixInterpolated(tVoice& v, Fetch fetch, double step, int frames, float* out) {
  double pos = v.position;
  for (int i = 0; i < frames; ++i) {
    const std::int64_t index = std::int64_t(pos);
    const float frac = float(pos - double(index));
    float l0, r0, l1, r1;
    fetch(index, l0, r0);
    fetch(index + 1, l1, r1);
    stepGainRamp(v);
    out[2 * i] += (l0 + (l1 - l0) * frac) * v.gainLeft;
    out[2 * i + 1] += (r0 + (r1 - r0) * frac) * v.gainRight;
    pos += step;
  }
  v.position = pos;
}

void mixSample(tVoice& v, double step, int frames, float* out) {
  const TSound& sound = *v.sound;
  const float* data = sound.data();
  const std::int64_t length = sound.frameCount();
  const int channels = sound.channels();
  const bool loop = v.loop;
  if (!loop) {
    // Nothing to add once the sound has ended inside this buffer.
    double left = std::ceil((double(length) - v.position) / step);
    frames = int(std::clamp(left, 0.0, double(frames)));
  }
  auto fetch = [&](std::int64_t index, float& l, float& r) {
    if (index >= length) {
      if (!loop) {
        l = r = 0;
        return;
      }
      // The frame after the last is the first again, so the loop point does not click.
      index %= length;
    }
    const float* frame = data + index * channels;
    l = frame[0];
    // For a mono sound, channels - 1 is 0, so both sides read the same sample.
    r = frame[channels - 1];
  };
  mixInterpolated(v, fetch, step, frames, out);
}

void mixMusic(tVoice& v, double step, int frames, float* out) {
  const std::int64_t first = std::int64_t(v.position);
  // Covers the frames the last output frame interpolates between. For position 10, step 0.5 and
  // 512 frames, the last position is 265.5, so count is 265 - 10 + 2 = 257, frames 10 to 266.
  const int count = int(std::int64_t(v.position + step * (frames - 1)) - first) + 2;
  const float* window = v.music->frames(first, count);
  auto fetch = [&](std::int64_t index, float& l, float& r) {
    const float* frame = window + (index - first) * 2;
    l = frame[0];
    r = frame[1];
  };
  mixInterpolated(v, fetch, step, frames, out);
}

}  // namespace

std::shared_ptr<tMixer> tMixer::create() { return std::shared_ptr<tMixer>(new tMixer()); }

TSoundChannelPtr tMixer::allocateChannel() {
  // Each channel gets a fresh voice of its own; shared_from_this works because create is the only
  // way to make a mixer.
  return std::make_shared<TSoundChannel>(shared_from_this(), std::make_shared<tVoice>());
}

TMusicChannelPtr tMixer::openMusic(std::shared_ptr<const std::vector<std::uint8_t>> oggBytes, bool loop) {
  std::shared_ptr<tMusicDecoder> decoder = tMusicDecoder::open(std::move(oggBytes), loop);
  if (!decoder) return nullptr;
  auto voice = std::make_shared<tVoice>();
  voice->music = std::move(decoder);
  voice->loop = loop;
  voice->active = true;
  {
    // Taken here because enlist itself does not lock; channels call it inside withVoice, which
    // already holds the lock.
    std::lock_guard lock(stateMutex_);
    enlist(voice);
  }
  return std::make_shared<TMusicChannel>(shared_from_this(), voice);
}

void tMixer::enlist(const std::shared_ptr<tVoice>& voice) {
  // inMixer keeps a voice that is cued again from being listed twice.
  if (voice->inMixer) return;
  voice->inMixer = true;
  voices_.push_back(voice);
}

std::vector<tMixer::tJob> tMixer::takeJobs() {
  std::lock_guard lock(stateMutex_);
  // A channel the game has let go of while it was paused could never be resumed.
  std::erase_if(voices_, [](const std::shared_ptr<tVoice>& v) {
    // A use count of 1 means only this list still holds the voice.
    bool drop = !v->active || (v->paused && v.use_count() == 1);
    if (drop) v->inMixer = false;
    return drop;
  });
  std::vector<tJob> jobs;
  for (const auto& voice : voices_) {
    // Paused voices stay listed but are not copied, so their position stays put.
    if (!voice->paused) jobs.push_back(tJob{voice, *voice});
  }
  return jobs;
}

void tMixer::returnJobs(std::vector<tJob>& jobs) {
  std::lock_guard lock(stateMutex_);
  for (tJob& job : jobs) {
    tVoice& v = *job.voice;
    // The game cued or stopped the channel meanwhile: what was mixed no longer belongs to it.
    if (v.generation != job.state.generation) continue;
    v.position = job.state.position;
    v.gainLeft = job.state.gainLeft;
    v.gainRight = job.state.gainRight;
    v.rampStepLeft = job.state.rampStepLeft;
    v.rampStepRight = job.state.rampStepRight;
    v.rampFramesLeft = job.state.rampFramesLeft;
    v.rampTargetLeft = job.state.rampTargetLeft;
    v.rampTargetRight = job.state.rampTargetRight;
    // An ended voice becomes inactive here and is dropped by the next takeJobs.
    if (job.ended) v.active = false;
  }
}

void tMixer::render(float* out, int frames) {
  // Held across the whole pass so that render and advance never mix snapshots of the same voice at
  // once and overwrite each other's positions.
  std::lock_guard renderLock(renderMutex_);
  std::fill(out, out + 2 * std::size_t(frames), 0.0f);
  std::vector<tJob> jobs = takeJobs();
  for (tJob& job : jobs) {
    tVoice& v = job.state;
    startGainRamp(v);
    const double step = sourceStep(v);
    if (v.music) {
      mixMusic(v, step, frames, out);
    } else {
      mixSample(v, step, frames, out);
    }
    job.ended = settlePosition(v);
  }
  returnJobs(jobs);
  // Clipping comes after all voices are summed, so several loud voices can exceed 1 only before
  // this step.
  for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void tMixer::advance(std::int64_t frames) {
  if (frames <= 0) return;
  std::lock_guard renderLock(renderMutex_);
  std::vector<tJob> jobs = takeJobs();
  for (tJob& job : jobs) {
    tVoice& v = job.state;
    startGainRamp(v);
    // Nothing is heard here, so gains skip their ramp and jump to the targets.
    v.gainLeft = v.rampTargetLeft;
    v.gainRight = v.rampTargetRight;
    v.rampFramesLeft = 0;
    v.position += sourceStep(v) * double(frames);
    job.ended = settlePosition(v);
  }
  returnJobs(jobs);
}

void tMixer::stopAll() {
  std::lock_guard lock(stateMutex_);
  for (const auto& voice : voices_) {
    voice->active = false;
    voice->inMixer = false;
    // The generation bump makes returnJobs discard any mix in progress for these voices.
    ++voice->generation;
  }
  voices_.clear();
}
