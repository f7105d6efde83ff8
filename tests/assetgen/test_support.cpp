// Helpers for the asset generator's tests.
#include "test_support.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

struct tMemoryFile {
  const std::vector<std::uint8_t>* bytes;
  std::size_t position = 0;
};

size_t readMemory(void* out, size_t size, size_t count, void* source) {
  auto* file = static_cast<tMemoryFile*>(source);
  const size_t wanted = size * count;
  const size_t available = file->bytes->size() - file->position;
  const size_t n = std::min(wanted, available);
  std::memcpy(out, file->bytes->data() + file->position, n);
  file->position += n;
  return size ? n / size : 0;
}

}  // namespace

tDecodedOgg decodeOgg(const std::vector<std::uint8_t>& bytes) {
  tDecodedOgg result;
  tMemoryFile file{&bytes};
  OggVorbis_File vf;
  ov_callbacks callbacks{readMemory, nullptr, nullptr, nullptr};
  if (ov_open_callbacks(&file, &vf, nullptr, 0, callbacks) != 0) return result;
  const vorbis_info* info = ov_info(&vf, -1);
  result.channels = info->channels;
  result.rate = info->rate;
  const ogg_int64_t total = ov_pcm_total(&vf, -1);
  if (total > 0) result.samples.reserve(static_cast<std::size_t>(total) * static_cast<std::size_t>(result.channels));
  int section = 0;
  for (;;) {
    float** pcm = nullptr;
    const long frames = ov_read_float(&vf, &pcm, 4096, &section);
    if (frames < 0) {
      ov_clear(&vf);
      return result;
    }
    if (frames == 0) break;
    for (long f = 0; f < frames; ++f)
      for (int c = 0; c < result.channels; ++c) result.samples.push_back(pcm[c][f]);
  }
  ov_clear(&vf);
  result.ok = true;
  return result;
}

std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {});
}

tDecodedOgg decodeOggFile(const std::filesystem::path& path) { return decodeOgg(readBytes(path)); }

tTempDir::tTempDir(const std::string& name)
    : path_(std::filesystem::path(QUARRENDEL_TEST_BINARY_DIR) / "assetgen_test_tmp" / name) {
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

tTempDir::~tTempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

double seamJumpRatio(const std::vector<float>& interleaved, int channels, int channel) {
  const std::size_t frames = interleaved.size() / static_cast<std::size_t>(channels);
  auto at = [&](std::size_t f) { return interleaved[f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)]; };
  std::vector<double> steps;
  steps.reserve(frames);
  for (std::size_t f = 0; f + 1 < frames; ++f) steps.push_back(std::abs(at(f + 1) - at(f)));
  std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 99 / 100), steps.end());
  const double usual = std::max(steps[steps.size() * 99 / 100], 1e-6);
  return std::abs(at(0) - at(frames - 1)) / usual;
}
