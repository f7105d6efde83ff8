// Builds ZIP archives through libzip: deflate at its best level, a fixed date, and for encrypted
// archives traditional PKWARE encryption with headers drawn from the archive's seed.
#include "tools/assetgen/core/zip_writer.h"

#include <zip.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <random>
#include <stdexcept>

#include "tools/assetgen/core/file_output.h"

namespace {

// 2026-01-01 00:00:00 UTC, so that the output never depends on the clock. libzip writes the
// entries' DOS time from it and checks the password against that time's high byte.
constexpr time_t kEntryTime = 1767225600;
constexpr int kBestDeflate = 9;

// libzip draws the random bytes that open each entry's encryption header through this function.
// The generator supplies them from the archive's seed, so the same content, password and seed
// always give the same archive; a build is reproducible. The header's purpose, not repeating the
// cipher's key stream between entries, holds as long as the draws differ, which they do.
std::mutex headerRandomLock;
std::mt19937_64* headerRandom = nullptr;

// Entry paths come from the generator's own steps, but a path that climbs out of the folder the
// game extracts into, or that is not a plain relative path, is refused rather than written.
void checkEntryName(const std::string& name) {
  const bool bad = name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
                   name.find(':') != std::string::npos || name == ".." || name.rfind("../", 0) == 0 ||
                   name.find("/../") != std::string::npos ||
                   (name.size() >= 3 && name.compare(name.size() - 3, 3, "/..") == 0);
  if (bad) throw std::runtime_error("archive entry path not allowed: \"" + name + "\"");
}

// An entry's bytes as a libzip source that reports the fixed date (libzip's buffer source
// reports the time it was made, which would leak the clock into the archive).
struct tEntrySource {
  const std::vector<std::uint8_t>* bytes = nullptr;
  std::size_t position = 0;
  zip_error_t error{};
};

zip_int64_t entrySourceCommand(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
  auto* source = static_cast<tEntrySource*>(state);
  switch (command) {
    case ZIP_SOURCE_OPEN:
      source->position = 0;
      return 0;
    case ZIP_SOURCE_READ: {
      const std::size_t n = std::min<std::size_t>(length, source->bytes->size() - source->position);
      if (n > 0) std::memcpy(data, source->bytes->data() + source->position, n);
      source->position += n;
      return zip_int64_t(n);
    }
    case ZIP_SOURCE_CLOSE:
      return 0;
    case ZIP_SOURCE_STAT: {
      auto* stat = static_cast<zip_stat_t*>(data);
      zip_stat_init(stat);
      stat->valid = ZIP_STAT_SIZE | ZIP_STAT_MTIME;
      stat->size = source->bytes->size();
      stat->mtime = kEntryTime;
      return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
      return zip_error_to_data(&source->error, data, length);
    case ZIP_SOURCE_FREE:
      delete source;
      return 0;
    case ZIP_SOURCE_SUPPORTS:
      return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                            ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
      zip_error_set(&source->error, ZIP_ER_OPNOTSUPP, 0);
      return -1;
  }
}

[[noreturn]] void libzipFailed(const std::string& what, zip_error_t* error) {
  const std::string reason = zip_error_strerror(error);
  throw std::runtime_error("could not " + what + ": " + reason);
}

// A null password leaves the entry unencrypted.
void addEntry(zip_t* archive, const std::string& name, const std::vector<std::uint8_t>& bytes,
              const std::string* password) {
  checkEntryName(name);
  auto* state = new tEntrySource{&bytes, 0, {}};
  zip_error_init(&state->error);
  zip_source_t* source = zip_source_function(archive, entrySourceCommand, state);
  if (!source) {
    delete state;
    libzipFailed("add \"" + name + "\"", zip_get_error(archive));
  }
  const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    zip_source_free(source);
    libzipFailed("add \"" + name + "\"", zip_get_error(archive));
  }
  const auto at = zip_uint64_t(index);
  if (zip_set_file_compression(archive, at, ZIP_CM_DEFLATE, kBestDeflate) != 0 ||
      (password && zip_file_set_encryption(archive, at, ZIP_EM_TRAD_PKWARE, password->c_str()) != 0)) {
    libzipFailed("set up \"" + name + "\"", zip_get_error(archive));
  }
}

// The finished archive's bytes, read back from the memory source it was written into.
std::vector<std::uint8_t> sourceBytes(zip_source_t* source) {
  zip_stat_t stat;
  if (zip_source_stat(source, &stat) != 0 || zip_source_open(source) != 0) {
    libzipFailed("read the archive back", zip_source_error(source));
  }
  std::vector<std::uint8_t> bytes(stat.size);
  const zip_int64_t got = zip_source_read(source, bytes.data(), bytes.size());
  zip_source_close(source);
  if (got < 0 || zip_uint64_t(got) != stat.size) libzipFailed("read the archive back", zip_source_error(source));
  return bytes;
}

struct tSourceReleaser {
  void operator()(zip_source_t* source) const { zip_source_free(source); }
};

std::vector<std::uint8_t> buildZip(const tArchiveContent& content, const std::string* password) {
  zip_error_t error;
  zip_error_init(&error);
  std::unique_ptr<zip_source_t, tSourceReleaser> memory(zip_source_buffer_create(nullptr, 0, 0, &error));
  if (!memory) libzipFailed("make an archive in memory", &error);
  zip_t* archive = zip_open_from_source(memory.get(), ZIP_TRUNCATE, &error);
  if (!archive) libzipFailed("make an archive in memory", &error);
  zip_source_keep(memory.get());  // the archive would free it when closed; its bytes are wanted
  try {
    for (const auto& [name, data] : content.entries) addEntry(archive, name, data, password);
  } catch (...) {
    zip_discard(archive);
    throw;
  }
  if (zip_close(archive) != 0) {
    const std::string reason = zip_strerror(archive);
    zip_discard(archive);
    throw std::runtime_error("could not write the archive: " + reason);
  }
  return sourceBytes(memory.get());
}

}  // namespace

extern "C" bool zip_secure_random(zip_uint8_t* buffer, zip_uint16_t length) {
  if (!headerRandom) return false;  // only the writer below asks while a seed is set
  for (zip_uint16_t i = 0; i < length; ++i) buffer[i] = static_cast<zip_uint8_t>((*headerRandom)());
  return true;
}

std::vector<std::uint8_t> buildEncryptedZip(const tArchiveContent& content, const std::string& password,
                                            std::uint64_t headerSeed) {
  std::lock_guard lock(headerRandomLock);
  std::mt19937_64 random(headerSeed);
  headerRandom = &random;
  struct tClearSeed {
    ~tClearSeed() { headerRandom = nullptr; }
  } clearSeed;
  return buildZip(content, &password);
}

std::vector<std::uint8_t> buildPlainZip(const tArchiveContent& content) { return buildZip(content, nullptr); }

void writePlainZip(const std::filesystem::path& path, const tArchiveContent& content) {
  writeFileBytes(path, buildPlainZip(content));
}

void writeEncryptedZip(const std::filesystem::path& path, const tArchiveContent& content,
                       const std::string& password, std::uint64_t headerSeed) {
  writeFileBytes(path, buildEncryptedZip(content, password, headerSeed));
}
