#pragma once

#include <filesystem>
#include <string>

#include "platform/foundation/Expected.h"

namespace platform::foundation {

// The file errors that may leave an entry point, as the platform reports them, with the path
// they concern when it is known. Two errors are equal when their codes are: the path only tells
// a person where to look.
class FileError {
 public:
  enum class Code {
    // No such file; also what a missing app group container gives.
    fileNoSuchFile,
    // A write (or a lock) failed for a reason the platform does not name.
    fileWriteUnknown,
    // A file was read but its content is not in the form its reader takes (a font
    // configuration that does not parse).
    fileReadCorruptFile,
    // A read failed for a reason the platform does not name (the fonts a configuration names
    // could not be set up).
    fileReadUnknown,
    // The failing system call's own error, `errnoValue()`.
    posix,
  };

  FileError() = default;
  static FileError noSuchFile() { return FileError(Code::fileNoSuchFile, 0); }
  static FileError writeUnknown() { return FileError(Code::fileWriteUnknown, 0); }
  static FileError readCorruptFile() { return FileError(Code::fileReadCorruptFile, 0); }
  static FileError readUnknown() { return FileError(Code::fileReadUnknown, 0); }
  // The one place where errno values become file errors.
  static FileError fromErrno(int errnoValue);
  // The same error, said of `path`.
  [[nodiscard]] FileError at(const std::filesystem::path& path) const;
  // The same error with a reason for a person beside its code: the system's own error behind a
  // platform code (a lock that cannot be opened is `fileWriteUnknown` whatever the system said),
  // or what stands at the path. Equality ignores it, as it ignores the path.
  [[nodiscard]] FileError because(std::string reason) const;

  [[nodiscard]] Code code() const { return code_; }
  [[nodiscard]] int errnoValue() const { return errno_; }
  // The path the error concerns; empty when not known.
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }
  // The reason given with `because`; empty when none is known.
  [[nodiscard]] const std::string& reason() const { return reason_; }
  // The platform's name for the error ("fileNoSuchFile", "fileWriteUnknown",
  // "fileReadCorruptFile", "fileReadUnknown" or the system's error text), then ": " and the path
  // when there is one (cut to 200 characters).
  [[nodiscard]] std::string description() const;
  // The description with the reason after it in parentheses, when there is one:
  // "fileWriteUnknown: /c/journal.lock (Is a directory)".
  [[nodiscard]] std::string descriptionWithReason() const;

  friend bool operator==(const FileError& a, const FileError& b) {
    return a.code_ == b.code_ && a.errno_ == b.errno_;
  }

 private:
  FileError(Code code, int errnoValue) : code_(code), errno_(errnoValue) {}
  Code code_ = Code::fileWriteUnknown;
  int errno_ = 0;
  std::string reason_;
  std::filesystem::path path_;
};

template <class T>
using Result = Expected<T, FileError>;
using Status = Expected<void, FileError>;

inline Status ok() { return Status::success(); }

}  // namespace platform::foundation
