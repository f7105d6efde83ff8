// Reading ZIP entries through libzip: stored or deflated, plain or with traditional encryption.
// Every claimed size is checked against the archive before anything is allocated for it.
#include "platform/zip_archive.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <vector>

#include "platform/decode_limits.h"
#include "platform/stream_error.h"

namespace {

struct tZipCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
using tZipHandle = std::unique_ptr<zip_t, tZipCloser>;

struct tZipFileCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using tZipFileHandle = std::unique_ptr<zip_file_t, tZipFileCloser>;

using tBytes = std::vector<std::uint8_t>;

// Entry names are compared byte for byte, case and all.
constexpr zip_flags_t kExactName = ZIP_FL_ENC_RAW;

struct tOpenedEntry {
  tZipHandle archive;
  zip_uint64_t index = 0;
};

// Opens the archive and finds the entry; an error reason otherwise.
std::string openEntry(const std::string& archivePath, const std::string& entryPath, tOpenedEntry& opened) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(archivePath, ec)) return "archive \"" + archivePath + "\" not found";
  int error = 0;
  opened.archive.reset(zip_open(archivePath.c_str(), ZIP_RDONLY, &error));
  if (!opened.archive) return "archive \"" + archivePath + "\" is damaged or not a ZIP archive";
  const zip_int64_t index = zip_name_locate(opened.archive.get(), entryPath.c_str(), kExactName);
  if (index < 0) return "no entry \"" + entryPath + "\" in archive \"" + archivePath + "\"";
  opened.index = zip_uint64_t(index);
  return {};
}

// Reads the whole entry, and one byte more to show an entry longer than it claims.
std::optional<tBytes> readAll(zip_file_t* file, zip_uint64_t size) {
  tBytes content(size + 1);
  zip_uint64_t got = 0;
  while (got < content.size()) {
    const zip_int64_t n = zip_fread(file, content.data() + got, content.size() - got);
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    got += zip_uint64_t(n);
  }
  if (got != size) return std::nullopt;
  content.resize(size);
  return content;
}

}  // namespace

tStreamResult readZipEntry(const std::string& url, const std::string& archivePath, const std::string& entryPath,
                           const std::optional<std::string>& password, std::uint64_t maxBytes) {
  auto fail = [&url](const std::string& reason) { return tStreamResult{{}, streamErrorText(url, reason)}; };
  const std::string damaged = "entry \"" + entryPath + "\" of archive \"" + archivePath + "\" is damaged";

  tOpenedEntry entry;
  if (std::string reason = openEntry(archivePath, entryPath, entry); !reason.empty()) return fail(reason);
  zip_stat_t info;
  zip_stat_init(&info);
  const zip_uint64_t needed = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD;
  if (zip_stat_index(entry.archive.get(), entry.index, 0, &info) != 0 || (info.valid & needed) != needed) {
    return fail(damaged);
  }

  const bool encrypted = info.encryption_method != ZIP_EM_NONE;
  if (encrypted && info.encryption_method != ZIP_EM_TRAD_PKWARE) {
    return fail("entry \"" + entryPath + "\" uses an unsupported encryption");
  }
  if (info.comp_method != ZIP_CM_STORE && info.comp_method != ZIP_CM_DEFLATE) {
    return fail("entry \"" + entryPath + "\" uses unsupported compression method " + std::to_string(info.comp_method));
  }
  if (encrypted && !password) {
    return fail("entry \"" + entryPath + "\" is encrypted and no password is registered for \"" + archivePath + "\"");
  }
  // The claimed sizes must fit the archive, and the content must be what its packed bytes can hold.
  std::error_code ec;
  const std::uintmax_t fileSize = std::filesystem::file_size(archivePath, ec);
  if (ec || info.comp_size > fileSize) return fail(damaged);
  if (info.comp_method == ZIP_CM_STORE ? info.size > info.comp_size : !deflateCanYield(info.comp_size, info.size)) {
    return fail(damaged);
  }
  // A size its packed bytes can hold is the entry's real size: too large is the reason, not damage.
  if (info.size > std::min(maxBytes, kMaxArchiveEntryBytes)) {
    return fail("entry \"" + entryPath + "\" of archive \"" + archivePath + "\" " +
                tooLargeText(info.size, std::min(maxBytes, kMaxArchiveEntryBytes)));
  }

  tZipFileHandle file(encrypted ? zip_fopen_index_encrypted(entry.archive.get(), entry.index, 0, password->c_str())
                                : zip_fopen_index(entry.archive.get(), entry.index, 0));
  if (!file) {
    if (zip_error_code_zip(zip_get_error(entry.archive.get())) == ZIP_ER_WRONGPASSWD) {
      return fail("wrong password for archive \"" + archivePath + "\"");
    }
    return fail(damaged);
  }
  // One wrong password in 256 passes the check byte; inflating or the CRC then catches it, as
  // they catch any other damage.
  std::optional<tBytes> content = readAll(file.get(), info.size);
  if (!content) return fail(encrypted ? damaged + " or the password is wrong" : damaged);
  return tStreamResult{std::move(*content), {}};
}

std::set<std::string> zipEntryNames(const std::string& archivePath) {
  std::set<std::string> names;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(archivePath, ec)) return names;
  int error = 0;
  tZipHandle archive(zip_open(archivePath.c_str(), ZIP_RDONLY, &error));
  if (!archive) return names;
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    if (const char* name = zip_get_name(archive.get(), zip_uint64_t(i), kExactName)) names.insert(name);
  }
  return names;
}

bool zipEntryExists(const std::string& archivePath, const std::string& entryPath) {
  tOpenedEntry entry;
  return openEntry(archivePath, entryPath, entry).empty();
}
