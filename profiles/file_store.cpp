// Whole-file reads and writes over POSIX calls: the writes must reach the disk before the
// rename makes them visible.
#include "profiles/file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string_view>

namespace {

constexpr std::string_view kTemporarySuffix = ".tmp-";
constexpr std::size_t kTemporaryRandomLength = 6;  // mkstemp's XXXXXX

class tFileDescriptor {
 public:
  explicit tFileDescriptor(int fd) : fd_(fd) {}
  ~tFileDescriptor() { close(); }
  tFileDescriptor(const tFileDescriptor&) = delete;
  tFileDescriptor& operator=(const tFileDescriptor&) = delete;
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  bool close() {
    if (fd_ < 0) return true;
    int result = ::close(fd_);
    fd_ = -1;
    return result == 0;
  }

 private:
  int fd_;
};

std::string folderOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

bool writeAll(int fd, const std::vector<std::uint8_t>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += std::size_t(n);
  }
  return true;
}

bool reportWriteFailure(const std::string& path, const std::string& tempPath) {
  int error = errno;
  if (!tempPath.empty()) ::unlink(tempPath.c_str());
  std::cerr << "Could not save " << path << ": " << std::strerror(error) << "; the old file is kept\n";
  return false;
}

}  // namespace

tFileContent readWholeFile(const std::string& path, std::size_t maxBytes) {
  tFileContent content;
  // Without O_NONBLOCK, opening a named pipe waits for a writer that never comes.
  tFileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!fd.valid()) {
    content.state = errno == ENOENT || errno == ENOTDIR ? tFileContent::EState::MISSING
                                                       : tFileContent::EState::UNREADABLE;
    return content;
  }
  content.state = tFileContent::EState::UNREADABLE;
  struct stat info {};
  if (fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) || std::size_t(info.st_size) > maxBytes)
    return content;
  std::vector<std::uint8_t> bytes(std::size_t(info.st_size));
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::read(fd.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += std::size_t(n);
  }
  bytes.resize(done);
  content.bytes = std::move(bytes);
  content.state = tFileContent::EState::READ;
  return content;
}

bool writeFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::string tempPath = path + std::string(kTemporarySuffix) + std::string(kTemporaryRandomLength, 'X');
  tFileDescriptor fd(::mkstemp(tempPath.data()));
  if (!fd.valid()) return reportWriteFailure(path, "");
  if (!writeAll(fd.get(), bytes) || ::fsync(fd.get()) != 0 || !fd.close())
    return reportWriteFailure(path, tempPath);
  if (::rename(tempPath.c_str(), path.c_str()) != 0) return reportWriteFailure(path, tempPath);
  // The rename itself must survive a power cut too.
  tFileDescriptor folder(::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.valid()) ::fsync(folder.get());
  return true;
}

bool pathExists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

std::string setDamagedFileAside(const std::string& path) {
  // A pipe, a device or a folder is not a damaged save: the player put it there, so it stays.
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    std::cerr << "Could not read " << path << ": it is not a regular file; it is left where it is\n";
    return "";
  }
  for (int n = 1; n <= 1000; ++n) {
    std::string aside = path + ".damaged-" + std::to_string(n);
    if (pathExists(aside)) continue;
    if (::rename(path.c_str(), aside.c_str()) != 0) break;
    std::cerr << "Could not read " << path << "; it is kept as " << aside << "\n";
    return aside;
  }
  std::cerr << "Could not read " << path << "; it is left where it is\n";
  return "";
}

void removeFileIfPresent(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) ::unlink(path.c_str());
}

std::string leftoverTemporaryTarget(const std::string& name) {
  const std::size_t tail = kTemporarySuffix.size() + kTemporaryRandomLength;
  if (name.size() <= tail || name.compare(name.size() - tail, kTemporarySuffix.size(), kTemporarySuffix) != 0)
    return "";
  // mkstemp fills its six places with letters and digits only.
  for (std::size_t i = name.size() - kTemporaryRandomLength; i < name.size(); ++i) {
    const char c = name[i];
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return "";
  }
  return name.substr(0, name.size() - tail);
}
