// Streams: plain files and entries of ZIP archives named by URLs of the form
// "zip::" + archive path + "//" + entry path. Encrypted entries (traditional PKWARE encryption)
// are read with the password registered for their archive.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/binary_io.h"

// Every later open of an entry of this archive decrypts with the password.
void RegisterArchivePassword(const std::string& archivePath, const std::string& password);

struct tStreamResult {
  std::vector<std::uint8_t> bytes;
  std::string error;  // empty on success; names the URL otherwise
  bool ok() const { return error.empty(); }
};

// Reads a whole file or archive entry.
tStreamResult ReadWholeStream(const std::string& url);
// The same for a reader that can hold no more than maxBytes: a larger file or entry is refused
// before it is read, with its size as the reason.
tStreamResult ReadWholeStream(const std::string& url, std::uint64_t maxBytes);
// The same, ending the program with the error when it cannot be read.
std::vector<std::uint8_t> LoadBank(const std::string& url);
std::string LoadText(const std::string& url);  // bytes as they stand (UTF-8 or Latin-1 text)
std::string LoadText(const std::string& url, std::uint64_t maxBytes);
bool StreamExists(const std::string& url);
// The names of every entry of a ZIP archive, read once; none when it cannot be opened.
std::set<std::string> ArchiveEntryNames(const std::string& archivePath);
// True for a file (or a link to one) at path; a folder of that name does not count.
bool PlainFileExists(const std::string& path);

// An opened stream: the whole content in memory with a read position.
class TStream {
 public:
  TStream() = default;
  explicit TStream(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)), reader_(bytes_) {}
  TStream(const TStream&) = delete;
  TStream& operator=(const TStream&) = delete;

  tByteReader& reader() { return reader_; }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
  tByteReader reader_{bytes_};
};

// Null when the URL cannot be opened.
std::unique_ptr<TStream> OpenReadFile(const std::string& url);
