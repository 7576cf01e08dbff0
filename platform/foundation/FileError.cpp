#include "platform/foundation/FileError.h"

#include <cstring>

namespace platform::foundation {

FileError FileError::fromErrno(int errnoValue) {
  if (errnoValue == 0) return writeUnknown();
  return FileError(Code::posix, errnoValue);
}

std::string FileError::description() const {
  switch (code_) {
    case Code::fileNoSuchFile:
      return "fileNoSuchFile";
    case Code::fileWriteUnknown:
      return "fileWriteUnknown";
    case Code::posix:
      return std::strerror(errno_);
  }
  return "fileWriteUnknown";
}

}  // namespace platform::foundation
