/*
 * Lets vorbisfile decode OGG Vorbis from a block of memory, through callbacks that read, seek and
 * tell on a tMemoryCursor. tOggState keeps the cursor and the OggVorbis_File together on the heap,
 * and the cursor's address is handed to vorbisfile at open. read turns vorbisfile's per-channel
 * float buffers into interleaved frames.
 */
#include "platform/ogg_memory.h"

#include <algorithm>
#include <cstring>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace {

struct tMemoryCursor {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t pos = 0;
};

// Only whole items are copied: with 10 bytes left and size 4, two items are returned. A return of
// 0 at the end tells vorbisfile the data is over.
std::size_t readMemory(void* out, std::size_t size, std::size_t count, void* source) {
  auto* cursor = static_cast<tMemoryCursor*>(source);
  if (size == 0) return 0;
  std::size_t items = std::min(count, (cursor->size - cursor->pos) / size);
  std::memcpy(out, cursor->data + cursor->pos, items * size);
  cursor->pos += items * size;
  return items;
}

// The target may equal size, the end of the data, but not go past it.
int seekMemory(void* source, ogg_int64_t offset, int whence) {
  auto* cursor = static_cast<tMemoryCursor*>(source);
  ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? ogg_int64_t(cursor->pos) : ogg_int64_t(cursor->size);
  ogg_int64_t target = base + offset;
  if (target < 0 || target > ogg_int64_t(cursor->size)) return -1;
  cursor->pos = std::size_t(target);
  return 0;
}

long tellMemory(void* source) { return long(static_cast<tMemoryCursor*>(source)->pos); }

}  // namespace

struct tOggState {
  tMemoryCursor cursor;
  OggVorbis_File file{};
};

tOggMemoryFile::tOggMemoryFile(const std::uint8_t* data, std::size_t size)
    : state_(std::make_unique<tOggState>(tOggState{tMemoryCursor{data, size}})) {
  // There is no close callback, because the bytes belong to the caller.
  ov_callbacks callbacks{readMemory, seekMemory, nullptr, tellMemory};
  ok_ = data != nullptr && ov_open_callbacks(&state_->cursor, &state_->file, nullptr, 0, callbacks) == 0;
}

// ov_clear runs only after a successful open.
tOggMemoryFile::~tOggMemoryFile() {
  if (ok_) ov_clear(&state_->file);
}

int tOggMemoryFile::channels() const { return ov_info(&state_->file, -1)->channels; }
int tOggMemoryFile::sampleRate() const { return int(ov_info(&state_->file, -1)->rate); }

// A negative total, which is vorbisfile's error value, reads as 0.
std::int64_t tOggMemoryFile::length() const {
  ogg_int64_t total = ov_pcm_total(&state_->file, -1);
  return total < 0 ? 0 : total;
}

// For a mono section, right points at channel 0, so both sides get the same samples; with
// outChannels 1, only left is written.
long tOggMemoryFile::read(float* out, int maxFrames, int outChannels) {
  for (;;) {
    float** pcm = nullptr;
    int section = 0;
    long frames = ov_read_float(&state_->file, &pcm, maxFrames, &section);
    if (frames == OV_HOLE) continue;  // a gap in the data: go on with what follows
    if (frames <= 0) return frames < 0 ? -1 : 0;
    int sourceChannels = ov_info(&state_->file, section)->channels;
    const float* left = pcm[0];
    const float* right = pcm[sourceChannels > 1 ? 1 : 0];
    for (long i = 0; i < frames; ++i) {
      out[outChannels * i] = left[i];
      if (outChannels == 2) out[2 * i + 1] = right[i];
    }
    return frames;
  }
}

bool tOggMemoryFile::seek(std::int64_t frame) { return ov_pcm_seek(&state_->file, frame) == 0; }
