// Helpers for the asset generator's tests: decoding Ogg Vorbis, temporary folders, seam checks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct tDecodedOgg {
  bool ok = false;
  int channels = 0;
  long rate = 0;
  std::vector<float> samples;  // interleaved
  std::size_t frames() const { return channels ? samples.size() / static_cast<std::size_t>(channels) : 0; }
  double seconds() const { return rate ? static_cast<double>(frames()) / rate : 0; }
};

tDecodedOgg decodeOgg(const std::vector<std::uint8_t>& bytes);
// Only the first and the last `edgeFrames` frames, joined, for checking a long loop's seam
// cheaply; `totalFrames` receives the whole length.
tDecodedOgg decodeOggEdges(const std::vector<std::uint8_t>& bytes, std::size_t edgeFrames, std::size_t& totalFrames);
tDecodedOgg decodeOggFile(const std::filesystem::path& path);
std::vector<std::uint8_t> readBytes(const std::filesystem::path& path);

// A fresh, empty folder under the build tree, removed again when the object goes.
class tTempDir {
 public:
  explicit tTempDir(const std::string& name);
  ~tTempDir();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// How far the loop's last sample is from its first, against the usual step between neighbours:
// the seam's jump divided by the 99th percentile of |x[i+1] - x[i]| over one channel.
double seamJumpRatio(const std::vector<float>& interleaved, int channels, int channel);
