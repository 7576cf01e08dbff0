/*
 * Turns errno values into file errors and errors into text; a path or reason is added to a copy,
 * so the error it is called on stays as it was.
 */
#include "platform/foundation/FileError.h"

#include <cstring>
#include <utility>

#include "platform/foundation/Utf8.h"

namespace platform::foundation {

FileError FileError::fromErrno(int errnoValue) {
  // Zero is no system error, so it gets the unknown write code and never a posix error without a
  // cause.
  if (errnoValue == 0) return writeUnknown();
  // ENOENT stays posix too, so fromErrno(ENOENT) does not equal noSuchFile().
  return FileError(Code::posix, errnoValue);
}

FileError FileError::at(const std::filesystem::path& path) const {
  FileError out = *this;
  out.path_ = path;
  return out;
}

FileError FileError::because(std::string reason) const {
  FileError out = *this;
  out.reason_ = std::move(reason);
  return out;
}

std::string FileError::descriptionWithReason() const {
  std::string text = description();
  if (!reason_.empty()) text.append(" (").append(shownText(reason_)) += ')';
  return text;
}

std::string FileError::description() const {
  std::string text = [&]() -> std::string {
    switch (code_) {
      case Code::fileNoSuchFile:
        return "fileNoSuchFile";
      case Code::fileWriteUnknown:
        return "fileWriteUnknown";
      case Code::fileReadCorruptFile:
        return "fileReadCorruptFile";
      case Code::fileReadUnknown:
        return "fileReadUnknown";
      case Code::posix:
        return std::strerror(errno_);
    }
    // Reached only when code_ holds a value outside the enum, since each case above returns.
    return "fileWriteUnknown";
  }();
  if (!path_.empty()) text.append(": ").append(shownText(path_.string()));
  return text;
}

}  // namespace platform::foundation
