/*
 * Reads an OGG file in memory as a sliding window of decoded stereo frames, numbered from the
 * track start on through every loop. frames either trims the window's front to the requested first
 * frame, or restarts with a seek when that frame lies before the window or past its decoded end.
 * It then decodes in DECODE_CHUNK_FRAMES chunks until the window covers the request.
 */
#include "platform/audio_music_decoder.h"

#include "platform/ogg_memory.h"

namespace {
constexpr int DECODE_CHUNK_FRAMES = 4096;
}

std::unique_ptr<tMusicDecoder> tMusicDecoder::open(std::shared_ptr<const std::vector<std::uint8_t>> bytes,
                                                   bool loop) {
  if (!bytes) return nullptr;
  auto file = std::make_unique<tOggMemoryFile>(bytes->data(), bytes->size());
  // Rejecting a zero length keeps the modulo in restartAt from dividing by zero.
  if (!file->ok() || file->length() <= 0) return nullptr;
  return std::unique_ptr<tMusicDecoder>(new tMusicDecoder(std::move(bytes), std::move(file), loop));
}

tMusicDecoder::tMusicDecoder(std::shared_ptr<const std::vector<std::uint8_t>> bytes,
                             std::unique_ptr<tOggMemoryFile> file, bool loop)
    : bytes_(std::move(bytes)),
      file_(std::move(file)),
      loop_(loop),
      sampleRate_(file_->sampleRate()),
      length_(file_->length()) {}

tMusicDecoder::~tMusicDecoder() = default;

const float* tMusicDecoder::frames(std::int64_t first, int count) {
  std::int64_t windowEnd = windowStart_ + std::int64_t(window_.size() / 2);
  // With the window at frames 100 to 200, first = 150 trims 50 frames, while first = 300 seeks.
  if (first < windowStart_ || first > windowEnd) {
    restartAt(first);
  } else if (first > windowStart_) {
    window_.erase(window_.begin(), window_.begin() + (first - windowStart_) * 2);
    windowStart_ = first;
  }
  decodeMore(first + count);
  return window_.data();
}

void tMusicDecoder::restartAt(std::int64_t first) {
  window_.clear();
  windowStart_ = first;
  // For a looping 1000-frame track, frame 2500 seeks to 500; a track that does not loop and is
  // past its end gives only silence.
  std::int64_t inFile = loop_ ? first % length_ : first;
  atEnd_ = inFile >= length_ || !file_->seek(inFile);
}

void tMusicDecoder::decodeMore(std::int64_t needEnd) {
  bool justRewound = false;
  while (windowStart_ + std::int64_t(window_.size() / 2) < needEnd) {
    std::size_t used = window_.size();
    if (atEnd_) {
      // Past the end, the window is padded with zeros up to needEnd.
      window_.resize(std::size_t(needEnd - windowStart_) * 2, 0.0f);
      return;
    }
    window_.resize(used + DECODE_CHUNK_FRAMES * 2);
    long got = file_->read(window_.data() + used, DECODE_CHUNK_FRAMES, 2);
    window_.resize(used + std::size_t(got > 0 ? got : 0) * 2);
    if (got > 0) {
      justRewound = false;
    } else if (got == 0 && loop_ && !justRewound) {
      // Decoding on from the file's start keeps the frames continuous across the loop point.
      atEnd_ = !file_->seek(0);
      justRewound = true;
    } else {
      atEnd_ = true;
    }
  }
}
