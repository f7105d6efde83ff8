// Streams by URL: plain files, or "zip::" + archive + "//" + entry for an entry of a ZIP archive,
// decrypted with the password registered for that archive.
#include "platform/stream.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>

#include "platform/decode_limits.h"
#include "platform/fatal.h"
#include "platform/stream_error.h"
#include "platform/zip_archive.h"

namespace {

// Only URLs starting with this prefix are read from archives; any other text is taken as a plain
// path.
constexpr std::string_view kZipScheme = "zip::";
constexpr std::string_view kEntrySeparator = "//";

struct tZipAddress {
  std::string archive;
  std::string entry;
};

// "data/data.bin" and "./data/data.bin" name the same archive.
std::string archiveKey(const std::string& archivePath) {
  // The normalising is lexical only, so an absolute path or a link to the same archive gives a
  // different key, and its password is then not found.
  return std::filesystem::path(archivePath).lexically_normal().generic_string();
}

// Every add and find holds the one mutex, and registering an archive again replaces its password.
class tPasswordRegistry {
 public:
  void add(const std::string& archivePath, const std::string& password) {
    std::lock_guard lock(mutex_);
    passwords_[archiveKey(archivePath)] = password;
  }
  std::optional<std::string> find(const std::string& archivePath) const {
    std::lock_guard lock(mutex_);
    const auto it = passwords_.find(archiveKey(archivePath));
    if (it == passwords_.end()) return std::nullopt;
    return it->second;
  }

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::string> passwords_;
};

tPasswordRegistry& passwordRegistry() {
  static tPasswordRegistry registry;
  return registry;
}

// This compares the first five characters, so a URL shorter than the prefix compares unequal and
// is treated as a plain path.
bool isZipUrl(const std::string& url) { return url.compare(0, kZipScheme.size(), kZipScheme) == 0; }

// The archive runs to the first "//"; the entry is everything after it.
std::optional<tZipAddress> parseZipUrl(const std::string& url) {
  // For "zip::a.zip//img/x.png" the archive is "a.zip" and the entry "img/x.png". A missing
  // separator, an empty archive or an empty entry gives nothing.
  const std::string rest = url.substr(kZipScheme.size());
  const std::size_t separator = rest.find(kEntrySeparator);
  if (separator == std::string::npos || separator == 0 || separator + kEntrySeparator.size() == rest.size()) {
    return std::nullopt;
  }
  return tZipAddress{rest.substr(0, separator), rest.substr(separator + kEntrySeparator.size())};
}

tStreamResult readPlainFile(const std::string& path, std::optional<std::uint64_t> maxBytes) {
  auto fail = [&path](const std::string& reason) { return tStreamResult{{}, streamErrorText(path, reason)}; };
  std::error_code ec;
  // The folder test comes first so a folder gets its own reason rather than "file not found". A
  // failed test sets ec and counts as false.
  if (std::filesystem::is_directory(path, ec)) return fail("it is a folder, not a file");
  if (!std::filesystem::is_regular_file(path, ec)) return fail("file not found");
  if (maxBytes) {
    // When the size cannot be read, the file is still read, and the check after reading holds it
    // to the limit.
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (!ec && size > *maxBytes) return fail("the file " + tooLargeText(size, *maxBytes));
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail("the file cannot be opened");
  tStreamResult result;
  result.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) return fail("the file cannot be read");
  // A file that grew after its size was read is held to the same budget.
  if (maxBytes && result.bytes.size() > *maxBytes) return fail("the file " + tooLargeText(result.bytes.size(), *maxBytes));
  return result;
}

tStreamResult readWholeStream(const std::string& url, std::optional<std::uint64_t> maxBytes) {
  // A plain file read without a limit has none. An archive entry is held to kMaxArchiveEntryBytes
  // and is decrypted with its archive's password only when one was registered.
  if (!isZipUrl(url)) return readPlainFile(url, maxBytes);
  const std::optional<tZipAddress> address = parseZipUrl(url);
  if (!address) return tStreamResult{{}, streamErrorText(url, "not of the form zip::archive//entry")};
  return readZipEntry(url, address->archive, address->entry, passwordRegistry().find(address->archive),
                      maxBytes.value_or(kMaxArchiveEntryBytes));
}

}  // namespace

void RegisterArchivePassword(const std::string& archivePath, const std::string& password) {
  passwordRegistry().add(archivePath, password);
}

tStreamResult ReadWholeStream(const std::string& url) { return readWholeStream(url, std::nullopt); }

tStreamResult ReadWholeStream(const std::string& url, std::uint64_t maxBytes) {
  // The limit asked for is lowered to kMaxArchiveEntryBytes, so this overload holds plain files to
  // that ceiling too.
  return readWholeStream(url, std::min(maxBytes, kMaxArchiveEntryBytes));
}

std::vector<std::uint8_t> LoadBank(const std::string& url) {
  // FatalError ends the program on failure, so the bytes are only moved out of a successful read.
  tStreamResult result = ReadWholeStream(url);
  if (!result.ok()) FatalError(result.error);
  return std::move(result.bytes);
}

std::string LoadText(const std::string& url) {
  // Without a limit this goes through LoadBank, so an unreadable URL ends the program here too.
  const std::vector<std::uint8_t> bytes = LoadBank(url);
  return std::string(bytes.begin(), bytes.end());
}

std::string LoadText(const std::string& url, std::uint64_t maxBytes) {
  tStreamResult result = ReadWholeStream(url, maxBytes);
  if (!result.ok()) FatalError(result.error);
  return std::string(result.bytes.begin(), result.bytes.end());
}

bool PlainFileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

bool StreamExists(const std::string& url) {
  if (!isZipUrl(url)) return PlainFileExists(url);
  const std::optional<tZipAddress> address = parseZipUrl(url);
  // A malformed zip URL counts as absent.
  return address && zipEntryExists(address->archive, address->entry);
}

std::set<std::string> ArchiveEntryNames(const std::string& archivePath) { return zipEntryNames(archivePath); }

std::unique_ptr<TStream> OpenReadFile(const std::string& url) {
  // The error text is dropped, so a caller only sees null.
  tStreamResult result = ReadWholeStream(url);
  if (!result.ok()) return nullptr;
  return std::make_unique<TStream>(std::move(result.bytes));
}
