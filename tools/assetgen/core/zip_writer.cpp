// Builds ZIP archives entry by entry, then the central directory; entries are encrypted when a
// password is given.
#include "tools/assetgen/core/zip_writer.h"

#include <zlib.h>

#include <limits>
#include <random>
#include <stdexcept>

#include "tools/assetgen/core/byte_sink.h"
#include "tools/assetgen/core/deflate.h"
#include "tools/assetgen/core/file_output.h"
#include "tools/assetgen/core/zip_crypto.h"

namespace {

constexpr std::uint32_t kLocalHeaderSignature = 0x04034B50u;
constexpr std::uint32_t kCentralHeaderSignature = 0x02014B50u;
constexpr std::uint32_t kEndOfDirectorySignature = 0x06054B50u;
constexpr std::uint16_t kVersion = 20;            // 2.0: deflate and traditional encryption
constexpr std::uint16_t kFlagEncrypted = 0x0001;
constexpr std::uint16_t kMethodDeflate = 8;
constexpr std::uint16_t kDosTime = 0;             // 00:00:00
constexpr std::uint16_t kDosDate = (46u << 9) | (1u << 5) | 1u;  // 2026-01-01, fixed so output never depends on the clock
constexpr std::size_t kEncryptionHeaderSize = 12;

struct tEntryRecord {
  std::string name;
  std::uint32_t crc = 0;
  std::uint32_t compressedSize = 0;
  std::uint32_t size = 0;
  std::uint32_t localHeaderOffset = 0;
};

// Entry paths come from the generator's own steps, but a path that climbs out of the folder the
// game extracts into, or that is not a plain relative path, is refused rather than written.
void checkEntryName(const std::string& name) {
  const bool bad = name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
                   name.find(':') != std::string::npos || name == ".." || name.rfind("../", 0) == 0 ||
                   name.find("/../") != std::string::npos ||
                   (name.size() >= 3 && name.compare(name.size() - 3, 3, "/..") == 0);
  if (bad) throw std::runtime_error("archive entry path not allowed: \"" + name + "\"");
}

std::uint32_t checkedSize(std::size_t size, const std::string& what) {
  if (size > std::numeric_limits<std::uint32_t>::max()) throw std::runtime_error(what + " is too large for ZIP");
  return static_cast<std::uint32_t>(size);
}

void writeCommonFields(tByteSink& out, const tEntryRecord& entry, bool encrypted) {
  out.u16(encrypted ? kFlagEncrypted : 0);
  out.u16(kMethodDeflate);
  out.u16(kDosTime);
  out.u16(kDosDate);
  out.u32(entry.crc);
  out.u32(entry.compressedSize);
  out.u32(entry.size);
  out.u16(static_cast<std::uint32_t>(entry.name.size()));
  out.u16(0);  // no extra field
}

std::vector<std::uint8_t> encryptEntry(const std::vector<std::uint8_t>& compressed, std::uint32_t crc,
                                       const std::string& password, std::mt19937_64& headerRandom) {
  tZipCipher cipher(password);
  std::vector<std::uint8_t> out;
  out.reserve(kEncryptionHeaderSize + compressed.size());
  for (std::size_t i = 0; i + 1 < kEncryptionHeaderSize; ++i)
    out.push_back(cipher.encrypt(static_cast<std::uint8_t>(headerRandom())));
  // The last header byte lets an extractor check the password: the CRC's high byte.
  out.push_back(cipher.encrypt(static_cast<std::uint8_t>(crc >> 24)));
  for (std::uint8_t b : compressed) out.push_back(cipher.encrypt(b));
  return out;
}

// A null password writes the entries deflated only.
std::vector<std::uint8_t> buildZip(const tArchiveContent& content, const std::string* password,
                                   std::uint64_t headerSeed) {
  std::mt19937_64 headerRandom(headerSeed);
  tByteSink out;
  std::vector<tEntryRecord> records;
  for (const auto& [name, data] : content.entries) {
    checkEntryName(name);
    tEntryRecord entry;
    entry.name = name;
    entry.size = checkedSize(data.size(), name);
    entry.crc = static_cast<std::uint32_t>(crc32(0L, data.data(), static_cast<uInt>(data.size())));
    std::vector<std::uint8_t> payload = rawDeflate(data);
    if (password) payload = encryptEntry(payload, entry.crc, *password, headerRandom);
    entry.compressedSize = checkedSize(payload.size(), name);
    entry.localHeaderOffset = checkedSize(out.bytes.size(), "archive");

    out.u32(kLocalHeaderSignature);
    out.u16(kVersion);
    writeCommonFields(out, entry, password != nullptr);
    out.append(entry.name);
    out.append(payload);
    records.push_back(entry);
  }

  const std::uint32_t directoryOffset = checkedSize(out.bytes.size(), "archive");
  for (const tEntryRecord& entry : records) {
    out.u32(kCentralHeaderSignature);
    out.u16(kVersion);  // made by: MS-DOS attributes, version 2.0
    out.u16(kVersion);
    writeCommonFields(out, entry, password != nullptr);
    out.u16(0);  // comment length
    out.u16(0);  // disk number
    out.u16(0);  // internal attributes
    out.u32(0);  // external attributes
    out.u32(entry.localHeaderOffset);
    out.append(entry.name);
  }
  const std::uint32_t directorySize = checkedSize(out.bytes.size(), "archive") - directoryOffset;
  if (records.size() > 0xFFFF) throw std::runtime_error("too many archive entries for ZIP");

  out.u32(kEndOfDirectorySignature);
  out.u16(0);
  out.u16(0);
  out.u16(static_cast<std::uint32_t>(records.size()));
  out.u16(static_cast<std::uint32_t>(records.size()));
  out.u32(directorySize);
  out.u32(directoryOffset);
  out.u16(0);  // comment length
  return std::move(out.bytes);
}

}  // namespace

std::vector<std::uint8_t> buildEncryptedZip(const tArchiveContent& content, const std::string& password,
                                            std::uint64_t headerSeed) {
  return buildZip(content, &password, headerSeed);
}

std::vector<std::uint8_t> buildPlainZip(const tArchiveContent& content) { return buildZip(content, nullptr, 0); }

void writePlainZip(const std::filesystem::path& path, const tArchiveContent& content) {
  writeFileBytes(path, buildPlainZip(content));
}

void writeEncryptedZip(const std::filesystem::path& path, const tArchiveContent& content,
                       const std::string& password, std::uint64_t headerSeed) {
  writeFileBytes(path, buildEncryptedZip(content, password, headerSeed));
}
