#pragma once

#include <string>

#include "platform/foundation/Expected.h"

namespace platform::foundation {

// The file errors that may leave an entry point, as the platform reports them.
class FileError {
 public:
  enum class Code {
    // No such file; also what a missing app group container gives.
    fileNoSuchFile,
    // A write (or a lock) failed for a reason the platform does not name.
    fileWriteUnknown,
    // The failing system call's own error, `errnoValue()`.
    posix,
  };

  constexpr FileError() = default;
  static constexpr FileError noSuchFile() { return FileError(Code::fileNoSuchFile, 0); }
  static constexpr FileError writeUnknown() { return FileError(Code::fileWriteUnknown, 0); }
  // The one place where errno values become file errors.
  static FileError fromErrno(int errnoValue);

  [[nodiscard]] constexpr Code code() const { return code_; }
  [[nodiscard]] constexpr int errnoValue() const { return errno_; }
  // The platform's name for the error: "fileNoSuchFile", "fileWriteUnknown" or the system's
  // error text.
  [[nodiscard]] std::string description() const;

  friend constexpr bool operator==(const FileError&, const FileError&) = default;

 private:
  constexpr FileError(Code code, int errnoValue) : code_(code), errno_(errnoValue) {}
  Code code_ = Code::fileWriteUnknown;
  int errno_ = 0;
};

template <class T>
using Result = Expected<T, FileError>;
using Status = Expected<void, FileError>;

inline Status ok() { return Status::success(); }

}  // namespace platform::foundation
