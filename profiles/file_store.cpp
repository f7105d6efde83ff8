// Whole-file reads and writes over POSIX calls relative to an opened folder: the writes must
// reach the disk before the rename makes them visible, and a path swapped while the game runs
// must not lead them elsewhere.
#include "profiles/file_store.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string_view>
#include <utility>

namespace {

// Temporary names are the target's name, this suffix and six characters from kNameLetters;
// leftoverTemporaryTarget recognizes exactly that shape, so changing the suffix, the length or the
// alphabet changes which leftovers are found.
constexpr std::string_view kTemporarySuffix = ".tmp-";
constexpr std::size_t kTemporaryRandomLength = 6;
constexpr std::string_view kNameLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
// Only a name that already exists earns another try; any other open error ends createTemporary at
// once.
constexpr int kTemporaryNameTries = 100;
constexpr const char* kNotRegular = "it is not a regular file";

// Owns one descriptor and closes it when destroyed; a move leaves the source at -1, so only one
// owner ever closes it, and copying is deleted to keep it that way.
class tFileDescriptor {
 public:
  explicit tFileDescriptor(int fd = -1) : fd_(fd) {}
  ~tFileDescriptor() { close(); }
  tFileDescriptor(const tFileDescriptor&) = delete;
  tFileDescriptor& operator=(const tFileDescriptor&) = delete;
  tFileDescriptor(tFileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  tFileDescriptor& operator=(tFileDescriptor&& other) noexcept {
    if (this != &other) {
      close();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // True when nothing was open; otherwise it reports close's own result, which writeFileAtomically
  // counts as part of the save.
  bool close() {
    if (fd_ < 0) return true;
    int result = ::close(fd_);
    fd_ = -1;
    return result == 0;
  }

 private:
  int fd_;
};

// The path is compared as an exact string with tPlacedFile's folder path, so it must end in "/";
// removing the entry from the list closes its descriptor.
struct tKeptFolder {
  std::string path;
  tFileDescriptor fd;
};

std::vector<tKeptFolder>& keptFolders() {
  static std::vector<tKeptFolder> folders;
  return folders;
}

tSaveStepHook& saveStepHook() {
  static tSaveStepHook hook;
  return hook;
}

// Only the bare file name is passed, not its folder, and the hook runs before the step is taken.
void announce(ESaveStep step, const std::string& name) {
  if (saveStepHook()) saveStepHook()(step, name);
}

// A file named inside its folder, the folder being one kept open since the start or else opened
// here by its path.
class tPlacedFile {
 public:
  // "/home/u/prefs.dat" gives folder "/home/u/" and name "prefs.dat"; "prefs.dat" gives "./" and
  // "prefs.dat"; "saves/" gives an empty name, so ready() is false and error() is ENOENT.
  explicit tPlacedFile(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    folderPath_ = slash == std::string::npos ? "./" : path.substr(0, slash + 1);
    name_ = slash == std::string::npos ? path : path.substr(slash + 1);
    for (const tKeptFolder& kept : keptFolders()) {
      if (kept.path == folderPath_) {
        // Borrowed from the kept list: owned_ stays empty, so destroying this object never closes
        // a kept folder.
        folder_ = kept.fd.get();
        return;
      }
    }
    // A folder the owner may only pass through still holds files that can be opened.
    owned_ = tFileDescriptor(::open(folderPath_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!owned_.valid()) owned_ = tFileDescriptor(::open(folderPath_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    folder_ = owned_.get();
    // When both opens fail, errno is the one left by the O_PATH attempt.
    error_ = owned_.valid() ? 0 : errno;
  }

  bool ready() const { return folder_ >= 0 && !name_.empty(); }
  int error() const { return name_.empty() ? ENOENT : error_; }
  int folder() const { return folder_; }
  const std::string& name() const { return name_; }
  const std::string& folderPath() const { return folderPath_; }
  // A link is described as itself, so a dangling link still counts as present.
  bool info(struct stat& out) const {
    return ready() && ::fstatat(folder_, name_.c_str(), &out, AT_SYMLINK_NOFOLLOW) == 0;
  }

 private:
  std::string folderPath_;
  std::string name_;
  tFileDescriptor owned_;
  int folder_ = -1;
  int error_ = 0;
};

// The rename itself must survive a power cut too.
void syncFolder(const tPlacedFile& file) {
  announce(ESaveStep::SYNC_FOLDER, file.name());
  // The folder is reopened through "." because the base descriptor may be an O_PATH one, which
  // cannot be flushed; a failed open or flush is ignored and the save still counts as done.
  tFileDescriptor folder(::openat(file.folder(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.valid()) ::fsync(folder.get());
}

// Partial writes continue from where they stopped, and an interrupted write is retried; a write
// that makes no progress ends the loop with false rather than looping forever.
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

// Each character comes from one random byte taken modulo the 62 letters; with count 6, each of the
// six bytes is used once.
std::string randomLetters(std::size_t count) {
  std::string letters(count, 'a');
  std::uint8_t noise[kTemporaryRandomLength] = {};
  if (::getrandom(noise, sizeof noise, 0) != ssize_t(sizeof noise)) {
    // Without the kernel's generator the name only needs to differ from the last try.
    static unsigned counter = 0;
    // The counter moves on with every byte, so each fallback name differs from the one before.
    for (std::uint8_t& n : noise) n = std::uint8_t(++counter * 37u + unsigned(::getpid()));
  }
  for (std::size_t i = 0; i < count; ++i) letters[i] = kNameLetters[noise[i % sizeof noise] % kNameLetters.size()];
  return letters;
}

// A new file of the owner alone beside the target, never one that was there before.
tFileDescriptor createTemporary(const tPlacedFile& target, std::string& tempName) {
  // O_EXCL with O_CREAT refuses any name already there, O_NOFOLLOW refuses a link, and mode 0600
  // keeps the file to its owner. Only EEXIST tries a new name; any other failure returns an
  // invalid descriptor with errno intact for the report.
  for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
    tempName = target.name() + std::string(kTemporarySuffix) + randomLetters(kTemporaryRandomLength);
    tFileDescriptor fd(::openat(target.folder(), tempName.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (fd.valid() || errno != EEXIST) return fd;
  }
  return tFileDescriptor();
}

// errno is captured first because unlinkat may overwrite it; removing the temporary file leaves no
// partial copy behind.
bool reportWriteFailure(const std::string& path, const tPlacedFile& target, const std::string& tempName) {
  int error = errno;
  if (!tempName.empty()) ::unlinkat(target.folder(), tempName.c_str(), 0);
  std::cerr << "Could not save " << path << ": " << std::strerror(error) << "; the old file is kept\n";
  return false;
}

// O_NOFOLLOW in the flags makes a link at the path read as what it is: not a regular file.
tFileContent readWholeFileOpenedWith(const std::string& path, std::size_t maxBytes, int openFlags) {
  tFileContent content;
  const tPlacedFile file(path);
  // Without O_NONBLOCK, opening a named pipe waits for a writer that never comes.
  tFileDescriptor fd(file.ready() ? ::openat(file.folder(), file.name().c_str(),
                                             O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | openFlags)
                                  : -1);
  if (!fd.valid()) {
    // A missing parent folder comes back as ENOENT or ENOTDIR and so counts as MISSING, not as
    // damaged, and loadPrefs then leaves it alone.
    const int error = file.ready() ? errno : file.error();
    content.state = error == ENOENT || error == ENOTDIR ? tFileContent::EState::MISSING
                                                        : tFileContent::EState::UNREADABLE;
    // With O_NOFOLLOW, ELOOP means the last part of the path is a link; it is reported with the
    // exact kNotRegular text, which setUnusableFileAside compares against to leave such a path in
    // place.
    content.problem = (openFlags & O_NOFOLLOW) != 0 && error == ELOOP ? kNotRegular : std::strerror(error);
    return content;
  }
  // From here on every early return reports UNREADABLE.
  content.state = tFileContent::EState::UNREADABLE;
  struct stat info {};
  if (fstat(fd.get(), &info) != 0) {
    content.problem = std::strerror(errno);
    return content;
  }
  // The type is checked on the opened descriptor itself; a pipe opened without blocking is refused
  // before any read.
  if (!S_ISREG(info.st_mode)) {
    content.problem = kNotRegular;
    return content;
  }
  // With the default limit of 1 << 20, a file of 1048576 bytes is read and one of 1048577 is
  // refused.
  if (std::size_t(info.st_size) > maxBytes) {
    content.problem = "it is larger than any file the game writes";
    return content;
  }
  // The buffer is sized from fstat; if the file shrinks, the read stops at its end and the buffer
  // is cut to the bytes read, and growth past st_size is never read.
  std::vector<std::uint8_t> bytes(std::size_t(info.st_size));
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::read(fd.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      content.problem = std::strerror(errno);
      return content;
    }
    if (n == 0) break;
    done += std::size_t(n);
  }
  bytes.resize(done);
  content.bytes = std::move(bytes);
  content.state = tFileContent::EState::READ;
  return content;
}

// Renames whatever is at the file's name (a link itself, never what it points at) to the first
// free "<name>.damaged-<n>", and says so after `lead`.
std::string moveAside(const tPlacedFile& file, const std::string& lead) {
  struct stat info {};
  // n runs from 1 to 1000. A dangling link already at an aside name counts as taken, and a failed
  // rename ends the search instead of trying the next n.
  for (int n = 1; file.ready() && n <= 1000; ++n) {
    const std::string asideName = file.name() + ".damaged-" + std::to_string(n);
    if (::fstatat(file.folder(), asideName.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) continue;
    if (::renameat(file.folder(), file.name().c_str(), file.folder(), asideName.c_str()) != 0) break;
    syncFolder(file);
    const std::string aside = file.folderPath() + asideName;
    std::cerr << lead << "; it is kept as " << aside << "\n";
    return aside;
  }
  std::cerr << lead << "; it is left where it is\n";
  return "";
}

}  // namespace

tFileContent readWholeFile(const std::string& path, std::size_t maxBytes) {
  return readWholeFileOpenedWith(path, maxBytes, 0);
}

tFileContent readWholeFileNotThroughLinks(const std::string& path, std::size_t maxBytes) {
  return readWholeFileOpenedWith(path, maxBytes, O_NOFOLLOW);
}

// The steps run in order: create the temporary file, write it, flush it, close it, rename it over
// the target, then flush the folder. A crash before the rename leaves the old file whole.
bool writeFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  const tPlacedFile target(path);
  if (!target.ready()) {
    // The error is placed in errno so the report can name it; the name is empty, so nothing is
    // removed.
    errno = target.error();
    return reportWriteFailure(path, target, "");
  }
  std::string tempName;
  tFileDescriptor fd = createTemporary(target, tempName);
  if (!fd.valid()) return reportWriteFailure(path, target, "");
  if (!writeAll(fd.get(), bytes)) return reportWriteFailure(path, target, tempName);
  announce(ESaveStep::SYNC_FILE, target.name());
  // A failed close counts as a failed save, like a failed flush.
  if (::fsync(fd.get()) != 0 || !fd.close()) return reportWriteFailure(path, target, tempName);
  announce(ESaveStep::RENAME, target.name());
  // Both sides use one folder descriptor, so the rename replaces the target in a single step.
  if (::renameat(target.folder(), tempName.c_str(), target.folder(), target.name().c_str()) != 0)
    return reportWriteFailure(path, target, tempName);
  syncFolder(target);
  return true;
}

bool replaceFile(const std::string& from, const std::string& to) {
  const tPlacedFile source(from);
  const tPlacedFile target(to);
  // Equal folder strings let target.folder() serve as the base for both names in the rename.
  if (source.folderPath() != target.folderPath() || !target.ready() || !source.ready()) {
    std::cerr << "Could not move " << from << " to " << to << ": they are not in one folder\n";
    return false;
  }
  // A link, a folder or a pipe never takes a file's place: the link might even name the file.
  struct stat info {};
  // The lookup does not follow links, so even a link to a regular file is refused.
  if (!source.info(info) || !S_ISREG(info.st_mode)) {
    std::cerr << "Could not move " << from << " to " << to << ": " << kNotRegular << "\n";
    return false;
  }
  announce(ESaveStep::RENAME, target.name());
  if (::renameat(target.folder(), source.name().c_str(), target.folder(), target.name().c_str()) != 0) {
    std::cerr << "Could not move " << from << " to " << to << ": " << std::strerror(errno) << "\n";
    return false;
  }
  syncFolder(target);
  return true;
}

// True for anything with that name, a dangling link included.
bool pathExists(const std::string& path) {
  struct stat info {};
  return tPlacedFile(path).info(info);
}

bool isRegularFileAt(const std::string& path) {
  struct stat info {};
  return tPlacedFile(path).info(info) && S_ISREG(info.st_mode);
}

std::string setDamagedFileAside(const std::string& path, const std::string& why) {
  // With no reason given, the message starts with the bare path.
  const std::string lead = why.empty() ? path : why;
  const tPlacedFile file(path);
  // A pipe, a device or a folder is not a damaged save: the player put it there, so it stays.
  struct stat info {};
  // This lookup follows links: a link to a pipe stays where it is, but a link to a regular file,
  // or a dangling one, goes on to moveAside, which moves the link itself.
  if (file.ready() && ::fstatat(file.folder(), file.name().c_str(), &info, 0) == 0 && !S_ISREG(info.st_mode)) {
    std::cerr << lead << "; " << kNotRegular << ", so it is left where it is\n";
    return "";
  }
  return moveAside(file, lead);
}

std::string setAnythingAside(const std::string& path, const std::string& why) {
  return moveAside(tPlacedFile(path), why);
}

std::string setUnusableFileAside(const std::string& path, const tFileContent& content) {
  // A non-regular path is left in place; any other read failure is set aside with its reason.
  // Every other state is described as damaged, so callers pass only content that is not MISSING,
  // as loadPrefs does.
  if (content.state == tFileContent::EState::UNREADABLE) {
    if (content.problem == kNotRegular) {
      std::cerr << "Could not read " << path << ": " << kNotRegular << "; it is left where it is\n";
      return "";
    }
    return setDamagedFileAside(path, "Could not read " + path + ": " + content.problem);
  }
  return setDamagedFileAside(path, path + " is damaged: it ends early or holds values the game never writes");
}

void removeFileIfPresent(const std::string& path) {
  const tPlacedFile file(path);
  struct stat info {};
  // A link is removed itself, not what it points at, and a failed unlink is ignored.
  if (file.info(info) && !S_ISDIR(info.st_mode)) ::unlinkat(file.folder(), file.name().c_str(), 0);
}

std::string leftoverTemporaryTarget(const std::string& name) {
  // tail is 5 + 6 = 11; "prefs.dat.tmp-a1B2c3" has 20 characters, holds the suffix at 9 and gives
  // "prefs.dat". A name of just 11 characters is refused, so the result is never empty.
  const std::size_t tail = kTemporarySuffix.size() + kTemporaryRandomLength;
  if (name.size() <= tail || name.compare(name.size() - tail, kTemporarySuffix.size(), kTemporarySuffix) != 0)
    return "";
  // The six places hold letters and digits only.
  for (std::size_t i = name.size() - kTemporaryRandomLength; i < name.size(); ++i)
    if (kNameLetters.find(name[i]) == std::string_view::npos) return "";
  return name.substr(0, name.size() - tail);
}

// Takes ownership of the descriptor, and a second call for the same path closes the earlier one. A
// tPlacedFile borrows these descriptors, so none may be alive across this call or
// closeKeptFolders.
void keepFolderOpen(const std::string& folderPath, int openedFolder) {
  std::vector<tKeptFolder>& folders = keptFolders();
  std::erase_if(folders, [&](const tKeptFolder& kept) { return kept.path == folderPath; });
  folders.push_back({folderPath, tFileDescriptor(openedFolder)});
}

// Once the kept folders are closed, every file goes by its path again.
void closeKeptFolders() { keptFolders().clear(); }

// An empty hook turns the announcements off, since announce tests it first.
void setSaveStepHook(tSaveStepHook hook) { saveStepHook() = std::move(hook); }
