// Reading ZIP entries: stored or deflated, plain or with traditional encryption.
#include "platform/zip_archive.h"

#include <minizip/unzip.h>
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/stream_error.h"
#include "platform/zip_cipher.h"

namespace {

constexpr int kMethodStored = 0;
constexpr int kMethodDeflated = 8;
constexpr unsigned kFlagEncrypted = 0x0001;
constexpr unsigned kFlagStrongEncryption = 0x0040;
// Deflate cannot expand data by more than about 1032 to 1; a larger claimed size is damage.
constexpr std::uint64_t kMaxDeflateRatio = 1032;

struct tUnzCloser {
  void operator()(void* zip) const { unzClose(zip); }
};
using tUnzHandle = std::unique_ptr<void, tUnzCloser>;

using tBytes = std::vector<std::uint8_t>;

// Opens the archive and makes the entry current; an error reason otherwise.
std::string openEntry(const std::string& archivePath, const std::string& entryPath, tUnzHandle& zip) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(archivePath, ec)) return "archive \"" + archivePath + "\" not found";
  zip.reset(unzOpen64(archivePath.c_str()));
  if (!zip) return "archive \"" + archivePath + "\" is damaged or not a ZIP archive";
  const int located = unzLocateFile(zip.get(), entryPath.c_str(), 1);
  if (located == UNZ_END_OF_LIST_OF_FILE || located == UNZ_PARAMERROR) {
    return "no entry \"" + entryPath + "\" in archive \"" + archivePath + "\"";
  }
  if (located != UNZ_OK) return "archive \"" + archivePath + "\" is damaged";
  return {};
}

// The entry's data exactly as stored: encryption header and compressed bytes.
std::optional<tBytes> readRawEntryBytes(unzFile zip, std::uint64_t size) {
  int method = 0, level = 0;
  if (unzOpenCurrentFile2(zip, &method, &level, 1) != UNZ_OK) return std::nullopt;
  tBytes bytes(size);
  std::uint64_t got = 0;
  bool failed = false;
  while (got < size && !failed) {
    const unsigned chunk = static_cast<unsigned>(std::min<std::uint64_t>(size - got, 1U << 30));
    const int n = unzReadCurrentFile(zip, bytes.data() + got, chunk);
    if (n <= 0) failed = true;
    else got += static_cast<std::uint64_t>(n);
  }
  unzCloseCurrentFile(zip);
  if (failed) return std::nullopt;
  return bytes;
}

std::optional<tBytes> inflateRaw(const std::uint8_t* data, std::size_t size, std::uint64_t expectedSize) {
  if (size > UINT_MAX || expectedSize >= UINT_MAX) return std::nullopt;
  if (expectedSize > static_cast<std::uint64_t>(size) * kMaxDeflateRatio + 1024) return std::nullopt;
  // One byte of room beyond the claimed size, so that a stream longer than claimed shows.
  tBytes out(expectedSize + 1);
  z_stream zs{};
  if (inflateInit2(&zs, -MAX_WBITS) != Z_OK) return std::nullopt;
  zs.next_in = const_cast<Bytef*>(data);
  zs.avail_in = static_cast<uInt>(size);
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(out.size());
  const int result = inflate(&zs, Z_FINISH);
  const bool complete = result == Z_STREAM_END && zs.total_out == expectedSize;
  inflateEnd(&zs);
  if (!complete) return std::nullopt;
  out.resize(expectedSize);
  return out;
}

std::uint32_t crcOf(const tBytes& bytes) {
  return static_cast<std::uint32_t>(crc32_z(crc32_z(0, nullptr, 0), bytes.data(), bytes.size()));
}

}  // namespace

tStreamResult readZipEntry(const std::string& url, const std::string& archivePath, const std::string& entryPath,
                           const std::optional<std::string>& password) {
  auto fail = [&url](const std::string& reason) { return tStreamResult{{}, streamErrorText(url, reason)}; };
  const std::string damaged = "entry \"" + entryPath + "\" of archive \"" + archivePath + "\" is damaged";

  tUnzHandle zip;
  if (std::string reason = openEntry(archivePath, entryPath, zip); !reason.empty()) return fail(reason);
  unz_file_info64 info{};
  if (unzGetCurrentFileInfo64(zip.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return fail(damaged);

  const bool encrypted = (info.flag & kFlagEncrypted) != 0;
  if (info.flag & kFlagStrongEncryption) return fail("entry \"" + entryPath + "\" uses an unsupported encryption");
  if (info.compression_method != kMethodStored && info.compression_method != kMethodDeflated) {
    return fail("entry \"" + entryPath + "\" uses unsupported compression method " +
                std::to_string(info.compression_method));
  }
  if (encrypted && !password) {
    return fail("entry \"" + entryPath + "\" is encrypted and no password is registered for \"" + archivePath + "\"");
  }
  std::error_code ec;
  if (info.compressed_size > std::filesystem::file_size(archivePath, ec) || ec) return fail(damaged);
  std::optional<tBytes> raw = readRawEntryBytes(zip.get(), info.compressed_size);
  if (!raw) return fail(damaged);

  std::size_t dataStart = 0;
  if (encrypted) {
    if (raw->size() < kZipEncryptionHeaderSize) return fail(damaged);
    tZipCipherKeys keys(*password);
    keys.decrypt(raw->data(), raw->size());
    const auto dosTime = static_cast<std::uint16_t>(info.dosDate & 0xFFFF);
    const auto flags = static_cast<std::uint16_t>(info.flag);
    const auto crc = static_cast<std::uint32_t>(info.crc);
    if ((*raw)[kZipEncryptionHeaderSize - 1] != zipPasswordCheckByte(flags, crc, dosTime)) {
      return fail("wrong password for archive \"" + archivePath + "\"");
    }
    dataStart = kZipEncryptionHeaderSize;
  }

  tBytes content;
  if (info.compression_method == kMethodStored) {
    content.assign(raw->begin() + static_cast<std::ptrdiff_t>(dataStart), raw->end());
    if (content.size() != info.uncompressed_size) return fail(damaged);
  } else {
    std::optional<tBytes> inflated =
        inflateRaw(raw->data() + dataStart, raw->size() - dataStart, info.uncompressed_size);
    if (!inflated) return fail(encrypted ? damaged + " or the password is wrong" : damaged);
    content = std::move(*inflated);
  }
  // One wrong password in 256 passes the check byte; the CRC catches it, and any other damage.
  if (crcOf(content) != info.crc) return fail(encrypted ? damaged + " or the password is wrong" : damaged);
  return tStreamResult{std::move(content), {}};
}

bool zipEntryExists(const std::string& archivePath, const std::string& entryPath) {
  tUnzHandle zip;
  return openEntry(archivePath, entryPath, zip).empty();
}
