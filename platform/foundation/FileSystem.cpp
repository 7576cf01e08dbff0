#include "platform/foundation/FileSystem.h"

#include <cerrno>
#include <cstdint>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/foundation/Uuid.h"

namespace platform::foundation {

namespace {

// Closes a descriptor on every path out of a function.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  [[nodiscard]] int get() const { return fd_; }
  // Closes now and reports the result, for writes whose close may report the error.
  int close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

Status makeOneDirectory(const std::filesystem::path& folder) {
  if (::mkdir(folder.c_str(), 0777) == 0) return ok();
  const int error = errno;
  if (error == EEXIST) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return ok();
    if (const std::string kind = fileKindText(folder); !kind.empty()) {
      return FileError::fromErrno(error).because(kind + " where a folder belongs").at(folder);
    }
  }
  return FileError::fromErrno(error).at(folder);
}

Status writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return FileError::fromErrno(errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return ok();
}

// A name beside `path` that no reader takes for a record or a key: hidden, and ending in ".tmp".
std::filesystem::path temporarySibling(const std::filesystem::path& path) {
  // Appended piece by piece: g++ 12 warns falsely (-Wrestrict) on "." + std::string.
  std::string name = ".";
  name.append(path.filename().string())
      .append(".")
      .append(Uuid::random().uuidString())
      .append(".tmp");
  return path.parent_path() / name;
}

}  // namespace

Status createDirectories(const std::filesystem::path& folder) {
  if (folder.empty()) return FileError::fromErrno(ENOENT);
  // Create from the top down, so that each missing parent is made once.
  std::filesystem::path partial;
  for (const auto& component : folder.lexically_normal()) {
    partial /= component;
    if (component == partial.root_path() || component.empty()) continue;
    if (auto status = makeOneDirectory(partial); !status) return status;
  }
  return ok();
}

Result<std::vector<std::string>> listDirectory(const std::filesystem::path& folder) {
  const auto opened = Folder::open(folder);
  if (!opened) return opened.error();
  std::string storage;
  std::vector<std::string_view> views;
  if (auto status = opened->list(storage, views); !status) return status.error();
  return std::vector<std::string>(views.begin(), views.end());
}

bool isRegularFile(const std::filesystem::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

Result<std::size_t> readFileInto(int folder, const char* name, std::string& buffer,
                                 std::size_t padding, std::size_t maxBytes) {
  // O_NONBLOCK keeps the open of a FIFO from waiting for a writer; the type check follows on the
  // open descriptor, so a file swapped in between cannot slip through.
  Descriptor fd(::openat(folder, name, O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) return FileError::fromErrno(errno);
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return FileError::fromErrno(errno);
  if (!S_ISREG(info.st_mode)) return FileError::fromErrno(S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
  if (info.st_size > 0 && static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    return FileError::fromErrno(EFBIG);
  }

  // Room for one byte more than the file holds: a read that fills less has met the end, so a
  // file that keeps its size is read with one call; one that grew is read on to its end.
  std::size_t room = static_cast<std::size_t>(info.st_size) + 1;
  buffer.resize(room + padding);
  std::size_t size = 0;
  while (true) {
    const ssize_t got = ::read(fd.get(), buffer.data() + size, room - size);
    if (got < 0) {
      if (errno == EINTR) continue;
      return FileError::fromErrno(errno);
    }
    if (got == 0) break;
    if (static_cast<std::size_t>(got) > maxBytes - size) return FileError::fromErrno(EFBIG);
    size += static_cast<std::size_t>(got);
    if (size < room) break;
    room *= 2;
    buffer.resize(room + padding);
  }
  buffer.resize(size + padding);
  return size;
}

Result<std::string> readFile(const std::filesystem::path& path, std::size_t maxBytes) {
  std::string bytes;
  const auto size = readFileInto(AT_FDCWD, path.c_str(), bytes, 0, maxBytes);
  if (!size) return size.error().at(path);
  return bytes;
}

void Folder::Closer::operator()(DIR* dir) const { ::closedir(dir); }

Result<Folder> Folder::open(const std::filesystem::path& path) {
  DIR* dir = ::opendir(path.c_str());
  if (dir == nullptr) return FileError::fromErrno(errno).at(path);
  return Folder(dir);
}

Status Folder::list(std::string& storage, std::vector<std::string_view>& names) const {
  storage.clear();
  names.clear();
  ::rewinddir(dir_.get());
  while (true) {
    errno = 0;
    const dirent* entry = ::readdir(dir_.get());
    if (entry == nullptr) {
      if (errno != 0) return FileError::fromErrno(errno);
      break;
    }
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    storage.append(name).push_back('\0');
  }
  // Views only once the storage has stopped growing.
  for (std::size_t at = 0; at < storage.size();) {
    const std::size_t end = storage.find('\0', at);
    names.emplace_back(storage.data() + at, end - at);
    at = end + 1;
  }
  return ok();
}

Result<std::size_t> Folder::readFileInto(const char* name, std::string& buffer, std::size_t padding,
                                         std::size_t maxBytes) const {
  return platform::foundation::readFileInto(::dirfd(dir_.get()), name, buffer, padding, maxBytes);
}

Status writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                           WriteDurability durability) {
  const std::filesystem::path temporary = temporarySibling(path);
  Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (fd.get() < 0) return FileError::fromErrno(errno).at(path);

  auto fail = [&](int error) -> Status {
    ::unlink(temporary.c_str());
    return FileError::fromErrno(error).at(path);
  };
  if (auto status = writeAll(fd.get(), bytes); !status) {
    ::unlink(temporary.c_str());
    return status.error().at(path);
  }
  const bool flushed = durability == WriteDurability::flushed;
  if (flushed && ::fsync(fd.get()) != 0) return fail(errno);
  if (fd.close() != 0) return fail(errno);
  if (::rename(temporary.c_str(), path.c_str()) != 0) return fail(errno);
  if (!flushed) return ok();

  // Make the rename itself durable. The new file is in place already, so a folder that cannot
  // be flushed is not reported as a failed write.
  const std::filesystem::path parent = path.has_parent_path() ? path.parent_path() : ".";
  Descriptor folder(::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() >= 0) ::fsync(folder.get());
  return ok();
}

Result<std::filesystem::path> regularFileTarget(const std::filesystem::path& path) {
  constexpr int kMostLinks = 40;
  std::filesystem::path current = path;
  for (int links = 0; links <= kMostLinks; ++links) {
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0) {
      if (errno == ENOENT) return current;
      return FileError::fromErrno(errno).at(current);
    }
    if (S_ISREG(info.st_mode)) return current;
    if (S_ISDIR(info.st_mode)) return FileError::fromErrno(EISDIR).at(current);
    if (!S_ISLNK(info.st_mode)) return FileError::fromErrno(EINVAL).at(current);
    std::error_code error;
    const std::filesystem::path next = std::filesystem::read_symlink(current, error);
    if (error) return FileError::fromErrno(error.value()).at(current);
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
  return FileError::fromErrno(ELOOP).at(path);
}

std::string fileKindText(const std::filesystem::path& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return {};
  if (S_ISDIR(info.st_mode)) return "a folder";
  if (S_ISREG(info.st_mode)) return "a regular file";
  if (S_ISLNK(info.st_mode)) return "a symbolic link";
  if (S_ISFIFO(info.st_mode)) return "a FIFO";
  if (S_ISSOCK(info.st_mode)) return "a socket";
  if (S_ISCHR(info.st_mode)) return "a character device";
  if (S_ISBLK(info.st_mode)) return "a block device";
  return {};
}

Status removeFile(const std::filesystem::path& path) {
  if (::unlink(path.c_str()) != 0) return FileError::fromErrno(errno).at(path);
  return ok();
}

}  // namespace platform::foundation
