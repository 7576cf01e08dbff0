#include "platform/foundation/MappedFilePages.h"

#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace platform::foundation {
namespace {

// /proc/self/pagemap's word of a page: its present, swapped and file-backed (or shared) bits.
constexpr std::uint64_t kPresent = 1ULL << 63;
constexpr std::uint64_t kSwapped = 1ULL << 62;
constexpr std::uint64_t kFileOrShared = 1ULL << 61;

// The whole of a file of /proc, which tells no size before it is read; empty when it cannot be.
std::string procFile(const char* path) {
  std::string out;
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return out;
  char chunk[16384];
  for (ssize_t count; (count = ::read(fd, chunk, sizeof chunk)) > 0;) {
    out.append(chunk, static_cast<std::size_t>(count));
  }
  ::close(fd);
  return out;
}

// Whether every byte from `from` to `to` lies in mappings of files that the process may read
// and not write, as /proc/self/maps lists them (in the order of their addresses).
bool inReadOnlyFileMappings(std::uintptr_t from, std::uintptr_t to) {
  const std::string maps = procFile("/proc/self/maps");
  std::uintptr_t covered = from;
  std::string line;  // one line at a time, for sscanf, which reads to the string's end
  for (std::size_t at = 0; at < maps.size() && covered < to;) {
    const std::size_t next = std::min(maps.find('\n', at), maps.size());
    line.assign(maps, at, next - at);
    at = next + 1;
    std::uintptr_t start = 0, end = 0;
    char permissions[5] = {};
    unsigned long long inode = 0;
    if (std::sscanf(line.c_str(), "%" SCNxPTR "-%" SCNxPTR " %4s %*s %*s %llu", &start, &end,
                    permissions, &inode) != 4) {
      return false;
    }
    if (end <= covered) continue;
    if (start > covered) return false;  // a gap: not mapped at all
    const std::string_view allowed(permissions);
    if (allowed.size() < 2 || allowed[0] != 'r' || allowed[1] != '-' || inode == 0) return false;
    covered = end;
  }
  return covered >= to;
}

}  // namespace

std::size_t releaseMappedFilePages(std::span<const std::byte> bytes) {
  const auto pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  // Whole pages only: the pages the range merely touches may hold other data.
  const auto begin = (reinterpret_cast<std::uintptr_t>(bytes.data()) + pageSize - 1) / pageSize;
  const auto end = (reinterpret_cast<std::uintptr_t>(bytes.data()) + bytes.size()) / pageSize;
  if (bytes.empty() || end <= begin) return 0;
  if (!inReadOnlyFileMappings(begin * pageSize, end * pageSize)) return 0;
  const int pagemap = ::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
  if (pagemap < 0) return 0;
  std::size_t released = 0;
  // Runs of the file's own pages, resident or not, are advised away; a page the process copied
  // (anonymous) or that went to swap ends a run and is kept.
  std::uintptr_t runBegin = begin;
  const auto advise = [&](std::uintptr_t runEnd) {
    if (runEnd > runBegin) {
      ::madvise(reinterpret_cast<void*>(runBegin * pageSize), (runEnd - runBegin) * pageSize,
                MADV_DONTNEED);
    }
  };
  std::uint64_t words[512];
  for (std::uintptr_t page = begin; page < end;) {
    const std::size_t count = std::min<std::uintptr_t>(std::size(words), end - page);
    const auto wanted = static_cast<ssize_t>(count * sizeof words[0]);
    if (::pread(pagemap, words, static_cast<std::size_t>(wanted),
                static_cast<off_t>(page * sizeof words[0])) != wanted) {
      advise(page);
      runBegin = end;  // what cannot be told is kept
      break;
    }
    for (std::size_t k = 0; k < count; ++k, ++page) {
      const std::uint64_t word = words[k];
      const bool present = (word & kPresent) != 0;
      if ((present && (word & kFileOrShared) == 0) || (!present && (word & kSwapped) != 0)) {
        advise(page);
        runBegin = page + 1;
      } else if (present) {
        released += pageSize;
      }
    }
  }
  advise(end);
  ::close(pagemap);
  return released;
}

}  // namespace platform::foundation
