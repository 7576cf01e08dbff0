#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <dirent.h>

#include "platform/foundation/FileError.h"

namespace platform::foundation {

// Creates `folder` with any missing parents. A folder that exists already is no error; a file
// of that name (or of a parent's name) is: EEXIST, with what stands there as its reason.
[[nodiscard]] Status createDirectories(const std::filesystem::path& folder);

// The names of every entry of `folder`, hidden ones too, without "." and "..", in the order
// the file system gives them (which is no fixed order).
[[nodiscard]] Result<std::vector<std::string>> listDirectory(const std::filesystem::path& folder);

// True when `path` names a regular file, following symbolic links.
[[nodiscard]] bool isRegularFile(const std::filesystem::path& path);

// Reads the whole regular file `name` of the open folder `folder` (AT_FDCWD: `name` is a path)
// into `buffer`, replacing its content: the file's bytes, then `padding` more (for a parser that
// reads past the end), and returns the number of the file's bytes. One open, fstat, read and
// close in the usual case; the buffer's storage is reused. Refuses what `readFile` refuses.
[[nodiscard]] Result<std::size_t> readFileInto(
    int folder, const char* name, std::string& buffer, std::size_t padding,
    std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

// A folder opened once to list its entries and read them by name, without building paths.
class Folder {
 public:
  [[nodiscard]] static Result<Folder> open(const std::filesystem::path& path);

  // Every entry's name but "." and "..", in the order the file system gives them: the names are
  // kept in `storage`, each followed by a NUL, and `names` views them.
  [[nodiscard]] Status list(std::string& storage, std::vector<std::string_view>& names) const;
  // `readFileInto` for the entry `name` (NUL-terminated, as `list` gives it).
  [[nodiscard]] Result<std::size_t> readFileInto(
      const char* name, std::string& buffer, std::size_t padding,
      std::size_t maxBytes = std::numeric_limits<std::size_t>::max()) const;

 private:
  struct Closer {
    void operator()(DIR* dir) const;
  };
  explicit Folder(DIR* dir) : dir_(dir) {}
  std::unique_ptr<DIR, Closer> dir_;
};

// The whole content of the regular file `path`. Anything else (a folder, a FIFO, a device) is
// refused without blocking: EISDIR for a folder, EINVAL otherwise. A file of more than
// `maxBytes` is refused with EFBIG, its size taken from the open file before any byte is read
// (and a file that grows past it while being read is refused too).
[[nodiscard]] Result<std::string> readFile(
    const std::filesystem::path& path,
    std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

// How far an atomic write carries its bytes before it returns: flushed to the disk, file and
// folder, so that the new file survives a crash (a request the host app has yet to read); or left
// to the system to write back, for a file that can be made again (a drawn picture), which then
// costs no wait for the disk.
enum class WriteDurability { flushed, cached };

// Replaces `path` with `bytes` in one step: the bytes go to a new hidden file in the same folder
// whose name does not end in ".json", are flushed to disk (unless `durability` is cached), and
// the file is renamed over `path`. A reader sees the earlier file or the new one, each whole. A
// failure at any point leaves any earlier file of that name whole and removes the hidden file; a
// crash leaves the earlier file whole too, but may leave the hidden one, empty or incomplete (and,
// when the write was cached, may find the new file empty).
[[nodiscard]] Status writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                         WriteDurability durability = WriteDurability::flushed);

// Where a write meant to change what `path` names must land so that the path keeps being what it
// is: `path` itself when nothing is there or it is a regular file; when it is a symbolic link,
// the end of the chain of links (each relative link read against its own link's folder), which
// need not exist yet. Anything else that exists at the end is refused, so that a folder, FIFO,
// socket or device is never replaced by a file: EISDIR for a folder, EINVAL otherwise; ELOOP for
// a chain of more than 40 links. Writers that own the name (inbox files, keys) must not use it:
// for them a link planted at the name is replaced, never followed.
[[nodiscard]] Result<std::filesystem::path> regularFileTarget(const std::filesystem::path& path);

// What stands at `path` itself (a link is not followed), for a person: "a folder", "a regular
// file", "a symbolic link", "a FIFO", "a socket", "a character device" or "a block device";
// empty when nothing is there or it cannot be looked at.
[[nodiscard]] std::string fileKindText(const std::filesystem::path& path);

// Removes the file `path`; an absent file is an error (ENOENT) like any other.
[[nodiscard]] Status removeFile(const std::filesystem::path& path);

}  // namespace platform::foundation
