// vorbisfile over a block of memory: the OGG decoders of sounds and music read through this.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// The decoder's state; only platform/ogg_memory.cpp sees inside.
struct tOggState;

class tOggMemoryFile {
 public:
  // The bytes must outlive the file.
  tOggMemoryFile(const std::uint8_t* data, std::size_t size);
  ~tOggMemoryFile();
  tOggMemoryFile(const tOggMemoryFile&) = delete;
  tOggMemoryFile& operator=(const tOggMemoryFile&) = delete;

  // False when the bytes are not an OGG Vorbis stream.
  bool ok() const { return ok_; }
  int channels() const;
  int sampleRate() const;
  // Frames in the whole file.
  std::int64_t length() const;
  // Decodes up to maxFrames frames into out, interleaved with outChannels (1 or 2) per frame:
  // a mono source fills both sides, channels past the second are dropped. Returns the frames
  // written: 0 at the end of the file, -1 on a damaged stream.
  long read(float* out, int maxFrames, int outChannels);
  bool seek(std::int64_t frame);

 private:
  std::unique_ptr<tOggState> state_;
  bool ok_ = false;
};
