// Helpers for the asset generator's tests.
#include "test_support.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// A read cursor over a byte vector it does not own, so the vector must outlive the OggVorbis_File
// that reads through it.
struct tMemoryFile {
  const std::vector<std::uint8_t>* bytes;
  std::size_t position = 0;
};

// Turns whence and offset into an absolute position, for example size 100 with SEEK_END and -10
// gives 90. A position before the start or past the end returns -1 and leaves the cursor
// unchanged.
int seekMemory(void* source, ogg_int64_t offset, int whence) {
  auto* file = static_cast<tMemoryFile*>(source);
  const ogg_int64_t size = static_cast<ogg_int64_t>(file->bytes->size());
  ogg_int64_t target = whence == SEEK_SET ? offset : whence == SEEK_CUR ? static_cast<ogg_int64_t>(file->position) + offset
                                                                        : size + offset;
  if (target < 0 || target > size) return -1;
  file->position = static_cast<std::size_t>(target);
  return 0;
}

long tellMemory(void* source) { return static_cast<long>(static_cast<tMemoryFile*>(source)->position); }

// Appends up to `frames` decoded frames (all that is left when `frames` is 0); false on a decode error.
bool readFrames(OggVorbis_File& vf, int channels, std::size_t frames, std::vector<float>& out) {
  std::size_t done = 0;
  int section = 0;
  while (frames == 0 || done < frames) {
    float** pcm = nullptr;
    // Reads in chunks of at most 4096 frames; asking for 5000 frames reads 4096, then 904.
    const int wanted = frames == 0 ? 4096 : static_cast<int>(std::min<std::size_t>(4096, frames - done));
    const long got = ov_read_float(&vf, &pcm, wanted, &section);
    if (got < 0) return false;
    // A return of 0 is the end of the stream, which ends a read-everything call.
    if (got == 0) break;
    for (long f = 0; f < got; ++f)
      for (int c = 0; c < channels; ++c) out.push_back(pcm[c][f]);
    done += static_cast<std::size_t>(got);
  }
  return true;
}

size_t readMemory(void* out, size_t size, size_t count, void* source) {
  auto* file = static_cast<tMemoryFile*>(source);
  const size_t wanted = size * count;
  // At the end of the bytes, available is 0, so the call copies nothing and returns 0.
  const size_t available = file->bytes->size() - file->position;
  const size_t n = std::min(wanted, available);
  std::memcpy(out, file->bytes->data() + file->position, n);
  file->position += n;
  // Returns whole elements, and guards a zero element size against division by zero.
  return size ? n / size : 0;
}

}  // namespace

tDecodedOgg decodeOgg(const std::vector<std::uint8_t>& bytes) {
  tDecodedOgg result;
  tMemoryFile file{&bytes};
  OggVorbis_File vf;
  // The close callback is null because the bytes belong to the caller. If opening fails, result is
  // returned as default-constructed.
  if (ov_open_callbacks(&file, &vf, nullptr, 0, {readMemory, seekMemory, nullptr, tellMemory}) != 0) return result;
  result.channels = ov_info(&vf, -1)->channels;
  result.rate = ov_info(&vf, -1)->rate;
  result.ok = readFrames(vf, result.channels, 0, result.samples);
  ov_clear(&vf);
  return result;
}

tDecodedOgg decodeOggEdges(const std::vector<std::uint8_t>& bytes, std::size_t edgeFrames, std::size_t& totalFrames) {
  tDecodedOgg result;
  tMemoryFile file{&bytes};
  OggVorbis_File vf;
  if (ov_open_callbacks(&file, &vf, nullptr, 0, {readMemory, seekMemory, nullptr, tellMemory}) != 0) return result;
  result.channels = ov_info(&vf, -1)->channels;
  result.rate = ov_info(&vf, -1)->rate;
  // A negative total from ov_pcm_total is clamped to 0, which fails the edge check below whenever
  // edgeFrames is nonzero.
  totalFrames = static_cast<std::size_t>(std::max<ogg_int64_t>(0, ov_pcm_total(&vf, -1)));
  // Samples end up as the head followed by the tail: for 10000 frames with edgeFrames 1000, frames
  // 0–999, then a seek to 9000 and frames 9000–9999. The total must be at least twice edgeFrames
  // so the two edges do not overlap, and the chain stops at the first failing step.
  result.ok = totalFrames >= 2 * edgeFrames && readFrames(vf, result.channels, edgeFrames, result.samples) &&
              ov_pcm_seek(&vf, static_cast<ogg_int64_t>(totalFrames - edgeFrames)) == 0 &&
              readFrames(vf, result.channels, 0, result.samples);
  ov_clear(&vf);
  return result;
}

std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {});
}

tDecodedOgg decodeOggFile(const std::filesystem::path& path) { return decodeOgg(readBytes(path)); }

tTempDir::tTempDir(const std::string& name)
    : path_(std::filesystem::path(QUARRENDEL_TEST_BINARY_DIR) / "assetgen_test_tmp" / name) {
  // Clears anything left behind by an earlier run, so each test starts with an empty folder.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

tTempDir::~tTempDir() {
  // The error_code overload keeps a removal failure from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

double seamJumpRatio(const std::vector<float>& interleaved, int channels, int channel) {
  const std::size_t frames = interleaved.size() / static_cast<std::size_t>(channels);
  auto at = [&](std::size_t f) { return interleaved[f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)]; };
  std::vector<double> steps;
  steps.reserve(frames);
  for (std::size_t f = 0; f + 1 < frames; ++f) steps.push_back(std::abs(at(f + 1) - at(f)));
  // Partially sorts only as far as the 99th-percentile step; with 4410 frames there are 4409 steps
  // and the index is 4364.
  std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 99 / 100), steps.end());
  const double usual = std::max(steps[steps.size() * 99 / 100], 1e-6);
  // The 1e-6 floor keeps a silent signal from dividing by zero.
  return std::abs(at(0) - at(frames - 1)) / usual;
}
