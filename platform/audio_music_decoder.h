// Music decoding for the mixer: an OGG file in memory read as a run of stereo frames that goes
// on from the start again when the track loops.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class tOggMemoryFile;

class tMusicDecoder {
 public:
  // Null when the bytes are not OGG Vorbis or hold no sound.
  static std::unique_ptr<tMusicDecoder> open(std::shared_ptr<const std::vector<std::uint8_t>> bytes, bool loop);
  ~tMusicDecoder();

  int sampleRate() const { return sampleRate_; }
  // Frames of one pass through the track.
  std::int64_t length() const { return length_; }
  bool loops() const { return loop_; }

  // Interleaved stereo frames first to first + count - 1, counted on through every loop;
  // past the end of a track that does not loop they are silence. Asking for frames ahead of
  // what was decoded skips there; frames before first are forgotten.
  const float* frames(std::int64_t first, int count);

 private:
  tMusicDecoder(std::shared_ptr<const std::vector<std::uint8_t>> bytes, std::unique_ptr<tOggMemoryFile> file, bool loop);
  void restartAt(std::int64_t first);
  void decodeMore(std::int64_t needEnd);

  std::shared_ptr<const std::vector<std::uint8_t>> bytes_;
  std::unique_ptr<tOggMemoryFile> file_;
  bool loop_;
  int sampleRate_;
  std::int64_t length_;
  bool atEnd_ = false;
  std::vector<float> window_;    // decoded frames, stereo
  std::int64_t windowStart_ = 0;  // frame number of window_[0]
};
